/*
 * Reads settings, tickers, trend lines, market breadth, daily prices and option quotes from a
 * folder into the data set. A reader for each kind of row turns the checked cells of a CsvRow into
 * a record. tickers.csv must come before the trend lines and the two ticker directories, since
 * these add to the TickerData entries that it creates. For quotes it also supplies the root and
 * the codes already on file. An accepted quote may add a code to that map, so the outcome of a row
 * depends on the ticker's rows before it.
 */
#include <algorithm>
#include <limits>

#include "lib/calendar/date_text.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "optmodel/expiration.h"
#include "optmodel/option_list.h"
#include "optmodel/option_price_file.h"
#include "standins/data/data_set.h"

namespace zqr::standins {
namespace {

namespace fs = std::filesystem;

// What the fields of the data files can hold.
constexpr int kTickerLength = 8, kNameLength = 35;
constexpr Limits kBoard{1, 6};
constexpr Limits kDividend{0, 99.99}, kVolatility{3, 500};
// A volume may exceed what a record holds: up to 1e15 is accepted, and read_price then cuts it to
// the largest signed 32-bit value, 2,147,483,647.
constexpr Limits kPrice{0, 65535}, kVolume{0, 1e15};
constexpr Limits kIssues{0, std::numeric_limits<std::int16_t>::max()};
constexpr Limits kMarketVolume{0, std::numeric_limits<std::int32_t>::max()};
constexpr Limits kStrike{0.01, 9999}, kQuote{0, 9999}, kContracts{0, kMaxUint24}, kMultiplier{1, 999};

// In hundredths, like strike_hundredths: 250 is 2.50.
constexpr int kStandardStrikeStep = 250;
constexpr std::string_view kPriceTypes = "Fraction|Integer|Decimal|4";

// The letter of a choice whose cell is empty.
constexpr char kNotGiven = '\0';

// The programs take a day's prices, and the market date, only on a trading day.
void require_trading_day(CsvRow& row, DayNumber day) {
    // Both checks fail on a weekend, but a row keeps only its first problem, so the weekend is
    // named and the holiday message is left for weekdays.
    row.require(day_weekday(day) <= DayKind::Friday, "the date is on a weekend");
    row.require(dat_is_trading_day(day), "the date is a market holiday");
}

// --- Settings

// From a picture such as "DD.MM.YY".
DateOrder read_date_order(CsvRow& row) {
    const std::string picture = txt_upper(row.cell("DateFormat"));
    // The letters start in ascending order, so next_permutation runs through all six orders before
    // found turns false. With two delimiters that makes twelve pictures; DD.MM.YY is met second,
    // after DD/MM/YY.
    DateOrder order{.letters = {'D', 'M', 'Y'}};
    do {
        for (const char delimiter : {'/', '.'}) {
            order.delimiter = delimiter;
            if (day_build_picture(order) == picture) return order;
        }
    } while (std::ranges::next_permutation(order.letters).found);
    row.require(false, "DateFormat must be MM, DD and YY in any order with / or . between them");
    return kMonthDayYear;
}

void read_settings(CsvRow& row, SettingsData& settings) {
    if (row.has("MarketDate")) {
        settings.market_date = row.date("MarketDate");
        require_trading_day(row, *settings.market_date);
    }
    if (row.has("DateFormat")) settings.date_order = read_date_order(row);
    if (row.has("Board")) settings.graphics_board = saturate<int>(row.whole("Board", kBoard));
    if (row.has("Colour")) settings.colour_display = row.choice("Colour", "Yes|No") == 'Y';
}

// --- Tickers

// The root of a ticker's options on file; empty when it has none. A missing list is not created.
std::string stored_root(std::string_view ticker) {
    if (!idx_exists(opt_ticlist_name())) return {};
    auto list = opt_open_ticlist();
    const auto stored = list ? list->get(ticker) : std::nullopt;
    if (!stored) return {};
    const TiclistRecord record = opt_decode_ticlist_record(*stored);
    return record.has_options() ? record.option_root : std::string();
}

// Keep alone is for the options on file, which keep their root.
std::string read_root(CsvRow& row, std::string_view ticker) {
    if (row.has("Root")) return row.symbol("Root", kOptionRootLength);
    std::string root = stored_root(ticker);
    row.require(!root.empty(), "Keep is for a ticker with options; give its Root");
    return root;
}

void read_option_columns(CsvRow& row, const DataSet& data, TiclistRecord& record) {
    record.option_root = read_root(row, record.ticker);
    // An empty root comes with a problem noted already; going on would also compare it with the
    // empty roots of tickers without options.
    if (record.option_root.empty()) return;
    record.options_flag = 'Y';
    record.price_file_status =
        static_cast<PriceFileStatus>(row.choice("Keep", "Historical|Current", kNotGiven));
    row.require(txt_length(record.ticker) <= kMaxOptionTickerLength,
                txt_printf("a ticker with options has at most %d characters", kMaxOptionTickerLength));
    // Two tickers must not share a root, since the option price file is found by root alone. The
    // ticker being read is not yet in data.tickers, so it is not compared with itself.
    for (const auto& [symbol, other] : data.tickers) {
        row.require(other.record.option_root != record.option_root, "the root belongs to " + symbol);
    }
}

// A code may carry the root itself or the one that the index mapping gives for it, so both are
// accepted.
bool is_code_of_root(std::string_view code, std::string_view root) {
    const std::string code_root = opt_code_root(code);
    return code_root == root || opt_map_index_root(RootMapping::ToCodeRoot, root) == code_root;
}

// Looks at the ticker's option list without creating one.
std::map<OptionSortKey, std::string> listed_codes(const TiclistRecord& ticker) {
    std::map<OptionSortKey, std::string> codes;
    if (!idx_exists(opt_list_name(ticker.ticker))) return codes;
    // A list that cannot be loaded counts as empty. Codes of another root are left out, so that a
    // ticker with a new root starts without its old codes.
    for (const OptionPriceEntry& option : opt_load_option_list(ticker.ticker).value_or(OptionPriceTable{})) {
        if (is_code_of_root(option.code, ticker.option_root)) codes.emplace(option.key, option.code);
    }
    return codes;
}

// Whole percent, in the range that the analysis takes. 0 stands for none, as before the option data program
// computes one.
std::string read_volatility(CsvRow& row) {
    constexpr std::string_view kNone = "0";
    // Compared as text before the range check, since 0 lies below the lowest volatility of 3 and
    // would be refused.
    if (row.cell("Volatility") == kNone) return std::string(kNone);
    return std::to_string(row.whole("Volatility", kVolatility));
}

void read_ticker(CsvRow& row, DataSet& data) {
    TickerData ticker;
    TiclistRecord& record = ticker.record;
    record.ticker = row.symbol("Ticker", kTickerLength);
    row.require(!data.tickers.contains(record.ticker), "the ticker is listed twice");
    record.name = row.text("Name", kNameLength);
    record.kind = static_cast<TickerKind>(row.choice("Kind", "Stock|Index", kNotGiven));
    record.storage_type = static_cast<PriceType>(row.choice("Storage", kPriceTypes, kNotGiven));
    record.display_type = static_cast<PriceType>(row.choice("Display", kPriceTypes, kNotGiven));
    record.status = row.choice("Status", "Active|Inactive", kNotGiven);
    if (row.has("Root") || row.has("Keep")) {
        read_option_columns(row, data, record);
        // After a problem the root may mean nothing, so the option list is consulted only for a
        // row without one.
        if (row.problem().empty()) ticker.codes = listed_codes(record);
    }
    if (row.has("Volatility")) record.volatility_text = read_volatility(row);
    if (row.has("Dividend")) {
        record.dividend_text = txt_format_two_decimals(row.number("Dividend", kDividend));
    }
    if (row.has("DividendDate")) ticker.dividend_day = row.date("DividendDate");
    data.tickers.emplace(record.ticker, ticker);
}

void read_trend_line(CsvRow& row, DataSet& data) {
    const auto ticker = data.tickers.find(row.symbol("Ticker", kTickerLength));
    const TrendLine line{.first_day = row.date("FirstDate"),
                         .first_price = static_cast<float>(row.number("FirstPrice", kPrice)),
                         .second_day = row.date("SecondDate"),
                         .second_price = static_cast<float>(row.number("SecondPrice", kPrice))};
    row.require(line.first_day < line.second_day, "SecondDate must be after FirstDate");
    row.require(ticker != data.tickers.end(), "the ticker is not in tickers.csv");
    // The problem noted above does not stop the row; without this return, a line for an unknown
    // ticker would dereference the end iterator.
    if (ticker == data.tickers.end()) return;

    std::vector<TrendLine>& lines = ticker->second.trend_lines;
    row.require(lines.size() < TrendLines().size(), "a ticker has at most two trend lines");
    lines.push_back(line);
}

// --- Daily figures

template <typename Record>
void add_day(CsvRow& row, std::map<DayNumber, Record>& days, DayNumber day, const Record& record) {
    require_trading_day(row, day);
    row.require(days.emplace(day, record).second, "the date is listed twice");
}

void read_price(CsvRow& row, TickerData& ticker) {
    const DayNumber day = row.date("Date");
    const DayRecord record{.open = row.number("Open", kPrice),
                           .high = row.number("High", kPrice),
                           .low = row.number("Low", kPrice),
                           .close = row.number("Close", kPrice),
                           .volume = saturate<std::int32_t>(row.number("Volume", kVolume, 0))};
    row.require(record.close > 0, "Close is 0; leave out a day without prices");
    row.require(record.low <= record.close && record.close <= record.high,
                "Close is not between Low and High");
    add_day(row, ticker.prices, day, record);
}

void read_breadth(CsvRow& row, DataSet& data) {
    const auto issues = [&](std::string_view column, std::optional<double> fallback = {}) {
        return saturate<std::int16_t>(row.whole(column, kIssues, fallback));
    };
    // Volumes are capped at 2,147,483,647 although the type is unsigned. So UpVolume and
    // DownVolume add up to 4,294,967,294 at most, which still fits into 32 bits, and the sum
    // compared with TotalVolume cannot wrap around.
    const auto volume = [&](std::string_view column, std::optional<double> fallback = {}) {
        return saturate<std::uint32_t>(row.whole(column, kMarketVolume, fallback));
    };
    const DayNumber day = row.date("Date");
    const MarketDayRecord record{.advancing = issues("Advancing"),
                                 .declining = issues("Declining"),
                                 .count3 = issues("Unchanged", 0),
                                 .new_highs = issues("NewHighs"),
                                 .new_lows = issues("NewLows"),
                                 .up_volume = volume("UpVolume"),
                                 .down_volume = volume("DownVolume"),
                                 .total_volume = volume("TotalVolume", 0)};
    // A TotalVolume of 0 stands for not given and is not compared. With 120 up and 80 down, 200
    // passes and 199 does not.
    row.require(record.total_volume == 0 || record.total_volume >= record.up_volume + record.down_volume,
                "TotalVolume is less than UpVolume and DownVolume together");
    add_day(row, data.breadth, day, record);
}

// --- Option quotes

OptionSortKey read_option_key(CsvRow& row) {
    const auto month = opt_month_of_name(row.cell("Month"));
    row.require(month.has_value(), "Month must be one of Jan to Dec");
    // The strike is rounded rather than cut, because a product such as 0.29 times 100 comes out
    // just below 29 in floating point. A wrong month becomes 1, so that the rest of the row can
    // still be read with a usable key.
    return {.month = month.value_or(1),
            .type = opt_type_of(row.choice("Type", "Call|Put")),
            .strike_hundredths = round_to<std::int32_t>(row.number("Strike", kStrike) * 100)};
}

std::string read_new_code(CsvRow& row, std::string_view root, const OptionSortKey& key) {
    if (!row.has("Code")) {
        // A strike of 27.50 is 2750 hundredths, a multiple of 250, and can do without a Code;
        // 31.25 is 3125, which leaves 125, and needs one.
        row.require(key.strike_hundredths % kStandardStrikeStep == 0,
                    "Code is missing, and only a multiple of 2.50 has a standard one");
        return opt_make_code(root, key);
    }
    std::string code = row.symbol("Code", kOptionCodeLength);
    const char letter = opt_month_letter(key.month, key.type);
    // The letter after the root must be the one for this month and type. It is looked for behind
    // the root that the code itself carries, which the index mapping may have made different from
    // the ticker's.
    row.require(is_code_of_root(code, root) && txt_char_at(code, txt_length(opt_code_root(code))) == letter,
                "Code must be " + std::string(root) + letter + " and a strike letter");
    return code;
}

// The portfolio finds a quote by its code alone, so a code must stay with one option from day to day. The
// standard codes do not see to that: 5 and 105 share one, and so do all half strikes from 27.50 up.
std::string read_option_code(CsvRow& row, TickerData& ticker, const OptionSortKey& key) {
    // An option known from the list on file or from an earlier row keeps its code. A Code cell may
    // repeat it in any letter case but not change it.
    if (const auto known = ticker.codes.find(key); known != ticker.codes.end()) {
        row.require(!row.has("Code") || txt_equal_ignoring_case(row.cell("Code"), known->second),
                    "the option has the code " + known->second + " already");
        return known->second;
    }
    std::string code = read_new_code(row, ticker.record.option_root, key);
    for (const auto& [other, other_code] : ticker.codes) {
        if (other_code != code) continue;
        row.require(
            false,
            txt_printf("%s is the code of the strike %.2f; give this option a Code with another last letter",
                       code.c_str(), other.strike()));
    }
    // A row with a problem claims no code, since that could make later rows fail through no error
    // of their own.
    if (row.problem().empty()) ticker.codes.emplace(key, code);
    return code;
}

void read_quote(CsvRow& row, TickerData& ticker) {
    row.require(ticker.record.has_options(), "the ticker has no Root in tickers.csv");
    const DayNumber day = row.date("Date");
    // The first row of a wrong date notes the problem, but quotes[day] below still creates the
    // day. Further rows of that date then pass here, so the problem is not repeated for a whole
    // day of options.
    row.require(ticker.quotes.contains(day) || dat_is_trading_day(day), "the date is no trading day");
    const OptionSortKey key = read_option_key(row);
    const OptionPriceEntry option{
        .code = read_option_code(row, ticker, key),
        .key = key,
        .bid = static_cast<float>(row.number("Bid", kQuote, 0)),
        .ask = static_cast<float>(row.number("Ask", kQuote, 0)),
        .volume = saturate<std::int32_t>(row.whole("Volume", kContracts, 0)),
        .open_interest = saturate<std::int32_t>(row.whole("OpenInterest", kContracts, 0)),
        .multiplier = saturate<std::int16_t>(row.whole("Multiplier", kMultiplier, kStandardMultiplier))};
    row.require(!option.is_quoted() || option.bid <= option.ask, "Bid is above Ask");

    OptionPriceTable& options = ticker.quotes[day];
    row.require(std::ranges::count(options, key, &OptionPriceEntry::key) == 0,
                "the day has this option already");
    row.require(std::ssize(options) < kMaxListedOptions,
                txt_printf("a day has at most %d options", kMaxListedOptions));
    // Rows with a problem stay out, so the duplicate and size checks above count only accepted
    // options. Checking the size before adding keeps the table within kMaxListedOptions.
    if (row.problem().empty()) options.push_back(option);
}

// --- A directory with a file for each ticker

void read_ticker_files(const fs::path& directory, DataSet& data, Problems& problems,
                       void (*read_row)(CsvRow&, TickerData&)) {
    for (const fs::path& path : csv_files_in(directory, problems)) {
        // The keys were upper-cased when tickers.csv was read, so the file's name is upper-cased
        // to match: abc.csv belongs to ticker ABC.
        const auto ticker = data.tickers.find(txt_upper(path.stem().string()));
        if (ticker == data.tickers.end()) {
            problems.push_back(path.string() + ": the ticker is not in tickers.csv");
        } else {
            csv_read_file(path, problems, [&](CsvRow& row) { read_row(row, ticker->second); });
        }
    }
}

}  // namespace

void dat_read_market_data(const fs::path& folder, DataSet& data, Problems& problems) {
    csv_read_file(csv_find(folder, csv_name::kSettings), problems,
                  [&](CsvRow& row) { read_settings(row, data.settings); });
    csv_read_file(csv_find(folder, csv_name::kTickers), problems,
                  [&](CsvRow& row) { read_ticker(row, data); });
    csv_read_file(csv_find(folder, csv_name::kTrendLines), problems,
                  [&](CsvRow& row) { read_trend_line(row, data); });
    csv_read_file(csv_find(folder, csv_name::kBreadth), problems,
                  [&](CsvRow& row) { read_breadth(row, data); });
    read_ticker_files(csv_find(folder, csv_name::kPrices), data, problems, read_price);
    // A quote needs the root from tickers.csv but no price for the same day, so the two
    // directories do not depend on each other.
    read_ticker_files(csv_find(folder, csv_name::kOptions), data, problems, read_quote);
}

}  // namespace zqr::standins
