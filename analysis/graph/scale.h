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

// What a k behind a figure stands for.
inline constexpr double kThousand = 1000.0;

// The values at the top and at the bottom of the plot. They always differ.
struct VerticalScale {
    int high = 1;
    int low = 0;
    bool crosses_zero = false;  // the curve that it was made for does

    double range() const { return static_cast<double>(high) - low; }

    // The value so many divisions below the top. It has a decimal when the divisions are not whole numbers.
    // One that would run into the axis's name is given in thousands (k) or millions (M).
    std::string label(int division) const;

    std::optional<int> zero_line_y(const Box& plot) const;
};

// Round numbers a little beyond the curve's extremes. A value beyond a billion counts as a billion.
VerticalScale pgr_scale_vertical(const CurveValues& values);

struct StepLabel {
    int number = 0;
    int x = 0;  // pixels from the first point
};

// A point's value cut to a whole number. It stands where the axis has that number: under the point itself, 58
// for 58.50 would put every price that is read off half a dollar too low.
StepLabel pgr_step_label(const AxisSteps& steps, int point);

// The lines that make up a curve. It is cut off at the top of the plot and lies flat along the bottom.
std::vector<Segment> pgr_curve_segments(const CurveValues& values, const VerticalScale& scale,
                                        const Box& plot);

}  // namespace zqr::analysis
