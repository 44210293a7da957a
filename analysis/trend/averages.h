#pragma once

// The fast, mid and slow exponential averages of the close, and the phase of the mid one.

#include "analysis/trend/market_history.h"
#include "analysis/trend/workspace.h"

namespace zqr::analysis {

// The change is in basis points a day. The previous phase keeps the cycle from skipping a turn.
AveragePhase trd_classify_average_phase(std::int16_t change, std::int16_t acceleration,
                                        AveragePhase previous);

// Both hold the averages at the first close until it comes. A later day without a close is passed over and
// keeps what the series held.
void trd_calc_stock_averages(const PriceBars& bars, PriceAverages& averages);

// Only the main index gives the spread and the phase.
enum class IndexRole { Main, Other };

// Also makes the index the one whose prices and chart stand for the market.
void trd_calc_index_averages(const PriceBars& index, IndexRole role, Histories& histories,
                             PriceAverages& averages);

}  // namespace zqr::analysis
