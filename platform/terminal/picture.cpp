/*
 * Turns the cells of a text display into glyphs with the same attributes, for the painter to show.
 */
#include "platform/terminal/picture.h"

#include "platform/code_page.h"

namespace zqr::platform {

Picture text_picture(const Display& source) {
    Picture picture;
    for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < kScreenColumns; ++col) {
            const Cell& cell = source.at(row, col);
            picture.rows[row][col] = {glyph_of(cell.character), cell.attribute};
        }
    }
    const Cursor& cursor = source.cursor;
    // A cursor outside the screen is not copied, which leaves the picture's own hidden one.
    if (cursor.row >= 0 && cursor.row < kScreenRows && cursor.col >= 0 && cursor.col < kScreenColumns) {
        picture.cursor = cursor;
    }
    return picture;
}

}  // namespace zqr::platform
