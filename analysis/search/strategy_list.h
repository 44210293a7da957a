#pragma once

// The Strategy Selection list of the (S)elect command.

#include <string>

#include "analysis/state.h"

namespace zqr::analysis {

// Lets the user switch strategies on and off and search them, until Esc. Character n of the flags is 'A'
// when strategy n is active. Empty flags are read from strategy.dat; saving them is the caller's.
void strat_select_strategy(AnalysisState& state, std::string& flags);

}  // namespace zqr::analysis
