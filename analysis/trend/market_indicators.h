#pragma once

// The market's indicators: those of INDU's prices with the market's volume, and four of its breadth.

#include "analysis/trend/market_history.h"
#include "analysis/trend/workspace.h"

namespace zqr::analysis {

// The exponential average of advancing less declining issues.
IndicatorSeries trd_calc_breadth_average(int period, const MarketHistory& market);

// A fast less a slow average of up less down volume, in thousands of shares.
IndicatorSeries trd_calc_volume_difference_average(int fast_period, int slow_period,
                                                   const MarketHistory& market);

// The McClellan oscillator: a fast less a slow average of advancing less declining issues.
IndicatorSeries trd_calc_mcclellan(int fast_period, int slow_period, const MarketHistory& market);

// The exponential average of new highs less new lows.
IndicatorSeries trd_calc_new_high_low_average(int period, const MarketHistory& market);

// Fills the series that the market rules read.
void trd_calc_market_indicators(Histories& histories, TrendWorkspace& workspace);

}  // namespace zqr::analysis
