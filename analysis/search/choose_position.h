#pragma once

// The Choose Position screen.

#include "analysis/search/candidates.h"
#include "analysis/state.h"

namespace zqr::analysis {

// Makes the user's choice the state's position and returns its strategy. There must be a candidate; the only
// one is taken without asking. Esc chooses too.
StrategyNumber strat_choose_position(const CandidateList& candidates, AnalysisState& state);

}  // namespace zqr::analysis
