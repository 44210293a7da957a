#pragma once

// The drawing of single glyphs, for the text engine. Points are in device pixels.

#include "graphics/fonts.h"
#include "graphics/modes.h"

namespace zqr {

// The pixels that a character takes up when drawn at a point of the baseline. A glyph turns about that point.
Box gr_glyph_box(const FontSlot& font, char character, Point at, Rotation rotation);

// Whether glyphs of this font can be written to the screen byte by byte.
bool gr_can_blit(const FontSlot& font, Rotation rotation);

// Writes a glyph row by row, unclipped.
void gr_blit_glyph(const FontSlot& font, int index, Point at, int colour);

// Draws a glyph pixel by pixel: scaled, turned and clipped.
void gr_draw_glyph_scaled(const FontSlot& font, int index, Point at, int colour, Rotation rotation);

}  // namespace zqr
