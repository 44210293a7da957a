#pragma once

#include <cstdint>
#include <optional>

#include "graphics/modes.h"

namespace zqr {

// Which pixels of a line are drawn, from bit 15 down and round again.
using LineStyle = std::uint16_t;
inline constexpr LineStyle kSolidLine = 0xFFFF;
inline constexpr LineStyle kDottedLine = 0xAAAA;

// Each returns the setting now in force. A thickness below 1 is 1.
int gr_set_line_thickness(int pixels);
LineStyle gr_set_line_style(LineStyle style);

// A line with everything that is set: world coordinates, thickness, style and clipping.
void gr_draw_line(int x1, int y1, int x2, int y2, int colour);

// A thin solid line in device pixels, unclipped.
void gr_draw_line_fast(int x1, int y1, int x2, int y2, int colour);

// A thin line in the current style, clipped pixel by pixel.
void gr_draw_styled_line(int x1, int y1, int x2, int y2, int colour);

// `count` lines, each one pixel further right, or further down.
void gr_draw_parallel_x(int x1, int y1, int x2, int y2, int colour, int count);
void gr_draw_parallel_y(int x1, int y1, int x2, int y2, int colour, int count);

void gr_put_pixel_clipped(int x, int y, int colour);

struct Segment {
    Point from;
    Point to;
};

// Where two segments cross, to a thousandth of the first one's length.
std::optional<Point> gr_intersect_segments(const Segment& a, const Segment& b);

}  // namespace zqr
