#pragma once

#include <string>

#include "analysis/state.h"

namespace zqr::analysis {

// Runs the commands of a pricing date until Esc. The flags are those of the strategy selection.
void ana_run_main_menu(AnalysisState& state, std::string& strategy_flags_text);

}  // namespace zqr::analysis
