/*
 * Turns a curve's values into a vertical scale with round ends, the labels of both axes and line
 * segments in pixels. The scale comes first, from the whole curve; the labels, the zero line and
 * the segments are then worked out from it. Scaling and drawing limit values through the same
 * function, so a NaN counts as zero in both. Pixel rows grow downward.
 */
#include "analysis/graph/scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lib/numbers/saturate.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

// Leaves room in 32 bits for rounding the scale outward.
constexpr double kLargestValue = 1.0e9;

double plottable(float value) {
    return std::isnan(value) ? 0.0 : std::clamp<double>(value, -kLargestValue, kLargestValue);
}

// The place value of a number's second digit.
int rounding_unit(int magnitude) {
    constexpr int kBase = 10;
    // Stops when two digits or fewer are left: 4237 gives 100, and anything below 100 gives 1.
    int unit = 1;
    while (magnitude / unit >= kBase * kBase) unit *= kBase;
    return unit;
}

// An even number of units, further up for a direction of 1 and further down for -1.
int rounded_outward(int value, int unit, int direction) {
    // With unit 100, a high of 4237 gives 43 units, which is odd, so 44 and 4400. A low of -120
    // gives -2 units and -200.
    const int units = (value + direction * unit) / unit;
    return (units % 2 == 0 ? units : units + direction) * unit;
}

// May lie far above the plot, but never below it.
int y_of(float value, const VerticalScale& scale, const Box& plot) {
    const double per_pixel = scale.range() / (plot.y2 - plot.y1);
    const int height = saturate<std::int16_t>((plottable(value) - scale.low) / per_pixel + 0.5);
    // The low end of the scale has height 0 and lands on y2 - 1; anything lower is held at y2.
    return std::min(plot.y2 - height - 1, plot.y2);
}

Segment visible_part(Point from, Point to, int top) {
    const Point start{from.x, std::max(from.y, top)};
    if (to.y >= top) return {start, to};
    if (from.y < top) return {start, start};
    // Here the line leaves through the top, so from.y - to.y is above zero. From (0,50) to
    // (20,-50) with the top at 10, x is 20 * 40 / 100 = 8.
    return {start, {from.x + (to.x - from.x) * (from.y - top) / (from.y - to.y), top}};
}

}  // namespace

std::string VerticalScale::label(int division) const {
    // Five characters fit between the axis and its name. The ends of the scale choose the unit of all labels.
    constexpr int kRoom = 5;
    const auto ends_fit = [this](double unit, int room) {
        const auto fits = [=](int end) { return txt_length(txt_printf("%.0f", end / unit)) <= room; };
        return fits(high) && fits(low);
    };
    const double value = high - division * range() / kScaleDivisions;
    if (ends_fit(1, kRoom)) {
        const int decimals = std::fmod(range(), kScaleDivisions) == 0.0 ? 0 : 1;
        return txt_printf("%.*f", decimals, value);
    }
    // One character is kept for the k. Ends of 440000 and 0 are too wide as they are, but 440
    // fits, so the top label is 440k and the next 396k.
    if (ends_fit(kThousand, kRoom - 1)) return txt_printf("%gk", value / kThousand);
    return txt_printf("%gM", value / (kThousand * kThousand));
}

std::optional<int> VerticalScale::zero_line_y(const Box& plot) const {
    if (!crosses_zero) return std::nullopt;
    // With high 400, low -100 and a plot from 10 to 110, zero lies at 400 / 500 * 100 + 10 = 90.
    return saturate<int>(high / range() * (plot.y2 - plot.y1) + plot.y1);
}

VerticalScale pgr_scale_vertical(const CurveValues& values) {
    // The projection only orders the values; the results are the raw ones, so they must pass
    // through plottable again below.
    const auto [least, most] = std::ranges::minmax(values, {}, plottable);
    // The extra 1 on either side keeps a flat curve from giving an empty range: all zeros give 2
    // and -2.
    const int high = saturate<int>(plottable(most) + 1.0);
    const int low = saturate<int>(plottable(least) - 1.0);
    const int unit = rounding_unit(std::max(std::abs(high), std::abs(low)));
    return {.high = rounded_outward(high, unit, 1),
            .low = rounded_outward(low, unit, -1),
            .crosses_zero = most > 0.0F && least < 0.0F};
}

StepLabel pgr_step_label(const AxisSteps& steps, int point) {
    const int number = saturate<int>(steps[point]);
    // Needs evenly spaced steps, the first two of them different. For 58.50 at point 3 with steps
    // of 2, this is 0.25, so the 58 stands at 55 pixels instead of 60.
    const double points_before = (steps[point] - number) / (steps[1] - steps[0]);
    return {.number = number, .x = round_to<std::int16_t>((point - points_before) * kPointSpacing)};
}

std::vector<Segment> pgr_curve_segments(const CurveValues& values, const VerticalScale& scale,
                                        const Box& plot) {
    const auto point = [&](int i) {
        return Point{plot.x1 + i * kPointSpacing, y_of(values[i], scale, plot)};
    };
    std::vector<Segment> segments;
    for (int i = 1; i < kCurvePoints; ++i) segments.push_back(visible_part(point(i - 1), point(i), plot.y1));
    return segments;
}

}  // namespace zqr::analysis
