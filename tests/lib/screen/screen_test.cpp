/*
 * Checks drawing, scrolling, erasing and restoring by reading the display's cells back as text and
 * colours. Rows run from 0 to 24 and columns from 0 to 79, and a Rect names top, left, bottom and
 * right, all inclusive.
 */
#include "lib/screen/window.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using Screen = SuiteTest;

constexpr FrameColours kFrame{{7, 1}, 14};

TEST_F(Screen, PacksColoursIntoTheAttribute) {
    scr_print_at(0, 78, {20, 9}, "abc");
    // The background 9 goes in the high four bits and the text colour 20 is cut to its low four,
    // 4.
    EXPECT_EQ(platform::display().at(0, 78).attribute, 0x94);
    EXPECT_EQ(screen_at(0, 78, 2), "ab");
    EXPECT_EQ(screen_row(1), "") << "a text does not wrap";
}

TEST_F(Screen, DrawsFramesWithTitlesAndSeparators) {
    scr_draw_box({0, 0, 3, 9}, FrameStyle::DoubleAcross, kFrame, "abc");
    scr_draw_separator(2, 0, 9, kFrame.frame);
    // The title is left out although its three letters would fit between the corners. The next
    // box, two columns wide, has no inside and is not drawn.
    scr_draw_box({4, 0, 5, 5}, FrameStyle::Single, kFrame, "&no");
    scr_draw_box({6, 0, 7, 1}, FrameStyle::Single, kFrame);
    EXPECT_THAT(screen_text(), ::testing::StartsWith("╒══abc═══╕\n"
                                                     "│        │\n"
                                                     "├────────┤\n"
                                                     "╘════════╛\n"
                                                     "┌────┐\n"
                                                     "└────┘\n"
                                                     "\n"));
    EXPECT_EQ(colours_at(0, 3), (ColourPair{14, 1}));
}

TEST_F(Screen, ScrollsARectangleOnly) {
    for (int row = 0; row < 4; ++row) scr_print_at(row, 0, kGreyOnBlack, std::string(3, char('a' + row)));
    EXPECT_TRUE(scr_scroll_window(1, kGreyOnBlack, {0, 0, 3, 0}, Scroll::Up));
    EXPECT_TRUE(scr_scroll_window(2, kGreyOnBlack, {0, 1, 3, 1}, Scroll::Down));
    // Refused are a window of one row, 5 lines in a window of 4 rows, and a row 25.
    EXPECT_FALSE(scr_scroll_window(1, kGreyOnBlack, {0, 0, 0, 2}, Scroll::Up));
    EXPECT_FALSE(scr_scroll_window(5, kGreyOnBlack, {0, 0, 3, 2}, Scroll::Up));
    EXPECT_FALSE(scr_scroll_window(0, kGreyOnBlack, {0, 0, 25, 2}, Scroll::Up));
    EXPECT_THAT(screen_text(), ::testing::StartsWith("b a\nc b\ndac\n bd\n"));
}

TEST_F(Screen, ErasesAcrossRowsUpToTheEdges) {
    scr_write_cells(160, 'x', {2, 3});
    // A negative count erases backwards from the given cell, which is included: two cells here and
    // two at the end of row 0. Colours stay.
    EXPECT_EQ(scr_erase_chars(1, 1, -4), 4);
    EXPECT_EQ(screen_at(0, 77, 3) + screen_at(1, 0, 3), "x    x");
    EXPECT_EQ(colours_at(1, 0), (ColourPair{2, 3}));
    EXPECT_EQ(scr_erase_chars(24, 79, 3), 1);
    EXPECT_EQ(scr_erase_chars(0, 1, -9), 2);
    EXPECT_EQ(scr_erase_chars(25, 0, 1), -1);
    EXPECT_EQ(scr_erase_chars(0, 80, 1), -2);
}

TEST_F(Screen, PutsBackWhatAWindowCovered) {
    scr_write_cells(2000, 'x', {2, 3});
    const auto before = platform::display().cells;
    {
        const Rect area{8, 3, 14, 77};
        // Must come before the window opens, to save what is still uncovered; the end of the block
        // puts it back before the comparison.
        const SavedRect covered(area);
        scr_open_window(area, FrameStyle::Double, kFrame);
        EXPECT_EQ(screen_at(9, 2, 3), "x║ ");
    }
    EXPECT_EQ(platform::display().cells, before);
}

}  // namespace
}  // namespace zqr::test
