/*
 * Checks how the library sets video modes and where its pixels land in the adapter's memory. Modes
 * are entered through start() or gr_set_mode, and the effects are read from the library's state,
 * from raw memory and from the emulated adapter. The last test feeds coordinates, planes and
 * offsets far out of range to the drawing and memory calls.
 */
#include <climits>

#include "platform/graphics/adapter.h"
#include "tests/graphics/graphics_test.h"

namespace zqr::test {
namespace {

using Modes = GraphicsTest;

TEST_F(Modes, PixelsLieWhereTheAdapterKeepsThem) {
    struct Case {
        int mode, width, height, colour, plane, offset;
        const char* byte;
    };
    // The pixel (21, 7).
    for (const Case& c :
         {Case{4, 320, 200, 2, 0, 0x2000 + 240 + 5, "20"}, Case{6, 640, 200, 2, 0, 0x2000 + 240 + 2, "04"},
          Case{13, 320, 200, 2, 1, 280 + 2, "04"}, Case{14, 640, 200, 8, 3, 560 + 2, "04"},
          Case{15, 640, 350, 4, 2, 560 + 2, "04"}, Case{20, 720, 348, 7, 0, 0x6000 + 90 + 2, "04"}}) {
        SCOPED_TRACE(c.mode);
        start(c.mode);
        EXPECT_EQ(gr_save_state().screen.bounds(), (Box{0, 0, c.width - 1, c.height - 1}));
        gr_put_pixel(21, 7, c.colour);
        EXPECT_EQ(memory(c.plane, c.offset, 1), hex(c.byte));
        EXPECT_EQ(lit_pixels(), 1);
    }
}

TEST_F(Modes, ReplaceOverwritesAndExclusiveOrInverts) {
    gr_put_pixel(0, 0, 12);
    // Replacing gives 5, where merely adding bits to the old 12 would give 13. Exclusive or below
    // makes 5 and 6 into 3.
    gr_put_pixel(0, 0, 5);
    EXPECT_EQ(gr_read_pixel_ega(0, 0), 5);
    gr_set_write_mode(WriteMode::ExclusiveOr);
    gr_put_pixel(0, 0, 6);
    EXPECT_EQ(gr_read_pixel_ega(0, 0), 3);

    start(video_mode::kCga320);
    gr_put_pixel(1, 1, 1);
    gr_put_pixel(1, 1, 2);
    EXPECT_EQ(gr_read_pixel_cga(1, 1), 2);
}

TEST_F(Modes, UnknownModesChangeNothingAndTextModesEndGraphics) {
    gr_put_pixel(1, 1, 1);
    EXPECT_FALSE(gr_set_mode(42, 0, 0));
    EXPECT_FALSE(gr_set_mode(-1, 0, 0));
    EXPECT_EQ(gr_current_mode(), 16);
    EXPECT_TRUE(gr_set_mode(16 + video_mode::kKeepMemory, 0, 0));
    // The pixel has outlived both refused modes and a mode set with kKeepMemory.
    EXPECT_EQ(lit_pixels(), 1);

    gr_select_cga();
    EXPECT_TRUE(gr_set_mode(132, 0, 0));
    EXPECT_EQ(gr_save_state().screen.colours, 4);

    start(video_mode::kHercules);
    EXPECT_TRUE(gr_set_mode(7, 0, 0));
    EXPECT_FALSE(platform::graphics_adapter().mode());

    start(video_mode::kEga640x350);
    scr_set_display(0);
    EXPECT_FALSE(platform::graphics_adapter().mode());
}

TEST_F(Modes, HerculesGraphicsClearOnlyTheShownPage) {
    start(video_mode::kHercules);
    // The two bytes straddle the pages: 0x7FFF is the last byte of the first page, 0x8000 the
    // first of the second.
    gr_write_video_memory(0, 0x7FFF, fil_bytes_of(hex("12 34")));
    gr_set_mode(video_mode::kHercules, 0, 0);
    EXPECT_EQ(memory(0, 0x7FFF, 2), hex("00 34"));
}

TEST_F(Modes, PalettesFollowTheModeArguments) {
    // A reference, so it shows the adapter's palette as it is after each later call.
    const platform::EgaPalette& palette = platform::graphics_adapter().palette;
    gr_set_mode(16, 0, 1);
    // Registers end at 15 and colours at 63, so these two calls are refused and leave the palette
    // alone.
    EXPECT_FALSE(gr_set_palette_register(16, 5));
    EXPECT_FALSE(gr_set_palette_register(3, 64));
    EXPECT_FALSE(gr_set_border_color(1));
    EXPECT_THAT(palette, ElementsAre(1, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63));

    gr_select_cga();
    // The last argument, 2, becomes the first palette entry and is also part of the colour select
    // value, 16 + 2.
    gr_set_mode(4, 5, 2);
    EXPECT_THAT(std::vector(palette.begin(), palette.begin() + 4), ElementsAre(2, 27, 20, 63));
    EXPECT_EQ(platform::display().mode, 5);
    EXPECT_EQ(gr_device().registers.colour_select, 18);
}

TEST_F(Modes, NothingReachesBeyondTheScreenOrTheMemory) {
    for (const int mode : {4, 6, 16, 20}) {
        start(mode);
        gr_load_font(0, "IBMROM");
        // 720 is the first column past the widest of these screens. At INT_MIN and INT_MAX, adding
        // a width or negating could overflow before a range check is reached.
        for (const int far : {INT_MIN, -40000, -9, 720, 40000, INT_MAX}) {
            gr_put_pixel(far, 0, 1);
            gr_put_pixel(0, far, 1);
            gr_draw_line(far, 0, far, 5, 1);
            gr_draw_rect(far, far, far, far, 1, Filled::Yes);
            gr_draw_text(0, "W", 1, far, far);
            gr_write_bits({far, 0}, 0xFF, 1);
            // Here far is the plane; in the loop below it is the offset, where 0x10000 is the
            // first one past 64 KB.
            gr_write_video_memory(far, 0, fil_bytes_of("x"));
            EXPECT_EQ(gr_read_pixel(far, far), 0);
        }
        for (const int far : {INT_MIN, -1, 0x10000, INT_MAX}) {
            gr_write_video_memory(0, far, fil_bytes_of("x"));
            gr_copy_video_memory(far, far, 2);
            EXPECT_EQ(memory(0, far, 1), hex("00"));
        }
        EXPECT_EQ(lit_pixels(), 0) << mode;
    }
}

}  // namespace
}  // namespace zqr::test
