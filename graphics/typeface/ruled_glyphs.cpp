/*
 * Makes glyphs by rule instead of from drawings. Accented letters are copies of plain ones with
 * two rows laid on top or one below, so the plain letters must already be there at full height.
 * Frames, shades and blocks need only the height and replace what their codes held. Frames and
 * blocks are both made of boxes that paint sets or clears, cropped to the glyph.
 */
#include "graphics/typeface/ruled_glyphs.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "graphics/modes.h"

namespace zqr {
namespace {

using Accent = std::array<std::uint8_t, 2>;
constexpr Accent kAcute{0b00001000, 0b00010000};
constexpr Accent kGrave{0b00010000, 0b00001000};
constexpr Accent kCircumflex{0b00011000, 0b00100100};
// The empty second row lifts the dots one row further from the letter.
constexpr Accent kDiaeresis{0b00100100, 0b00000000};
constexpr Accent kRing{0b00011000, 0b00011000};
constexpr Accent kTilde{0b00110010, 0b01001100};
constexpr std::uint8_t kCedilla = 0b00011000;

// The letter at an index gets the accent and is stored under the code at the same index, so both
// strings need the same length.
struct Accented {
    Accent accent;
    std::string_view letters;
    std::string_view codes;
};

constexpr std::array<Accented, 6> kAccented{{
    {kAcute, "eEaiou", "\x82\x90\xA0\xA1\xA2\xA3"},
    {kGrave, "aeiou", "\x85\x8A\x8D\x95\x97"},
    {kCircumflex, "aeiou", "\x83\x88\x8C\x93\x96"},
    {kDiaeresis, "uaeiAoyOU", "\x81\x84\x89\x8B\x8E\x94\x98\x99\x9A"},
    {kRing, "aA", "\x86\x8F"},
    {kTilde, "nN", "\xA4\xA5"},
}};
constexpr int kCapitalCCedilla = 0x80, kSmallCCedilla = 0x87;

// The lines that leave a frame character's middle upward, downward, to the left and to the right.
constexpr int kFirstFrame = 0xB3;
// Each digit is one arm: 0 for none, 1 for a single line, 2 for a double one. "0202" is a double
// corner with arms downward and to the right. The 40 entries fill the codes from 0xB3 to 0xDA,
// just short of the blocks.
constexpr std::array<std::string_view, 40> kFrameArms{
    "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200", "0220", "2020",
    "2010", "1020", "0110", "1001", "1011", "0111", "1101", "0011", "1111", "1102",
    "2201", "2002", "0202", "2022", "0222", "2202", "0022", "2222", "1022", "2011",
    "0122", "0211", "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101"};
constexpr std::array<Point, 4> kArmDirections{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

constexpr int kFirstShade = 0xB0, kFirstBlock = 0xDB;

// The even and the odd rows of the three shades.
constexpr std::array<std::array<std::uint8_t, 2>, 3> kShades{
    {{0b10001000, 0b00100010}, {0b10101010, 0b01010101}, {0b01110111, 0b11011101}}};

// Gives the number of rows when the glyph is blank.
int first_inked_row(const GlyphRows& glyph) {
    return static_cast<int>(std::ranges::find_if(glyph, [](std::uint8_t row) { return row != 0; }) -
                            glyph.begin());
}

// The accent takes the place of an i's dot. A capital without room for it gives up rows of its own.
GlyphRows with_accent(const GlyphSet& glyphs, char letter, const Accent& accent) {
    GlyphRows glyph = glyphs[letter];
    // The rows above the top of an x are cleared, which takes the dot and leaves the stem.
    if (letter == 'i') std::fill_n(glyph.begin(), first_inked_row(glyphs['x']), 0);
    const auto room = static_cast<int>(accent.size());
    // Each turn drops one row and adds a blank one on top, so the rows below the dropped one, and
    // with them the baseline, stay put. A letter that starts in row 0 loses its rows 2 and 4,
    // which are not neighbours, and then starts in row 2.
    for (int row = 2; first_inked_row(glyph) < room; row += 2) {
        glyph.erase(glyph.begin() + row);
        glyph.insert(glyph.begin(), 0);
    }
    // Leaves a blank row under the accent if there is room. A letter that starts in row 5 gets it
    // in rows 2 and 3; one that starts in row 2 gets it in rows 0 and 1, right on top.
    std::ranges::copy(accent, glyph.begin() + std::max(first_inked_row(glyph) - room - 1, 0));
    return glyph;
}

// The mark goes into the first empty row below the letter's top. If there is none, the search
// stops at the last row, which is then overwritten. The glyph is a copy, so the plain letter stays
// as it is.
GlyphRows with_cedilla(GlyphRows glyph) {
    *std::find(glyph.begin() + first_inked_row(glyph), glyph.end() - 1, 0) = kCedilla;
    return glyph;
}

void paint(GlyphRows& glyph, const Box& box, bool ink) {
    const Box part = box.within({0, 0, kGlyphWidth - 1, static_cast<int>(glyph.size()) - 1});
    // Sets the bits from x1 to x2, both included, with x = 0 as the highest. With a width of 8,
    // columns 2 to 4 give 64 - 8 = 0b00111000.
    const int bits = (1 << (kGlyphWidth - part.x1)) - (1 << (kGlyphWidth - 1 - part.x2));
    for (int y = part.y1; y <= part.y2; ++y) {
        glyph[y] = static_cast<std::uint8_t>(ink ? glyph[y] | bits : glyph[y] & ~bits);
    }
}

// A band from `start` pixels off the middle to the edge, `spread` pixels to either side of its own middle.
Box arm_box(Point direction, int start, int spread, int height) {
    // Along the arm's own axis it runs to an edge; across it, it spreads about the middle. The
    // height serves as the far end in both axes, which may lie beyond the right edge because paint
    // crops it.
    const auto extent = [&](int middle, int sign) {
        if (sign == 0) return std::pair(middle - spread, middle + spread);
        return sign > 0 ? std::pair(middle + start, height) : std::pair(0, middle - start);
    };
    const auto [left, right] = extent((kGlyphWidth - 1) / 2, direction.x);
    const auto [top, bottom] = extent((height - 1) / 2, direction.y);
    return {left, top, right, bottom};
}

// A double line is a band of three pixels with its middle taken out.
GlyphRows frame_glyph(std::string_view arms, int height) {
    GlyphRows glyph(height);
    // Looks at the two arms that cross this one: left and right for a vertical arm, up and down
    // for a horizontal one.
    const auto meets_double = [&](std::size_t arm) {
        return arms.substr(arm < 2 ? 2 : 0, 2).find('2') != arms.npos;
    };
    for (std::size_t arm = 0; arm < arms.size(); ++arm) {
        if (arms[arm] == '0') continue;
        // Where a crossing arm is double, this one starts a pixel beyond the middle, so that it
        // reaches the far line of that band and closes the corner.
        paint(glyph,
              arm_box(kArmDirections[arm], meets_double(arm) ? -1 : 0, arms[arm] == '2' ? 1 : 0, height),
              true);
    }
    // A pass of its own, since an arm painted later would fill the gaps again.
    for (std::size_t arm = 0; arm < arms.size(); ++arm) {
        // arm ^ 1 is the opposite arm. In "2200" both gaps start in the middle and join. In "1120"
        // the gap starts one pixel off it, which keeps the single upright line whole.
        const bool open_end = meets_double(arm) || arms[arm ^ 1] == '2';
        if (arms[arm] == '2') paint(glyph, arm_box(kArmDirections[arm], open_end ? 0 : 1, 0, height), false);
    }
    return glyph;
}

}  // namespace

void gr_add_accented_letters(GlyphSet& glyphs) {
    for (const auto& [accent, letters, codes] : kAccented) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // The cast keeps codes from 0x80 up from becoming negative indexes where char is
            // signed.
            glyphs[static_cast<unsigned char>(codes[i])] = with_accent(glyphs, letters[i], accent);
        }
    }
    glyphs[kCapitalCCedilla] = with_cedilla(glyphs['C']);
    glyphs[kSmallCCedilla] = with_cedilla(glyphs['c']);
}

void gr_add_frames_and_blocks(GlyphSet& glyphs, int height) {
    int code = kFirstShade;
    for (const auto& shade : kShades) {
        GlyphRows& glyph = glyphs[code++] = GlyphRows(height);
        // With an even height the pattern runs on without a break into the same character below.
        for (int y = 0; y < height; ++y) glyph[y] = shade[y % 2];
    }

    code = kFirstFrame;
    for (const std::string_view arms : kFrameArms) glyphs[code++] = frame_glyph(arms, height);

    // The full block, and its lower, left, right and upper halves.
    const int x = kGlyphWidth / 2;
    // At height 14 the lower half is rows 7 to 13 and the upper one rows 0 to 6, so the two meet
    // without overlapping. Boxes that end at the full width or height reach one pixel too far, and
    // paint crops them.
    const int y = height / 2;
    code = kFirstBlock;
    for (const Box& block :
         {Box{0, 0, kGlyphWidth, height}, Box{0, y, kGlyphWidth, height}, Box{0, 0, x - 1, height},
          Box{x, 0, kGlyphWidth, height}, Box{0, 0, kGlyphWidth, y - 1}}) {
        paint(glyphs[code++] = GlyphRows(height), block, true);
    }
}

}  // namespace zqr
