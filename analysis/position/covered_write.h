#pragma once

// The requirements of options written against stock. Both forms return false when no contract is left or
// afforded; sized, they make the stock leg the long shares that go with the contracts.

#include "analysis/position/budget.h"
#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

// One option against stock. Where the ratio writes more calls than it holds stock for, the rest is margined
// as uncovered. Short stock keeps its own margin, less the option's premium.
bool pos_eval_covered_write(Sizing sizing, PositionLeg& option, PositionLeg& stock, WriteRatio ratio,
                            const Situation& situation, Budget& budget);

// Two short options against long stock, which covers the first.
bool pos_eval_covered_write(Sizing sizing, PositionLeg& option, PositionLeg& uncovered, PositionLeg& stock,
                            const Situation& situation, Budget& budget);

}  // namespace zqr::analysis
