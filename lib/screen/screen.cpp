/*
 * Draws in the cell array of platform::display(), which also holds the cursor and the mode, so no
 * state is kept here. Writers first limit their coordinates through is_on_screen() or
 * run_of_cells(), then alter cells, and end with changed() to tell the console. The cursor itself
 * may stand outside the screen; what is written there is dropped. Clearing is built on scrolling,
 * and copying a rectangle on copying runs of cells.
 */
#include "lib/screen/screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "lib/text/text.h"
#include "platform/console.h"
#include "platform/graphics/graphics_mode.h"

namespace zqr {
namespace {

using platform::CursorShape;
using platform::display;

constexpr int kScreenCells = kScreenRows * kScreenColumns;
constexpr int kLastCursorLine = 13;

using platform::video_mode::kCga320;
using platform::video_mode::kCga640;

// Packs a pair into one attribute byte. The background keeps its hue bits alone, so a bright
// background loses its brightness; a foreground from colour::kBlinking up also sets the blink bit.
std::uint8_t attribute_of(ColourPair colours) {
    using platform::kBackgroundShift, platform::kBlinkBit, platform::kBrightBit, platform::kHueBits;
    const int blink = colours.fg >= colour::kBlinking ? kBlinkBit : 0;
    return static_cast<std::uint8_t>(blink | (colours.bg & kHueBits) << kBackgroundShift |
                                     (colours.fg & (kHueBits | kBrightBit)));
}

bool is_on_screen(int row, int col) {
    return row >= 0 && row < kScreenRows && col >= 0 && col < kScreenColumns;
}

bool is_on_screen(const Rect& area) {
    // Two corners on the screen do not prove their order: top 5 and bottom 3 both pass, but give a
    // height of -1.
    return is_on_screen(area.top, area.left) && is_on_screen(area.bottom, area.right) && area.width() > 0 &&
           area.height() > 0;
}

bool in_cga_graphics() {
    // The range also takes in mode 5, between the two named modes.
    return display().mode >= kCga320 && display().mode <= kCga640;
}

bool can_copy(const Rect& area, std::size_t cell_count) {
    // The count is unsigned and the area signed, so std::cmp_greater_equal compares them by value.
    // The area has passed is_on_screen() by then, which keeps the product positive.
    return !in_cga_graphics() && is_on_screen(area) &&
           std::cmp_greater_equal(cell_count, area.width() * area.height());
}

int offset_of(int row, int col) {
    return row * kScreenColumns + col;
}

// The cells from an offset on, running into the following rows, as far as the screen reaches.
std::span<Cell> run_of_cells(int offset, std::ptrdiff_t count) {
    if (offset < 0 || offset >= kScreenCells || count <= 0) return {};
    // A run of 20 from offset 1990 is cut to the 10 cells left of the 2000.
    return std::span(display().cells).subspan(offset, std::min<std::ptrdiff_t>(count, kScreenCells - offset));
}

std::span<Cell> cells_at_cursor(int count) {
    const auto [row, col] = scr_get_cursor();
    // The column is tested before the offset is formed: column 80 of row 3 would give offset 320,
    // which is the start of row 4.
    return is_on_screen(row, col) ? run_of_cells(offset_of(row, col), count) : std::span<Cell>();
}

std::span<Cell> row_of(const Rect& area, int row) {
    return run_of_cells(offset_of(row, area.left), area.width());
}

void changed() {
    platform::console().display_changed();
}

}  // namespace

void scr_print_at(int row, int col, ColourPair colours, std::string_view text) {
    scr_set_cursor(row, col);
    scr_write_text(text, colours);
}

void scr_write_text(std::string_view text, ColourPair colours) {
    platform::Cursor& cursor = display().cursor;
    for (const char ch : text) {
        // The cursor advances for skipped characters too. A text from column -3 loses its first
        // three characters and shows the rest from column 0, and one that passes column 79 is cut,
        // not wrapped.
        if (is_on_screen(cursor.row, cursor.col)) {
            display().at(cursor.row, cursor.col) = {ch, attribute_of(colours)};
        }
        ++cursor.col;
    }
    changed();
}

bool scr_centre_text(std::string_view text, ColourPair colours) {
    if (text.empty()) return false;
    scr_print_centred(scr_get_cursor().row, colours, text);
    return true;
}

void scr_print_centred(int row, ColourPair colours, std::string_view text) {
    // An odd column left over goes to the right: 11 characters start in column 34, with 35 columns
    // free behind them.
    scr_print_at(row, (kScreenColumns - txt_length(text)) / 2, colours, text);
}

void scr_show_prompt(ColourPair colours, std::string_view text) {
    scr_clear_rect(kPromptLine, colours);
    scr_print_centred(kPromptRow, colours, text);
}

void scr_write_cells(int count, char ch, ColourPair colours) {
    std::ranges::fill(cells_at_cursor(count), Cell{ch, attribute_of(colours)});
    changed();
}

void scr_write_chars(int count, char ch) {
    for (Cell& cell : cells_at_cursor(count)) cell.character = ch;
    changed();
}

int scr_erase_chars(int row, int col, int count) {
    // Column 0 tests the row alone, so a bad row gives -1 even when the column is bad as well.
    if (!is_on_screen(row, 0)) return -1;
    if (!is_on_screen(row, col)) return -2;
    const int start = offset_of(row, col);
    // A backward run ends with the starting cell. From offset 80 a count of -3 blanks 78 to 80;
    // from offset 1 a count of -5 stops at 0 and blanks two cells.
    const int first = count >= 0 ? start : std::max(start + count + 1, 0);
    const std::span<Cell> cells = run_of_cells(first, count >= 0 ? count : start - first + 1);
    for (Cell& cell : cells) cell.character = ' ';
    changed();
    return static_cast<int>(cells.size());
}

bool scr_scroll_window(int lines, ColourPair colours, const Rect& area, Scroll direction) {
    if (!is_on_screen(area) || lines < 0 || lines > area.height()) return false;
    if (area.height() == 1 && lines != 0) return false;

    // With 0 lines no row is kept, so the loop below blanks the whole area.
    const int kept_rows = lines == 0 ? 0 : area.height() - lines;
    // Rows are filled from the edge the content moves towards, so each source row is read before
    // it is overwritten. For rows 5 to 9 moved up by 2, row 5 takes 7, 6 takes 8, 7 takes 9, then
    // 8 and 9 are blanked.
    const int step = direction == Scroll::Up ? 1 : -1;
    int row = direction == Scroll::Up ? area.top : area.bottom;
    for (int i = 0; i < area.height(); ++i, row += step) {
        if (i < kept_rows) {
            std::ranges::copy(row_of(area, row + step * lines), row_of(area, row).begin());
        } else {
            std::ranges::fill(row_of(area, row), Cell{' ', attribute_of(colours)});
        }
    }
    changed();
    return true;
}

void scr_clear_rect(const Rect& area, ColourPair colours) {
    // The result is dropped: an area that reaches outside the screen is left as it is, not cleared
    // in part.
    scr_scroll_window(0, colours, area, Scroll::Up);
}

void scr_clear_screen() {
    scr_clear_rect(kWholeScreen, kGreyOnBlack);
    scr_set_cursor(0, 0);
}

void scr_clear_screen_colours(ColourPair colours) {
    if (in_cga_graphics()) {
        // Setting the current mode again takes the place of filling cells, so the colours play no
        // part here.
        scr_set_mode(display().mode);
    } else {
        scr_clear_rect(kWholeScreen, colours);
    }
    scr_set_cursor(0, 0);
}

void scr_set_cursor(int row, int col) {
    display().cursor.row = row;
    display().cursor.col = col;
}

ScreenPos scr_get_cursor() {
    return {display().cursor.row, display().cursor.col};
}

bool scr_cursor_left() {
    if (display().cursor.col <= 0) return false;
    --display().cursor.col;
    return true;
}

void scr_cursor_right() {
    // There is no stop at column 79; the cursor may move off the screen.
    ++display().cursor.col;
}

bool scr_set_cursor_shape(CursorVisibility visibility, CursorLines lines) {
    if (std::min(lines.start, lines.end) < 0 || std::max(lines.start, lines.end) > kLastCursorLine) {
        return false;
    }
    // The limit is a span of more than 6 lines: 0 to 13 gives a block, 12 to 13 an underline, and
    // so does a start below the end.
    const bool is_tall = lines.end - lines.start > kLastCursorLine / 2;
    const CursorShape shown = is_tall ? CursorShape::Block : CursorShape::Underline;
    display().cursor.shape = visibility == CursorVisibility::Shown ? shown : CursorShape::Hidden;
    return true;
}

void scr_show_cursor(CursorLines lines) {
    scr_set_cursor_shape(CursorVisibility::Shown, lines);
}

void scr_hide_cursor() {
    // The empty lines, 0 to 0, pass the range check, so hiding is not refused.
    scr_set_cursor_shape(CursorVisibility::Hidden, {});
}

VideoMode scr_get_mode() {
    return {.mode = display().mode, .columns = kScreenColumns, .page = 0};
}

void scr_set_mode(int mode) {
    platform::set_video_mode(mode);
    changed();
}

void scr_set_display(int kind) {
    constexpr std::array kModeOfKind{platform::kColourTextMode, kCga320, kCga640};
    scr_set_mode(kind >= 0 && kind < std::ssize(kModeOfKind) ? kModeOfKind[kind] : kind);
}

void scr_copy_from_screen(int offset, std::span<Cell> cells) {
    // When the run is cut at the end of the screen, the remaining cells of the buffer keep what
    // they held.
    std::ranges::copy(run_of_cells(offset, std::ssize(cells)), cells.begin());
}

void scr_copy_to_screen(int offset, std::span<const Cell> cells) {
    const std::span<Cell> target = run_of_cells(offset, std::ssize(cells));
    // The source is cut to the length of the target, or the copy would write past the last screen
    // cell.
    std::ranges::copy(cells.first(target.size()), target.begin());
    changed();
}

bool scr_save_rect(const Rect& area, std::span<Cell> cells) {
    if (!can_copy(area, cells.size())) return false;
    for (int i = 0; i < area.height(); ++i) {
        // The buffer holds the rows packed together: with a width of 10, row 2 of the area starts
        // at cell 20. can_copy() has made sure that the last row fits.
        scr_copy_from_screen(offset_of(area.top + i, area.left),
                             cells.subspan(i * area.width(), area.width()));
    }
    return true;
}

bool scr_restore_rect(const Rect& area, std::span<const Cell> cells) {
    if (!can_copy(area, cells.size())) return false;
    for (int i = 0; i < area.height(); ++i) {
        scr_copy_to_screen(offset_of(area.top + i, area.left), cells.subspan(i * area.width(), area.width()));
    }
    return true;
}

}  // namespace zqr
