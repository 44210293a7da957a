/*
 * Draws text one character at a time and tells the adapter which letters the pixels stand for. The
 * font calls check slot, direction and rotation first, then hand over to draw_characters, which
 * draws, steps on, and reports the whole run at its end. gr_draw_string and gr_draw_char start at
 * the device's current position and store the end there, while gr_draw_text_ex and gr_draw_glyph
 * take a point and leave that position alone. Bars are painted before the characters that stand on
 * them.
 */
#include "graphics/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "graphics/device_state.h"
#include "graphics/glyphs.h"
#include "lib/text/text.h"
#include "platform/graphics/adapter.h"

namespace zqr {
namespace {

using platform::PlacedCharacter;

// The signs of an advance, by direction.
constexpr std::array<Point, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, -1}}};

// The odd directions are Left, Up, DownLeft and UpLeft. This depends on the order of the
// enumerators, as the index into kSteps does.
bool begins_with_last(TextDirection direction) {
    return static_cast<int>(direction) % 2 != 0;
}

// Must pass before anything is drawn: the direction becomes an index into kSteps, and the font
// pointer is dereferenced without another test. When several arguments are bad, the first one
// tested here decides the status.
TextStatus check(int slot, TextDirection direction, Rotation rotation) {
    if (direction < TextDirection::Right || direction > TextDirection::UpLeft) {
        return TextStatus::BadDirection;
    }
    if (rotation != Rotation::None && rotation != Rotation::Half && !is_sideways(rotation)) {
        return TextStatus::BadRotation;
    }
    if (!gr_is_font_slot(slot)) return TextStatus::BadSlot;
    return gr_font(slot) == nullptr ? TextStatus::EmptySlot : TextStatus::Ok;
}

// The rotation decides the size of the step and the direction its signs. An advance of dx 8 and dy
// 14 moves UpRight text by +8 and -14.
Point advanced(Point at, const FontSlot& font, char character, const TextStyle& style) {
    const Advance advance = gr_glyph_advance(font, character, style.rotation);
    const Point step = kSteps[static_cast<int>(style.direction)];
    return gr_limited(Point{at.x + step.x * advance.dx, at.y + step.y * advance.dy});
}

// Shifts by half the unused width, rounded up, before scaling. A glyph 3 wide in a font 8 wide
// moves by (8 - 3 + 1) / 2 = 3, or by 6 at an x_scale of 2.
Point centred(Point at, const FontSlot& font, char character, const TextStyle& style) {
    const bool stacked = style.direction == TextDirection::Down || style.direction == TextDirection::Up;
    if (style.centred && stacked && font.proportional) {
        at.x += (font.width - gr_glyph_width(font, character) + 1) / 2 * font.x_scale;
    }
    return at;
}

// Does nothing without a video mode or when the output goes to another device, since the screen
// then holds none of these pixels. The colour is noted as the pixel value that it has in the
// current mode.
void note_text(std::span<const PlacedCharacter> text, int colour) {
    platform::GraphicsAdapter& adapter = platform::graphics_adapter();
    const auto& mode = adapter.mode();
    if (!mode || !gr_draws_on_screen()) return;
    adapter.lettering.add(text, mode->pixel_value(colour), *mode);
    gr_drawn();
}

// The rectangle call works with the device's line settings, so the thickness and style in force
// are replaced while the bar is drawn.
void draw_background(const Box& box, int colour) {
    const TemporarySetting thin(gr_device().thickness, 1);
    const TemporarySetting solid(gr_device().style, kSolidLine);
    gr_draw_rect(box.x1, box.y1, box.x2, box.y2, colour, Filled::Yes);
}

// Only upright text that runs to the right or downward has a bar behind the whole string.
bool draw_string_background(int slot, std::string_view text, const TextStyle& style) {
    const std::optional<int> colour = gr_device().text_background;
    const bool across = style.direction == TextDirection::Right;
    if (!colour || style.rotation != Rotation::None || !(across || style.direction == TextDirection::Down)) {
        return false;
    }
    const FontSlot& font = *gr_font(slot);
    // An extent that cannot be found counts as 0. Then no bar is drawn, but the result is still
    // true, which also keeps the characters from drawing their own.
    const int extent =
        gr_text_extent(slot, text, across ? Extent::Width : Extent::Height, txt_length(text)).value_or(0);
    const int left = gr_position().x;
    // The position is on the baseline, so the bar starts an ascent higher. With ascent 6, height
    // 8, scale 1 and y = 100 it covers rows 94 to 101; the box includes both ends, hence the - 1
    // below.
    const int top = gr_position().y - font.ascent * font.y_scale;
    const int width = across ? extent : font.width * font.x_scale;
    const int height = across ? font.height * font.y_scale : extent;
    if (extent > 0) draw_background({left, top, left + width - 1, top + height - 1}, *colour);
    return true;
}

// Returns the pixels that the character takes up.
Box draw_character(const FontSlot& font, char character, Point at, const TextStyle& style) {
    const DeviceState& device = gr_device();
    // The box is returned on each path, also for a blank or a character sent to the plotter,
    // because the caller records it with the letter.
    const Box box = gr_rotated_glyph_size(font, character, style.rotation).moved_by(at);
    if (device.output.plotter) {
        gr_device_routines().draw_character(character, at, style.colour);
        return box;
    }
    if (device.text_background && device.character_background) draw_background(box, *device.text_background);

    const std::optional<int> index = gr_glyph_index(font, character);
    if (!index || character == ' ') return box;
    // The cell has the font's full width, even for a narrow glyph. It is blitted only if the clip
    // leaves it whole: with a clip that ends at x = 99, a cell from 96 to 103 would lose its right
    // half and is drawn by the scaled routine instead.
    const Box cell{box.x1, box.y1, box.x1 + font.width - 1, box.y2};
    if (gr_can_blit(font, style.rotation) && (!device.clipping || cell.within(device.clip) == cell)) {
        gr_blit_glyph(font, *index, at, style.colour);
    } else {
        gr_draw_glyph_scaled(font, *index, at, style.colour, style.rotation);
    }
    return box;
}

// Draws the characters in the order given and returns where the next would go.
Point draw_characters(const FontSlot& font, std::string_view text, Point at, const TextStyle& style) {
    const auto in_pixels = gr_in_device_pixels();
    at = gr_limited(at);
    std::vector<PlacedCharacter> placed;
    for (const char character : text) {
        // A character without a glyph leaves no gap: it is neither drawn, noted nor stepped over.
        // A space is let through even without a glyph, so that it still advances.
        if (character != ' ' && !gr_glyph_index(font, character)) continue;
        // Centring moves only this glyph. The running position stays on the uncentred line, or the
        // shifts would add up from character to character.
        placed.push_back(
            {character, draw_character(font, character, centred(at, font, character, style), style)});
        at = advanced(at, font, character, style);
    }
    note_text(placed, style.colour);
    return at;
}

// Erasing is drawing the same line in the background colour. The adapter's record of the cursor
// has to change along with the pixels.
void set_cursor_line(const Box& line, int colour, bool shown) {
    gr_draw_line_fast(line.x1, line.y1, line.x2, line.y2, colour);
    platform::graphics_adapter().lettering.set_cursor_line(shown ? std::optional(line) : std::nullopt);
    gr_drawn();
}

}  // namespace

std::optional<int> gr_set_text_background(std::optional<int> colour) {
    return gr_device().text_background = colour;
}

void gr_set_character_background(bool on) {
    gr_device().character_background = on;
}

// The move comes before the arguments are checked, so it is made even when the status is an error.
TextStatus gr_draw_text(int slot, std::string_view text, int colour, int x, int y) {
    gr_move_to({x, y});
    return gr_draw_string(slot, text, TextDirection::Right, colour, Rotation::None);
}

TextStatus gr_draw_text_vertical(int slot, std::string_view text, int colour, int x, int y) {
    gr_move_to({x, y});
    return gr_draw_string(slot, text, TextDirection::Down, colour, Rotation::None);
}

TextStatus gr_draw_string(int slot, std::string_view text, TextDirection direction, int colour,
                          Rotation rotation) {
    if (const TextStatus status = check(slot, direction, rotation); status != TextStatus::Ok) return status;
    DeviceState& device = gr_device();
    const TextStyle style{colour, direction, rotation};
    const auto in_pixels = gr_in_device_pixels();
    const bool has_bar = draw_string_background(slot, text, style);
    // Switched off while the string has its bar, since a character's own bar could paint over part
    // of its neighbour. Without a string bar the setting stays as it was.
    const TemporarySetting own_bars(device.character_background, device.character_background && !has_bar);
    // The characters are drawn in the order given, also in the odd directions; only
    // gr_draw_text_ex reverses them.
    device.position = draw_characters(*gr_font(slot), text, device.position, style);
    return TextStatus::Ok;
}

// Never draws a string bar, so the character gets one only if gr_set_character_background has
// turned that on.
TextStatus gr_draw_char(int slot, char character, TextDirection direction, int colour, Rotation rotation) {
    if (const TextStatus status = check(slot, direction, rotation); status != TextStatus::Ok) return status;
    gr_device().position =
        draw_characters(*gr_font(slot), {&character, 1}, gr_position(), {colour, direction, rotation});
    return TextStatus::Ok;
}

TextStatus gr_draw_glyph(int slot, char character, Point at, int colour, Rotation rotation) {
    return gr_draw_text_ex(slot, {&character, 1}, at, {.colour = colour, .rotation = rotation}).status;
}

TextEnd gr_draw_text_ex(int slot, std::string_view text, Point start, const TextStyle& style) {
    const TextStatus status = check(slot, style.direction, style.rotation);
    if (status != TextStatus::Ok) return {status, start};
    std::string ordered(text);
    if (begins_with_last(style.direction)) std::ranges::reverse(ordered);
    const Point end = draw_characters(*gr_font(slot), ordered, start, style);
    // With clipping on, the end is pulled to the nearest point of the clip box. On an error the
    // start comes back unchanged.
    return {status, gr_device().clipping ? gr_device().clip.nearest_to(end) : end};
}

// Shares the box out evenly. Multiplying before dividing keeps rounding from piling up: three
// letters in 10 pixels get widths 3, 3 and 4, so the last one ends on the box's edge. An empty
// text never reaches the division.
void gr_name_pixels(std::string_view text, const Box& box, int colour) {
    const Box whole = gr_limited(box);
    const auto edge = [&](std::size_t i) {
        return whole.x1 + static_cast<int>(whole.width() * static_cast<std::int64_t>(i) / std::ssize(text));
    };
    std::vector<PlacedCharacter> placed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        placed.push_back({text[i], {edge(i), whole.y1, edge(i + 1) - 1, whole.y2}});
    }
    note_text(placed, colour);
}

void gr_draw_cursor_line(int x1, int x2, int y, int colour) {
    set_cursor_line(gr_limited({x1, y, x2, y}), colour, true);
}

void gr_erase_cursor_line(int x1, int x2, int y, int background) {
    set_cursor_line(gr_limited({x1, y, x2, y}), background, false);
}

}  // namespace zqr
