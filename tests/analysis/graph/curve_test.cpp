/*
 * Checks the curves of the position graph against payoffs worked out by hand and fixed option
 * figures, and the limits of the parameters that can be changed. A test puts a position into the
 * fixture's state, and the helpers build a new source from that state at each call, so a change
 * must come before the curve is asked for. The same source gives the steps of the axis, which
 * pairs a value with its price by index. The last two tests compute no curve and drive
 * GraphParameters by typing and stepping.
 */
#include "analysis/graph/curve.h"

#include <cmath>

#include "analysis/graph/parameters.h"
#include "tests/analysis/position_fixture.h"

namespace zqr::test {
namespace {

using namespace analysis;
using enum GraphAxis;
using enum GraphQuantity;

class GraphCurve : public PositionTest {
protected:
    // Without interest on credits, the profits compared here are plain sums of premiums and
    // payoffs.
    GraphCurve() { state.margins.credit_rate = 0.0F; }

    CurveSource source() const { return {state.position, PositionKind::Typed, situation()}; }
    CurveValues curve(GraphAxis axis, GraphQuantity quantity) const {
        return source().pgr_compute_curve({axis, quantity}, source().steps(axis));
    }
};

// Two spreads at a net 2.00 cost 2 * 100 * 2 = 400, which is also what is invested, so the yield
// in percent is payoff / 400 * 100 = payoff / 4. At 52 the payoff is 200 * 2 - 400 = 0; from 55 up
// it stays at 600, a yield of 150.
TEST_F(GraphCurve, ASpreadOnItsLastDayFollowsItsPayoff) {
    state.position = position_of({buy(2, call(kApril, 50), 2.5), sell(2, call(kApril, 55), 0.5)});
    const CurveValues profit = curve(AssetValue, Profit);
    const CurveValues yield = curve(AssetValue, Yield);
    for (int i = 0; i < kCurvePoints; ++i) {
        const double price = 47 + 0.5 * i;
        const double payoff = 200 * std::clamp(price - 50, 0.0, 5.0) - 400;
        EXPECT_EQ(source().steps(AssetValue)[i], price);
        EXPECT_NEAR(profit[i], payoff, 0.01);
        EXPECT_NEAR(yield[i], payoff / 4, 0.01);
    }
}

// The analysis date is the April options' last day, on which the curve counts them as expired.
TEST_F(GraphCurve, AStraddleOnItsLastDayIsWorthWhatExerciseBrings) {
    state.position = position_of({buy(2, call(kApril, 50), 1.5), buy(2, put(kApril, 50), 1.25)});
    const AxisSteps prices = source().steps(AssetValue);
    const CurveValues value = curve(AssetValue, Value);
    const CurveValues profit = curve(AssetValue, Profit);
    for (int i = 0; i < kCurvePoints; ++i) {
        // The value is that of one straddle per share, the profit that of both: at 53 they are 3
        // and 200 * 3 - 550 = 50, the 550 being 200 * (1.5 + 1.25) paid.
        const double exercised = std::abs(prices[i] - 50);
        EXPECT_NEAR(value[i], exercised, 0.0001) << prices[i];
        EXPECT_NEAR(profit[i], 200 * exercised - 550, 0.01) << prices[i];
    }
}

// The figures are Black and Scholes's for 57 days, and for 94 and 54 on the time axis.
TEST_F(GraphCurve, EachAxisVariesItsOwnParameter) {
    state.position = position_of({buy(1, call(kJune, 50), 3.0)});
    struct Case {
        GraphAxis axis;
        double first_step, last_step, first_value, last_value;
    };
    for (const Case& c : {Case{Interest, 5, 15, 3.7822, 4.2868}, Case{Volatility, 10, 30, 2.5721, 3.8313},
                          Case{Time, 0, 40, 4.6501, 3.7570}}) {
        EXPECT_EQ(source().steps(c.axis).front(), c.first_step);
        EXPECT_EQ(source().steps(c.axis).back(), c.last_step);
        EXPECT_NEAR(curve(c.axis, Value).front(), c.first_value, 0.002);
        EXPECT_NEAR(curve(c.axis, Value).back(), c.last_value, 0.002);
    }
    // Here the direction alone is checked: a larger dividend makes a call worth less.
    EXPECT_EQ(source().steps(Dividend).front(), 5);
    EXPECT_EQ(source().steps(Dividend).back(), 25);
    EXPECT_LT(curve(Dividend, Value).back(), curve(Dividend, Value).front() - 0.5);
}

TEST_F(GraphCurve, SensitivitiesAreSumsOfSingleOptions) {
    // The quantities differ, so a call left out or given the wrong sign would change the sums. The
    // shares add to the delta but have no gamma or theta.
    state.position = position_of({buy(7, call(kJune, 50), 3.0), sell(3, call(kJune, 55), 1.0), shares(100)});
    constexpr int kAtIndicatedValue = 10;
    EXPECT_NEAR(curve(AssetValue, Delta)[kAtIndicatedValue], 104.9401, 0.01);
    EXPECT_NEAR(curve(AssetValue, Gamma)[kAtIndicatedValue], 11.9156, 0.01);
    EXPECT_NEAR(curve(AssetValue, Theta)[kAtIndicatedValue], -0.0478, 0.0005);
}

TEST_F(GraphCurve, AnOptionStaysExpiredInTheFollowingMonths) {
    state.position = position_of({buy(1, call(kMarch, 50), 1.0)});
    EXPECT_THAT(curve(AssetValue, Delta), testing::Each(0.0F));
    // On the time axis an expired option ends with no profit at all, not with the loss of its
    // premium; over prices, below, it still pays what exercise brings.
    EXPECT_EQ(curve(Time, Profit).back(), 0.0F);

    // There is no distribution to take the prices from.
    EXPECT_EQ(source().steps(AssetValue).front(), 37);
    EXPECT_NEAR(curve(AssetValue, Profit).back(), 100 * (67 - 50) - 100, 0.01);
}

TEST_F(GraphCurve, ParametersStayWithinTheirLimits) {
    using enum GraphParameter;
    state.latest_listed_expiry = date(1995, 6, 16);
    struct Case {
        GraphParameter parameter;
        std::string typed, kept;
        int steps;
        std::string stepped;
    };
    // Each row starts from new parameters, so no typed text carries over. A typed text within the
    // limits is kept as it was typed, such as "3", and a step rewrites it with two decimals.
    for (const Case& c :
         {Case{Date, "12/01/95", "06/16/95", -1, "06/15/95"}, Case{Date, "", "03/16/95", -1, "03/16/95"},
          Case{IndicatedValue, "99", "68.00", 1, "67.60"}, Case{IndicatedValue, "1", "36.00", 1, "37.00"},
          Case{IndicatedValue, "1", "36.00", -1, "36.40"},
          Case{GraphParameter::Volatility, "900", "500", 1, "500.00"},
          Case{GraphParameter::Volatility, "3", "3", -1, "3.00"},
          Case{GraphParameter::Dividend, ".4", ".4", -1, "0.00"},
          Case{InterestRate, "0", "1.00", 1, "2.00"}}) {
        GraphParameters parameters(state);
        parameters.set(c.parameter, c.typed);
        EXPECT_EQ(parameters.text(c.parameter), c.kept);
        parameters.step(c.parameter, c.steps);
        EXPECT_EQ(parameters.text(c.parameter), c.stepped);
    }
}

// Typed, it is held to whole numbers near 0.7 and 1.3 times the start; stepped, to those multiples.
TEST_F(GraphCurve, TheIndicatedValueStepsToItsShareOfTheStart) {
    using enum GraphParameter;
    // The limits are 0.7 * 63 = 44.1 and 1.3 * 63 = 81.9, typed as 44 and 82. A step up from 82
    // therefore lowers the value to 81.90, and a step down from 44 raises it to 44.10.
    state.indicated_value = 63.0;
    GraphParameters parameters(state);
    parameters.set(IndicatedValue, "99");
    EXPECT_EQ(parameters.text(IndicatedValue), "82.00");
    parameters.step(IndicatedValue, 1);
    EXPECT_EQ(parameters.text(IndicatedValue), "81.90");
    parameters.set(IndicatedValue, "1");
    EXPECT_EQ(parameters.text(IndicatedValue), "44.00");
    parameters.step(IndicatedValue, -1);
    EXPECT_EQ(parameters.text(IndicatedValue), "44.10");
}

}  // namespace
}  // namespace zqr::test
