#pragma once

// Works out the money that a position ties up, by the rules for its kind.

#include "analysis/position/budget.h"
#include "analysis/position/outcome_tables.h"
#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

// For the quantities as they are.
PriceOutcomeTables pos_evaluate(PositionLegTable position, PositionKind kind, const Situation& situation);

// Sets the quantities to the most lots whose cash, as the position's box shows it, and opening commissions
// the budget's capital carries, and books them. False when it carries none. Typed positions and stock alone
// keep their quantities.
bool pos_size_position(PositionLegTable& position, PositionKind kind, const Situation& situation,
                       Budget& budget);

}  // namespace zqr::analysis
