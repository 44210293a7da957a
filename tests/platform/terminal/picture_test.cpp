/*
 * Checks how a text screen is turned into glyphs and which of its rows is chosen to be left out.
 * The row tests mostly start from a screen of equal text rows and overwrite a few, so the expected
 * row follows from those few.
 */
#include "platform/terminal/picture.h"

#include <gtest/gtest.h>

#include "platform/terminal/left_out_row.h"

namespace zqr::test {
namespace {

using namespace platform;

void put_row(Picture& picture, int row, std::u32string_view text) {
    picture.rows[row] = {};
    for (std::size_t col = 0; col < text.size(); ++col) picture.rows[row][col].shape = text[col];
}

Picture full_of_text() {
    Picture picture;
    for (int row = 0; row < kScreenRows; ++row) put_row(picture, row, U"│ 1234.50 │");
    return picture;
}

TEST(TextPicture, HoldsNoControlCharacterWhateverTheCellsHold) {
    Display source;
    for (int code = 0; code < 256; ++code) source.cells[code].character = static_cast<char>(code);
    for (const Picture::Row& row : text_picture(source).rows) {
        for (const Glyph& glyph : row) {
            // This shuts out the C0 codes, DEL and the range from 80 to 9F hex, which a terminal
            // could take for commands.
            EXPECT_TRUE(glyph.shape >= 0x20 && (glyph.shape < 0x7F || glyph.shape > 0x9F));
        }
    }
}

TEST(TextPicture, HidesACursorOutsideTheScreen) {
    Display source;
    source.cursor = {.row = 25, .col = 0};
    EXPECT_EQ(text_picture(source).cursor.shape, CursorShape::Hidden);
}

TEST(LeftOutRow, IsTheOneThatSaysLeast) {
    Picture picture = full_of_text();
    int row = 20;
    // Each text says less than the one before, and the earlier ones stay in the picture, so each
    // new row has to beat them all.
    for (const std::u32string_view less : {U"│ 7 │", U"╒═════ Title ═════╕", U"│   │", U"├───┤", U""}) {
        put_row(picture, --row, less);
        EXPECT_EQ(choose_left_out_row(picture, std::nullopt), row);
    }
}

TEST(LeftOutRow, IsNeitherAnEmptyEntryLineNorARowOfAnInnerBox) {
    Picture picture = full_of_text();
    for (const int row : {8, 9, 21}) put_row(picture, row, U"│   │");
    for (const int row : {12, 13}) put_row(picture, row, U"│ │ │ │");
    for (const int row : {20, 22}) put_row(picture, row, U"├───┤");
    // Row 21 was left out before, but as an empty entry line between two rules it loses that
    // claim, and the rules at 20 and 22 are passed over as well. Of the empty rows 8 and 9 the
    // lower one is taken.
    EXPECT_EQ(choose_left_out_row(picture, 21), 9);
}

TEST(LeftOutRow, IsNeverThePromptLineOrTheCursorsRow) {
    Picture picture = full_of_text();
    put_row(picture, 24, U"");
    put_row(picture, 9, U"");
    put_row(picture, 5, U"├───┤");
    picture.cursor = {.row = 9, .col = 3};
    // Rows 24 and 9 are blank and say less than the rule in row 5, yet neither may go, though 9
    // was the row left out before.
    EXPECT_EQ(choose_left_out_row(picture, 9), 5);
}

TEST(LeftOutRow, StaysUntilItGetsSomethingToSay) {
    Picture picture;
    EXPECT_EQ(choose_left_out_row(picture, 3), 3);
    put_row(picture, 3, U"Note");
    EXPECT_EQ(choose_left_out_row(picture, 3), 23);
}

}  // namespace
}  // namespace zqr::test
