#pragma once

// The daily prices of a symbol: a ticker file (.DTA), or a group or sector file (.IDD). Page 1 is the header;
// from page 3 on lies one record for each weekday from the file's first day.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/calendar/day_number.h"
#include "lib/files/file_access.h"
#include "lib/prices/price_type.h"

namespace zqr {

// Files may hold other letters, which are carried as they are.
enum class TickerKind : char {
    None = '\0',
    Stock = 'S',
    Index = 'I',
    Future = 'F',  // the day records of these two carry an open interest
    Option = 'O',
};

enum class PriceFormat { Ticker, Group };

// The days that a file of daily records covers.
struct DaySpan {
    DayNumber first_day = 0;
    DayNumber last_day = 0;
    DayNumber third_day = 0;
    DayNumber working_last_day = 0;  // not on file: the last day as it was when the file was opened
};

// The header fields that these programs use. The header's other bytes stay as they are on file.
// A group file has neither options nor a status, and its prices have two decimals.
struct TickerHeaderRec {
    std::string symbol;
    std::string name;
    TickerKind kind = TickerKind::None;
    PriceType storage_type = PriceType::None;
    PriceType display_type = PriceType::None;
    char options_flag = '\0';  // 'Y' when the ticker has listed options
    char status = '\0';        // 'I' when its prices are no longer followed
    DaySpan days;

    bool has_options() const { return options_flag == 'Y'; }
    bool is_inactive() const { return status == 'I'; }
};

// A day without prices is all zeros.
struct DayRecord {
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    std::int32_t volume = 0;
    std::int32_t open_interest = 0;
};

// An open price file, which closes when it goes out of scope.
struct PriceFile {
    PriceFormat format = PriceFormat::Ticker;
    TickerHeaderRec header;
    File file;
    int cached_page_number = 0;  // 0 for none
    Page cached_page{};
};

std::string tkr_file_path(std::string_view symbol, PriceFormat format);

std::optional<PriceFile> tkr_open_ticker_file(std::string_view symbol, Quiet quiet);
std::optional<PriceFile> tkr_open_group_file(std::string_view symbol, Quiet quiet);

// The symbol's ticker file, or else its group file.
std::optional<PriceFile> tkr_open_price_file(std::string_view symbol, Quiet quiet);

// Nothing after an error. A day before the first reads as zeros; so does one beyond the end of the file,
// which is extended up to it.
std::optional<DayRecord> tkr_read_day(PriceFile& prices, DayNumber day);

// How a header's third day is rewritten: it becomes the last day when forced, or when the last day lies
// before the limit, and otherwise the working last day.
struct HeaderRewrite {
    DayNumber day_limit = 0;
    bool force = false;

    DayNumber third_day(const DaySpan& days) const {
        return force || days.last_day < day_limit ? days.last_day : days.working_last_day;
    }
};

// Write the header's fields back and close the file.
bool tkr_write_ticker_header(PriceFile& prices, const HeaderRewrite& rewrite);
bool tkr_write_group_header(PriceFile& prices, const HeaderRewrite& rewrite);

// Closes the file, after writing its header back when a rewrite is given.
bool tkr_close_price_file(PriceFile& prices, std::optional<HeaderRewrite> rewrite = {});

// --- For the programs that collect prices

struct DatedRecord {
    DayNumber day = 0;  // a weekday, not before the file's first day
    DayRecord record;
};

// Writes a ticker file anew, with this header and these days.
[[nodiscard]] bool tkr_create_ticker_file(const TickerHeaderRec& header, std::span<const DatedRecord> days);

}  // namespace zqr
