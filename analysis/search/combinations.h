#pragma once

// The positions that a strategy can build from the day's options.

#include <vector>

#include "analysis/search/strategy.h"
#include "analysis/state.h"

namespace zqr::analysis {

// The rows of the option table that make a position's option legs, slot by slot.
using Combination = std::vector<int>;

// For one of the strategies of the list, in the order of the months and of the table. Only options that
// pass the screening take part, and none that expires too soon, too late or before the analysis date.
// Strikes are compared in whole units: 47.50 counts as 47.
std::vector<Combination> strat_combinations(StrategyNumber strategy, const AnalysisState& state);

}  // namespace zqr::analysis
