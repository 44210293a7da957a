/*
 * Draws texts, field bars, cursor lines and prompts at grid positions, which it turns into pixels
 * through the screen's metrics. A prompt is built from two fields, and a field from a filled bar
 * with text over it.
 */
#include "analysis/graph/graph_screen.h"

#include <string>

#include "graphics/bars.h"
#include "graphics/text.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr int kGlyphWidth = 8;  // also where a cell is wider
constexpr int kRaise = 2;

// The result is the y at which a text is drawn whose cell ends at this foot.
int baseline_above(const GraphScreen& screen, int foot) {
    return foot - saturate<int>(screen.metrics.baseline_offset);
}

// The first and the last row move in from the edge of the screen.
int foot_of(const GraphScreen& screen, int row) {
    if (row == 1) return screen.y_of(row) + 1;
    return row == kGraphPromptRow ? screen.y_of(row) - 1 : screen.y_of(row);
}

// Only an edited field has a background of its own; the other looks differ in the colour of their
// text.
ColourPair colours_of(const GraphScreen& screen, FieldLook look) {
    if (look == FieldLook::Edit) return screen.display.edited_field;
    return {look == FieldLook::Display ? screen.colours().graph_field.fg : screen.text_colour(),
            screen.background()};
}

}  // namespace

void GraphScreen::print(GridPos at, int colour, std::string_view text) const {
    gr_draw_text(kGraphFont, text, colour, x_of(at.col), baseline_above(*this, y_of(at.row)));
}

void GraphScreen::print_raised(GridPos at, int colour, std::string_view text) const {
    gr_draw_text(kGraphFont, text, colour, x_of(at.col), baseline_above(*this, y_of(at.row)) - kRaise);
}

void GraphScreen::erase(const Box& area) const {
    gr_draw_rect(area.x1, area.y1, area.x2, area.y2, background(), Filled::Yes);
}

void pgr_draw_field(const GraphScreen& screen, const FieldPlace& place, FieldLook look, std::string_view text,
                    std::string_view picture) {
    const ColourPair colours = colours_of(screen, look);
    const int left = screen.x_of(place.col);
    const int foot = foot_of(screen, place.row);
    gr_draw_rect(left, foot + screen.metrics.field_top, screen.x_of(place.col + place.width),
                 foot + screen.metrics.field_bottom, colours.bg, Filled::Yes);

    // The text replaces as many characters of the picture as it has itself: "12" over "  /  /  "
    // gives "12/  /  ". A text longer than the picture is shown whole, and nothing cuts it to the
    // field's width.
    const std::string shown = std::string(picture).replace(0, text.size(), text);
    gr_draw_text(kGraphFont, shown, colours.fg, left, baseline_above(screen, foot) - kRaise);
}

// The position is not checked against the field's width, so the caller keeps it inside. At
// position 2 the line runs from 17 to 23 pixels right of the field's left edge. Erasing needs the
// same position as drawing.
void pgr_draw_field_cursor(const GraphScreen& screen, const FieldPlace& place, int position, bool on) {
    const ColourPair colours = colours_of(screen, FieldLook::Edit);
    const int left = screen.x_of(place.col) + position * kGlyphWidth;
    const int y = foot_of(screen, place.row) - 1;
    if (on) {
        gr_draw_cursor_line(left + 1, left + kGlyphWidth - 1, y, colours.fg);
    } else {
        gr_erase_cursor_line(left + 1, left + kGlyphWidth - 1, y, colours.bg);
    }
}

void pgr_show_prompt(const GraphScreen& screen, int row, int col, std::string_view text) {
    // The empty field clears the whole row first, so that nothing of a longer prompt stays beside
    // the new one.
    pgr_draw_field(screen, {0, row, kScreenColumns}, FieldLook::Edit, {});
    pgr_draw_field(screen, {col, row, txt_length(text)}, FieldLook::Edit, text);
}

void pgr_show_prompt(const GraphScreen& screen, int row, std::string_view text) {
    // A text of 21 characters starts at column (80 - 21) / 2 = 29. One longer than the row would
    // get a negative column.
    pgr_show_prompt(screen, row, (kScreenColumns - txt_length(text)) / 2, text);
}

}  // namespace zqr::analysis
