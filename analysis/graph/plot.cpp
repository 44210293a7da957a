/*
 * Draws the axes, their numbers and the curves inside one plot area, which is worked out anew from
 * the screen's metrics at each call. The axes and scales are laid out in divisions of the vertical
 * axis, counted from the top of the plot. The numbers and curves also need a VerticalScale, which
 * the caller must pass alike for all curves that share the axes.
 */
#include "analysis/graph/plot.h"

#include <algorithm>
#include <string>

#include "analysis/graph/digits.h"
#include "graphics/lines.h"
#include "graphics/pixels.h"

namespace zqr::analysis {
namespace {

constexpr int kPlotLeft = 70;
// A curve of n points has n - 1 gaps between them.
constexpr int kPlotRight = kPlotLeft + (kCurvePoints - 1) * kPointSpacing;
constexpr int kDivisionsAbovePlot = 7;

// Lengths in pixels.
enum class Tick { Short = 2, Long = 4 };
enum class Dash { Grid = 2, Zero = 4 };

int height_of(const GraphScreen& screen, double divisions) {
    return saturate<int>(divisions * screen.metrics.row_unit);
}

// The height is converted apart from the top, just as for the ticks, so the last tick falls
// exactly on the horizontal axis.
Box plot_area(const GraphScreen& screen) {
    const int top = height_of(screen, kDivisionsAbovePlot);
    return {kPlotLeft, top, kPlotRight, top + height_of(screen, kScaleDivisions)};
}

void pgr_draw_dashed_line(const GraphScreen& screen, int y, Dash dash) {
    constexpr int kDashSpacing = 6;
    for (int x = kPlotLeft; x <= kPlotRight; x += kDashSpacing) {
        // The length counts both end pixels: from 70 a grid dash covers 70 and 71, and a zero dash
        // 70 to 73, with the next one at 76. The last is cut at the plot's edge.
        gr_draw_line(x, y, std::min(x + static_cast<int>(dash) - 1, kPlotRight), y, screen.text_colour());
    }
}

void pgr_draw_axis_tick(const GraphScreen& screen, Tick tick, int y, int x) {
    constexpr int kDotSpacing = 3, kLastDotX = 480;
    gr_draw_line(x - static_cast<int>(tick), y, x, y, screen.text_colour());
    if (!screen.grid) return;
    // With x at 69, beside the axis, the dots run from 71 in steps of 3 to 479.
    for (int dot = x + 2; dot <= kLastDotX; dot += kDotSpacing) {
        gr_put_pixel(dot, y, screen.colours().graph_grid);
    }
}

void pgr_draw_tick_marks(const GraphScreen& screen, int axis_y) {
    // Starts one point in, as the first point lies on the vertical axis.
    for (int x = kPlotLeft + kPointSpacing; x <= kPlotRight; x += kPointSpacing) {
        gr_draw_line(x, axis_y + 1, x, axis_y + static_cast<int>(Tick::Short), screen.text_colour());
    }
}

}  // namespace

void pgr_draw_axes(const GraphScreen& screen) {
    const Box plot = plot_area(screen);
    gr_draw_line(plot.x1, plot.y1, plot.x1, plot.y2, screen.text_colour());
    for (int division = 0; division <= kScaleDivisions; ++division) {
        // The remainder is 0 only at the first and the last division, so the long ticks mark the
        // two ends.
        const Tick tick = division % kScaleDivisions == 0 ? Tick::Long : Tick::Short;
        pgr_draw_axis_tick(screen, tick, plot.y1 + height_of(screen, division), plot.x1 - 1);
    }
    gr_draw_line(plot.x1, plot.y2, plot.x2, plot.y2, screen.text_colour());
    pgr_draw_tick_marks(screen, plot.y2);
    for (const double share : {0.25, 0.5, 0.75}) {
        pgr_draw_dashed_line(screen, plot.y1 + height_of(screen, share * kScaleDivisions), Dash::Grid);
    }
}

void pgr_draw_scales(const GraphScreen& screen, const AxisSteps& steps, const VerticalScale& scale) {
    // From a place on an axis to the top right of its number.
    constexpr Point kBelowAxis{5, 7}, kBesideTick{-10, -2};
    const Box plot = plot_area(screen);
    const int colour = screen.colours().graph_curve;
    // Every second point gets a number, beginning with the second, which leaves room between them.
    for (int i = 1; i < kCurvePoints; i += 2) {
        const auto [number, x] = pgr_step_label(steps, i);
        pgr_draw_number(plot.x1 + x + kBelowAxis.x, plot.y2 + kBelowAxis.y, colour, std::to_string(number));
    }
    for (int division = 0; division <= kScaleDivisions; ++division) {
        pgr_draw_number(plot.x1 + kBesideTick.x, plot.y1 + height_of(screen, division) + kBesideTick.y,
                        colour, scale.label(division));
    }
    // The scale may give no place for zero, and then no line is drawn.
    if (const std::optional<int> y = scale.zero_line_y(plot)) pgr_draw_dashed_line(screen, *y, Dash::Zero);
}

void pgr_draw_curve(const GraphScreen& screen, const CurveValues& values, const VerticalScale& scale) {
    gr_set_line_style(kDottedLine);
    for (const auto& [from, to] : pgr_curve_segments(values, scale, plot_area(screen))) {
        gr_draw_line(from.x, from.y, to.x, to.y, screen.colours().graph_curve);
    }
    // The style holds for later lines too, so without this the next axes would be dotted.
    gr_set_line_style(kSolidLine);
}

}  // namespace zqr::analysis
