// What a terminal without pixels makes of the library's drawing.

#include "platform/terminal/braille_picture.h"
#include "platform/terminal/left_out_row.h"
#include "tests/graphics/graphics_test.h"

namespace zqr::test {
namespace {

// Draws with the library's pixel calls and checks the characters, dots and colours that a text
// terminal gets. At 640 by 350 a cell is 8 by 14 pixels, which makes 80 columns and 25 rows. A
// braille character splits its cell into two by four dots.
class CharacterRendering : public GraphicsTest {
protected:
    CharacterRendering() { gr_load_font(0, "EGA8X14"); }

    static void print(int row, int col, std::string_view text, int colour = 7) {
        gr_draw_text(0, text, colour, 8 * col, 14 * row + 10);
    }

    // A block of pixels for each figure, ending left of x.
    static void print_small(std::string_view number, int x, int y) {
        const int left = x - 6 * static_cast<int>(number.size());
        for (int at = left; at < x; at += 6) gr_draw_rect(at + 2, y, at + 5, y + 4, 2, Filled::No);
        // The rectangles are no letters, so this says which text they stand for. 40 at x 60 covers
        // pixels 48 to 59, which are columns 6 and 7.
        gr_name_pixels(number, {left, y, x - 1, y + 4}, 2);
    }

    static platform::Picture picture() { return platform::braille_picture(platform::graphics_adapter()); }
};

TEST_F(CharacterRendering, TextIsCharactersAndLinesAreDots) {
    print(0, 1, "Gain 12", 14);
    gr_draw_line(0, 14, 15, 14, 7);
    gr_draw_line(16, 14, 16, 27, 7);
    // Adds the lower right dot to the cell in column 1, which then shows this pixel's colour 10
    // and not the line's 7.
    gr_put_pixel(15, 27, 10);
    EXPECT_EQ(screen_row(0), " Gain 12");
    EXPECT_EQ(screen_row(1), "⠉⢉⡇");
    EXPECT_EQ(colours_at(0, 1), (ColourPair{14, 0}));
    EXPECT_EQ(colours_at(1, 1), (ColourPair{10, 0}));
}

TEST_F(CharacterRendering, ErasedTextIsGoneAndARestoredScreenBringsItBack) {
    print(2, 0, "EBEB below");
    const std::string before = screen_text();
    gr_copy_video_memory(0, 0x8000, gr_page_size());

    // The pixels of these letters are all part of the first ones.
    gr_draw_rect(0, 28, 31, 41, 0, Filled::Yes);
    print(2, 0, "F L");
    EXPECT_EQ(screen_row(2), "F L  below");

    gr_copy_video_memory(0x8000, 0, gr_page_size());
    EXPECT_EQ(screen_text(), before);

    // Colour 0 is the background, so this wipes the word out.
    print(2, 5, "below", 0);
    EXPECT_EQ(screen_row(2), "EBEB");
}

TEST_F(CharacterRendering, NumbersLineUpOnTheRightAndTextsNeverRunIntoEachOther) {
    print_small("40", 60, 2);
    print(1, 2, "p");
    // By its pixels this number would end in column 7 and touch the p, so it moves one column to
    // the right.
    print_small("-1400", 60, 16);
    print_small("10000", 95, 30);
    // Moves from columns 12 to 16 to columns 13 to 17, which keeps a gap after 10000.
    print_small("10100", 135, 30);
    // This number ends at the right edge and has no room to move, so the letters from column 72 go
    // one to the left instead.
    print_small("123456", 639, 44);
    print(3, 72, "ab");
    EXPECT_EQ(screen_row(0), "      40");
    EXPECT_EQ(screen_row(1), "  p -1400");
    EXPECT_EQ(screen_row(2), "       10000 10100");
    EXPECT_EQ(screen_at(3, 70, 10), " ab 123456");
}

TEST_F(CharacterRendering, TurnedTextHasARowForEachLetter) {
    gr_draw_text_ex(0, "yield", {20, 44}, {7, TextDirection::Down, Rotation::ThreeQuarters});
    std::string column;
    for (int row = 2; row < 7; ++row) column += screen_at(row, 3, 1);
    EXPECT_EQ(column, "yield");
}

TEST_F(CharacterRendering, AFieldIsABackgroundWithTheCursor) {
    gr_draw_rect(16, 14, 48, 28, 4, Filled::Yes);  // one pixel too wide and too high for its cells
    print(1, 2, "55", 14);
    gr_draw_cursor_line(33, 39, 28, 14);
    EXPECT_EQ(screen_text(), "\n  55\n" + std::string(23, '\n'));
    EXPECT_EQ(colours_at(1, 2), (ColourPair{14, 4}));
    EXPECT_EQ(colours_at(1, 5).bg, 4);
    EXPECT_EQ(colours_at(1, 6).bg, 0);
    EXPECT_EQ(picture().cursor, (platform::Cursor{1, 4, platform::CursorShape::Underline}));

    gr_erase_cursor_line(33, 39, 28, 4);
    EXPECT_EQ(picture().cursor.shape, platform::CursorShape::Hidden);
}

TEST_F(CharacterRendering, HerculesTextKeepsOneLetterToACell) {
    start(video_mode::kHercules);
    // start() has reset the library, so a font is loaded again before text is drawn.
    gr_load_font(0, "IBMROM");
    const std::string_view prompt = "(C)hange Option Parameters, (R)eformat Graph";
    gr_draw_rect(0, 327, 640, 339, 1, Filled::Yes);
    gr_draw_text(0, prompt, 0, 59, 336);
    EXPECT_EQ(screen_row(24), "       " + std::string(prompt));
}

// On the CGA the prompt's bar reaches two pixels into the row above it, where the frame's corner lies.
TEST_F(CharacterRendering, ABarThatReachesIntoACellLeavesTheLinesThereAsDots) {
    start(video_mode::kCga640);
    gr_draw_rect(8, 4, 624, 188, 1, Filled::No);
    gr_draw_line(8, 187, 624, 187, 1);
    gr_draw_rect(0, 190, 640, 198, 1, Filled::Yes);
    EXPECT_EQ(screen_at(21, 0, 3), " ⡇ ");
    EXPECT_EQ(screen_at(22, 0, 3), " ⡇ ");
    EXPECT_EQ(screen_at(23, 0, 4), " ⠷⠶⠶");
    EXPECT_EQ(colours_at(23, 1).bg, 0);
    EXPECT_EQ(colours_at(24, 1).bg, 7);
}

// On the Hercules card the numbers under the axis lie in the row of the frame's bottom.
TEST_F(CharacterRendering, NumbersGoUpARowRatherThanBreakTheFrame) {
    start(video_mode::kHercules);
    gr_draw_rect(8, 6, 663, 319, 1, Filled::No);
    gr_draw_line(8, 318, 663, 318, 1);
    gr_draw_line(70, 306, 470, 306, 1);
    print_small("31", 95, 313);
    print_small("38", 135, 313);
    // The frame has to stay whole from corner to corner, while the figures take the place of some
    // of the axis dots one row up.
    std::string bottom = "⠘";
    for (int col = 1; col < 78; ++col) bottom += "⠒";
    EXPECT_EQ(screen_row(23), bottom + "⠃");
    EXPECT_EQ(screen_at(22, 8, 9), "⠤31⠤⠤⠤38⠤");
}

TEST_F(CharacterRendering, TwentyFourRowsDoWithoutTheFrameRatherThanPartOfACurve) {
    gr_draw_rect(8, 7, 624, 329, 7, Filled::No);
    gr_draw_line(70, 14, 200, 321, 2);
    EXPECT_EQ(platform::choose_left_out_row(picture(), std::nullopt), 23);
}

}  // namespace
}  // namespace zqr::test
