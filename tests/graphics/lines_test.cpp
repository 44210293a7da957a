/*
 * Checks lines, rectangles, hatching and clipping by the exact pixels they leave. Most results are
 * compared as small drawings or as a count of lit pixels, which also reveals stray pixels
 * elsewhere on the screen. Settings stay in force from call to call within a test, so the order of
 * the setters matters.
 */
#include "tests/graphics/graphics_test.h"

namespace zqr::test {
namespace {

using Lines = GraphicsTest;

void clip_to(const Box& box) {
    gr_set_clip_rect(box.x1, box.y1, box.x2, box.y2);
    gr_clip_on();
}

TEST_F(Lines, SlantedLinesAreTheSameFromEitherEnd) {
    gr_draw_line(0, 0, 6, 2, 1);
    gr_draw_line(10, 0, 8, 4, 2);
    EXPECT_EQ(pixels({0, 0, 10, 4}),
              (Drawing{"11........2", "..111....2.", ".....11..2.", "........2..", "........2.."}));
    // With exclusive or, a pixel goes dark again if the way back meets it exactly once. One pixel
    // off the path, or one drawn twice, would stay lit.
    gr_set_write_mode(WriteMode::ExclusiveOr);
    gr_draw_line(6, 2, 0, 0, 1);
    gr_draw_line(8, 4, 10, 0, 2);
    EXPECT_EQ(lit_pixels(), 0);
}

TEST_F(Lines, SpansFillPartAndWholeBytes) {
    // Pixels 5 to 18 take three bits of the first byte, the whole second and three bits of the
    // third. On the CGA a pixel has two bits, so pixels 3 to 8 in colour 2 give 02, AA and 80.
    gr_draw_line(18, 0, 5, 0, 1);
    EXPECT_EQ(memory(0, 0, 4), hex("07 FF E0 00"));
    start(video_mode::kCga320);
    gr_draw_line(3, 0, 8, 0, 2);
    EXPECT_EQ(memory(0, 0, 4), hex("02 AA 80 00"));
}

TEST_F(Lines, StyleStartsAnewAndThicknessGoesAcrossTheLine) {
    gr_set_line_style(kDottedLine);
    gr_draw_line(0, 0, 4, 0, 1);
    // The first line used five steps of the dots, so a style that ran on would begin this one with
    // a gap.
    gr_draw_line(4, 1, 0, 1, 1);
    gr_set_line_style(kSolidLine);
    gr_set_line_thickness(2);
    // The second pixel of the thickness goes to the left of a vertical line, here column 6, and
    // above a horizontal one.
    gr_draw_line(7, 0, 7, 2, 2);
    gr_draw_line(10, 1, 9, 1, 3);
    EXPECT_EQ(pixels({0, 0, 10, 2}), (Drawing{"1.1.1.22.33", "1.1.1.22.33", "......22..."}));
}

TEST_F(Lines, ClippingKeepsOnlyTheInsidePart) {
    struct Case {
        Box line;
        Point first, last;
        int count;
    };
    for (const auto& [line, first, last, count] : {
             Case{{-50, 15, 14, 15}, {10, 15}, {14, 15}, 5}, Case{{12, 99, 12, 0}, {12, 10}, {12, 20}, 11},
             Case{{0, 0, 40, 40}, {10, 10}, {20, 20}, 11}, Case{{15, 15, 35, 35}, {15, 15}, {20, 20}, 6},
             Case{{0, 20, 20, 0}, {10, 10}, {10, 10}, 1},    // touches a corner
             Case{{15, 0, 16, 40}, {15, 10}, {15, 20}, 11},  // enters and leaves in one column
         }) {
        gr_clear_device(0);
        clip_to({10, 10, 20, 20});
        gr_draw_line(line.x1, line.y1, line.x2, line.y2, 1);
        EXPECT_EQ(lit_pixels(), count);
        // Both ends must be lit in colour 1, which adds up to 2. For the line that touches a
        // corner, the same pixel is read twice.
        EXPECT_EQ(gr_read_pixel(first.x, first.y) + gr_read_pixel(last.x, last.y), 2);
    }
    gr_clear_device(0);
    // The clip box of the last round still holds. This line passes above it, and the next one runs
    // in column 21, just right of its edge.
    gr_draw_line(0, 5, 30, 8, 1);
    gr_draw_line(21, 0, 21, 30, 1);
    EXPECT_EQ(lit_pixels(), 0);
}

TEST_F(Lines, SegmentsCrossOnlyWithinBoth) {
    EXPECT_EQ(gr_intersect_segments({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}), (Point{5, 5}));
    // The differences reach 60000, and their product of 3.6 billion no longer fits a signed 32-bit
    // number.
    EXPECT_EQ(gr_intersect_segments({{-30000, -30000}, {30000, 30000}}, {{-30000, 0}, {30000, 0}}),
              (Point{0, 0}));
    // The lines would meet at (5, 5), beyond the end of the first segment. The next pair is
    // parallel.
    EXPECT_FALSE(gr_intersect_segments({{0, 0}, {4, 4}}, {{0, 10}, {10, 0}}));
    EXPECT_FALSE(gr_intersect_segments({{0, 0}, {4, 4}}, {{1, 0}, {5, 4}}));
}

TEST_F(Lines, WorldCoordinatesAreConvertedOnceAndForceClipping) {
    gr_set_world_conversion([](Point p) { return Point{p.x * 2, p.y + 1}; });
    gr_set_world_coords(true);
    gr_set_clip_rect(0, 0, 2, 9);
    // Converted once, the rectangle covers 2 to 6 by 1 to 2 and the clip box ends at column 4,
    // which leaves columns 2 to 4. Clipping works here without gr_clip_on and ends with the world
    // coordinates.
    gr_draw_rect(1, 0, 3, 1, 1, Filled::Yes);
    EXPECT_EQ(pixels({0, 0, 6, 3}), (Drawing{".......", "..111..", "..111..", "......."}));
    gr_set_world_coords(false);
    EXPECT_FALSE(gr_save_state().clipping);
}

TEST_F(Lines, ThickRectanglesGrow) {
    gr_set_line_thickness(2);
    gr_draw_rect(1, 1, 3, 3, 1, Filled::No);
    gr_draw_rect(7, 1, 8, 3, 2, Filled::Yes);
    EXPECT_EQ(pixels({0, 0, 10, 4}),
              (Drawing{"11111.2222.", "11111.2222.", "11.11.2222.", "11111.2222.", "11111......"}));
}

TEST_F(Lines, PatternsHatchWithTheirPensInTurn) {
    // Pattern 0 is not defined yet, so the call reports failure and draws nothing.
    EXPECT_FALSE(gr_draw_rect(0, 0, 3, 2, 1, Filled::Yes, 0));
    const std::vector<std::pair<Hatch, Drawing>> cases{{Hatch::Rising, {"1221", "2212", "2122"}},
                                                       {Hatch::Falling, {"2122", "2212", "1221"}},
                                                       {Hatch::Horizontal, {"1111", "2222", "2222"}},
                                                       {Hatch::Vertical, {"1221", "1221", "1221"}},
                                                       {Hatch::Solid, {"1111", "1111", "1111"}}};
    for (const auto& [hatch, drawing] : cases) {
        // Pen 1 draws one line and pen 2 the next two, then it starts over: 1221 across four
        // columns. A solid fill uses the first pen alone.
        gr_define_pattern(0, {hatch, {{1, 1}, {2, 2}}});
        EXPECT_TRUE(gr_fill_pattern(0, 0, 3, 2, std::nullopt, 0));
        EXPECT_EQ(pixels({0, 0, 3, 2}), drawing);
        // Twelve pixels are the whole 4 by 3 box: the hatch leaves no gaps and nothing lies
        // outside.
        EXPECT_EQ(lit_pixels(), 12);
    }
    gr_define_pattern(1, {Hatch::Vertical, {{3, 1}}});
    // With a step of 2 there is a gap between hatch lines, so one line fits between the sides of
    // the box.
    gr_set_fill_step(2);
    gr_fill_pattern(0, 5, 4, 7, 4, 1);
    EXPECT_EQ(pixels({0, 5, 4, 7}), (Drawing{"44444", "4.3.4", "44444"}));

    EXPECT_TRUE(gr_draw_rect(0, 10, 4, 12, 5, Filled::Yes, 1));
    // Without a border colour the hatch reaches the edges of the box, in columns 6, 8 and 10.
    EXPECT_TRUE(gr_draw_rect(6, 10, 10, 12, kNoColour, Filled::Yes, 1));
    EXPECT_EQ(pixels({0, 10, 10, 12}), (Drawing{"55555.3.3.3", "5.3.5.3.3.3", "55555.3.3.3"}));
}

TEST_F(Lines, SettersReturnWhatNowHolds) {
    EXPECT_EQ(gr_set_write_mode(WriteMode::ExclusiveOr), WriteMode::ExclusiveOr);
    EXPECT_EQ(gr_set_write_mode(WriteMode::Replace), WriteMode::Replace);
    EXPECT_EQ(gr_set_line_thickness(3), 3);
    // A thickness of 0 is raised to 1, and the result tells the caller so.
    EXPECT_EQ(gr_set_line_thickness(0), 1);
    EXPECT_EQ(gr_set_line_style(kDottedLine), kDottedLine);
    EXPECT_EQ(gr_set_text_background(2), 2);
    EXPECT_EQ(gr_set_text_background(std::nullopt), std::nullopt);
    EXPECT_TRUE(gr_plotter_pen(true));
    EXPECT_FALSE(gr_plotter_pen(false));
}

TEST_F(Lines, ClearingIgnoresAndKeepsTheSettings) {
    clip_to({1, 1, 2, 2});
    gr_set_line_style(kDottedLine);
    gr_set_line_thickness(3);
    gr_set_write_mode(WriteMode::ExclusiveOr);
    gr_clear_device(2);
    // Under exclusive or, a second clearing in the same colour would turn the screen black again.
    gr_clear_device(2);
    EXPECT_EQ(lit_pixels(), 640 * 350);
    const GraphicsState state = gr_save_state();
    EXPECT_TRUE(state.clipping);
    EXPECT_EQ(state.style, kDottedLine);
    EXPECT_EQ(state.thickness, 3);
    EXPECT_EQ(state.write_mode, WriteMode::ExclusiveOr);
}

}  // namespace
}  // namespace zqr::test
