/*
 * Checks how fonts are loaded from built-in names and from several file formats, and how their
 * text is measured and drawn. The fixture loads a tiny font into slot 0, and most tests draw it
 * and compare the pixels. One set of glyphs is written in every file layout, so the drawing has to
 * come out the same whichever reader ran. Slots, scale, clipping, background and current position
 * are shared state, so the order of calls within a test matters.
 */
#include <random>
#include <set>

#include "graphics/font_files.h"
#include "tests/graphics/graphics_test.h"
#include "tests/support/file_fault.h"

namespace zqr::test {
namespace {

// A proportional font of 'A' to 'C', 3 by 2 with an ascent of 1 and gaps of 1. 'C' has no bitmap.
const std::string measures = hex("01 02 41 01 03 02 01 00 02 00 02 01 01");
// The widths of 'A', 'B' and 'C' are 3, 1 and 2, and the table is filled up to 96 bytes.
const std::string widths = hex("03 01 02") + std::string(93, '\0');
const std::string bitmaps = hex("E0 80 80 80");
// 'A' takes columns 0 to 2, the gap column 3, and 'B' column 4.
const Drawing a_and_b{"111.1", "1...1"};

std::string scrambled(std::string bytes) {
    // The key repeats every 14 bytes and starts with the first byte passed in. For an .SMS file
    // that is the first bitmap byte, not the start of the file.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ kFontKey[i % 14]);
    return bytes;
}

class Text : public GraphicsTest {
protected:
    Text() { load("SMALL.GEN", measures + widths + bitmaps); }

    static FontStatus load(std::string_view name, std::string_view content) {
        write_file(name, content);
        // A slot in use refuses a new font, so slot 0 is emptied first. After a load that fails it
        // stays empty.
        gr_free_font(0);
        return gr_load_font(0, name);
    }
};

TEST_F(Text, SlotsAndNamesAreChecked) {
    EXPECT_EQ(gr_load_font(8, "IBMROM"), FontStatus::BadSlot);
    EXPECT_EQ(gr_load_font(0, "IBMROM"), FontStatus::SlotInUse);
    // A built-in name in mixed case is taken for a file name. There is no such file yet; once the
    // next line writes one, its missing suffix is what fails.
    EXPECT_EQ(gr_load_font(1, "Ibmrom"), FontStatus::OpenFailed);
    EXPECT_EQ(load("Ibmrom", "x"), FontStatus::UnknownSuffix);
    EXPECT_EQ(load("a.gen", measures), FontStatus::ShortRead);
    // The bitmaps of 'A' and 'B' take 4 bytes, and "xyz" is one short.
    EXPECT_EQ(load("a.gen", measures + widths + "xyz"), FontStatus::ShortBitmap);
    EXPECT_EQ(gr_free_font(0), FreeFontStatus::EmptySlot);
    EXPECT_EQ(gr_draw_text(0, "A", 1, 0, 0), TextStatus::EmptySlot);
    EXPECT_EQ(gr_draw_text(-1, "A", 1, 0, 0), TextStatus::BadSlot);
    // Slot 0 is empty by now, so direction and rotation are checked before the slot is.
    EXPECT_EQ(gr_draw_char(0, 'A', TextDirection{8}, 1, Rotation::None), TextStatus::BadDirection);
    EXPECT_EQ(gr_draw_char(0, 'A', TextDirection::Up, 1, Rotation{1}), TextStatus::BadRotation);
}

// Its header and width table first, and then its bitmaps from where they begin.
TEST_F(Text, AnSmsFileIsReadAsItsReaderGoes) {
    write_file("A.SMS", measures + widths + scrambled(bitmaps));
    // The two failures come first, because they leave slot 1 free for the load that succeeds.
    for (const auto& [failing_read, status] :
         {std::pair(1, FontStatus::ShortRead), {2, FontStatus::SeekFailed}, {3, FontStatus::Ok}}) {
        const ReadFault fault(failing_read);
        EXPECT_EQ(gr_load_font(1, "A.SMS"), status) << failing_read;
    }
}

TEST_F(Text, BuiltInFontsHaveADifferentGlyphForEveryPrintableCharacter) {
    for (const auto& [name, height] : {std::pair("ega8x8", 8), {"EGA8X14", 14}, {"VGA8X16", 16}}) {
        gr_free_font(0);
        ASSERT_EQ(gr_load_font(0, name), FontStatus::Ok);
        const std::string all = as_text(gr_font(0)->bitmaps);
        ASSERT_EQ(all.size(), 256U * height);
        std::set<std::string> ascii;
        for (int code = 1; code < 255; ++code) {
            const std::string glyph = all.substr(code * height, height);
            // Of the codes 1 to 254 the space alone may be blank.
            EXPECT_EQ(glyph == std::string(height, '\0'), code == ' ') << name << ' ' << code;
            if (code >= ' ' && code <= '~') ascii.insert(glyph);
        }
        // The codes from space to '~' number 95, so a set of 95 means that no two glyphs are
        // alike.
        EXPECT_EQ(ascii.size(), 95U);
    }
}

TEST_F(Text, EveryFileFormatGivesTheSameText) {
    std::string sms = measures + widths + scrambled(bitmaps);
    // This format stores the first character less 32.
    sms[2] = 'A' - 32;

    std::string set(344, '\0');
    set.replace(15, 10, hex("02 01 21 01 03 02 01 02 01 01"));
    // The width table of a .SET file is indexed by the character less 32, which is 0x21 for 'A'.
    // Its 95 bytes from 249 on end at 344, where the bitmaps start.
    set.replace(249 + 0x21, 2, hex("03 01"));

    // A packed .SET file has six tables of 95 16-bit entries from byte 59 on: 59 + 6 * 190 = 1199.
    std::string packed = set + std::string(1199 - 344, '\0');
    packed[0] = 20;
    packed[17] = 'A' - 31;
    int table = 0;
    for (const char* entries : {"00 00 01", "03 00 01", "03 00 01", "02 00 02"}) {
        packed.replace(59 + 190 * table++, 3, hex(entries));
    }
    // The first table gives 'B' the place 1, counted in steps of 16 bytes, so 14 zeros follow the
    // two bytes of 'A'.
    packed += hex("E0 80") + std::string(14, '\0') + hex("80 80");

    // 32 empty glyphs of 8 bytes, as two runs, come before 'A'.
    const std::string fy = hex("00 00 03 00 01 21 01 00  55 80 00 55 80 00  E0 80 55 06 00  55 02 80");

    // In the .FYI data 55 starts a run of a count and a value: "55 06 00" adds six zeros to E0 80
    // and completes the 8 bytes of 'A'.
    for (const auto& [name, content] : {std::pair("A.GEN", measures + widths + bitmaps),
                                        {"A.SMS", sms},
                                        {"A.SET", set + bitmaps},
                                        {"B.SET", packed},
                                        {"A.FYI", scrambled(fy)}}) {
        gr_clear_device(0);
        ASSERT_EQ(load(name, content), FontStatus::Ok) << name;
        gr_draw_text(0, "AB", 1, 6, 1);
        EXPECT_EQ(pixels({6, 0, 10, 1}), a_and_b) << name;
        // 'A' has 4 pixels and 'B' has 2, so 6 in all means that nothing was drawn outside the
        // compared area.
        EXPECT_EQ(lit_pixels(), 6) << name;
    }
}

TEST_F(Text, MissingCharactersAreSkippedAndMissingBitmapsAreBlank) {
    gr_draw_text(0, "?C B", 1, 0, 1);
    // '?' takes no room, 'C' takes 2 and its gap 1, and the space takes 2, which puts 'B' at x 5.
    EXPECT_EQ(pixels({0, 0, 6, 1}), (Drawing{".....1.", ".....1."}));
    EXPECT_EQ(gr_position(), (Point{7, 1}));
    // The extent leaves out the gap after the last character, hence 6 where the position moved on
    // by 7. A count beyond the end of the string is cut to its length.
    EXPECT_EQ(gr_text_extent(0, "?C B", Extent::Width, 4), 6);
    EXPECT_EQ(gr_text_extent(0, "?C B", Extent::Width, 2), 2);
    EXPECT_EQ(gr_text_extent(0, "?C B", Extent::Width, 9), 6);
    EXPECT_EQ(gr_text_extent(0, "AB", Extent::Height, 2), 5);
    EXPECT_EQ(gr_text_extent(0, "AB", Extent::Height, 1), 2);
}

TEST_F(Text, RandomFilesLoadOrFailAndDrawSafely) {
    // The fixed seed gives the same files in every run.
    std::mt19937 random(1);
    int loaded = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<std::byte> bytes(1 + random() % 3000);
        for (std::byte& byte : bytes) byte = static_cast<std::byte>(random() % 2 == 0 ? random() : 0);
        // Half the rounds of kind 2 get the first byte that the packed .SET file above has.
        if (round % 8 == 2) bytes[0] = std::byte{20};
        gr_free_font(0);
        const bool ok = gr_load_font_image(0, static_cast<FontFileKind>(round % 4), bytes) == FontStatus::Ok;
        EXPECT_EQ(gr_font(0) != nullptr, ok);
        if (!ok) continue;
        ++loaded;
        const std::string ends{static_cast<char>(gr_font(0)->first),
                               static_cast<char>(gr_font(0)->first + gr_font(0)->last_offset)};
        gr_draw_text(0, ends, 1, 600, 340);
        gr_draw_glyph(0, ends[1], {5, 5}, 1, Rotation::Quarter);
    }
    // Without this, a loader that refused every file would pass without drawing anything.
    EXPECT_GT(loaded, 50);
}

TEST_F(Text, DirectionsStepByTheAdvance) {
    // A horizontal step is the width 3 and the gap, 4 in all; a vertical one is the height 2 and
    // the gap, 3 in all.
    const std::vector<Point> ends{{24, 20}, {16, 20}, {20, 23}, {20, 17},
                                  {24, 17}, {16, 23}, {24, 23}, {16, 17}};
    for (int direction = 0; direction < 8; ++direction) {
        EXPECT_EQ(gr_draw_text_ex(0, "A", {20, 20}, {1, TextDirection{direction}}).position, ends[direction]);
    }
    gr_move_to({4, 1});
    gr_draw_string(0, "AB", TextDirection::Left, 2, Rotation::None);
    EXPECT_EQ(pixels({0, 0, 6, 1}), (Drawing{"2...222", "2...2.."}));

    // 'B' is one pixel wide, so centred under the 3 of 'A' it stands in column 1.
    gr_draw_text_ex(0, "AB", {0, 4}, {.colour = 3, .direction = TextDirection::Down, .centred = true});
    EXPECT_EQ(pixels({0, 3, 2, 7}), (Drawing{"333", "3..", "...", ".3.", ".3."}));
}

// A turned glyph keeps its top left at the point's x and the ascent above it, and is scaled as it stands.
TEST_F(Text, GlyphsAreTurnedScaledAndClipped) {
    gr_draw_glyph(0, 'A', {1, 2}, 1, Rotation::Quarter);
    gr_draw_glyph(0, 'A', {5, 1}, 2, Rotation::Half);
    gr_draw_glyph(0, 'A', {9, 1}, 3, Rotation::ThreeQuarters);
    EXPECT_EQ(pixels({0, 0, 10, 3}), (Drawing{".......2.33", ".1...222..3", ".1........3", ".11........"}));

    gr_set_font_scale(0, 2, 1);
    gr_draw_glyph(0, 'A', {0, 6}, 5, Rotation::Quarter);
    // The turned glyph is 2 wide and 3 high, and doubling its width afterwards gives 4 by 3.
    EXPECT_EQ(pixels({0, 5, 4, 7}), (Drawing{"55...", "55...", "5555."}));

    gr_set_font_scale(0, 2, 2);
    gr_set_clip_rect(0, 0, 4, 99);
    gr_clip_on();
    gr_draw_text(0, "A", 4, 0, 12);
    // The scaled glyph is 6 wide, and the clip edge at x 4 cuts off its last column. The ascent is
    // scaled too, so the top row is 12 - 2 = 10.
    EXPECT_EQ(pixels({0, 10, 5, 13}), (Drawing{"44444.", "44444.", "44....", "44...."}));
}

TEST_F(Text, TheBackgroundIsOneBarBehindTheString) {
    gr_set_text_background(2);
    gr_draw_text(0, "AB", 1, 0, 1);
    gr_draw_char(0, 'A', TextDirection::Right, 1, Rotation::None);
    gr_set_character_background(true);
    gr_draw_char(0, 'A', TextDirection::Right, 1, Rotation::None);
    // The string's bar also fills the gap between its letters, but not the one after it. A single
    // character gets a bar once the character background is on.
    EXPECT_EQ(pixels({0, 0, 12, 1}), (Drawing{"11121.111.111", "12221.1...122"}));
}

TEST_F(Text, TheBlitGivesTheSamePixelsOnEveryAdapterAndAtEveryShift) {
    for (const int mode : {4, 6, 13, 20}) {
        for (int x = -1; x < 9; ++x) {
            start(mode);
            gr_load_font(0, "SMALL.GEN");
            gr_draw_text(0, "AB", 1, x, 1);
            // At x -1 the first column of 'A' is off the screen, and the rest must still be drawn
            // in its place.
            EXPECT_EQ(pixels({x, 0, x + 4, 1}), x < 0 ? (Drawing{".11.1", "....1"}) : a_and_b)
                << mode << ' ' << x;
        }
    }
}

}  // namespace
}  // namespace zqr::test
