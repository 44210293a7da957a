#pragma once

// The drawing of single glyphs, for the text engine. Points are in device pixels.

#include "graphics/fonts.h"
#include "graphics/modes.h"

namespace zqr {

// The pixels of a character's cell, turned and scaled, counted from its point on the baseline. A turned cell
// keeps its top left corner there: at the point's x, and the ascent above it.
Box gr_rotated_glyph_size(const FontSlot& font, char character, Rotation rotation);

// Whether glyphs of this font can be written to the screen byte by byte.
bool gr_can_blit(const FontSlot& font, Rotation rotation);

// Writes a glyph row by row, unclipped.
void gr_blit_glyph(const FontSlot& font, int index, Point at, int colour);

// Draws a glyph pixel by pixel, clipped: the cell is turned first and then scaled.
void gr_draw_glyph_scaled(const FontSlot& font, int index, Point at, int colour, Rotation rotation);

}  // namespace zqr
