#pragma once

// Pixels and runs of pixels, without clipping, style or world coordinates. Colours are the adapter's colour
// numbers. What falls outside the screen is not drawn, and reads as colour 0.

#include <cstdint>

#include "graphics/modes.h"

namespace zqr {

enum class WriteMode { Replace = 0, ExclusiveOr = 1 };

// Returns the mode given.
WriteMode gr_set_write_mode(WriteMode mode);

// Goes to the output device when there is one.
void gr_put_pixel(int x, int y, int colour);

// A pixel of the screen, and the three drivers' readers among which that chooses.
int gr_read_pixel(int x, int y);
int gr_read_pixel_ega(int x, int y);
int gr_read_pixel_hercules(int x, int y);
int gr_read_pixel_cga(int x, int y);

// --- The driver's writers. They write whole bytes where they can, and leave it to their caller to tell
// the console.

void gr_write_pixel(Point point, int colour);
void gr_write_horizontal_span(int x1, int x2, int y, int colour);
void gr_write_vertical_span(int x, int y1, int y2, int colour);

// Eight pixels from a point to the right, bit 7 first. Those of the clear bits stay as they are.
void gr_write_bits(Point start, std::uint8_t bits, int colour);

// Selects the window of a banked mode that holds a pixel.
void gr_svga_set_bank(Point point);

}  // namespace zqr
