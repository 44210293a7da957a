#pragma once

// The text screen: 25 rows of 80 columns, counted from 0 at the top left. What falls outside is not drawn.

#include <span>
#include <string_view>

#include "lib/screen/colours.h"
#include "platform/display.h"

namespace zqr {

using platform::Cell;
using platform::kScreenColumns;
using platform::kScreenRows;

inline constexpr int kPromptRow = 24;

struct ScreenPos {
    int row = 0;
    int col = 0;

    bool operator==(const ScreenPos&) const = default;
};

// A rectangle of cells, all four edges included.
struct Rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }

    // What a frame on this rectangle encloses.
    constexpr Rect inside() const { return {top + 1, left + 1, bottom - 1, right - 1}; }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect kWholeScreen{0, 0, kScreenRows - 1, kScreenColumns - 1};
inline constexpr Rect kPromptLine{kPromptRow, 0, kPromptRow, kScreenColumns - 1};

// --- Writing

// Write a text and leave the cursor behind it.
void scr_print_at(int row, int col, ColourPair colours, std::string_view text);
void scr_write_text(std::string_view text, ColourPair colours);

// Writes a text in the middle of the cursor's row. False for an empty text.
bool scr_centre_text(std::string_view text, ColourPair colours);

// Writes a text in the middle of a row.
void scr_print_centred(int row, ColourPair colours, std::string_view text);

// Clears the prompt line in these colours and centres a text on it.
void scr_show_prompt(ColourPair colours, std::string_view text);

// Write copies of a character from the cursor on, which stays. scr_write_chars keeps the colours.
void scr_write_cells(int count, char ch, ColourPair colours);
void scr_write_chars(int count, char ch);

// --- Clearing and scrolling

// Blanks cells and keeps their colours: forwards, or backwards for a negative count, running on into the
// neighbouring rows. Returns how many; -1 for a row and -2 for a column outside the screen.
int scr_erase_chars(int row, int col, int count);

enum class Scroll { Up, Down };

// Moves a rectangle's content and blanks the rows set free; 0 lines blank all of it. False, with nothing
// done, for a rectangle outside the screen, for more lines than it has, and for scrolling a single row.
bool scr_scroll_window(int lines, ColourPair colours, const Rect& area, Scroll direction);

void scr_clear_rect(const Rect& area, ColourPair colours);

// Clear everything and put the cursor at the top left.
void scr_clear_screen();
void scr_clear_screen_colours(ColourPair colours);

// --- The cursor

void scr_set_cursor(int row, int col);
ScreenPos scr_get_cursor();
bool scr_cursor_left();  // false in column 0
void scr_cursor_right();

// The scan lines, 0 to 13 from the top, that the cursor covers.
struct CursorLines {
    int start = 0;
    int end = 0;
};
inline constexpr CursorLines kUnderlineCursor{12, 13};
inline constexpr CursorLines kBlockCursor{0, 13};

enum class CursorVisibility { Shown, Hidden };

// False for a line outside the cell.
bool scr_set_cursor_shape(CursorVisibility visibility, CursorLines lines);
void scr_show_cursor(CursorLines lines = kUnderlineCursor);
void scr_hide_cursor();

// --- Video modes

struct VideoMode {
    int mode = 0;
    int columns = 0;
    int page = 0;
};

VideoMode scr_get_mode();
void scr_set_mode(int mode);

// Sets the mode of a display kind of the settings: 0 is colour text, 1 and 2 are the CGA's graphics
// modes 4 and 6, and any other kind is a mode number itself.
void scr_set_display(int kind);

// --- Copying

// Copy a run of cells from or to an offset, in cells, into the screen.
void scr_copy_from_screen(int offset, std::span<Cell> cells);
void scr_copy_to_screen(int offset, std::span<const Cell> cells);

// Copy a rectangle, row by row. False, with nothing copied, in the CGA's graphics modes, for a rectangle
// outside the screen and for too few cells. SavedRect is the usual way to call these.
bool scr_save_rect(const Rect& area, std::span<Cell> cells);
bool scr_restore_rect(const Rect& area, std::span<const Cell> cells);

}  // namespace zqr
