#pragma once

// From a curve's values to the labels of the axes and to pixels.

#include <optional>
#include <string>
#include <vector>

#include "analysis/graph/curve.h"
#include "graphics/lines.h"

namespace zqr::analysis {

// The vertical axis has a label at either end of each.
inline constexpr int kScaleDivisions = 10;

// The pixels from one point of a curve to the next.
inline constexpr int kPointSpacing = 20;

// The values at the top and at the bottom of the plot. They always differ.
struct VerticalScale {
    int high = 1;
    int low = 0;
    bool crosses_zero = false;  // the curve that it was made for does

    double range() const { return static_cast<double>(high) - low; }

    // The value so many divisions below the top. It has a decimal when the divisions are not whole numbers.
    // Large ones are in thousands (k) or millions (M), which keeps them clear of the axis's name.
    std::string label(int division) const;

    std::optional<int> zero_line_y(const Box& plot) const;
};

// Round numbers a little beyond the curve's extremes. A value beyond a billion counts as a billion.
VerticalScale pgr_scale_vertical(const CurveValues& values);

// The number under a point. Below 100 there is room for a decimal; from there on it is cut to a whole one.
std::string pgr_step_label(const AxisSteps& steps, int point);

// The lines that make up a curve. It is cut off at the top of the plot and lies flat along the bottom.
std::vector<Segment> pgr_curve_segments(const CurveValues& values, const VerticalScale& scale,
                                        const Box& plot);

}  // namespace zqr::analysis
