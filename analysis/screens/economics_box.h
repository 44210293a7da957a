#pragma once

// The figures of the Economic Analysis box.

#include "analysis/position/economics.h"
#include "analysis/state.h"

namespace zqr::analysis {

// Clears the box's values and prints these.
void pos_print_economics(const Economics& economics);

// Evaluates the state's position afresh, notes each leg's opening commission and prints the figures.
// A help message tells when an option's time to expiry allows none.
void pos_show_economics(AnalysisState& state);

}  // namespace zqr::analysis
