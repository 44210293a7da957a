/*
 * Builds a folder of invented CSV files in memory and then writes it to disk. For each ticker, one
 * price history from dat_sample_prices feeds the ticker row, trend lines, price file, any quotes
 * and, for one index, the breadth, so the files agree with one another. dat_write_sample looks for
 * files in the way before it writes the first one, so a refusal leaves the folder as it was. The
 * README text doubles as the mark of a folder that a later run may overwrite.
 */
#include "standins/data/sample.h"

#include <array>
#include <fstream>
#include <map>

#include "lib/text/text.h"
#include "optmodel/expiration.h"
#include "standins/data/data_set.h"
#include "standins/data/sample_market.h"

namespace zqr::standins {
namespace {

namespace fs = std::filesystem;

// Two years of history must fit between 1980 and the last day, and the options expire by 2068.
constexpr int kFirstYear = 1983, kLastYear = 2067;

constexpr std::size_t kQuotedDays = 20;
constexpr int kDaysToDividend = 30;

// Offsets from the nearest listed month, wrapping at the year's end: if that is November, 0, 1, 2
// and 4 give November, December, January and March.
constexpr std::array kStockMonths{0, 1, 2, 4};
// With 18 strikes and both a call and a put, seven months ask for 7 * 18 * 2 = 252 options. Beyond
// kMaxListedOptions, listed_options drops the rest.
constexpr std::array kIndexMonths{0, 1, 2, 3, 4, 5, 6};
constexpr std::uint32_t kMarketSeed = 32;
// Must equal a symbol in kTickers, or sample_files makes no breadth file.
constexpr std::string_view kBreadthIndex = "NYA";

// The seeds are chosen so that the trend rating of the last day agrees with the drift. The rating of any
// index looks at the last three tickers, whose symbols are therefore fixed.
// clang-format off
constexpr std::array<SampleTicker, 7> kTickers{{
    {.symbol = "UPCO", .name = "Upland Copper (made up)", .seed = 67, .last_close = 62.375, .drift = 0.45,
     .volatility = 30, .dividend = 0.80, .volume = 900'000, .series = {"UPC", kStockMonths, 7}},
    {.symbol = "DOWNE", .name = "Downe Freight Lines (made up)", .seed = 7, .last_close = 43.25, .drift = -0.45,
     .volatility = 38, .volume = 600'000, .series = {"DWN", kStockMonths, 7}},
    {.symbol = "LEVEL", .name = "Level Plains Power (made up)", .seed = 21, .last_close = 81.5,
     .volatility = 24, .dividend = 3.20, .volume = 400'000, .series = {"LVL", kStockMonths, 7}},
    {.symbol = "BROAD", .name = "Broad 200 Index (made up)", .kind = TickerKind::Index, .seed = kMarketSeed,
     .last_close = 612.4, .drift = 0.18, .volatility = 20, .dividend = 12.50, .volume = 120'000'000,
     .series = {"BRD", kIndexMonths, 18}},
    {.symbol = "INDU", .name = "Industrial Index (made up)", .kind = TickerKind::Index, .seed = kMarketSeed,
     .last_close = 4125.6, .drift = 0.17, .volatility = 15, .volume = 35'000'000},
    {.symbol = "NYA", .name = "Composite Index (made up)", .kind = TickerKind::Index, .seed = kMarketSeed,
     .last_close = 274.3, .drift = 0.14, .volatility = 13, .volume = 300'000'000},
    {.symbol = "SPX", .name = "Large Stock Index (made up)", .kind = TickerKind::Index, .seed = kMarketSeed,
     .last_close = 503.8, .drift = 0.16, .volatility = 14, .volume = 220'000'000},
}};
// clang-format on

constexpr std::string_view kReadMeName = "README.txt";
// holds_sample compares this text as a whole. After an edit here, folders written with the former
// text count as the user's own and are no longer overwritten.
constexpr std::string_view kReadMe =
    "Every name, price, quote and account in this folder is made up. Do not trade on it.\n"
    "docs/data.md describes the files.\n";

constexpr std::string_view kSettings = "MarketDate,DateFormat,Board,Colour\n,MM/DD/YY,5,Yes\n";

// The tiers of a schedule meet where the next one starts, so the charge never jumps. At 2500, 0.4%
// + 15 and 0.1% + 22.5 both give 25; at 20000 both tiers give 42.5; at 10 contracts both give
// 27.5.
constexpr std::string_view kSchedules = R"(Schedule,Base,From,Percent,Fixed,PerUnit
STOCK,Principal,0,0.4,15,0
STOCK,Principal,2500,0.1,22.5,0
STOCK,Principal,20000,0.02,38.5,0
OPTION,Size,0,0,15,1.25
OPTION,Size,10,0,20,0.75
LEAST,Principal,0,0,25,0
)";

// The Schedule column refers to names in kSchedules, and the Commission column of kAccounts to the
// Code here. LEAST is a flat 25, which STOCK reaches at an amount of 2500 and OPTION at 8
// contracts (15 + 8 * 1.25).
constexpr std::string_view kCommissions =
    R"(Code,Class,Description,Action,Schedule,Variable,Test,Value,Test2,Value2
STD,Equity,Stock by the amount traded,Add,STOCK,,,,,
STD,Equity,At least 25.00,Lowest,LEAST,,,,,
STD,Option,Options by the contract,Add,OPTION,,,,,
STD,Option,At least 25.00,Lowest,LEAST,,,,,
)";

constexpr std::string_view kAccounts =
    R"(Account,Name,Description,Capital,Commission,Discount,InitialStop,ProtectedGain,TrailingStart,Cutoff
MAIN,Main Account,Made up for the sample,50000,STD,0,90,50,10,20
SMALL,Small Account,Made up for the sample,10000,STD,25,85,60,15,40
)";

// Each file's text by its path within the folder.
using Files = std::map<fs::path, std::string>;

std::string ticker_row(const SampleTicker& ticker, DayNumber last_day) {
    const bool is_stock = ticker.kind == TickerKind::Stock;
    const std::string dividend_date =
        ticker.dividend > 0 ? csv_date_text(day_add(last_day, kDaysToDividend)) : "";
    return txt_printf("%s,%s,%s,%s,%s,%d,%.2f,%s\n", std::string(ticker.symbol).c_str(),
                      std::string(ticker.name).c_str(), is_stock ? "Stock" : "Index",
                      is_stock ? "Fraction" : "Decimal", std::string(ticker.series.root).c_str(),
                      ticker.volatility, ticker.dividend, dividend_date.c_str());
}

// Needs at least 120 days of prices, since the first point of a line is sought in the 40 days that
// start 120 days before the end.
std::string trend_line_rows(std::string_view symbol, std::span<const DatedRecord> prices) {
    std::string rows;
    for (const TrendLine& line : dat_sample_trend_lines(prices)) {
        rows += txt_printf("%s,%s,%.2f,%s,%.2f\n", std::string(symbol).c_str(),
                           csv_date_text(line.first_day).c_str(), line.first_price,
                           csv_date_text(line.second_day).c_str(), line.second_price);
    }
    return rows;
}

std::string prices_file(std::span<const DatedRecord> prices) {
    std::string text = "Date,Open,High,Low,Close,Volume\n";
    for (const auto& [day, record] : prices) {
        // %g keeps six significant digits, enough for cents below 10,000 and for eighths below
        // 1,000. Larger prices would be rounded.
        text += txt_printf("%s,%g,%g,%g,%g,%d\n", csv_date_text(day).c_str(), record.open, record.high,
                           record.low, record.close, record.volume);
    }
    return text;
}

std::string breadth_file(std::span<const DatedRecord> index_prices) {
    std::string text =
        "Date,Advancing,Declining,Unchanged,NewHighs,NewLows,UpVolume,DownVolume,TotalVolume\n";
    for (const DatedRecord& day : index_prices) {
        // An index that closes where it opened gives a rising share of 0.5: 1000 issues advancing,
        // 1000 declining, 60 new highs and 30 new lows. The count3 field fills the Unchanged
        // column.
        const MarketDayRecord breadth = dat_sample_breadth(day);
        text += txt_printf("%s,%d,%d,%d,%d,%d,%u,%u,%u\n", csv_date_text(day.day).c_str(), breadth.advancing,
                           breadth.declining, breadth.count3, breadth.new_highs, breadth.new_lows,
                           breadth.up_volume, breadth.down_volume, breadth.total_volume);
    }
    return text;
}

std::string quotes_file(const SampleTicker& ticker, std::span<const DatedRecord> prices) {
    std::string text = "Date,Month,Type,Strike,Bid,Ask,Volume,OpenInterest\n";
    for (const DatedRecord& day : prices.last(kQuotedDays)) {
        // Passing the history's last day, not the quoted one, gives all the quoted days the same
        // list of options. The distance between the two days also varies the seed, so each day has
        // its own repeatable draws.
        for (const OptionPriceEntry& option : dat_sample_quotes(ticker, day, prices.back().day)) {
            text += txt_printf("%s,%s,%s,%g,%.4f,%.4f,%d,%d\n", csv_date_text(day.day).c_str(),
                               std::string(opt_month_name(option.key.month)).c_str(),
                               std::string(opt_type_name(option.key.type)).c_str(), option.key.strike(),
                               option.bid, option.ask, option.volume, option.open_interest);
        }
    }
    return text;
}

Files sample_files(DayNumber last_day) {
    Files files;
    files[kReadMeName] = kReadMe;
    files[csv_name::kSettings] = kSettings;
    files[csv_name::kSchedules] = kSchedules;
    files[csv_name::kCommissions] = kCommissions;
    files[csv_name::kAccounts] = kAccounts;
    // The shared tables get their header rows before the loop, which appends rows for each ticker.
    files[csv_name::kTickers] = "Ticker,Name,Kind,Storage,Root,Volatility,Dividend,DividendDate\n";
    files[csv_name::kTrendLines] = "Ticker,FirstDate,FirstPrice,SecondDate,SecondPrice\n";
    for (const SampleTicker& ticker : kTickers) {
        const std::vector<DatedRecord> prices = dat_sample_prices(ticker, last_day);
        const std::string name = std::string(ticker.symbol) + ".csv";
        // The history may end before last_day, which need not be a trading day, so the dividend
        // date counts from the last day that has prices.
        files[csv_name::kTickers] += ticker_row(ticker, prices.back().day);
        files[csv_name::kTrendLines] += trend_line_rows(ticker.symbol, prices);
        files[fs::path(csv_name::kPrices) / name] = prices_file(prices);
        if (!ticker.series.root.empty()) {
            files[fs::path(csv_name::kOptions) / name] = quotes_file(ticker, prices);
        }
        if (ticker.symbol == kBreadthIndex) files[csv_name::kBreadth] = breadth_file(prices);
    }
    return files;
}

bool write_file(const fs::path& path, std::string_view text) {
    std::error_code error;
    // The error is not looked at here: without its folder the file cannot be opened, and the
    // stream's fail state reports that below.
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so a full disk may show only now; the state must be read
    // afterwards.
    file.close();
    return !file.fail();
}

// A folder with the user's own data has no such note.
bool holds_sample(const fs::path& folder) {
    std::string note;
    // The text holds no null character, so this reads the whole file. A missing file leaves the
    // note empty, which does not match.
    std::getline(std::ifstream(folder / kReadMeName), note, '\0');
    return note == kReadMe;
}

}  // namespace

Problems dat_write_sample(const fs::path& folder, DayNumber last_day) {
    const int year = day_to_date(last_day).year;
    if (year < kFirstYear || year > kLastYear) {
        return {txt_printf("the sample must end in a year from %d to %d", kFirstYear, kLastYear)};
    }
    const Files files = sample_files(last_day);
    if (!holds_sample(folder)) {
        for (const auto& [name, text] : files) {
            std::error_code error;
            if (fs::exists(folder / name, error)) return {(folder / name).string() + " is there already"};
        }
    }
    for (const auto& [name, text] : files) {
        if (!write_file(folder / name, text)) return {(folder / name).string() + ": cannot be written"};
    }
    return {};
}

}  // namespace zqr::standins
