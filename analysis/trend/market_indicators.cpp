/*
 * Turns the market's daily records into the indicator series by which the market is judged. A
 * breadth figure that is to be averaged is first drawn out of the records into a float series over
 * the whole history; the average runs over that and only its rated days are handed back. The last
 * function ties this together with INDU's bars and puts the results into the workspace. The
 * histories must be loaded before it is called, and some of its steps read what earlier ones
 * wrote.
 */
#include "analysis/trend/market_indicators.h"

#include <algorithm>
#include <functional>

#include "analysis/trend/averages.h"
#include "analysis/trend/directional_movement.h"
#include "analysis/trend/indicators.h"
#include "analysis/trend/series.h"

namespace zqr::analysis {
namespace {

constexpr int kBreadthDays = 27;
constexpr int kFastVolumeDays = 19, kSlowVolumeDays = 99;
constexpr int kFastMcClellanDays = 19, kSlowMcClellanDays = 39;
constexpr int kNewHighLowDays = 39;
constexpr int kMoneyFlowIndexDays = 6;
constexpr float kVolumeSmoothing = 0.072F;

float net_advances(const MarketDayRecord& day) {
    return static_cast<float>(day.advancing - day.declining);
}

float net_new_highs(const MarketDayRecord& day) {
    return static_cast<float>(day.new_highs - day.new_lows);
}

float net_up_volume(const MarketDayRecord& day) {
    return static_cast<float>(trd_in_thousands(day.up_volume) - trd_in_thousands(day.down_volume));
}

// One loop serves all the averaged figures, since the figure comes in as a function. An entry of
// the result has the same index as its breadth record, and so as the price history's entry for
// that day.
HistorySeries series_of(const MarketHistory& market, float (*figure)(const MarketDayRecord&)) {
    HistorySeries values{};
    std::ranges::transform(market.breadth, values.begin(), figure);
    return values;
}

VolumeSeries total_volume(const MarketHistory& market) {
    VolumeSeries volume{};
    std::ranges::transform(market.breadth, volume.begin(), &MarketDayRecord::total_volume);
    return volume;
}

// Both averages must begin in the same way, or their difference would carry the gap between the
// two starts. The result is above zero while the fast average is the higher one.
IndicatorSeries oscillator(const HistorySeries& values, int fast_period, int slow_period,
                           AverageStart start) {
    const IndicatorSeries fast = trd_exponential_average(values, trd_smoothing(fast_period), start);
    const IndicatorSeries slow = trd_exponential_average(values, trd_smoothing(slow_period), start);
    IndicatorSeries difference{};
    std::ranges::transform(fast, slow, difference.begin(), std::minus{});
    return difference;
}

}  // namespace

IndicatorSeries trd_calc_breadth_average(int period, const MarketHistory& market) {
    return trd_exponential_average(series_of(market, net_advances), trd_smoothing(period));
}

IndicatorSeries trd_calc_volume_difference_average(int fast_period, int slow_period,
                                                   const MarketHistory& market) {
    // Both averages start at the first value itself, so their difference starts at 0 and opens
    // only as later values come in.
    return oscillator(series_of(market, net_up_volume), fast_period, slow_period, AverageStart::FirstValue);
}

IndicatorSeries trd_calc_mcclellan(int fast_period, int slow_period, const MarketHistory& market) {
    // Both averages start as if they had stood at 0 the day before. The first difference is
    // therefore the first value times the gap between the two smoothing constants.
    return oscillator(series_of(market, net_advances), fast_period, slow_period, AverageStart::Zero);
}

IndicatorSeries trd_calc_new_high_low_average(int period, const MarketHistory& market) {
    return trd_exponential_average(series_of(market, net_new_highs), trd_smoothing(period));
}

void trd_calc_market_indicators(Histories& histories, TrendWorkspace& workspace) {
    const MarketHistory& market = histories.market;
    const PriceBars& indu = market.indu;
    const VolumeSeries& volume = histories.prices.volume;

    trd_calc_index_averages(indu, IndexRole::Main, histories, workspace);
    workspace.breadth_average = trd_calc_breadth_average(kBreadthDays, market);
    workspace.volume_spread = trd_calc_volume_difference_average(kFastVolumeDays, kSlowVolumeDays, market);
    workspace.mcclellan = trd_calc_mcclellan(kFastMcClellanDays, kSlowMcClellanDays, market);
    workspace.volume_average = trd_calc_volume_average(kVolumeSmoothing, volume);
    workspace.accumulation = trd_calc_money_flow(kAccumulationDays, indu, volume);
    // The slopes are taken from the accumulation in the workspace, so it has to be filled first.
    // Moved above it, they would measure whatever the workspace held before.
    workspace.accumulation_slope3 = trd_calc_slope_series(3, workspace.accumulation);
    workspace.accumulation_slope5 = trd_calc_slope_series(5, workspace.accumulation);
    workspace.accumulation_slope10 = trd_calc_slope_series(10, workspace.accumulation);
    workspace.stochastic = trd_calc_stochastic(kStochasticDays, indu);
    // On-balance volume takes its volume straight from the breadth records, while the indicators
    // around it use the price history's volume. The two may differ on days from before the
    // market's data begins.
    trd_calc_on_balance_volume(indu.close, total_volume(market), workspace);
    workspace.money_flow_index = trd_calc_money_flow_index(kMoneyFlowIndexDays, indu, volume);
    trd_calc_directional_movement(indu, workspace);
    workspace.new_high_low_average = trd_calc_new_high_low_average(kNewHighLowDays, market);
}

}  // namespace zqr::analysis
