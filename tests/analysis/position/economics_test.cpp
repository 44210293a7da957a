/*
 * Checks the figures of the economics box: costs, margin, expected receipts and profit, returns,
 * risk and the chance of breaking even. An evaluation has two stages: pos_evaluate works out the
 * outcome tables of a position, and pos_eval_position turns them into figures, either weighed over
 * a distribution of prices or at a single one. Both read the situation, which is taken from the
 * fixture's state at the time of the call, so prices, dates and commissions must be set
 * beforehand. Further tests cover the distribution itself, the sharing out of stock among assigned
 * calls, and the box on the screen.
 */
#include "analysis/position/economics.h"

#include <numeric>

#include "analysis/help.h"
#include "analysis/position/closing.h"
#include "analysis/position/evaluate.h"
#include "analysis/program.h"
#include "analysis/screens/economics_box.h"
#include "lib/help/help.h"
#include "tests/analysis/position_fixture.h"

namespace zqr::test {
namespace {

using namespace analysis;
using enum PositionKind;

class EconomicsTest : public PositionTest {
protected:
    // The tables have to belong to the same position and situation as the second stage is given,
    // which is why the two calls are kept together here.
    Economics evaluate(const PositionLegTable& position, PositionKind kind = Typed,
                       Valuation valuation = Valuation::Distribution) {
        return pos_eval_position(position, pos_evaluate(position, kind, situation()), situation(), valuation);
    }
};

// The figures of the box, from left to right and top to bottom.
struct Box {
    double outlay, commissions, investment, maintenance, receipts, profit;
    double position_return, cash_return, delta, maximum_loss;
    int probability;
};

// Amounts may differ by two cents, but the probability is a whole percentage and must match
// exactly.
void expect_box(const Economics& actual, const Box& expected) {
    constexpr double kCents = 0.02;
    EXPECT_NEAR(actual.cash_outlay, expected.outlay, kCents);
    EXPECT_NEAR(actual.commissions, expected.commissions, kCents);
    EXPECT_NEAR(actual.total_investment, expected.investment, kCents);
    EXPECT_NEAR(actual.additional_maintenance, expected.maintenance, kCents);
    EXPECT_NEAR(actual.receipts, expected.receipts, kCents);
    EXPECT_NEAR(actual.profit, expected.profit, kCents);
    EXPECT_NEAR(actual.position_return, expected.position_return, kCents);
    EXPECT_NEAR(actual.cash_return, expected.cash_return, kCents);
    EXPECT_NEAR(actual.delta, expected.delta, kCents);
    EXPECT_NEAR(actual.maximum_loss, expected.maximum_loss, kCents);
    EXPECT_EQ(actual.break_even_probability, expected.probability);
}

// The figures come from a separate calculation with the exact normal distribution.
TEST_F(EconomicsTest, EveryKindOfPositionHasItsFiguresWhetherSearchedOrTyped) {
    // In the first case 1750 of premium and 27.50 of commission make the outlay; with 55 for both
    // ways the most that can be lost is 1805. Returns count the maintenance: for the short puts,
    // -1452.15 / (2000 + 1174.20) is -45.75 percent. The cash return leaves out borrowed money:
    // for the first covered write, -274.54 / (14625 - 7500) is -3.85 percent.
    const struct {
        PositionKind kind;
        PositionLegTable position;
        Box box;
        double indicated_value = 52.0;
    } cases[] = {
        {SingleOption,
         position_of({buy(5, call(kJune, 50), 3.5)}),
         {1777.50, 55.00, 1750.00, 0.00, 2486.40, 742.80, 42.45, 42.45, 285.24, 1805.00, 53}},
        {SingleOption,
         position_of({sell(4, put(kJune, 45), 0.75)}),
         {2026.00, 52.00, 2000.00, 1174.20, -1756.23, -1452.15, -45.75, -45.75, 78.42, 6952.00, 4},
         42.0},
        {Spread,
         position_of({buy(5, call(kJune, 50), 3.5), sell(5, call(kJune, 55), 1.25)}),
         {1180.00, 110.00, 1125.00, 0.00, 1143.91, 0.38, 0.03, 0.03, 121.78, 1235.00, 47}},
        {Spread,
         position_of({sell(10, call(kApril, 50), 2), buy(10, call(kJune, 50), 3.5)}),
         {1570.00, 140.00, 1500.00, 0.00, 1752.59, 217.52, 14.50, 14.50, 25.53, 817.37, 35}},
        {Straddle,
         position_of({buy(3, call(kJune, 50), 3.5), buy(3, put(kJune, 50), 2.75)}),
         {1924.00, 98.00, 1875.00, 0.00, 2135.11, 244.50, 13.04, 13.04, 38.85, 525.74, 36}},
        {Straddle,
         position_of({sell(3, call(kJune, 55), 1.25), sell(3, put(kJune, 50), 2.5)}),
         {2674.00, 98.00, 2625.00, 0.00, -1513.76, -407.45, -15.52, -15.52, 34.22, 4373.00, 39}},
        {Butterfly,
         position_of(
             {sell(10, call(kJune, 50), 3.25), buy(5, call(kJune, 45), 6.75), buy(5, call(kJune, 55), 1.5)}),
         {3465.00, 180.00, 3375.00, 0.00, 460.20, -477.57, -14.15, -14.15, -3.15, 1055.00, 0}},
        {CoveredWrite,
         position_of({sell(3, call(kJune, 55), 1.25), shares(300)}),
         {7329.50, 411.64, 14625.00, 0.00, 14592.46, -274.54, -1.88, -3.85, -98.08, 5380.00, 54}},
        {CoveredWrite,
         position_of({sell(1, put(kJune, 45), 2), shares(-100)}),
         {2401.50, 205.67, 2300.00, 0.00, -5428.42, -290.05, -12.61, -12.61, 19.60, 2225.00, 29}},
        {TwoShortsCovered,
         position_of({sell(2, call(kJune, 50), 3.25), sell(2, put(kJune, 50), 2.5), shares(200)}),
         {6526.00, 348.99, 11350.00, 0.00, 8667.13, -376.75, -3.32, -5.93, -25.90, 6366.00, 50}},
        {TwoShortsCovered,
         position_of({sell(2, call(kJune, 45), 6.5), sell(2, call(kJune, 55), 1.25), shares(200)}),
         {4376.00, 341.38, 9700.00, 365.20, 7805.19, -834.53, -8.29, -18.28, -226.94, 3765.98, 0}},
        // One spread, two covered calls and two uncovered ones, the puts, and 50 shares left over. Above 55
        // the short calls close in two parts, each paying for its own contracts.
        {Typed,
         position_of({sell(5, call(kJune, 55), 1.25), buy(1, call(kJune, 50), 3.5), buy(2, put(kJune, 45), 1),
                      shares(250)}),
         {7652.00, 475.70, 13675.00, 365.20, 12101.71, -582.19, -4.15, -7.47, -145.62, 2234.00, 0}},
    };
    charge_commissions();
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.position));
        state.indicated_value = c.indicated_value;
        expect_box(evaluate(c.position, c.kind), c.box);
        // Evaluated as typed, the legs must be matched up into the same kind of position again and
        // give the same figures.
        expect_box(evaluate(c.position, Typed), c.box);
    }
}

TEST_F(EconomicsTest, StockAloneHasAnOutlayButNoReturn) {
    charge_commissions();
    // The shares already held are set before the leg is made, since the leg is built from the
    // situation. Of the 300 shares 100 are then new.
    state.held_long_shares = 200.0;
    PositionLeg stock;
    pos_set_stock_leg(stock, Side::Long, 300, situation());

    const Economics economics = evaluate(position_of({stock}), StockAlone);
    EXPECT_EQ(economics.status, EconomicsStatus::NoPricedOption);
    // Half of the 15000 is put up in cash and the rest is borrowed; the total investment below
    // counts both.
    EXPECT_NEAR(economics.cash_outlay, 7500 + 30 + 50, 0.01) << "only the 100 new shares pay commission";
    EXPECT_NEAR(economics.total_investment, 15000, 0.01);
    EXPECT_EQ(economics.position_return, kNoReturn);
}

// The March put has expired and is assigned at 40, so the short shares are bought back at 45: 100
// * (50 - 45) = 500 on the stock, and the 200 of premium is kept.
TEST_F(EconomicsTest, DeliveredSharesCloseAtTheStrike) {
    state.texts.analysis_date = "03/20/95";  // too soon for any interest
    state.indicated_value = 40.0;
    const PositionLegTable position = position_of({sell(1, put(kMarch, 45), 2), shares(-100)});
    EXPECT_DOUBLE_EQ(evaluate(position, Typed, Valuation::SinglePrice).profit, 500 + 200);
}

TEST_F(EconomicsTest, AnOptionOnItsLastDayIsExercisedOrEndsTheTimeAxis) {
    state.margins.credit_rate = 0.0F;
    const PositionLegTable position = position_of({buy(2, call(kApril, 50), 1.5)});

    // At 52 exercise brings 2 * 100 * 2 = 400 for the 300 paid, a profit of 100 and a return of
    // 100 / 300. Valued until expiry, below, the last day counts as past the end, and profit and
    // return are zero instead of a loss.
    const Economics exercised = evaluate(position, Typed, Valuation::SinglePrice);
    EXPECT_DOUBLE_EQ(exercised.profit, 100.0);
    EXPECT_NEAR(exercised.position_return, 33.33, 0.01);

    const Economics ended = evaluate(position, Typed, Valuation::SinglePriceUntilExpiry);
    EXPECT_EQ(ended.profit, 0.0);
    EXPECT_EQ(ended.position_return, 0.0);
}

TEST_F(EconomicsTest, PositionsThatCannotBeValuedRankLast) {
    // March lies before the analysis date and December too far after it. Both give the same
    // status, and kNoReturn keeps them behind the positions that have a return.
    for (const int month : {kMarch, kDecember}) {
        const Economics economics = evaluate(position_of({buy(1, call(month, 50), 2)}));
        EXPECT_EQ(economics.status, EconomicsStatus::TimeOutOfRange);
        EXPECT_EQ(economics.position_return, kNoReturn);
    }
    // Five whole steps down from 4 would go below zero, so there is no distribution to weigh the
    // outcomes with.
    state.indicated_value = 4.0;
    const Economics economics = evaluate(position_of({buy(1, call(kJune, 5), 1)}));
    EXPECT_EQ(economics.status, EconomicsStatus::NoDistribution);
    EXPECT_EQ(economics.position_return, kNoReturn);
}

// Risking nothing, the spread ties up the margin of the short call as uncovered, 20 percent of the stock
// price, and the price of the long one.
TEST_F(EconomicsTest, APositionThatCannotLoseBreaksEvenForCertain) {
    // The credit is 700 - 100 = 600 and the strikes are 5 apart, so the worst outcome costs 500
    // and at least 100 is left at whatever price.
    const auto credit_above_the_risk = position_of({buy(1, call(kJune, 55), 1), sell(1, call(kJune, 50), 7)});
    const Economics economics = evaluate(credit_above_the_risk);
    EXPECT_EQ(economics.break_even_probability, 100);
    EXPECT_NEAR(economics.total_investment, 1000 + 100, 0.01);
    EXPECT_NEAR(economics.position_return, economics.profit / 1100 * 100, 0.01);
}

// At 55 the 45 call is served first with 100 shares. The two 55 calls could use 200, but of the
// 150 left they get one whole contract, and 50 remain. A call counts as assigned when the price
// just equals its strike. The results are in the order of the legs, not of the strikes.
TEST_F(EconomicsTest, SharesGoToTheLowestStrikeFirstAndInWholeContracts) {
    const auto position = position_of({sell(2, call(kJune, 55), 1), sell(1, call(kJune, 45), 6),
                                       sell(1, call(kJune, 60), 0.5), shares(250)});
    EXPECT_THAT(pos_allocate_assigned_shares(position, 44.0).shares, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(pos_allocate_assigned_shares(position, 55.0).shares, ElementsAre(100, 100, 0, 0));
    EXPECT_THAT(pos_allocate_assigned_shares(position, 60.0).shares, ElementsAre(100, 100, 50, 0));
    EXPECT_EQ(pos_allocate_assigned_shares(position, 55.0).shares_left, 50);
}

TEST(PriceDistributionTest, SpansThreeDeviationsInWholeSteps) {
    // The eleven points lie five steps to either side of the price: with a step of 3 they run from
    // 50 - 15 to 50 + 15. Index 5 is thus the price itself and index 10 the highest point.
    const PriceDistribution distribution = pos_build_price_distribution(50.0, 0.3, 0.1).value();
    EXPECT_THAT(distribution.points, ElementsAre(35, 38, 41, 44, 47, 50, 53, 56, 59, 62, 65));
    EXPECT_NEAR(distribution.probabilities[5], 0.248240, 1e-6);
    EXPECT_NEAR(distribution.probabilities[10], 0.005877, 1e-6);
    EXPECT_DOUBLE_EQ(std::reduce(distribution.probabilities.begin(), distribution.probabilities.end()), 1.0);

    // However small the deviation, the step does not fall below 1, so the lowest point is 50 - 5 =
    // 45.
    EXPECT_EQ(pos_build_price_distribution(50.0, 0.01, 0.003).value().points.front(), 45.0);
}

TEST(PriceDistributionTest, LowersTheVolatilityUntilTheLowestPointIsAPrice) {
    // At this volatility three deviations would reach below zero; lowered to a step of 1, the
    // points start at 8 - 5 = 3.
    const PriceDistribution distribution = pos_build_price_distribution(8.0, 0.9, 0.5).value();
    EXPECT_EQ(distribution.points.front(), 3.0);
    EXPECT_NEAR(distribution.probabilities[10], 0.052797, 1e-6);

    // From 5.5 even steps of 1 would lead down to 0.5, which is not accepted as a price. An
    // enormous volatility, in contrast, must still be brought down to a usable one.
    EXPECT_FALSE(pos_build_price_distribution(5.5, 0.9, 0.5));
    EXPECT_TRUE(pos_build_price_distribution(50.0, 1e30, 0.5));
}

TEST_F(EconomicsTest, TheBoxShowsTheFiguresAndTheLegsKeepTheirCommissions) {
    charge_commissions();
    state.indicated_value = 42.0;
    state.position = position_of({sell(4, put(kJune, 45), 0.75)});
    pos_show_economics(state);

    // These are the figures of the short puts in the table of cases above. Negative amounts stand
    // in parentheses, and returns are rounded to whole percentages, so -45.75 shows as (46).
    EXPECT_EQ(screen_at(10, 58, 20), "  2026.00     52.00 ");
    EXPECT_EQ(screen_at(11, 58, 20), "  2000.00   1174.20 ");
    EXPECT_EQ(screen_at(12, 58, 20), " (1756.23) (1452.15)");
    EXPECT_EQ(screen_at(13, 58, 20), " (46) (46)    78.42 ");
    EXPECT_EQ(screen_at(14, 58, 20), "  6952.00         4 ");
    // The leg keeps the commission of opening alone, 26 of the 52 in the box.
    EXPECT_NEAR(state.position.slots[0].commission, 26.0, 0.001);
}

TEST_F(EconomicsTest, TheBoxFollowsANewDividendAndStaysEmptyForAnExpiredOption) {
    const HelpFile help(kHelpFile);
    state.position = position_of({buy(5, call(kJune, 50), 3.5)});
    pos_show_economics(state);
    // The row is copied before the dividend changes, as the next call writes over the same place
    // on the screen.
    const std::string without_dividend = screen_row(12);
    state.annual_dividend = 3.0;
    pos_show_economics(state);
    EXPECT_NE(screen_row(12), without_dividend);

    state.texts.analysis_date = "06/19/95";
    // The message is announced before the call that brings it up. The figures of the earlier calls
    // must be gone afterwards, so that a position without a value does not show those of another.
    expect_help(Help::TimeOutOfRange);
    pos_show_economics(state);
    EXPECT_EQ(screen_at(12, 57, 21), std::string(21, ' '));
}

}  // namespace
}  // namespace zqr::test
