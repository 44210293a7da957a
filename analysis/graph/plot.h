#pragma once

// Draws the plot: its axes, their numbers and the curves.

#include "analysis/graph/curve.h"
#include "analysis/graph/graph_screen.h"
#include "analysis/graph/scale.h"

namespace zqr::analysis {

// With their ticks, and the dashed lines at the quarters.
void pgr_draw_axes(const GraphScreen& screen);

// The numbers along both axes, and the zero line.
void pgr_draw_scales(const GraphScreen& screen, const AxisSteps& steps, const VerticalScale& scale);

void pgr_draw_curve(const GraphScreen& screen, const CurveValues& values, const VerticalScale& scale);

}  // namespace zqr::analysis
