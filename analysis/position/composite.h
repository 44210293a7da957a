#pragma once

// The requirement of a position typed in by hand, which may be any mix of legs.

#include "analysis/position/budget.h"
#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

// Matches the legs into spreads, then covered writes, then short straddles; what is left over is margined
// on its own. Every contract and every share counts exactly once.
void pos_eval_composite(const PositionLegTable& position, const Situation& situation, Budget& budget);

}  // namespace zqr::analysis
