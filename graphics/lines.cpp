/*
 * Draws lines by breaking them into thin copies, clipping those, and writing pixels or handing the
 * ends to the output device. gr_draw_line converts its ends to device points once and sends one
 * copy per pixel of thickness to draw_thin_line, which chooses between the styled path, the
 * unclipped path and two ways of clipping. Solid lines go on to gr_draw_line_fast, save one that
 * merely touches the clip box; styled ones go through gr_put_pixel_clipped. Thickness, style and
 * clip are read from the shared device state, so they must be set before drawing.
 */
#include "graphics/lines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <utility>

#include "graphics/device_state.h"

namespace zqr {
namespace {

// A line at least this steep is thickened sideways.
constexpr int kSteepSlope = 2;

Segment segment_of(int x1, int y1, int x2, int y2) {
    return {gr_limited(Point{x1, y1}), gr_limited(Point{x2, y2})};
}

// Visits a line's pixels from its left end, by Bresenham's method.
void for_each_pixel(Segment line, auto visit) {
    // With the ends in this order a line and its reverse cover the same pixels, and a style
    // pattern starts at the left. A vertical line keeps the order it was given.
    if (line.from.x > line.to.x) std::swap(line.from, line.to);
    const int dx = line.to.x - line.from.x;
    const int dy = std::abs(line.to.y - line.from.y);
    const Point across{1, 0};
    const Point down{0, line.to.y < line.from.y ? -1 : 1};
    const auto [shorter, longer] = std::minmax(dx, dy);
    const Point step = dy > dx ? down : across;
    const Point side_step = dy > dx ? across : down;

    Point point = line.from;
    // The error grows by the shorter extent at each step, and past half the longer one the line
    // moves sideways too. From (0,0) to (4,2) the half is 2, so the error runs 2, 4 (back to 0),
    // 2, 4, and the pixels are (0,0), (1,0), (2,1), (3,1), (4,2).
    int error = 0;
    for (int i = 0; i <= longer; ++i) {
        visit(point);
        point = {point.x + step.x, point.y + step.y};
        error += shorter;
        if (error > longer / 2) {
            error -= longer;
            point = {point.x + side_step.x, point.y + side_step.y};
        }
    }
}

void draw_fast(Point from, Point to, int colour) {
    gr_draw_line_fast(from.x, from.y, to.x, to.y, colour);
}

// An end on the border does not count as inside; draw_clipped_slanted finds it as a crossing with
// that edge instead.
bool is_strictly_inside(Point p, const Box& box) {
    return p.x > box.x1 && p.x < box.x2 && p.y > box.y1 && p.y < box.y2;
}

void draw_clipped_straight(const Segment& line, const Box& clip, int colour) {
    const auto [left, right] = std::minmax(line.from.x, line.to.x);
    const auto [top, bottom] = std::minmax(line.from.y, line.to.y);
    // Sorting the ends first lets the overlap be taken per axis. With a clip of 0 to 99, a line
    // from x 120 to -10 becomes 0 to 99; a line wholly outside leaves from beyond to and is
    // dropped.
    const Point from{std::max(left, clip.x1), std::max(top, clip.y1)};
    const Point to{std::min(right, clip.x2), std::min(bottom, clip.y2)};
    if (from.x <= to.x && from.y <= to.y) draw_fast(from, to, colour);
}

void draw_clipped_slanted(const Segment& line, const Box& clip, int colour) {
    const bool from_inside = is_strictly_inside(line.from, clip);
    const bool to_inside = is_strictly_inside(line.to, clip);
    if (from_inside && to_inside) return draw_fast(line.from, line.to, colour);

    const std::array<Segment, 4> edges{{{{clip.x1, clip.y1}, {clip.x1, clip.y2}},
                                        {{clip.x2, clip.y1}, {clip.x2, clip.y2}},
                                        {{clip.x2, clip.y2}, {clip.x1, clip.y2}},
                                        {{clip.x2, clip.y1}, {clip.x1, clip.y1}}}};
    std::optional<Point> first;
    for (const Segment& edge : edges) {
        const std::optional<Point> crossing = gr_intersect_segments(line, edge);
        if (!crossing) continue;
        // A crossing is only known to a thousandth of the line, so it may lie just outside.
        const Point point = clip.nearest_to(*crossing);
        // A line through a corner meets two edges at the same point. That duplicate is skipped so
        // that the search goes on to the remaining edges for the other end.
        if (first && point != *first) return draw_fast(*first, point, colour);
        first = point;
    }
    if (!first) return;
    if (from_inside) return draw_fast(line.from, *first, colour);
    if (to_inside) return draw_fast(*first, line.to, colour);
    // Neither end is inside and just one point was found, so the line only touches the border
    // there.
    gr_put_pixel_clipped(first->x, first->y, colour);
}

// A style is tested first because its path clips each pixel itself. Horizontal and vertical lines
// are clipped by comparing coordinates, which avoids the rounding of a computed crossing.
void draw_thin_line(const Segment& line, int colour) {
    const DeviceState& device = gr_device();
    if (device.style != kSolidLine) {
        gr_draw_styled_line(line.from.x, line.from.y, line.to.x, line.to.y, colour);
    } else if (!device.clipping) {
        draw_fast(line.from, line.to, colour);
    } else if (line.from.x == line.to.x || line.from.y == line.to.y) {
        draw_clipped_straight(line, device.clip, colour);
    } else {
        draw_clipped_slanted(line, device.clip, colour);
    }
}

// Each copy is a full gr_draw_line, with the current thickness, style and clipping. A count that
// comes out at zero or below draws nothing.
void draw_parallel(const Segment& line, Point step, int colour, int count) {
    for (int i = 0; i < gr_coordinate(count); ++i) {
        const Point by{i * step.x, i * step.y};
        gr_draw_line(line.from.x + by.x, line.from.y + by.y, line.to.x + by.x, line.to.y + by.y, colour);
    }
}

}  // namespace

int gr_set_line_thickness(int pixels) {
    // The lower limit keeps the loop over copies in gr_draw_line running at least once.
    return gr_device().thickness = std::max(gr_coordinate(pixels), 1);
}

LineStyle gr_set_line_style(LineStyle style) {
    return gr_device().style = style;
}

void gr_draw_line(int x1, int y1, int x2, int y2, int colour) {
    const Point from = gr_device_point(x1, y1);
    const Point to = gr_device_point(x2, y2);
    // Must stay alive until the last copy is drawn: gr_put_pixel_clipped passes its arguments
    // through gr_device_point again, and these are already device points.
    const auto in_pixels = gr_in_device_pixels();

    const bool steep = std::abs(to.y - from.y) >= kSteepSlope * std::abs(to.x - from.x);
    const int thickness = gr_device().thickness;
    for (int copy = 0; copy < thickness; ++copy) {
        // Centres the copies on the line: thickness 3 gives -1, 0 and 1, while thickness 2 gives
        // -1 and 0, so the odd one lies to the left or above.
        const int offset = copy - thickness / 2;
        const Point by = steep ? Point{offset, 0} : Point{0, offset};
        draw_thin_line({{from.x + by.x, from.y + by.y}, {to.x + by.x, to.y + by.y}}, colour);
    }
}

void gr_draw_line_fast(int x1, int y1, int x2, int y2, int colour) {
    const Segment line = segment_of(x1, y1, x2, y2);
    if (!gr_draws_on_screen()) return gr_device_routines().draw_line(line.from, line.to, colour);
    if (y1 == y2) {
        gr_write_horizontal_span(x1, x2, y1, colour);
    } else if (x1 == x2) {
        gr_write_vertical_span(x1, y1, y2, colour);
    } else {
        for_each_pixel(line, [&](Point point) { gr_write_pixel(point, colour); });
    }
    gr_drawn();
}

void gr_draw_styled_line(int x1, int y1, int x2, int y2, int colour) {
    constexpr LineStyle kFirstPixel = 0x8000;
    // The rotation works on a copy, so the device's style is untouched and each line starts again
    // at bit 15.
    LineStyle style = gr_device().style;
    for_each_pixel(segment_of(x1, y1, x2, y2), [&](Point point) {
        if ((style & kFirstPixel) != 0) gr_put_pixel_clipped(point.x, point.y, colour);
        // Turned for clipped and blank pixels as well, so clipping does not shift the pattern.
        style = std::rotl(style, 1);
    });
}

void gr_draw_parallel_x(int x1, int y1, int x2, int y2, int colour, int count) {
    draw_parallel(segment_of(x1, y1, x2, y2), {1, 0}, colour, count);
}

void gr_draw_parallel_y(int x1, int y1, int x2, int y2, int colour, int count) {
    draw_parallel(segment_of(x1, y1, x2, y2), {0, 1}, colour, count);
}

void gr_put_pixel_clipped(int x, int y, int colour) {
    const Point point = gr_device_point(x, y);
    if (!gr_device().clipping || gr_device().clip.contains(point)) gr_put_pixel(point.x, point.y, colour);
}

// Solves for the crossing with cross products, as a fraction of each segment. For (0,0)-(10,10)
// and (0,5)-(10,5) the denominator is 100 and both products are 50, so both parts are 500 of 1000
// and the point is (5,5).
std::optional<Point> gr_intersect_segments(const Segment& a, const Segment& b) {
    constexpr std::int64_t kWhole = 1000;
    struct Vector {
        std::int64_t x;
        std::int64_t y;
    };
    const auto between = [](Point from, Point to) {
        return Vector{gr_coordinate(to.x) - gr_coordinate(from.x),
                      gr_coordinate(to.y) - gr_coordinate(from.y)};
    };
    const auto cross = [](Vector u, Vector v) { return u.x * v.y - u.y * v.x; };

    const Vector along_a = between(a.from, a.to);
    const Vector along_b = between(b.from, b.to);
    const Vector a_to_b = between(a.from, b.from);
    const std::int64_t denominator = cross(along_b, along_a);
    // Parallel segments give zero, even when they overlap, and so does a segment without length.
    if (denominator == 0) return std::nullopt;
    const std::int64_t part_of_a = cross(along_b, a_to_b) * kWhole / denominator;
    const std::int64_t part_of_b = cross(along_a, a_to_b) * kWhole / denominator;
    // The divisions cut toward zero, so a segment that misses by less than a thousandth still
    // counts as crossing.
    if (part_of_a < 0 || part_of_a > kWhole || part_of_b < 0 || part_of_b > kWhole) return std::nullopt;
    return Point{gr_coordinate(a.from.x) + static_cast<int>(along_a.x * part_of_a / kWhole),
                 gr_coordinate(a.from.y) + static_cast<int>(along_a.y * part_of_a / kWhole)};
}

}  // namespace zqr
