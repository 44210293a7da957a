/*
 * Builds tickers, options, accounts and commission codes in the sandbox's files by calling the
 * libraries' own open and store functions. A ticker gets its list record first, and its option
 * price file and price file are then made with the help of that record. Options and their quotes
 * are separate steps, one going to the ticker's list and the other to the root's price file. A
 * commission code is a set of numbered rules, each naming a schedule that holds the amounts. A
 * failed write ends the current helper through ASSERT_TRUE but does not stop its caller.
 */
#include "tests/support/market_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lib/calendar/date_text.h"
#include "lib/calendar/market_calendar.h"
#include "lib/commission/commission_files.h"
#include "lib/numbers/saturate.h"
#include "lib/text/text.h"
#include "optmodel/option_list.h"
#include "optmodel/option_price_file.h"

namespace zqr::test {
namespace {

// Dates the closes from last_day backwards, as just the last date is given, and then reverses them
// into ascending order.
void add_price_file(const TickerFixture& ticker, const TiclistRecord& listed) {
    std::vector<DatedRecord> days;
    DayNumber day = ticker.last_day;
    for (std::size_t i = ticker.closes.size(); i-- > 0;) {
        const double close = ticker.closes[i];
        // Each search starts on the day before the one just used, so no date comes twice: after a
        // Monday it starts on Sunday and ends on Friday, unless that is a holiday.
        day = day_trading_on_or_before(day);
        days.push_back({day--, {close, close * 1.01, close * 0.99, close, 1000}});
    }
    std::ranges::reverse(days);
    // Without closes there is no first entry to ask, and last_day stands in.
    const DayNumber first_day = days.empty() ? ticker.last_day : days.front().day;
    const TickerHeaderRec header{.symbol = ticker.symbol,
                                 .name = ticker.name,
                                 .kind = ticker.kind,
                                 .storage_type = ticker.price_type,
                                 .display_type = ticker.price_type,
                                 .options_flag = listed.options_flag,
                                 .status = listed.status,
                                 .days = {first_day, ticker.last_day, ticker.last_day, ticker.last_day}};
    ASSERT_TRUE(tkr_create_ticker_file(header, days));
}

// A code whose stock trades pay the sum of fixed amounts, each added by a rule of its own, in this order.
void add_stock_commission_rules(std::string_view code, const std::vector<double>& amounts) {
    std::optional<IndexedFile> schedules = com_open_schedules();
    std::optional<IndexedFile> rules = com_open_rules();
    ASSERT_TRUE(schedules && rules);
    CommisRecord rule{.code = std::string(code), .conditions = {{{">", 0.0}}}};
    for (const double amount : amounts) {
        // The name is the amount in cents, 10 giving F1000. Equal amounts share a schedule, which
        // is then stored again with the same contents: the twelve rules of Z all name F100.
        rule.schedule_name = txt_printf("F%d", round_to<int>(amount * 100));
        const CommissionSchedule schedule{
            .name = rule.schedule_name, .bracket_count = 1, .fixed_amounts = {amount}};
        ASSERT_TRUE(com_store_schedule(*schedules, schedule) && com_store_rule(*rules, rule));
        ++rule.rule_number;
    }
}

}  // namespace

// The flag for options follows from the root alone, and add_price_file copies flag and status from
// the record so that both files agree.
void add_ticker(const TickerFixture& ticker) {
    const TiclistRecord record{.ticker = ticker.symbol,
                               .name = ticker.name,
                               .kind = ticker.kind,
                               .storage_type = ticker.price_type,
                               .display_type = ticker.price_type,
                               .options_flag = ticker.root.empty() ? 'N' : 'Y',
                               .status = 'A',
                               .option_root = ticker.root,
                               .dividend_text = ticker.dividend,
                               .volatility_text = std::to_string(ticker.volatility),
                               .first_price_date = day_format_text(ticker.first_option_day),
                               .price_file_status = ticker.price_file_status};
    std::optional<IndexedFile> list = opt_open_ticlist();
    ASSERT_TRUE(list && opt_store_ticlist_record(*list, record));
    ASSERT_TRUE(opt_write_price_header(record));
    add_price_file(ticker, record);
}

OptionPriceEntry quote(std::string_view root, int month, OptionType type, double strike, double bid,
                       double ask) {
    // Strikes are kept in whole hundredths, 47.5 as 4750. Rounding matters because a product such
    // as 1.15 * 100 comes out a hair below 115 and would be cut to 114.
    const OptionSortKey key{month, type, round_to<std::int32_t>(strike * 100)};
    return {.code = opt_make_code(root, key),
            .key = key,
            .bid = static_cast<float>(bid),
            .ask = static_cast<float>(ask)};
}

void list_options(std::string_view symbol, const OptionPriceTable& options) {
    std::optional<IndexedFile> list = opt_open_list(opt_list_name(symbol));
    ASSERT_TRUE(list);
    for (const OptionPriceEntry& option : options) {
        // Bid and ask are left out here; add_quotes enters them.
        ASSERT_TRUE(opt_store_option(*list, {.code = option.code,
                                             .key = option.key,
                                             .multiplier = option.multiplier,
                                             .listing_date = "03/01/95"}));
    }
}

void add_quotes(std::string_view root, DayNumber day, const OptionPriceTable& options) {
    ASSERT_TRUE(opt_enter_day_prices(opt_price_file_path(root), day, options));
}

AccountRec standard_account() {
    return {.code = "MAIN",
            .name = "Main account",
            .initial_stop = 0.9,
            .protected_gain = 0.5,
            .trailing_start = 0.2,
            .capital = 10'000};
}

void add_account(const AccountRec& account) {
    std::optional<IndexedFile> list = pm_open_account_list();
    ASSERT_TRUE(list && pm_store_account(*list, account));
}

void add_commission(std::string_view code, double fixed, double per_unit, double percent) {
    const CommissionSchedule schedule{.name = std::string(code),
                                      .bracket_count = 1,
                                      .rates = {percent},
                                      .fixed_amounts = {fixed},
                                      .per_unit_amounts = {per_unit}};
    std::optional<IndexedFile> schedules = com_open_schedules();
    ASSERT_TRUE(schedules && com_store_schedule(*schedules, schedule));

    std::optional<IndexedFile> rules = com_open_rules();
    CommisRecord rule{.code = schedule.name, .conditions = {{{">", 0.0}}}, .schedule_name = schedule.name};
    // One schedule serves both classes, so the same amounts apply to a share and to a contract.
    for (const CommissionClass rule_class : {CommissionClass::Equity, CommissionClass::Option}) {
        rule.rule_class = rule_class;
        ASSERT_TRUE(rules && com_store_rule(*rules, rule));
        ++rule.rule_number;
    }
}

std::vector<ChargedCode> add_extending_commission_codes() {
    // The number beside a code is the sum of its amounts, 10 + 5 + 1 = 16 for AB. Codes that
    // extend each other charge differently, so a rule taken from a neighbour shows in the total.
    const std::vector<std::pair<ChargedCode, std::vector<double>>> codes{
        {{"AB", 16}, {10, 5, 1}}, {{"AB0", 100}, {100}},  {{"Z", 12}, std::vector<double>(12, 1.0)},
        {{"Z1", 100}, {100}},     {{"Q7", 7}, {1, 2, 4}}, {{"Q70", 60}, {20, 40}},
        {{"Q700", 300}, {300}},
    };
    std::vector<ChargedCode> charged;
    for (const auto& [code, amounts] : codes) {
        add_stock_commission_rules(code.code, amounts);
        charged.push_back(code);
    }
    return charged;
}

std::vector<HalfCentAccount> add_half_cent_fees() {
    struct Code {
        const char* name;
        double fixed, per_unit, percent, discount;
    };
    // The values are the fixed amount, the amount per unit, the percent of the principal and the
    // discount as a fraction. The discount goes to the account and the others to the schedule.
    for (const Code& code : {Code{"SHR", 9.99, 0, 0.25, 0}, Code{"SHRD", 14.90, 0, 0.105, 0.25},
                             Code{"OPT", 15, 1.125, 0, 0}, Code{"OPTD", 12.40, 1.85, 0, 0.15},
                             Code{"OPTQ", 12.40, 1.10, 0, 0.25}, Code{"BIG", 0, 0, 1.0075, 0}}) {
        add_commission(code.name, code.fixed, code.per_unit, code.percent);
        add_account(
            {.code = code.name, .name = code.name, .commission_code = code.name, .discount = code.discount});
    }
    // Each fee is rounded to the cent before the legs are added. OPTD shows the difference: 19.98
    // + 26.27 is 46.25, while the exact 19.975 + 26.265 is 46.24.
    return {
        {"SHR", {{"XYZ", false, 100, 46.5, 21.62, "21.62"}}, 21.62},  // 9.99 + 11.625
        {"SHRD", {{"XYZ", true, 500, 48, 30.08, "30.08"}}, 30.08},    // (14.90 + 25.20) less 25 %: 30.075
        {"OPT",
         {{"XYZDJ", false, 3, 2.5, 18.38, "18.38"},   // 15.00 + 3.375
          {"XYZDK", true, 2, 1.25, 17.25, "17.25"}},  // 15.00 + 2.25
         35.63},
        {"OPTD",
         {{"XYZDJ", false, 6, 3.5, 19.98, "19.98"},    // (12.40 + 11.10) less 15 %: 19.975
          {"XYZDK", true, 10, 1.25, 26.27, "26.27"}},  // (12.40 + 18.50) less 15 %: 26.265
         46.25},
        {"OPTQ", {{"XYZDJ", false, 5, 2.5, 13.43, "13.43"}}, 13.43},  // (12.40 + 5.50) less 25 %: 13.425
        {"BIG", {{"XYZ", false, 9000, 125, 11334.38, "11334.4"}}, 11334.38},  // 1.0075 % of 1,125,000
    };
}

}  // namespace zqr::test
