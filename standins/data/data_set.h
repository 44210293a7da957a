#pragma once

// What a folder of CSV files holds, read and checked. docs/data.md describes the files.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lib/commission/commission_files.h"
#include "lib/prices/market_file.h"
#include "lib/prices/trend_lines.h"
#include "lib/settings/settings.h"
#include "optmodel/option_table.h"
#include "optmodel/ticker_list.h"
#include "pfstore/account.h"
#include "standins/data/csv.h"

namespace zqr::standins {

// What is not given stays as it is.
struct SettingsData {
    std::optional<DayNumber> market_date;
    std::optional<DateOrder> date_order;
    std::optional<int> graphics_board;
    std::optional<bool> colour_display;
};

struct TickerData {
    TiclistRecord record;  // what the row gives; without the date texts, which depend on the settings
    std::optional<DayNumber> dividend_day;
    std::vector<TrendLine> trend_lines;
    std::map<DayNumber, DayRecord> prices;
    std::map<DayNumber, OptionPriceTable> quotes;
    std::map<OptionSortKey, std::string> codes;  // of the options on the ticker's list and in the quotes
};

struct DataSet {
    SettingsData settings;
    std::map<std::string, TickerData> tickers;
    std::map<DayNumber, MarketDayRecord> breadth;
    std::map<std::string, CommissionSchedule> schedules;
    std::map<std::string, std::vector<CommisRecord>> rules;  // by commission code
    std::map<std::string, AccountRec> accounts;
};

// The names within a folder. The two directories hold a file TICKER.csv for each ticker.
namespace csv_name {
inline constexpr std::string_view kSettings = "settings.csv", kTickers = "tickers.csv",
                                  kTrendLines = "trendlines.csv", kBreadth = "breadth.csv",
                                  kSchedules = "schedules.csv", kCommissions = "commissions.csv",
                                  kAccounts = "accounts.csv", kPrices = "prices", kOptions = "options";
inline constexpr std::array kFiles{kSettings,  kTickers,     kTrendLines, kBreadth,
                                   kSchedules, kCommissions, kAccounts};
inline constexpr std::array kTickerFiles{kPrices, kOptions};
}  // namespace csv_name

// Each adds its files to the data set. They read the suite's files, whose settings must be in force, and
// change no data.
void dat_read_market_data(const std::filesystem::path& folder, DataSet& data, Problems& problems);
void dat_read_account_data(const std::filesystem::path& folder, DataSet& data, Problems& problems);

// By the holiday rules alone. The library's calendar would leave its file in the current directory.
bool dat_is_trading_day(DayNumber day);

}  // namespace zqr::standins
