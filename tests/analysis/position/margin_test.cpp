#include <vector>

#include "analysis/position/evaluate.h"
#include "analysis/position/single_leg.h"
#include "tests/analysis/position_fixture.h"

namespace zqr::test {
namespace {

using namespace analysis;
using enum PositionKind;
using ::testing::DoubleNear;
using ::testing::Each;
using ::testing::Pointwise;

constexpr double kCent = 0.01;

class MarginTest : public PositionTest {
protected:
    PriceOutcomeTables tables_of(std::initializer_list<PositionLeg> legs, PositionKind kind = Typed) {
        return pos_evaluate(position_of(legs), kind, situation());
    }

    // The quantities that a capital carries; none when it carries no position.
    std::vector<int> sized(double capital, PositionKind kind, PositionLegTable position) {
        budget = {capital};
        std::vector<int> quantities;
        if (!pos_size_position(position, kind, situation(), budget)) return quantities;
        for (const PositionLeg& leg : position.legs()) quantities.push_back(leg.quantity);
        return quantities;
    }

    Budget budget;
};

TEST_F(MarginTest, SizingFillsTheCapital) {
    const PositionLeg stock = shares(0);
    const struct {
        PositionKind kind;
        PositionLegTable position;
        double capital;
        std::vector<int> quantities;
        double invested;
    } cases[] = {
        {SingleOption, position_of({buy(0, call(kJune, 50), 3)}), 1000, {3}, 900},
        {SingleOption, position_of({sell(0, call(kJune, 55), 1)}), 2600, {5}, 2500},
        {SingleOption, position_of({sell(0, call(kJune, 45), 6)}), 2600, {2}, 2000},
        {SingleOption, position_of({sell(0, put(kJune, 30), 0.25)}), 2600, {10}, 2500},
        {Spread, position_of({buy(0, call(kJune, 50), 3), sell(0, call(kJune, 55), 1)}), 1000, {5, 5}, 1000},
        {Spread, position_of({sell(0, call(kJune, 50), 3), buy(0, call(kJune, 55), 1)}), 1000, {3, 3}, 900},
        {Spread, position_of({sell(0, put(kJune, 50), 3), buy(0, put(kJune, 45), 1)}), 1000, {3, 3}, 900},
        // Risking nothing, it is sized as an uncovered call, with the long one paid for within the capital.
        {Spread, position_of({sell(0, call(kApril, 55), 1), buy(0, call(kJune, 55), 1)}), 1100, {1, 1}, 600},
        {Butterfly,
         position_of({sell(0, call(kJune, 50), 4), buy(0, call(kJune, 45), 6), buy(0, call(kJune, 55), 1)}),
         2000,
         {10, 5, 5},
         2000},
        {Straddle, position_of({buy(0, call(kJune, 50), 3), buy(0, put(kJune, 50), 2)}), 1200, {2, 2}, 1000},
        // The call alone would carry 6 and the put carries 3.
        {Straddle,
         position_of({sell(0, call(kJune, 55), 1), sell(0, put(kJune, 50), 2)}),
         3100,
         {3, 3},
         2700},
        // Both are in the money, the put by 5.
        {Straddle,
         position_of({sell(0, call(kJune, 40), 11), sell(0, put(kJune, 55), 6)}),
         1100,
         {1, 1},
         900},
        {CoveredWrite, position_of({sell(0, call(kJune, 55), 1), stock}), 10000, {4, 400}, 9600},
        {CoveredWrite, position_of({sell(0, call(kJune, 40), 11), stock}), 2000, {2, 200}, 1800},
        // A lot books 2500 - 300 and the put's margin without its premium, 1000: the lots are sized on
        // that, not on the 1200 with its premium that writing the put needs.
        {TwoShortsCovered,
         position_of({sell(0, call(kJune, 50), 3), sell(0, put(kJune, 50), 2), stock}),
         10000,
         {3, 3, 300},
         9600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.position));
        EXPECT_EQ(sized(c.capital, c.kind, c.position), c.quantities);
        EXPECT_NEAR(budget.tables.invested.front(), c.invested, kCent);

        EXPECT_THAT(sized(100, c.kind, c.position), IsEmpty());
        EXPECT_THAT(sized(-5000, c.kind, c.position), IsEmpty());
    }
}

// The April call needs 500 a contract, and the June call costs 100.
TEST_F(MarginTest, ACreditSpreadMarginedAsUncoveredTakesNoMoreThanTheCapital) {
    const auto spread = position_of({sell(0, call(kApril, 55), 1), buy(0, call(kJune, 55), 1)});
    EXPECT_THAT(sized(1199, Spread, spread), ElementsAre(1, 1));
    EXPECT_NEAR(budget.tables.invested.front(), 600, kCent);
    EXPECT_THAT(sized(1201, Spread, spread), ElementsAre(2, 2));
    EXPECT_NEAR(budget.tables.invested.front(), 1200, kCent);
    EXPECT_THAT(sized(599, Spread, spread), IsEmpty()) << "the short call alone would fit";
}

// Bought for nothing or for a credit, the June call secures the April one, so both legs together risk
// nothing: the April call is margined as uncovered at 500 a contract and the June call costs 100. The
// search sizes it so, and evaluated as it stands it needs the same.
TEST_F(MarginTest, ATimeSpreadThatRisksNothingNeedsItsUncoveredMarginAsItStands) {
    for (const double credit : {0.0, 0.5}) {
        SCOPED_TRACE(credit);
        const PositionLeg near_call = sell(2, call(kApril, 55), 1 + credit);
        const PositionLeg far_call = buy(2, call(kJune, 55), 1);
        EXPECT_THAT(sized(1201, Spread, position_of({near_call, far_call})), ElementsAre(2, 2));
        const StepTable as_sized = budget.tables.invested;
        EXPECT_NEAR(as_sized.front(), 1200, kCent);

        EXPECT_THAT(tables_of({near_call, far_call}, Spread).invested,
                    Pointwise(DoubleNear(kCent), as_sized));
        EXPECT_THAT(tables_of({near_call, far_call}).invested, Pointwise(DoubleNear(kCent), as_sized));
    }
}

TEST_F(MarginTest, SizingStopsAtWhatALegCanHold) {
    constexpr double kFortune = 1e12;
    const PositionLeg body = sell(0, call(kJune, 50), 4);
    const PositionLeg wing = buy(0, call(kJune, 45), 6);
    EXPECT_THAT(sized(kFortune, SingleOption, position_of({wing})), ElementsAre(32767));
    EXPECT_THAT(sized(kFortune, SingleOption, position_of({body})), ElementsAre(32767));
    EXPECT_THAT(sized(kFortune, Spread, position_of({body, wing})), ElementsAre(32767, 32767));
    EXPECT_THAT(sized(kFortune, Butterfly, position_of({body, wing, buy(0, call(kJune, 55), 1)})),
                ElementsAre(32766, 16383, 16383));
    EXPECT_THAT(sized(kFortune, CoveredWrite, position_of({body, shares(0)})), ElementsAre(327, 32700));
    state.write_ratio_numerator = 3;
    EXPECT_THAT(sized(kFortune, CoveredWrite, position_of({body, shares(0)})), ElementsAre(109, 32700));
}

TEST_F(MarginTest, ALotThatNeedsNoMoneyIsNotSized) {
    EXPECT_THAT(sized(10000, SingleOption, position_of({buy(0, call(kJune, 50), 0)})), IsEmpty());
    EXPECT_THAT(sized(10000, CoveredWrite, position_of({sell(0, call(kJune, 30), 15), shares(0)})),
                IsEmpty());
}

TEST_F(MarginTest, TheWriteRatioSetsTheSharesAndLeavesTheOtherCallsUncovered) {
    const auto write = position_of({sell(0, call(kJune, 55), 1), shares(0)});
    state.write_ratio_denominator = 2;
    EXPECT_THAT(sized(7100, CoveredWrite, write), ElementsAre(4, 200));  // at 2500 - 100 + 1100 a lot
    EXPECT_NEAR(budget.tables.invested.front(), 2 * 2400 + 2 * 500, kCent);
    EXPECT_NEAR(tables_of({sell(4, call(kJune, 55), 1), shares(200)}, CoveredWrite).invested.front(), 5800,
                kCent);
    EXPECT_NEAR(tables_of({sell(4, call(kJune, 55), 1), shares(200)}, Typed).invested.front(), 5800, kCent);

    state.write_ratio_numerator = 2;
    state.write_ratio_denominator = 1;
    EXPECT_THAT(sized(10000, CoveredWrite, write), ElementsAre(2, 400));
    EXPECT_NEAR(budget.tables.invested.front(), 9800, kCent);
    EXPECT_NEAR(budget.tables.borrowed.front(), 10000, kCent);
}

// A lot of stock needs 2500, a covered call brings in 100 and an uncovered one needs 500.
TEST_F(MarginTest, ATypedWriteInTheRatioNeedsWhatTheSearchedOneDoes) {
    const struct {
        std::int16_t lots, calls;
        double invested;
    } ratios[] = {
        {1, 1, 4800},  {1, 2, 5800},  {1, 3, 6800},  {2, 1, 9800},
        {3, 1, 14800}, {3, 2, 14600}, {2, 3, 10600},  // of three calls the shares cover two
    };
    for (const auto& [lots, calls, invested] : ratios) {
        SCOPED_TRACE(txt_printf("%d/%d", lots, calls));
        state.write_ratio_numerator = lots;
        state.write_ratio_denominator = calls;
        const auto write = position_of({sell(2 * calls, call(kJune, 55), 1), shares(200 * lots)});
        const PriceOutcomeTables searched = pos_evaluate(write, CoveredWrite, situation());
        const PriceOutcomeTables typed = pos_evaluate(write, Typed, situation());
        EXPECT_NEAR(searched.invested.front(), invested, kCent);
        EXPECT_THAT(typed.invested, Pointwise(DoubleNear(kCent), searched.invested));
        EXPECT_THAT(typed.borrowed, Pointwise(DoubleNear(kCent), searched.borrowed));
    }

    // In any other proportion the shares cover all that they can.
    EXPECT_NEAR(tables_of({sell(3, call(kJune, 55), 1), shares(300)}).invested.front(), 7200, kCent);
    EXPECT_NEAR(tables_of({sell(4, call(kJune, 55), 1), shares(200)}).invested.front(), 5800, kCent);
}

// At 60 the June 55 call is worth 6.3085 on the analysis date, and 6.4740 on the day of the last step.
TEST_F(MarginTest, MaintenanceIsCalledForAndLimitsTheSizeUnlessExcluded) {
    const auto naked_call = position_of({sell(0, call(kJune, 55), 1)});
    state.indicated_value = 60.0;
    EXPECT_THAT(sized(2600, SingleOption, naked_call), ElementsAre(5));
    EXPECT_NEAR(budget.tables.invested.back(), 5 * 1247.40, 0.05);
    EXPECT_NEAR(budget.capital, 2600 - 5 * 1247.40, 0.05);

    // Counted, the maintenance of the last step is what a contract needs.
    state.margins.maintenance_excluded = false;
    EXPECT_THAT(sized(2495, SingleOption, naked_call), ElementsAre(2));
    EXPECT_THAT(sized(2494, SingleOption, naked_call), ElementsAre(1));
    EXPECT_THAT(sized(1247, SingleOption, naked_call), IsEmpty());
}

TEST_F(MarginTest, AFallingTargetLimitsACoveredWrite) {
    const auto write = position_of({sell(0, call(kJune, 55), 1), shares(0)});
    state.margins.maintenance_excluded = false;
    state.indicated_value = 30.0;  // calls for 2500 - 0.75 * 3000 a lot
    EXPECT_THAT(sized(10000, CoveredWrite, write), ElementsAre(3, 300));
    EXPECT_NEAR(budget.tables.invested.back(), 3 * 2650, kCent);
}

TEST_F(MarginTest, TheMinimumMarginIncludesThePremium) {
    state.margins.option_minimum_margin = 8.0F;
    EXPECT_NEAR(tables_of({sell(1, call(kJune, 55), 1)}).invested.front(), 700, kCent);
}

TEST_F(MarginTest, ACoveringOptionChangesTheSizeButNotTheBookedMargin) {
    PositionLeg sold = sell(0, call(kJune, 55), 1);
    PositionLeg covering = buy(0, call(kSeptember, 55), 2.5);
    budget = {1100};
    ASSERT_TRUE(pos_eval_option_leg(Sizing::ToCapital, sold, situation(), budget, &covering));
    EXPECT_EQ(sold.quantity, 4);
    EXPECT_EQ(covering.quantity, 4);
    EXPECT_NEAR(budget.tables.invested.front(), 2000, kCent);
}

TEST_F(MarginTest, ASpreadWhoseLongOptionExpiresFirstIsMarginedAsUncoveredUnlessBoughtForADebit) {
    const PositionLeg far_call = sell(2, call(kJune, 55), 1.5);
    EXPECT_NEAR(tables_of({buy(2, call(kApril, 55), 0.5), far_call}, Spread).invested.front(), 1100, kCent);
    EXPECT_NEAR(tables_of({buy(2, call(kApril, 45), 5.5), far_call}, Spread).invested.front(), 800, kCent);
}

TEST_F(MarginTest, LongStockIsCalledBelowAThirdOff) {
    state.indicated_value = 40.0;
    const PriceOutcomeTables safe = tables_of({shares(100)}, StockAlone);
    EXPECT_THAT(safe.invested, Each(2500.0));
    EXPECT_THAT(safe.borrowed, Each(2500.0));

    state.indicated_value = 30.0;
    const StepTable invested = tables_of({shares(100)}, StockAlone).invested;
    EXPECT_THAT(std::span(invested).last(3),
                ElementsAre(2500.0, DoubleNear(2600, kCent), DoubleNear(2750, kCent)));
}

// Stock at 50 with 25 percent maintenance is called once its loan, 1 - the initial margin of its price, is
// more than three quarters of what it is worth: below 33.33 at 50 percent, 20 at 70 and 6.67 at 90. The call
// at the last step is 100 x (loan a share - 0.75 x the indicated value), as is the most called for at any
// step.
TEST_F(MarginTest, LongStockIsCalledWhenItsLoanOutgrowsItsValue) {
    const struct {
        float initial;
        double indicated;
        double call;
    } cases[] = {
        {0.5F, 34.0, 0.0},
        {0.5F, 30.0, 2500 - 2250},  // 100 x (25 - 0.75 x 30)
        {0.7F, 52.0, 0.0},
        {0.7F, 21.0, 0.0},
        {0.7F, 19.9, 1500 - 1492.5},  // 100 x (15 - 0.75 x 19.9)
        {0.7F, 18.0, 1500 - 1350},
        {0.9F, 52.0, 0.0},  // a rise, on 45 lent of 50
        {0.9F, 7.0, 0.0},
        {0.9F, 6.0, 500 - 450},  // 100 x (5 - 0.75 x 6)
    };
    const struct {
        PositionKind kind;
        PositionLegTable position;
    } positions[] = {
        {StockAlone, position_of({shares(100)})},
        {CoveredWrite, position_of({sell(1, call(kJune, 55), 1), shares(100)})},
    };
    for (const auto& [initial, indicated, call] : cases) {
        for (const auto& [kind, position] : positions) {
            SCOPED_TRACE(txt_printf("%s at %.0f%% initial, indicated %.2f",
                                    kind == StockAlone ? "stock" : "write", initial * 100.0, indicated));
            state.margins.long_stock_initial = initial;
            state.indicated_value = indicated;
            const PriceOutcomeTables tables = pos_evaluate(position, kind, situation());
            const double stock_margin = initial * 5000.0;
            EXPECT_NEAR(tables.invested.front(), kind == StockAlone ? stock_margin : stock_margin - 100,
                        kCent);
            EXPECT_THAT(tables.borrowed, Each(DoubleNear(5000.0 - stock_margin, kCent)));
            EXPECT_NEAR(std::ranges::max(tables.invested) - tables.invested.front(), call, kCent);
            EXPECT_NEAR(tables.invested.back() - tables.invested.front(), call, kCent);
        }
    }

    // Sized with maintenance, a lot of the write needs its stock's margin, less the call's 100, and the call.
    state.margins.maintenance_excluded = false;
    const auto write = position_of({sell(0, call(kJune, 55), 1), shares(0)});
    for (const auto& [initial, indicated, call] : cases) {
        SCOPED_TRACE(txt_printf("sized at %.0f%% initial, indicated %.2f", initial * 100.0, indicated));
        state.margins.long_stock_initial = initial;
        state.indicated_value = indicated;
        const double lot = initial * 5000.0 - 100 + call;
        const int lots = static_cast<int>(10000 / lot);
        EXPECT_THAT(sized(10000, CoveredWrite, write), ElementsAre(lots, lots * 100));
        EXPECT_NEAR(budget.tables.invested.back(), lots * lot, kCent);
    }
}

// At its call price the loan is what maintenance allows, so nothing is called, though the margins in single
// precision leave a hair of a call there; a cent lower a call is due: 100 x (loan a share - (1 - maintenance)
// x the indicated value).
TEST_F(MarginTest, LongStockAtItsCallPriceIsNotCalled) {
    const struct {
        float initial;
        float maintenance;
        double call_price;
    } cases[] = {
        {0.7F, 0.25F, 20.0},  // 50 x 0.3 / 0.75
        {0.55F, 0.1F, 25.0},  // 50 x 0.45 / 0.9
        {0.7F, 0.4F, 25.0},   // 50 x 0.3 / 0.6
        {0.4F, 0.25F, 40.0},  // 50 x 0.6 / 0.75
    };
    for (const auto& [initial, maintenance, call_price] : cases) {
        SCOPED_TRACE(txt_printf("%.0f%% initial, %.0f%% maintenance", initial * 100.0, maintenance * 100.0));
        state.margins.long_stock_initial = initial;
        state.margins.long_stock_maintenance = maintenance;
        state.indicated_value = call_price;
        const StepTable at = tables_of({shares(100)}, StockAlone).invested;
        EXPECT_EQ(std::ranges::max(at), at.front());

        state.indicated_value = call_price - kCent;
        const StepTable below = tables_of({shares(100)}, StockAlone).invested;
        EXPECT_NEAR(below.back() - below.front(), 100 * (1.0 - maintenance) * kCent, kCent / 10);
    }
}

TEST_F(MarginTest, CheapShortStockIsMaintainedAtItsPriceAndThenAtFive) {
    state.stock_price = 4.0;
    state.indicated_value = 6.0;
    const PriceOutcomeTables tables = tables_of({shares(-100)}, StockAlone);
    EXPECT_THAT(tables.credit, Each(400.0));
    EXPECT_NEAR(tables.invested[2], 200, kCent);
    EXPECT_NEAR(tables.invested[4], 480, kCent);
    EXPECT_NEAR(tables.invested[10], 500, kCent);
}

TEST_F(MarginTest, ATypedPositionCountsEveryContractAndShareOnce) {
    const struct {
        PositionLegTable position;
        double invested;
    } cases[] = {
        // Three spreads, and two calls bought.
        {position_of({sell(3, call(kJune, 55), 1), buy(5, call(kJune, 50), 3)}), 600 + 600},
        // The time spread is matched before the vertical one, which leaves the June 55 call uncovered.
        {position_of({sell(1, call(kJune, 55), 1), buy(1, call(kJune, 50), 3), sell(1, call(kApril, 50), 2)}),
         100 + 500},
        // The diagonal spread without risk is matched before the credit spread.
        {position_of(
             {buy(1, call(kJune, 50), 3), sell(1, call(kJune, 45), 6), sell(1, call(kApril, 55), 0.5)}),
         250 + 1000},
        // A long option that expires first covers nothing.
        {position_of({buy(1, call(kApril, 45), 5.5), sell(1, call(kJune, 55), 1)}), 550 + 500},
        // The shares cover the nearer call only.
        {position_of({sell(1, call(kJune, 50), 3), sell(1, call(kApril, 55), 0.5), shares(150)}),
         2450 + 1000 + 1250},
        // One covered call, one straddle and one more put.
        {position_of({sell(2, call(kJune, 50), 3), sell(2, put(kJune, 50), 2), shares(100)}),
         2200 + 800 + 1000},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(pos_evaluate(c.position, Typed, situation()).invested.front(), c.invested, kCent)
            << describe(c.position);
    }
}

}  // namespace
}  // namespace zqr::test
