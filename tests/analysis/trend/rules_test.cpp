// The rules and the states at their thresholds, where a wandering market seldom goes.

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/trend/classification.h"
#include "analysis/trend/market_rules.h"
#include "analysis/trend/stock_rules.h"
#include "analysis/trend/trend_code.h"

namespace zqr::test {
namespace {

using namespace analysis;
using enum TrendState;

// Sets just the last days of the few series a rule reads and leaves the others at their starting
// values, so one threshold can be tested at a time. Rules are picked by their place in the table,
// and a code of 0 means that the rule did not fire.
class TrendRules : public ::testing::Test {
protected:
    // Starts without a market direction, since some market rules need one to fire and another
    // fires only without one.
    TrendRules() { series.dmi_direction.fill(DmiDirection::Unclear); }

    // Sets the days up to the last.
    static void end_with(IndicatorSeries& values, std::initializer_list<float> days) {
        std::ranges::copy_backward(days, values.end());
    }
    static void end_with(HistorySeries& values, std::initializer_list<float> days) {
        // Price series are measured by kHistoryDays and not by end(), because today's price lies
        // at kHistoryDays - 1.
        std::ranges::copy_backward(days, values.begin() + kHistoryDays);
    }

    RatedDay today() const { return {prices, series, kLastRatedDay}; }
    int stock_code(int place) const { return trd_fire_stock_rules(today())[place]; }
    int market_code(int place) const { return trd_fire_market_rules(today())[place]; }
    int trend_code() const { return static_cast<int>(trd_classify_trend(series)); }

    // With both beliefs left at 0, the state can change through the ADX and the average alone.
    TrendState next(TrendState state, int age, float up = 0, float down = 0) const {
        return trd_next_state({state, age}, {.up = up, .down = down}, today());
    }

    PriceHistory prices;
    TrendWorkspace series;
};

TEST(TrendBeliefs, MultiplyTheWeightsOfTheFiredRules) {
    struct Case {
        RuleResults codes;
        double up, neutral, down;
    };
    // A code holds two percentages, up in front and down behind, and neutral gets the rest: 9003
    // is 90, 7 and 3. The start is 0.33, 0.34 and 0.33, so the products are 0.297, 0.0238 and
    // 0.0099, and divided by their sum 0.3307 they give the second row. A code of 0 changes
    // nothing.
    for (const Case& c : std::initializer_list<Case>{
             {{0, 0}, 0.33, 0.34, 0.33},
             {{9003}, 0.89810, 0.07197, 0.02994},
             {{9003, 0, 7015}, 0.97626, 0.01676, 0.00697},
             {{390, 1570}, 0.00697, 0.01676, 0.97626},
             {{7015, 7015}, 0.91473, 0.04327, 0.04200},
             {{595, 4518}, 0.11628, 0, 0.88372},
         }) {
        const TrendBeliefs beliefs = trd_combine_rule_evidence(c.codes);
        EXPECT_NEAR(beliefs.up, c.up, 1e-5) << c.codes[0];
        EXPECT_NEAR(beliefs.neutral, c.neutral, 1e-5) << c.codes[0];
        EXPECT_NEAR(beliefs.down, c.down, 1e-5) << c.codes[0];
    }
    // 05 and 95 make up the whole hundred, so neutral must be exactly 0 and not a small remainder
    // of the subtraction.
    EXPECT_EQ(trd_decode_rule_code(595).neutral, 0.0F);
}

TEST_F(TrendRules, TouchingAnAverageCrossesIt) {
    end_with(series.mid_average, {10, 10});
    end_with(prices.bars.close, {9, 10});
    // Reaching the average counts as crossing it, from either side. Having touched it yesterday,
    // the close does not cross again when it moves away, as the third case shows.
    EXPECT_EQ(stock_code(1), 4720);
    end_with(prices.bars.close, {11, 10});
    EXPECT_EQ(stock_code(1), 2047);
    end_with(prices.bars.close, {10, 11});
    EXPECT_EQ(stock_code(1), 0);
}

TEST_F(TrendRules, EqualClosesOnGrowingVolumeCountAsFalling) {
    end_with(prices.bars.close, {10, 10, 10, 10});
    end_with(series.volume_average, {1, 2, 3, 4});
    // The stock rule reads level closes as falling. The market rule does so as well, but fires
    // only once the direction is down too.
    EXPECT_EQ(stock_code(4), 2047);
    EXPECT_EQ(market_code(1), 0);
    series.dmi_direction.back() = DmiDirection::StrongDown;
    EXPECT_EQ(market_code(1), 2968);
}

TEST_F(TrendRules, AGapIsMoreThanAQuarter) {
    end_with(prices.bars.high, {10, 11});
    // Today's low is exactly 0.25 above yesterday's high, which is not yet a gap. Both numbers are
    // exact in binary, so the limit is met without rounding.
    end_with(prices.bars.low, {9, 10.25F});
    EXPECT_EQ(stock_code(7), 0);
    end_with(prices.bars.low, {9, 10.26F});
    EXPECT_EQ(stock_code(7), 7015);
}

TEST_F(TrendRules, MoneyFlowTurnsWeighByTheirHeightAndGoBeforeCrossings) {
    struct Case {
        std::array<float, 5> flow;
        int code;
    };
    // The down part of the code grows with the peak: 71 gives 75, 72 gives 76 and 85 gives 93,
    // while a peak of 70 does not count. The first and sixth rows differ in their oldest day
    // alone; there the 85 no longer follows a steady rise, and the crossing's code comes instead
    // of the turn's. The last two rows show that reaching 20 is not enough.
    for (const auto& [flow, code] : std::initializer_list<Case>{
             {{60, 70, 85, 82, 75}, 293},
             {{71, 71, 71, 71, 60}, 875},
             {{60, 60, 72, 60, 50}, 776},  // 0.77 is a little less in single precision
             {{60, 60, 70, 60, 50}, 0},
             {{40, 30, 20, 20, 25}, 9302},
             {{90, 70, 85, 82, 75}, 1085},
             {{10, 30, 15, 18, 21}, 8510},
             {{10, 30, 15, 18, 20}, 0},
         }) {
        std::ranges::copy_backward(flow, series.money_flow_index.end());
        EXPECT_EQ(stock_code(14), code) << flow[0] << " ... " << flow[4];
    }
}

TEST_F(TrendRules, McClellanTurnsUpwardAtZeroButDownwardOnlyBelowIt) {
    end_with(series.mcclellan, {-1, 0});
    end_with(series.accumulation, {1, 1});
    // The accumulation is given the sign that suits the turn, so that the McClellan figure alone
    // decides.
    EXPECT_EQ(market_code(19), 6634);
    end_with(series.mcclellan, {1, 0});
    end_with(series.accumulation, {-1, -1});
    // Falling to 0 is not below 0, whereas rising to 0 was enough above.
    EXPECT_EQ(market_code(20), 0);
    end_with(series.mcclellan, {1, -1});
    EXPECT_EQ(market_code(20), 3367);
}

TEST_F(TrendRules, LevelNewHighsAndLowsCountAsTurningDown) {
    end_with(series.new_high_low_average, {5, 5, 5});
    EXPECT_EQ(market_code(21), 3169);
}

TEST_F(TrendRules, AStrongTrendGivesWayOnlyWithoutAMarketDirection) {
    // The ADX falls from 31 to 29 and the four series below all fall, so the slope is the one
    // condition left to vary. Its limit of 1 still belongs to the firing side.
    end_with(series.adx, {31, 29});
    for (auto* values :
         {&series.fast_slow_spread, &series.di_spread, &series.accumulation, &series.mcclellan}) {
        end_with(*values, {2, 1});
    }
    series.adx_slope5.back() = 1.0F;
    EXPECT_EQ(market_code(8), 1882);
    series.adx_slope5.back() = 1.1F;
    EXPECT_EQ(market_code(8), 0);
}

TEST_F(TrendRules, BeliefsChangeEvenAFreshState) {
    struct Case {
        TrendState from;
        std::array<TrendState, 4> to;  // up at 0.92 and 0.96, then down
    };
    // An up belief of 0.92 leads to Up and 0.96 to StrongUp, but 0.92 does not weaken a trend that
    // is already strong in the same direction. The down side mirrors this.
    for (const auto& [from, to] : std::initializer_list<Case>{
             {None, {Up, StrongUp, Down, StrongDown}},
             {Up, {Up, StrongUp, Down, StrongDown}},
             {StrongUp, {StrongUp, StrongUp, Down, StrongDown}},
             {Down, {Up, StrongUp, Down, StrongDown}},
             {StrongDown, {Up, StrongUp, StrongDown, StrongDown}},
         }) {
        // Just below the first threshold the state stays. The age of 1 shows that beliefs, unlike
        // the ADX slope, do not wait for a state to grow older.
        EXPECT_EQ(next(from, 1, 0.914F), from);
        EXPECT_EQ((std::array{next(from, 1, 0.92F), next(from, 1, 0.96F), next(from, 1, 0, 0.92F),
                              next(from, 1, 0, 0.96F)}),
                  to);
    }
}

TEST_F(TrendRules, AdxSlopeStartsAndEndsTrendsAtItsThresholds) {
    struct Case {
        TrendState from;
        int age;
        float adx_slope, average_step;
        TrendState to;
    };
    // The sign of average_step gives a new trend its direction, and a level average starts none. A
    // trend ends when the average moves against it, from age 5 on. The limits differ by side: Up
    // ends at a slope of 1.5 and StrongUp at 2.0, while Down and StrongDown need more than that.
    for (const Case& c : std::initializer_list<Case>{
             {None, 1, 1.0F, 1, None},
             {None, 1, 2.0F, 1, Up},
             {None, 1, 2.1F, -1, StrongDown},
             {None, 1, 2.1F, 0, None},
             {Up, 5, 1.5F, -1, None},
             {Up, 4, 1.5F, -1, Up},
             {Down, 5, 1.5F, 1, Down},
             {Down, 5, 1.6F, 1, None},
             {StrongUp, 5, 2.0F, -1, None},
             {StrongDown, 5, 2.0F, 1, StrongDown},
             {StrongDown, 5, 2.1F, 1, None},
         }) {
        series.adx_slope5.back() = c.adx_slope;
        end_with(series.mid_average, {10, 10 + c.average_step});
        EXPECT_EQ(next(c.from, c.age), c.to) << static_cast<int>(c.from) << " at " << c.adx_slope;
    }
}

TEST_F(TrendRules, TrendCodeSumsBandStrengthAndSlopes) {
    struct Case {
        float spread, spread_before, adx, adx_before, adx_slope5;
        int code;
    };
    // The spread picks the band: above 5 starts at 1, below -5 at 9, above 0 up to 5 at 17, and
    // the rest at 25. Added to that are 1 if the ADX is not rising, 2 if adx_slope5 is not above 0
    // and 4 if the ADX is below 30. The fourth case thus gives 9 + 1 + 2 + 4 = 16.
    for (const Case& c : std::initializer_list<Case>{
             {6, 9, 35, 31, 1, 1},
             {6, 6, 30, 30, 1, 2},
             {6, 6, 35, 31, 0, 3},
             {-6, -6, 20, 25, -1, 16},
             {5, 4, 35, 31, 1, 17},
             {-5, -4, 29, 20, 1, 29},
             {0, 0, 20, 20, 0, 32},
         }) {
        // The fill covers today as well, so today's value has to be set after it.
        series.di_spread.fill(c.spread_before);
        series.di_spread.back() = c.spread;
        series.adx.fill(c.adx_before);
        series.adx.back() = c.adx;
        series.adx_slope5.back() = c.adx_slope5;
        EXPECT_EQ(trend_code(), c.code);
    }
}

}  // namespace
}  // namespace zqr::test
