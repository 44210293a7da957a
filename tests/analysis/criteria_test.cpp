/*
 * Checks how criteria files become the values that the analysis works with. A test writes a
 * criteria file or leaves it out, loads the criteria for a kind of ticker and then looks at the
 * state. The scaling differs from field to field, and the numbers written to a file are all
 * distinct, so a value in the wrong place shows up.
 */
#include "analysis/criteria.h"

#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace analysis;

class Criteria : public SuiteTest {
protected:
    // The kind has to be set first, since the margins are chosen by it.
    void load_for(TickerKind kind) {
        state.ticker_kind = kind;
        ana_load_criteria(state);
    }

    AnalysisState state;
    // References into the state above, so they show what the latest load has put there.
    const MarginCriteria& margins = state.margins;
    const SelectionCriteria& selection = state.selection;
};

TEST_F(Criteria, MissingFilesGiveTheDefaultMarginsAndNoScreening) {
    load_for(TickerKind::Stock);
    EXPECT_TRUE(selection.screening_off);
    EXPECT_TRUE(margins.maintenance_excluded);
    EXPECT_EQ(margins.credit_rate, 0.05F);
    EXPECT_EQ(margins.debit_rate, 0.08F);
    EXPECT_EQ(margins.option_initial_margin, 0.20F);
    EXPECT_EQ(margins.short_stock_maintenance, 0.30F);
    load_for(TickerKind::Index);
    EXPECT_EQ(margins.option_initial_margin, 0.15F);
}

TEST_F(Criteria, TheMarginsAreThoseOfTheTickersKind) {
    // Rates are divided by 10000 and the minimum margins by 100: 400 becomes 0.04 and 600 becomes
    // 6. The first triple is for stocks, the second for indexes.
    ASSERT_TRUE(opt_write_margin_criteria(
        {'N', 100, 200, 300, {400, 500, 600}, {700, 800, 900}, {1000, 1100}, {1200, 1300}}));
    const auto values = [&] {
        return std::vector{margins.credit_rate,
                           margins.debit_rate,
                           margins.short_account_rate,
                           margins.option_initial_margin,
                           margins.option_maintenance_margin,
                           margins.option_minimum_margin,
                           margins.long_stock_initial,
                           margins.long_stock_maintenance,
                           margins.short_stock_initial,
                           margins.short_stock_maintenance};
    };
    // Compares within rounding, as the quotients need not equal the literals exactly.
    const auto are = [](const std::vector<float>& expected) {
        return testing::Pointwise(testing::FloatEq(), expected);
    };

    load_for(TickerKind::Index);
    // For an index the stock margins are 0, whatever the file holds.
    EXPECT_THAT(values(), are({0.01F, 0.02F, 0.03F, 0.07F, 0.08F, 9, 0, 0, 0, 0}));
    load_for(TickerKind::Stock);
    EXPECT_THAT(values(), are({0.01F, 0.02F, 0.03F, 0.04F, 0.05F, 6, 0.10F, 0.11F, 0.12F, 0.13F}));
    EXPECT_FALSE(margins.maintenance_excluded);
}

TEST_F(Criteria, TheBandsBecomeFractionsAndThePricesStay) {
    // Percentages are divided by 100, so 12.5 becomes 0.125, while the bid and ask bands of 5 to 6
    // and 7 to 8.5 stay as they are.
    ASSERT_TRUE(opt_write_selection_criteria({{1, 2},
                                              {3, 4},
                                              {5, 6},
                                              {7, 8.5},
                                              {9, 10},
                                              {11, 12.5},
                                              13,
                                              14,
                                              MoneyCondition::InTheMoney,
                                              MoneyCondition::OutOfTheMoney}));
    load_for(TickerKind::Stock);

    const std::vector values{selection.short_iv_low,  selection.short_iv_high, selection.long_iv_low,
                             selection.long_iv_high,  selection.bid_min,       selection.bid_max,
                             selection.ask_min,       selection.ask_max,       selection.short_tv_low,
                             selection.short_tv_high, selection.long_tv_low,   selection.long_tv_high};
    EXPECT_THAT(values, ElementsAre(0.01F, 0.02F, 0.03F, 0.04F, 5, 6, 7, 8.5F, 0.09F, 0.10F, 0.11F, 0.125F));
    EXPECT_FALSE(selection.screening_off);
    EXPECT_EQ(selection.volume_min, 13);
    EXPECT_EQ(selection.open_interest_min, 14);
    EXPECT_EQ(selection.buy_condition, MoneyCondition::InTheMoney);
    EXPECT_EQ(selection.sell_condition, MoneyCondition::OutOfTheMoney);
}

}  // namespace
}  // namespace zqr::test
