#pragma once

// The text engine. A text's position is the left end of its first character's baseline.

#include <optional>
#include <string_view>

#include "graphics/fonts.h"
#include "graphics/modes.h"

namespace zqr {

// Where each next character goes.
enum class TextDirection { Right = 0, Left, Down, Up, UpRight, DownLeft, DownRight, UpLeft };

enum class TextStatus { Ok = 0, BadDirection = -1, BadRotation = -2, BadSlot = -3, EmptySlot = -4 };

// The colour of the bar behind a string. Without one, as at the start, what lies behind shows through.
// Returns the colour given.
std::optional<int> gr_set_text_background(std::optional<int> colour);

// Whether a character that is drawn on its own gets that bar too. Not at the start.
void gr_set_character_background(bool on);

// Move to a point and draw a string from there, to the right or downward.
TextStatus gr_draw_text(int slot, std::string_view text, int colour, int x, int y);
TextStatus gr_draw_text_vertical(int slot, std::string_view text, int colour, int x, int y);

// Draw at the current position and advance it.
TextStatus gr_draw_string(int slot, std::string_view text, TextDirection direction, int colour,
                          Rotation rotation);
TextStatus gr_draw_char(int slot, char character, TextDirection direction, int colour, Rotation rotation);

// One glyph, at a point in device pixels.
TextStatus gr_draw_glyph(int slot, char character, Point at, int colour, Rotation rotation);

struct TextStyle {
    int colour = 0;
    TextDirection direction = TextDirection::Right;
    Rotation rotation = Rotation::None;
    bool centred = false;  // the glyphs of a proportional font, one above the other
};

struct TextEnd {
    TextStatus status = TextStatus::Ok;
    Point position;
};

// The engine itself, in device pixels. The directions with odd numbers begin with the last character.
TextEnd gr_draw_text_ex(int slot, std::string_view text, Point start, const TextStyle& style);

// --- Lettering that is not drawn with a font. A terminal without pixels shows it as real characters and
// a real cursor, so it has to be told what the pixels mean. Boxes and points are in device pixels.

// Says that the pixels of this colour just drawn within the box spell the text.
void gr_name_pixels(std::string_view text, const Box& box, int colour);

// Draw and erase the edit cursor, a line under a character.
void gr_draw_cursor_line(int x1, int x2, int y, int colour);
void gr_erase_cursor_line(int x1, int x2, int y, int background);

}  // namespace zqr
