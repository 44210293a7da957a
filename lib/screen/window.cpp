/*
 * Builds windows from the calls of screen.h: an area is cleared, a frame is drawn over it and a
 * title over the top edge. The shorter calls take their colours from the settings. SavedRect is
 * separate from opening a window, so it must be made before the window is drawn.
 */
#include "lib/screen/window.h"

#include <algorithm>
#include <array>
#include <string>

#include "lib/settings/settings.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

// Corners run clockwise from the top left, and each row of kFrames must keep this order.
struct FrameGlyphs {
    char horizontal, vertical, top_left, top_right, bottom_right, bottom_left;
};

// By FrameStyle.
constexpr std::array<FrameGlyphs, 6> kFrames{{
    {'\0', '\0', '\0', '\0', '\0', '\0'},
    {'\xC4', '\xB3', '\xDA', '\xBF', '\xD9', '\xC0'},
    {'\xCD', '\xBA', '\xC9', '\xBB', '\xBC', '\xC8'},
    {'\xCD', '\xB3', '\xD5', '\xB8', '\xBE', '\xD4'},
    {' ', ' ', ' ', ' ', ' ', ' '},
    {' ', ' ', '\xDA', '\xBF', '\xD9', '\xC0'},
}};

// A negative count would turn into a huge string length, hence the limit at 0.
std::string line_between(char left, char fill, int fill_count, char right) {
    return left + std::string(std::max(fill_count, 0), fill) + right;
}

}  // namespace

FrameColours scr_program_frame() {
    return {colours().window_frame, colours().window_title};
}

void scr_draw_box(const Rect& area, FrameStyle style, FrameColours colours, std::string_view title) {
    const int inner = area.inside().width();
    // A frame needs at least three columns and two rows; anything smaller draws nothing.
    if (inner <= 0 || area.top >= area.bottom) return;

    const FrameGlyphs& frame = kFrames.at(static_cast<std::size_t>(style));
    scr_print_at(area.top, area.left, colours.frame,
                 line_between(frame.top_left, frame.horizontal, inner, frame.top_right));
    for (int row = area.top + 1; row < area.bottom; ++row) {
        // The view is given its length of 1 because a single char has no terminator behind it.
        scr_print_at(row, area.left, colours.frame, {&frame.vertical, 1});
        scr_print_at(row, area.right, colours.frame, {&frame.vertical, 1});
    }
    scr_print_at(area.bottom, area.left, colours.frame,
                 line_between(frame.bottom_left, frame.horizontal, inner, frame.bottom_right));

    if (title.empty() || title.starts_with('&')) return;
    // Between columns 10 and 50 a title of 7 starts at 10 + 20 - 3 = 27.
    const int col = area.left + (area.right - area.left) / 2 - txt_length(title) / 2;
    scr_print_at(area.top, col, {colours.title, colours.frame.bg}, title);
}

void scr_open_window(const Rect& area, FrameStyle style, FrameColours colours, std::string_view title) {
    scr_hide_cursor();
    // Clearing covers the edges too, so it has to come before the frame.
    scr_clear_rect(area, colours.frame);
    scr_draw_box(area, style, colours, title);
}

void scr_draw_separator(int row, int col, int width, ColourPair colours) {
    // The line takes width + 1 cells: a width of 10 gives 9 fill characters and 2 tees.
    scr_print_at(row, col, colours,
                 line_between(glyph::kTeeRight, glyph::kHorizontal, width - 1, glyph::kTeeLeft));
}

void scr_draw_divider(const Rect& window, int row) {
    scr_draw_separator(row, window.left, window.right - window.left, colours().window_frame);
}

void scr_print_labels(std::span<const Label> labels, ColourPair colours) {
    for (const Label& label : labels) scr_print_at(label.row, label.col, colours, label.text);
}

void scr_print(int row, int col, std::string_view text) {
    scr_print_at(row, col, colours().screen_text, text);
}

void scr_print(const Label& label) {
    scr_print(label.row, label.col, label.text);
}

void scr_blank(const Rect& area) {
    scr_clear_rect(area, colours().screen_text);
}

SavedRect::SavedRect(const Rect& area) : area_(area), cells_(std::max(area.width() * area.height(), 0)) {
    // Empty cells mark a refused save; scr_restore_rect() then finds too few cells and draws
    // nothing.
    if (!scr_save_rect(area_, cells_)) cells_.clear();
}

SavedRect::~SavedRect() {
    // Nested objects must end in reverse order, as local variables do, or an older picture is
    // covered by a newer one. The cursor is not restored.
    scr_restore_rect(area_, cells_);
}

}  // namespace zqr
