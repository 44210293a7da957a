/*
 * Builds positions, a market state and commission rules in memory and on file, so that a test can
 * state its case in a few lines. Option keys from call and put go into buy and sell, whose legs
 * position_of packs into a table that describe turns back into text for comparison. PositionTest
 * fills the shared state in its constructor; tests then change it, list options or pick a
 * commission plan, and call situation last, since that reads the state as it stands.
 */
#pragma once

// A small market for the tests of the evaluation and the searches. The stock stands at 50 on 15 March 1995
// and is expected at 52 on 21 April, with a volatility of 30, a rate of 6 and no dividend.

#include <initializer_list>
#include <string>

#include "analysis/position/leg.h"
#include "analysis/state.h"
#include "lib/commission/commission_files.h"
#include "lib/text/text.h"
#include "tests/support/suite_test.h"

namespace zqr::test {

inline constexpr int kMarch = 3, kApril = 4, kJune = 6, kSeptember = 9, kDecember = 12;

// The key holds the strike in hundredths, so 52.5 becomes 5250. It is rounded because a product
// such as 1.15 * 100 can fall just below the whole number in binary.
constexpr OptionSortKey call(int month, double strike) {
    return {month, OptionType::Call, round_to<std::int32_t>(strike * 100)};
}
constexpr OptionSortKey put(int month, double strike) {
    return {month, OptionType::Put, round_to<std::int32_t>(strike * 100)};
}

inline analysis::PositionLeg buy(std::int16_t contracts, OptionSortKey option, double price) {
    return {.units = 100, .price = price, .quantity = contracts, .series_code = option};
}
// The quantity stays positive for a sale; the side alone carries the direction.
inline analysis::PositionLeg sell(std::int16_t contracts, OptionSortKey option, double price) {
    analysis::PositionLeg leg = buy(contracts, option, price);
    leg.side = analysis::Side::Short;
    return leg;
}

// Short for a negative number.
inline analysis::PositionLeg shares(int count) {
    analysis::PositionLeg leg;
    // The sign picks the side and the leg gets the magnitude, so -300 becomes a short leg of 300
    // shares. A count of 0 is long.
    analysis::pos_set_stock_leg(leg, count < 0 ? analysis::Side::Short : analysis::Side::Long,
                                saturate<std::int16_t>(std::abs(count)), {.stock_price = 50.0});
    return leg;
}

inline analysis::PositionLegTable position_of(std::initializer_list<analysis::PositionLeg> legs) {
    analysis::PositionLegTable position;
    // Legs fill the slots from 0 without gaps, in the order given, and leg_count ends as their
    // number. The checked access throws when the list is longer than the table.
    for (const analysis::PositionLeg& leg : legs) position.slots.at(position.leg_count++) = leg;
    return position;
}

// "+Jun50C -Jun55C +stock"
inline std::string describe(const analysis::PositionLegTable& position) {
    // Quantity and price are left out, so positions that differ only in these read the same. An
    // empty position gives an empty text.
    std::string text;
    for (const analysis::PositionLeg& leg : position.legs()) {
        text += is_long(leg) ? " +" : " -";
        const OptionSortKey& key = leg.series_code;
        // %g drops trailing zeros, so strikes print as 50 or 52.5, and the type's own value serves
        // as its letter.
        text += is_stock(leg) ? "stock"
                              : txt_printf("%.3s%g%c", opt_month_name(key.month).data(), key.strike(),
                                           static_cast<char>(key.type));
    }
    return txt_trim(text);
}

class PositionTest : public SuiteTest {
protected:
    PositionTest() {
        state.ticker = "XYZ";
        state.ticker_kind = TickerKind::Stock;
        state.pricing_date = kMarketDate;
        state.analysis_date = date(1995, 4, 21);
        state.stock_price = 50.0;
        state.indicated_value = 52.0;
        // A fraction here, but 30 in the text below; the interest rate is in percent in both.
        state.volatility = 0.3;
        state.interest_rate = 6.0;
        state.texts = {.volatility = "30", .interest_rate = "6.00", .analysis_date = "04/21/95"};
        state.held_long_shares = state.held_short_shares = 0.0;
        state.margins = {.credit_rate = 0.05F,
                         .debit_rate = 0.08F,
                         .short_account_rate = 0.02F,
                         .option_initial_margin = 0.2F,
                         .option_maintenance_margin = 0.1F,
                         .long_stock_initial = 0.5F,
                         .long_stock_maintenance = 0.25F,
                         .short_stock_initial = 0.5F,
                         .short_stock_maintenance = 0.3F};
        state.selection.screening_off = true;
        // Must follow the assignment of state.texts, which replaces the whole group and would wipe
        // the capital text.
        set_capital(10000.0);
    }

    // Keeps the three forms of the capital in step: 10000 is also stored as a float and as the
    // text 10000.00.
    void set_capital(double capital) {
        state.capital = capital;
        state.account_capital = static_cast<float>(capital);
        state.texts.capital = txt_printf("%.2f", capital);
    }

    // Options cost 20 and 1.50 a contract, stock 30 and one percent.
    void charge_commissions() {
        // The code is set before the rules are added, because add_rule copies it from the state
        // into each record.
        state.commission_code = "FEES";
        add_rule(0, CommissionClass::Option,
                 {.name = "OPT", .bracket_count = 1, .fixed_amounts = {20.0}, .per_unit_amounts = {1.5}});
        add_rule(1, CommissionClass::Equity,
                 {.name = "STK", .bracket_count = 1, .rates = {1.0}, .fixed_amounts = {30.0}});
    }

    // Options cost 2.00 a contract and stock 0.05 a share, with no minimum.
    void charge_by_quantity() {
        state.commission_code = "EACH";
        add_rule(0, CommissionClass::Option,
                 {.name = "CONTR",
                  .base = CommissionVariable::Quantity,
                  .bracket_count = 1,
                  .per_unit_amounts = {2.0}});
        add_rule(1, CommissionClass::Equity,
                 {.name = "SHARE",
                  .base = CommissionVariable::Quantity,
                  .bracket_count = 1,
                  .per_unit_amounts = {0.05}});
    }

    // Options cost 2 percent of the principal, at least 30 a trade; stock costs nothing.
    void charge_with_minimum() {
        state.commission_code = "MINIMUM";
        add_rule(0, CommissionClass::Option, {.name = "PCT", .bracket_count = 1, .rates = {2.0}});
        // The floor has the higher rule number. A principal of 1000 gives 20, which is raised to
        // 30; one of 2000 gives 40, which stands. The two meet at 1500.
        add_rule(1, CommissionClass::Option, {.name = "LEAST", .bracket_count = 1, .fixed_amounts = {30.0}},
                 CommissionAction::Floor);
    }

    // Options cost 0.125 a contract, so that an odd number of contracts leaves half a cent.
    void charge_in_eighths() {
        state.commission_code = "EIGHTHS";
        add_rule(0, CommissionClass::Option,
                 {.name = "EIGHTH",
                  .base = CommissionVariable::Quantity,
                  .bracket_count = 1,
                  .per_unit_amounts = {0.125}});
    }

    // Options cost 2.5 percent of a principal up to 4999 and 1 percent of the whole of a larger one.
    void charge_less_above() {
        // The higher bracket's rate replaces the lower one, so a larger trade can cost less: 4000
        // pays 100, but 6000 pays 60.
        state.commission_code = "BULK";
        add_rule(0, CommissionClass::Option,
                 {.name = "BULK", .bracket_count = 2, .thresholds = {0.0, 4999.0}, .rates = {2.5, 1.0}});
    }

    // Options keep the order of the calls. The code is built from the same XYZ that the
    // constructor sets as ticker.
    void list_option(OptionSortKey key, float bid, float ask) {
        state.options.push_back({{.code = opt_make_code("XYZ", key), .key = key, .bid = bid, .ask = ask}});
    }

    analysis::Situation situation() const { return pos_situation(state); }

    analysis::AnalysisState state;

private:
    // The rule applies to every trade, also to the closing of a worthless option.
    void add_rule(int number, CommissionClass rule_class, const CommissionSchedule& schedule,
                  CommissionAction action = CommissionAction::Add) const {
        std::optional<IndexedFile> schedules = com_open_schedules();
        // A failed assertion leaves only this helper, so the calling test runs on with the failure
        // recorded. Nothing is stored unless the file has opened.
        ASSERT_TRUE(schedules && com_store_schedule(*schedules, schedule));
        const CommisRecord rule{.code = state.commission_code,
                                .rule_number = number,
                                .rule_class = rule_class,
                                .action = action,
                                .conditions = {{{">=", 0.0}}},
                                .schedule_name = schedule.name};
        // The schedule is stored first, since the rule refers to it by name.
        std::optional<IndexedFile> rules = com_open_rules();
        ASSERT_TRUE(rules && com_store_rule(*rules, rule));
    }
};

}  // namespace zqr::test
