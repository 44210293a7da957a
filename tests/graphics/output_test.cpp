/*
 * Checks where drawing ends up: in images taken from and put on the screen, in screen files, and
 * as commands for a plotter, a file or the printer. The tests draw through the gr_ functions and
 * compare exact bytes or pixels with what is expected. Mode, screen and output device are shared
 * state, so a test that needs another mode or device sets it before it draws.
 */
#include "graphics/images.h"
#include "graphics/screen_files.h"
#include "tests/graphics/graphics_test.h"
#include "tests/support/file_fault.h"

namespace zqr::test {
namespace {

using Output = GraphicsTest;

// Rows are copied from the byte that holds the top left corner: they begin with the pixels left of it, and
// as many bytes as the width takes may end before the rectangle does.
TEST_F(Output, ImagesHoldTheirRowsPlaneByPlaneFromTheFirstByte) {
    gr_draw_line(3, 0, 11, 0, 5);
    gr_put_pixel(4, 1, 8);
    // Nine pixels take two bytes a row. Pixels 3 to 11 of the first 16 give 1F F0, and colour 5
    // sets them in planes 0 and 2.
    EXPECT_EQ(as_text(gr_get_image({3, 0, 11, 1})),
              hex("09 00 02 00  1F F0 00 00 1F F0 00 00  00 00 00 00 00 00 08 00"));
    EXPECT_EQ(as_text(gr_get_image({700, 0, 900, 0})), hex("00 00 01 00"));

    start(video_mode::kCga320);
    gr_put_pixel(2, 1, 3);
    gr_put_pixel(4, 1, 1);
    // At four pixels a byte, width 4 takes one byte, which holds pixels 0 to 3. The pixel at 2
    // gives 0C; the one at 4 is lost although it lies inside the rectangle.
    EXPECT_EQ(as_text(gr_get_image({1, 0, 4, 1})), hex("04 00 02 00 00 0C"));
}

// The pixels of the image's byte are written whole, also the 6 beyond its width; a shifted byte leaves the
// other pixels of the two bytes of the screen as they are.
TEST_F(Output, ImagesArePutWithARasterOperation) {
    gr_put_pixel(0, 0, 0b0110);
    const Image image = gr_get_image({0, 0, 1, 0});
    int operation = 0;
    // The order follows the operation's values 0 to 4. Over C, the image's 6 gives A by exclusive
    // or, 6 by replacement, 9 by inverted replacement, E by or, and 4 by and.
    for (const char* expected : {"CACCCCCCCC", "C6.......C", "C9FFFFFFFC", "CECCCCCCCC", "C4.......C"}) {
        gr_draw_line(6, 5, 15, 5, 0b1100);
        gr_put_image({7, 5}, image, RasterOperation{operation++});
        EXPECT_EQ(pixels({6, 5, 15, 5}), Drawing{expected});
    }
    gr_draw_line(0, 6, 16, 6, 0b1100);
    gr_put_image({8, 6}, image, RasterOperation::Replace);
    EXPECT_EQ(pixels({7, 6, 16, 6}), Drawing{"C6.......C"});
    EXPECT_EQ(memory(1, 80 * 6 + 1, 1), hex("80"));
}

TEST_F(Output, ImagesAreShiftedByWholePixelsOnTheCga) {
    start(video_mode::kCga320);
    gr_draw_line(0, 1, 7, 1, 2);
    // 1C holds the pixels 0, 1, 3, 0, which inverted are 3, 2, 0, 3. The fourth lands at x 6
    // although the width is 3.
    gr_put_image({3, 1}, fil_bytes_of(hex("03 00 01 00 1C")), RasterOperation::ReplaceInverted);
    EXPECT_EQ(pixels({0, 1, 7, 1}), Drawing{"22232.32"});
}

TEST_F(Output, AnImageGivesOnlyWhatItHoldsAndTheScreenTakes) {
    start(video_mode::kHercules);
    // The header claims 32767 rows but two bytes follow, and 4 pixels of a row fit from 716 on: 2
    // rows of 4 are the 8 lit pixels.
    gr_put_image({716, 0}, fil_bytes_of(hex("08 00 FF 7F FF FF")), RasterOperation::Replace);
    gr_put_image({0, 0}, fil_bytes_of(hex("FF FF FF FF FF")), RasterOperation::Replace);
    gr_put_image({0, 0}, fil_bytes_of(hex("01")), RasterOperation::Replace);
    EXPECT_EQ(lit_pixels(), 8);
}

TEST_F(Output, ScreenFilesHoldThePlanesInTurn) {
    gr_put_pixel(8, 0, 0b0101);
    ASSERT_EQ(gr_save_screen_file("A.SCR", 0).status, ScreenFileStatus::Ok);
    std::string expected(114688, '\0');
    expected[1] = expected[2 * 28672 + 1] = '\x80';
    EXPECT_TRUE(file_bytes("A.SCR") == expected);

    gr_clear_device(3);
    write_file("SHORT.SCR", "xx");
    // A load that fails must leave the picture as it was, here colour 3 throughout.
    EXPECT_EQ(gr_load_screen_file("SHORT.SCR", 0).status, ScreenFileStatus::ShortTransfer);
    EXPECT_EQ(gr_load_screen_file("NONE.SCR", 0).error, platform::SysError::NotFound);
    EXPECT_EQ(pixels({7, 0, 9, 0}), Drawing{"333"});
    EXPECT_EQ(gr_load_screen_file("A.SCR", 0).status, ScreenFileStatus::Ok);
    EXPECT_EQ(pixels({7, 0, 9, 0}), Drawing{".5."});

    const FileFault fault(1);
    EXPECT_EQ(gr_save_screen_file("B.SCR", 0).status, ScreenFileStatus::ShortTransfer);
}

TEST_F(Output, TextScreensAreSavedByPage) {
    gr_set_mode(3, 0, 0);
    scr_print_at(0, 0, {14, 1}, "Hi");
    EXPECT_EQ(gr_save_screen_file("A.SCR", 4).status, ScreenFileStatus::BadPage);
    ASSERT_EQ(gr_save_screen_file("A.SCR", 0).status, ScreenFileStatus::Ok);
    EXPECT_EQ(file_bytes("A.SCR").size(), 4096U);
    EXPECT_EQ(file_bytes("A.SCR").substr(0, 6), hex("48 1E 69 1E 20 07"));
    scr_clear_screen();
    // Page 3 is not the one shown, so the cleared screen stays empty until the file is loaded into
    // page 0.
    gr_load_screen_file("A.SCR", 3);
    EXPECT_EQ(screen_row(0), "");
    gr_save_screen_file("B.SCR", 3);
    EXPECT_TRUE(file_bytes("B.SCR") == file_bytes("A.SCR")) << "a page that is not shown keeps its text";
    gr_load_screen_file("A.SCR", 0);
    EXPECT_EQ(screen_row(0), "Hi");
}

TEST_F(Output, APlotterGetsTheDrawingInPlaceOfTheScreen) {
    gr_load_font(0, "IBMROM");
    gr_set_output_device({.plotter = true, .serial_port = 1});
    gr_draw_rect(1, 2, 3, 2, 4, Filled::Yes);
    gr_draw_text(0, "A", 1, 5, 6);
    // Serial port 1 writes to COM2, so ports count from 0. The colour picks the pen: SP4 for the
    // rectangle, SP1 for the text.
    EXPECT_EQ(file_bytes("COM2"), "PA1,2;SP4;PD;PA3,2;PU;PA5,6;PA5,6;SP1;LBA\x03");
    EXPECT_EQ(lit_pixels(), 0);
    EXPECT_FALSE(gr_serial_putc(2, 'x'));
}

TEST_F(Output, TextGoesToTheFileOrElseThePrinterWithoutNewlines) {
    EXPECT_TRUE(gr_plotter_send("a\nb\n"));
    EXPECT_EQ(file_bytes("LPT1"), "ab");

    platform::File file("PLOT.TXT", platform::OpenMode::Replace);
    gr_set_output_device({.kind = DeviceKind::Vector, .file = &file});
    gr_set_clip_rect(1, 2, 3, 4);
    gr_clip_off();
    EXPECT_EQ(file_bytes("PLOT.TXT"), "IW1,2,3,4;IW;");
    gr_select_ega_vga();
    EXPECT_TRUE(gr_draws_on_screen());
}

}  // namespace
}  // namespace zqr::test
