#pragma once

#include "analysis/state.h"

namespace zqr::analysis {

// The (G)raph command: draws the position on the graphics screen, lets the user change the parameters and
// the axes, and on Esc brings the text screen back. Does nothing when the settings name no known board.
void pgr_show_graph(const AnalysisState& state);

}  // namespace zqr::analysis
