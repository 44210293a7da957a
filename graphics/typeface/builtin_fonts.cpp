/*
 * Builds a complete bitmap font from drawings held as text. read_sheet turns a sheet into rows of
 * bits by character code, glyphs_of_height brings these to one height and has the accented
 * letters, frames and blocks added, and gr_make_builtin_font joins the rows into one run of bytes.
 * The glyphs must have their full height before the accents are added, because those move rows
 * about.
 */
#include "graphics/typeface/builtin_fonts.h"

#include <algorithm>
#include <charconv>

#include "graphics/typeface/ruled_glyphs.h"
#include "graphics/typeface/sheets.h"

namespace zqr {
namespace {

constexpr int kSmallHeight = 8, kTallHeight = 14;

struct Measures {
    int ascent = 0;
    int height = 0;
    int last_character = 0;
};

Measures measures_of(BuiltinFont kind) {
    switch (kind) {
    // Codes 0 to 128 make 129 glyphs, while the other fonts have 256.
    case BuiltinFont::Rom8x8: return {.ascent = 6, .height = 8, .last_character = 128};
    case BuiltinFont::Bios8x8: return {.ascent = 6, .height = 8, .last_character = 255};
    case BuiltinFont::Bios8x14: return {.ascent = 10, .height = 14, .last_character = 255};
    case BuiltinFont::Bios8x16: break;
    }
    return {.ascent = 11, .height = 16, .last_character = 255};
}

// The first pixel ends up in the highest of the bits read: "#......#" gives 0b10000001.
std::uint8_t row_bits(std::string_view drawing) {
    int bits = 0;
    for (const char pixel : drawing) bits = bits << 1 | static_cast<int>(pixel == '#');
    return static_cast<std::uint8_t>(bits);
}

// A line that begins with neither '.' nor '#' holds the hexadecimal codes for the picture rows
// that follow it, up to the next such line.
GlyphSet read_sheet(std::string_view sheet) {
    constexpr std::size_t kPitch = kGlyphWidth + 1;
    constexpr int kHexadecimal = 16;
    GlyphSet glyphs;
    std::string_view codes;
    while (!sheet.empty()) {
        const std::string_view line = sheet.substr(0, sheet.find('\n'));
        // The last line may lack its newline, so no more is removed than is left.
        sheet.remove_prefix(std::min(line.size() + 1, sheet.size()));
        if (!line.starts_with('.') && !line.starts_with('#')) {
            codes = line;
            continue;
        }
        for (std::size_t at = 0; at < std::min(line.size(), codes.size()); at += kPitch) {
            std::uint8_t code = 0;
            // A code has to start in the same column as its picture, since from_chars skips no
            // leading blanks.
            std::from_chars(&codes[at], codes.data() + codes.size(), code, kHexadecimal);
            glyphs[code].push_back(row_bits(line.substr(at, kGlyphWidth)));
        }
    }
    return glyphs;
}

// A glyph of the small sheet on the tall one's baseline, with two of its rows doubled to reach its capitals.
GlyphRows made_tall(const GlyphRows& small) {
    // Rows 1 and 5 are the doubled ones. Row 6, at the small ascent of 6, lands in row 10, which
    // is the tall ascent.
    if (small.empty()) return GlyphRows(kTallHeight);
    return {0,        0,        small[0], small[1], small[1], small[2], small[3],
            small[4], small[5], small[5], small[6], small[7], 0,        0};
}

GlyphSet glyphs_of_height(int height) {
    GlyphSet glyphs = read_sheet(gr_small_sheet());
    if (height > kSmallHeight) {
        const GlyphSet tall = read_sheet(gr_tall_sheet());
        for (std::size_t code = 0; code < glyphs.size(); ++code) {
            GlyphRows& glyph = glyphs[code];
            glyph = tall[code].empty() ? made_tall(glyph) : tall[code];
            // At height 16 this puts one blank row on top, which moves the baseline from 10 to 11
            // as measures_of has it. The resize below adds the blank row at the bottom.
            glyph.insert(glyph.begin(), (height - kTallHeight) / 2, 0);
        }
    }
    // Also gives blank rows to codes that no sheet draws.
    for (GlyphRows& glyph : glyphs) glyph.resize(height);
    gr_add_accented_letters(glyphs);
    gr_add_frames_and_blocks(glyphs, height);
    return glyphs;
}

}  // namespace

FontSlot gr_make_builtin_font(BuiltinFont kind) {
    const auto [ascent, height, last_character] = measures_of(kind);
    FontSlot font{.ascent = ascent,
                  .last_offset = last_character,
                  .width = kGlyphWidth,
                  .height = height,
                  .bytes_per_row = 1,
                  .bytes_per_glyph = height,
                  .blank_width = kGlyphWidth,
                  .vertical_gap = height};
    const GlyphSet glyphs = glyphs_of_height(height);
    for (int code = 0; code <= last_character; ++code) {
        // With one byte for each row and exactly `height` rows, glyph n starts at byte n * height.
        for (const std::uint8_t row : glyphs[code]) font.bitmaps.push_back(std::byte{row});
    }
    return font;
}

}  // namespace zqr
