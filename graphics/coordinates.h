#pragma once

// The clip rectangle, world coordinates and the current position. Coordinates have 16 bits: larger ones
// stop at the limit.

#include <functional>

#include "graphics/modes.h"

namespace zqr {

void gr_clip_on();
void gr_clip_off();
void gr_set_clip_rect(int x1, int y1, int x2, int y2);

// Turns a point of the caller's world into device pixels.
using WorldConversion = std::function<Point(Point)>;
void gr_set_world_conversion(WorldConversion conversion);

// Clipping is on for as long as world coordinates are.
void gr_set_world_coords(bool on);

// Without a conversion the point stays as it is.
Point gr_world_to_device(Point world);

// Where a point that a caller names lies on the device, with world coordinates on or off.
Point gr_device_point(int x, int y);
Box gr_device_box(int x1, int y1, int x2, int y2);

// The current position, in device pixels, is where the next string is drawn.
void gr_move_to(Point point);
Point gr_position();

}  // namespace zqr
