#pragma once

// The requirement of a call and a put on the same side: a straddle or a strangle.

#include "analysis/position/budget.h"
#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

// Bought, it needs both premiums. Sold, it needs the margin of the more demanding leg, less the other's
// premium. False when no contract is left or afforded.
bool pos_eval_straddle(Sizing sizing, PositionLeg& a, PositionLeg& b, const Situation& situation,
                       Budget& budget);

}  // namespace zqr::analysis
