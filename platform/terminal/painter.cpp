/*
 * Puts text pictures on the screen through curses and graphics screens as sixel strings that
 * bypass it. Both ways share shown_pixels_, which holds the raster now on the terminal:
 * show_pixels uses it to skip an unchanged image, and show to clear the pixels before it paints
 * text. When no pixel size fits, a graphics screen goes through show as a braille picture. The
 * size is read only in start_afresh, so that has to be called after each change of the terminal's
 * size.
 */
#include "platform/terminal/painter.h"

#include <curses.h>

#include <array>
#include <utility>

#include "platform/terminal/braille_picture.h"
#include "platform/terminal/left_out_row.h"
#include "platform/terminal/sixel_room.h"

namespace zqr::platform {
namespace {

// A terminal one row short does without the row that says least.
constexpr int kFewestRows = kScreenRows - 1;
constexpr const char* kCursorHome = "\x1B[H";

}  // namespace

Painter::Painter(TakenTerminal& terminal) : terminal_(&terminal) {
    start_afresh();
}

void Painter::show(const Picture& picture) {
    // Curses knows nothing of pixels, so only clearing removes them.
    if (std::exchange(shown_pixels_, std::nullopt)) wclear(stdscr);

    const CursorShape cursor = terminal_is_too_small() ? CursorShape::Hidden : picture.cursor.shape;
    if (terminal_is_too_small()) {
        paint_notice();
    } else {
        paint_picture(picture);
    }
    // A cursor to be hidden goes before the refresh and one to be seen comes after it, so it is
    // not seen jumping about while cells are sent.
    if (cursor == CursorShape::Hidden) terminal_->set_cursor_shape(cursor);
    wrefresh(stdscr);
    terminal_->set_cursor_shape(cursor);
}

void Painter::show_graphics(const GraphicsAdapter& adapter, KeyQueue& queue) {
    const std::optional<GraphicsMode>& mode = adapter.mode();
    // Asked once and kept until start_afresh. A terminal without sixel gives 0 by 0, in which no
    // pixel size fits.
    if (!sixel_room_) sixel_room_ = ask_sixel_room(queue);
    const auto pixel = mode ? choose_pixel_size({mode->width, mode->height}, *sixel_room_) : std::nullopt;
    if (pixel && !terminal_is_too_small()) return show_pixels(raster_of(adapter), *pixel);

    // A row left out earlier may by now run through a curve.
    left_out_row_.reset();
    show(braille_picture(adapter));
}

void Painter::show_pixels(Raster raster, PixelSize pixel) {
    if (raster == shown_pixels_) return;
    terminal_->set_cursor_shape(CursorShape::Hidden);
    // The encoded image draws the black pixels too, so a raster of the same bounds covers the old
    // one without a clear.
    if (!shown_pixels_ || shown_pixels_->bounds() != raster.bounds()) {
        wclear(stdscr);
        wrefresh(stdscr);
    }
    send_to_terminal(kCursorHome + encode_sixel(raster, pixel) + kCursorHome);
    shown_pixels_ = std::move(raster);
}

void Painter::start_afresh() {
    size_ = terminal_size();
    resize_term(size_.rows, size_.cols);
    left_out_row_.reset();
    sixel_room_.reset();
    shown_pixels_.reset();
    // Also makes curses send every cell at the next wrefresh, which is left to the next picture.
    wclear(stdscr);
}

bool Painter::terminal_is_too_small() const {
    return size_.rows < kFewestRows || size_.cols < kScreenColumns;
}

void Painter::paint_picture(const Picture& picture) {
    if (size_.rows < kScreenRows) left_out_row_ = choose_left_out_row(picture, left_out_row_);
    for (int row = 0; row < kScreenRows; ++row) {
        // An empty left_out_row_ equals no row, so a terminal that is tall enough gets them all.
        if (row == left_out_row_) continue;
        for (int col = 0; col < kScreenColumns; ++col) {
            paint_glyph(terminal_row(row), col, picture.rows[row][col]);
        }
    }
    // Painting moved the window's cursor, and wrefresh leaves the terminal's cursor where the
    // window's is, so this comes last.
    wmove(stdscr, terminal_row(picture.cursor.row), picture.cursor.col);
}

void Painter::paint_notice() const {
    mvwprintw(stdscr, 0, 0, "This window is too small: %d x %d.\nPlease enlarge it to %d x %d.", size_.cols,
              size_.rows, kScreenColumns, kFewestRows);
}

void Painter::paint_glyph(int row, int col, Glyph glyph) const {
    const Look look = palette_.look_of(glyph.attribute);
    if (terminal_->character_set() == CharacterSet::Unicode) {
        const std::array<wchar_t, 2> text{static_cast<wchar_t>(glyph.shape), L'\0'};
        cchar_t cell{};
        setcchar(&cell, text.data(), look.effects, look.pair, nullptr);
        // This call neither advances the cursor nor wraps, so the bottom right cell cannot make
        // the screen scroll.
        mvwadd_wchnstr(stdscr, row, col, &cell, 1);
    } else {
        const PlainShape plain = plain_shape(glyph.shape);
        const chtype character = plain.line_drawing ? NCURSES_ACS(plain.character) : plain.character;
        const chtype cell = character | look.effects | COLOR_PAIR(look.pair);
        mvwaddchnstr(stdscr, row, col, &cell, 1);
    }
}

int Painter::terminal_row(int picture_row) const {
    // With row 10 left out, rows 0 to 9 stay in place and row 11 moves up to 10.
    return left_out_row_ && picture_row > *left_out_row_ ? picture_row - 1 : picture_row;
}

}  // namespace zqr::platform
