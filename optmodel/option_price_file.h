#pragma once

// The daily option price file of a root, DO_ROOT.DAT: a directory of 244 weekdays in block 1, and for each
// day a chain of blocks with its quotes, in whole units and 32nds. Each change is made whole or not at all,
// and returns false after the file error window.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "optmodel/option_table.h"
#include "optmodel/ticker_list.h"

namespace zqr {

inline constexpr int kPriceDirectoryDays = 244;

// The header has no room for a longer ticker.
inline constexpr int kMaxOptionTickerLength = 6;

std::string opt_price_file_path(std::string_view root);

// The earliest day that a Historical file can keep together with a day.
DayNumber opt_earliest_price_day(DayNumber last_day);

// --- The header

enum class PriceDirectoryStatus {
    Missing = -1,
    Behind = 0,  // a Historical file that ends before the market date
    Current = 1,
    UpToDate = 2,  // a Historical file
};

struct PriceDirectory {
    PriceDirectoryStatus status = PriceDirectoryStatus::Missing;
    DayNumber first_day = 0;
    DayNumber last_day = 0;
    std::string ticker;
};

// Which last day is wanted of a Historical file that ends before the market date: the one it has, which
// then counts as up to date, or the next trading day, whose prices are due.
enum class LastDay { Stored, Due };

PriceDirectory opt_read_price_header(std::string_view root, LastDay last_day);

// Creates the file of a ticker's root, or brings its header up to date with the ticker's record.
// A file that turns from Historical to Current starts again empty.
[[nodiscard]] bool opt_write_price_header(const TiclistRecord& ticker);

// --- Reading a day. A day outside the header's first and last day has no prices.

enum class DayPricesStatus { Loaded, CannotOpen, NoPrices };

struct DayPrices {
    DayPricesStatus status = DayPricesStatus::NoPrices;
    OptionPriceTable options;
};

DayPrices opt_load_day_prices(std::string_view path, DayNumber day);

// One option's quote. Nothing, and no window, when the file, the day or the option is missing.
std::optional<OptionPriceEntry> opt_lookup_day_prices(std::string_view path, DayNumber day,
                                                      std::string_view code);

// --- Changing

// Makes room for a day: a Historical file drops what lies more than 243 weekdays before it, a Current file
// its one day. The ticker's record gets the new first date.
[[nodiscard]] bool opt_trim_price_history(std::string_view path, DayNumber day);

// A day before the first becomes the first. One that lies too far back for the directory is refused.
[[nodiscard]] bool opt_save_day_prices(std::string_view path, DayNumber day,
                                       std::span<const OptionPriceEntry> options);

// Keeps only the day's options that have both a bid and an ask.
[[nodiscard]] bool opt_compact_day_prices(std::string_view path, DayNumber day);

// Trims, saves and compacts as one change: how a day's prices are entered.
[[nodiscard]] bool opt_enter_day_prices(std::string_view path, DayNumber day,
                                        std::span<const OptionPriceEntry> options);

[[nodiscard]] bool opt_delete_price_days(std::string_view path, DayNumber first_day, DayNumber last_day);

}  // namespace zqr
