/*
 * Checks single indicator functions on short, hand-made series whose results can be worked out on
 * paper. Most tests start from flat prices and change the last few days, so that the expected
 * figure depends on those days alone. Prices are indexed by history day and results by rated day;
 * kFirstRatedIndex is the history index of rated day 0, and kToday matches the last rated day.
 */
#include "analysis/trend/indicators.h"

#include <gtest/gtest.h>

#include "analysis/trend/averages.h"
#include "analysis/trend/directional_movement.h"
#include "analysis/trend/series.h"

namespace zqr::test {
namespace {

using namespace analysis;

constexpr int kToday = kHistoryDays - 1;

// The order is low, close, high, not the usual order of a bar. The open and the date are not set.
void set_day(PriceHistory& prices, int i, float low, float close, float high, std::uint32_t volume = 1000) {
    prices.bars.low[i] = low;
    prices.bars.close[i] = close;
    prices.bars.high[i] = high;
    prices.volume[i] = volume;
}

// Entries before first_entry stay as constructed, with a close of 0, which the averages take as a
// day without a price.
PriceHistory flat_history(float price, int first_entry = 0) {
    PriceHistory prices;
    for (int i = first_entry; i < kHistoryDays; ++i) set_day(prices, i, price, price, price);
    return prices;
}

TEST(TrendSeries, SlopeUsesAsManyValuesAsThereAre) {
    const std::array<float, 6> values{3.3F, 3.3F, 1, 2, 4, 9};
    // The four values ending at index 5 are 1, 2, 4 and 9. Their distances from the middle give 13
    // / 5 = 2.6.
    EXPECT_FLOAT_EQ(trd_regression_slope(4, 5, values), 2.6F);
    // Just three values exist up to index 2, so the slope is (1 - 3.3) / 2 and not one over ten
    // values.
    EXPECT_FLOAT_EQ(trd_regression_slope(10, 2, values), -1.15F);
    EXPECT_EQ(trd_regression_slope(2, 1, values), 0.0F);
    // A single value has no slope, and the result is 0 instead of a division by zero.
    EXPECT_EQ(trd_regression_slope(10, 0, values), 0.0F);
}

TEST(TrendSeries, PeriodExtremesAllowTiesAndLookNoFurtherThanThePeriod) {
    const std::array<float, 5> values{9, 1, 5, 3, 5};
    // The period counts the tested day itself: four days back from index 4 are 1, 5, 3, 5, and the
    // equal 5 does not spoil the high. A fifth day would bring in the 9.
    EXPECT_TRUE(trd_is_period_high(values, 4, 4));
    EXPECT_FALSE(trd_is_period_high(values, 5, 4));
    EXPECT_TRUE(trd_is_period_high(values, 21, 0));
    EXPECT_TRUE(trd_is_period_low(values, 2, 3));
    EXPECT_FALSE(trd_is_period_low(values, 3, 3));
}

TEST(TrendSeries, ChannelSeesRatedDayZeroOnlyWhenItSearchesAgain) {
    HistorySeries values{};
    values[kFirstRatedIndex - 2] = 5;
    values[kFirstRatedIndex] = 9;
    const IndicatorSeries high = trd_calc_channel(5, values, values).high;
    // The 5 lies two days before rated day 0 and the 9 on it. Days 1 and 2 still carry the 5. On
    // day 3 the 5 leaves the window of five days, the new search finds the 9, and on day 5 that
    // has left too. Day 0 gets no value.
    EXPECT_EQ(std::vector(high.begin(), high.begin() + 6), (std::vector<float>{0, 5, 5, 9, 9, 0}));
}

TEST(TrendIndicators, AveragePhaseFollowsChangeAndPreviousPhase) {
    struct Case {
        std::int16_t change, acceleration;
        // Indexed by the previous phase minus 1, as the phases count from 1.
        std::array<int, 6> after_each_phase;
    };
    // The rows stand in pairs on both sides of a limit: with a change of 10, an acceleration of 11
    // gives phase 1 whatever came before, while 10 depends on the previous phase. In the last row,
    // -(-32768) does not fit 16 bits; compared in a wider type, 32767 stays below 32768 and the
    // phase is not 1.
    for (const Case& c : std::initializer_list<Case>{
             {10, 11, {1, 1, 1, 1, 1, 1}},
             {10, 10, {2, 2, 2, 6, 6, 1}},
             {10, -2, {2, 2, 2, 6, 6, 1}},
             {10, -3, {3, 3, 3, 5, 5, 4}},
             {10, -10, {4, 4, 4, 4, 4, 4}},
             {0, 0, {4, 4, 4, 4, 4, 4}},
             {-10, -11, {4, 4, 4, 4, 4, 4}},
             {-10, -10, {4, 4, 4, 5, 5, 5}},
             {-10, 0, {2, 2, 1, 6, 6, 6}},
             {-10, 10, {1, 1, 1, 1, 1, 1}},
             {-32768, 32767, {2, 2, 1, 6, 6, 6}},
         }) {
        for (int previous = 1; previous <= 6; ++previous) {
            EXPECT_EQ(
                trd_classify_average_phase(c.change, c.acceleration, static_cast<AveragePhase>(previous)),
                static_cast<AveragePhase>(c.after_each_phase[previous - 1]))
                << c.change << ", " << c.acceleration << " after " << previous;
        }
    }
}

TEST(TrendIndicators, AveragesWaitForTheFirstCloseAndPassOverGaps) {
    PriceHistory prices = flat_history(40, kFirstRatedIndex + 10);
    prices.bars.close[kToday - 1] = 0;
    set_day(prices, kToday, 50, 50, 50);
    PriceAverages averages;
    // The filler shows which entries the calculation writes: days before the first close are
    // cleared to 0, while the gap day keeps its 7.
    averages.mid_average.fill(7);
    trd_calc_stock_averages(prices.bars, averages);

    EXPECT_EQ(averages.mid_average[8], 0);
    // Prices begin on rated day 10, and the average is started with the first close on the day
    // before.
    EXPECT_EQ(averages.mid_average[9], 40);
    EXPECT_EQ(averages.close_to_mid[9], 0);
    EXPECT_EQ(averages.close_to_mid[10], 100);
    EXPECT_EQ(averages.mid_average[kLastRatedDay - 1], 7);
    // The rise of 10 after the gap adds 1.8, 0.725 and 0.4 to an average of 40, so the averages go
    // on from the last day with a close and not from the filler.
    EXPECT_FLOAT_EQ(averages.fast_average.back(), 41.8F);
    EXPECT_FLOAT_EQ(averages.mid_average.back(), 40.725F);
    EXPECT_FLOAT_EQ(averages.slow_average.back(), 40.4F);
}

// A change of -14 basis points at a level of 0.35 accelerates by -40000, which would wrap to a positive
// number.
TEST(TrendIndicators, IndexAccelerationStopsAtItsLimit) {
    PriceHistory index = flat_history(0.35F);
    index.bars.close[kToday] = 0.343F;
    Histories histories;
    PriceAverages averages;
    trd_calc_index_averages(index.bars, IndexRole::Main, histories, averages);
    EXPECT_EQ(averages.average_phase.back(), AveragePhase::TurningDown);
    // In the main role the index's own bars are also copied into the histories.
    EXPECT_EQ(histories.prices.bars.close, index.bars.close);
}

TEST(TrendIndicators, AccumulationCountsRangelessDaysAndHugeVolumes) {
    PriceHistory prices = flat_history(10);
    set_day(prices, kToday, 8, 11, 12, 5000);  // half of 5000 among 20 x 1000 + 5000
    EXPECT_FLOAT_EQ(trd_calc_money_flow(21, prices.bars, prices.volume).back(), 10);
    // This volume fits 32 bits only without a sign. The result is 2,000,000,000 / 4,000,020,000,
    // just under 50 percent.
    prices.volume[kToday] = 4'000'000'000;
    EXPECT_NEAR(trd_calc_money_flow(21, prices.bars, prices.volume).back(), 50, 0.001);
}

TEST(TrendIndicators, UnchangedClosesFallInTheMoneyFlowAndLeaveTheBalance) {
    PriceHistory prices = flat_history(10);
    for (int day = 1; day <= 3; ++day) {
        const auto price = static_cast<float>(10 + 10 * day);
        set_day(prices, kToday - 3 + day, price, price, price);
    }
    const IndicatorSeries index = trd_calc_money_flow_index(2, prices.bars, prices.volume);
    // A period of 2 takes in three days here: 10 and 10 unchanged, counted as falling, against a
    // rise to 20. The next day has 20 + 30 rising against 10.
    EXPECT_FLOAT_EQ(index[kLastRatedDay - 2], 50);
    EXPECT_FLOAT_EQ(index[kLastRatedDay - 1], 100.0F * 50 / 60);
    EXPECT_EQ(index.back(), index[kLastRatedDay - 1]) << "three rising days give no ratio";

    OnBalanceVolume obv;
    trd_calc_on_balance_volume(prices.bars.close, prices.volume, obv);
    // The balance starts at 1000, unchanged days leave it there, and each rising day of 1000
    // shares adds 1.
    EXPECT_EQ(obv.obv_rated[kLastRatedDay - 3], 1000);
    EXPECT_EQ(obv.obv_rated.back(), 1003);
}

TEST(TrendIndicators, FlatPricesHaveNoStochasticAndKeepTheStartingAdx) {
    const PriceHistory prices = flat_history(10);
    DirectionalMovement movement;
    trd_calc_directional_movement(prices.bars, movement);
    EXPECT_EQ(movement.adx.back(), 50);
    EXPECT_EQ(movement.di_spread.back(), 0);
    // High equals low over the whole period, so there is no range to divide by and the days stay
    // 0.
    EXPECT_EQ(trd_calc_stochastic(21, prices.bars), IndicatorSeries{});
}

}  // namespace
}  // namespace zqr::test
