#pragma once

#include "analysis/graph/graph_screen.h"
#include "analysis/position/economics.h"

namespace zqr::analysis {

void pgr_draw_legend_heading(const GraphScreen& screen);

// Lists the expected gain, return and break-even probability of a curve, counted from 0. When the legend is
// full its rows are used again from the top.
void pgr_add_legend_row(const GraphScreen& screen, int curve, const Economics& expected);

}  // namespace zqr::analysis
