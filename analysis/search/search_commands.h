#pragma once

// The searches as the user sees them: progress in the Position box, the choice among the best, its figures.
// Each leaves the chosen position in the state, or an empty one.

#include <optional>
#include <span>

#include "analysis/search/strategy.h"
#include "analysis/state.h"

namespace zqr::analysis {

// The (B)uy command for Side::Long and the (W)rite command for Side::Short. Without capital the position
// stays as it was.
void strat_search_straight(AnalysisState& state, Side side);

// Searches these strategies and returns that of the chosen position. Nothing when none was found, and after
// Esc.
std::optional<StrategyNumber> strat_search_strategies(AnalysisState& state,
                                                      std::span<const StrategyNumber> strategies);

}  // namespace zqr::analysis
