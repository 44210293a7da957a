#pragma once

// Indicators of price and volume, for a stock and for the market alike.

#include "analysis/trend/workspace.h"

namespace zqr::analysis {

inline constexpr int kAccumulationDays = 21;
inline constexpr int kStochasticDays = 21;
inline constexpr int kChannelDays = 125;

// An exponential average, worked out in singles as its smoothing is one.
IndicatorSeries trd_calc_volume_average(float smoothing, const VolumeSeries& volume);

// Chaikin's money flow: the volume of the period, weighted by where each day closed in its range, in percent.
IndicatorSeries trd_calc_money_flow(int period, const PriceBars& bars, const VolumeSeries& volume);

// Quong and Soudack's money flow index: the percentage of the money that changed hands on rising days.
IndicatorSeries trd_calc_money_flow_index(int period, const PriceBars& bars, const VolumeSeries& volume);

// Lane's %K: where the close lies in the range of the period, in percent. Day 0 stays 0.
IndicatorSeries trd_calc_stochastic(int period, const PriceBars& bars);

void trd_calc_on_balance_volume(const HistorySeries& close, const VolumeSeries& volume, OnBalanceVolume& obv);

void trd_calc_price_channel(const PriceBars& bars, Channels& channels);
void trd_calc_obv_channel(const HistorySeries& obv_line, Channels& channels);

// A number of shares in the unit of the volume indicators.
double trd_in_thousands(std::uint32_t volume);

}  // namespace zqr::analysis
