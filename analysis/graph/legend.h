#pragma once

#include "analysis/graph/graph_screen.h"
#include "analysis/position/economics.h"

namespace zqr::analysis {

void pgr_draw_legend_heading(const GraphScreen& screen);

// Lists the expected gain, return and break-even probability of a curve. Entries count from 0; when the
// legend is full its rows are used again from the top.
void pgr_add_legend_row(const GraphScreen& screen, int entry, const Economics& expected);

}  // namespace zqr::analysis
