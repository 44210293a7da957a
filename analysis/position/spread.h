#pragma once

// The requirements of a long option against a short one, and of the butterfly, which is two such spreads.
// The evaluators return false when no contract is left or afforded.

#include "analysis/position/budget.h"
#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

// Either leg may be the long one. A spread needs its debit plus the strike difference that is at risk. Where
// that is nothing, or the short option outlives the long one, it may be margined as uncovered instead.
bool pos_eval_spread(Sizing sizing, PositionLeg& a, PositionLeg& b, const Situation& situation,
                     Budget& budget);

// What one contract of such a spread needs; not above 0 when there is no telling.
double pos_spread_requirement(const PositionLeg& a, const PositionLeg& b, const Situation& situation,
                              double capital);

// The body is sold, with twice the contracts of each bought wing.
bool pos_eval_butterfly(Sizing sizing, PositionLeg& body, PositionLeg& lower_wing, PositionLeg& upper_wing,
                        const Situation& situation, Budget& budget);

}  // namespace zqr::analysis
