#pragma once

// The drawing of single glyphs, for the text engine. Points are in device pixels.

#include "graphics/fonts.h"
#include "graphics/modes.h"

namespace zqr {

// How far a character reaches from its point on the baseline, about which it turns.
Box gr_rotated_glyph_size(const FontSlot& font, char character, Rotation rotation);

// Whether glyphs of this font can be written to the screen byte by byte.
bool gr_can_blit(const FontSlot& font, Rotation rotation);

// Writes a glyph row by row, unclipped.
void gr_blit_glyph(const FontSlot& font, int index, Point at, int colour);

// Draws a glyph pixel by pixel: scaled, turned and clipped.
void gr_draw_glyph_scaled(const FontSlot& font, int index, Point at, int colour, Rotation rotation);

}  // namespace zqr
