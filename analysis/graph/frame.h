#pragma once

#include "analysis/graph/curve.h"
#include "analysis/graph/graph_screen.h"
#include "analysis/state.h"

namespace zqr::analysis {

// Clears the screen and draws all that stands around the curves: the header, the position, the analysis's
// own parameters, the axes with their names and the heading of the legend.
void pgr_draw_frame(const GraphScreen& screen, const AnalysisState& state, GraphFormat format);

}  // namespace zqr::analysis
