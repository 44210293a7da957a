#pragma once

// The Master Ticker List: the indexed file TICLIST, with a record for each ticker the suite knows.

#include <optional>
#include <string>
#include <string_view>

#include "lib/indexed/indexed_file.h"
#include "lib/prices/price_file.h"

namespace zqr {

// How much of its past an option price file keeps.
enum class PriceFileStatus : char {
    None = '\0',
    Historical = 'H',  // up to 244 weekdays
    Current = 'C',     // the latest day
};

// The fields that these programs use. Dates are texts in the configured order, and may be empty.
struct TiclistRecord {
    std::string ticker;
    std::string name;
    TickerKind kind = TickerKind::None;
    PriceType storage_type = PriceType::None;
    PriceType display_type = PriceType::None;
    char options_flag = '\0';  // 'Y' when the ticker has options
    char status = '\0';        // 'I' when inactive
    std::string option_root;
    std::string dividend_date;
    std::string dividend_text;    // an amount a year
    std::string volatility_text;  // whole percent
    std::string first_price_date;
    PriceFileStatus price_file_status = PriceFileStatus::None;

    bool has_options() const { return options_flag == 'Y'; }
    double annual_dividend() const;
    double volatility() const;       // as a fraction
    DayNumber dividend_day() const;  // kNoDividendDay without a date
};

inline constexpr DayNumber kNoDividendDay = -9999;

// For idx_exists(), since opening the list creates it.
std::string opt_ticlist_name();
std::optional<IndexedFile> opt_open_ticlist();
TiclistRecord opt_decode_ticlist_record(const IdxRecord& record);

// Adds or changes a ticker's record. The fields that only other programs use stay as they are.
[[nodiscard]] bool opt_store_ticlist_record(IndexedFile& list, const TiclistRecord& record);

// --- The lookup that every option screen starts with

enum class LookupOutcome {
    Found = 0,
    NotListed = 1,
    NoPriceFile = 2,
    NoOptions = 3,
    NoVolatility = 4,  // the lookup has told the user; the other failures are the caller's to explain
    NoTickerList = 5,
};

struct TickerLookup {
    LookupOutcome outcome = LookupOutcome::NotListed;
    TiclistRecord record;  // whenever the ticker is listed
};

enum class CheckVolatility : bool { No, Yes };

// It also reminds the user when the option functions have not been used for more than 30 days.
TickerLookup opt_lookup_ticker(std::string_view ticker, CheckVolatility check);

// --- The changes that these programs make

// Whatever is given is changed. An amount or a volatility that is not above 0 is not stored.
struct TiclistUpdate {
    std::optional<DayNumber> first_price_day;
    std::optional<DayNumber> dividend_day;
    std::optional<double> dividend;
    std::optional<int> volatility_percent;
};

// Changes a ticker's record and refreshes the header of its option price file. False after the file error
// window; a ticker that is not listed is no failure.
[[nodiscard]] bool opt_update_ticlist(std::string_view ticker, const TiclistUpdate& update);

}  // namespace zqr
