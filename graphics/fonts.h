#pragma once

// The eight font slots, and the measures of the texts drawn with them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/files/bytes.h"
#include "platform/graphics/graphics_mode.h"

namespace zqr {

inline constexpr int kFontSlots = 8;

// Each row of a glyph's bitmap begins on a byte.
constexpr int gr_bytes_per_row(int width) {
    return (width + platform::kBitsPerByte - 1) / platform::kBitsPerByte;
}

// A glyph of a font whose glyphs each have a size of their own. Measures are in pixels.
struct PackedGlyph {
    int offset = 0;  // of its bitmap, in bytes
    int width = 0;
    int height = 0;
    int left = 0;  // of its bitmap within the character's cell
    int top = 0;
};

// A bitmap font. Measures are in pixels.
struct FontSlot {
    static constexpr std::size_t kWidthTableSize = 96;

    int ascent = 0;       // rows from a glyph's top to the baseline
    int last_offset = 0;  // the characters from `first` to `first + last_offset` exist
    int first = 0;
    bool proportional = false;
    int width = 0;
    int height = 0;
    int bytes_per_row = 0;
    int bytes_per_glyph = 0;
    int blank_width = 0;
    int horizontal_gap = 0;
    int vertical_gap = 0;
    std::array<std::uint8_t, kWidthTableSize> widths{};  // of a proportional font, by glyph index
    std::vector<std::byte> bitmaps;                      // row by row, the leftmost pixel in bit 7
    std::vector<PackedGlyph> packed;                     // empty when all glyphs have one size
    int x_scale = 1;
    int y_scale = 1;
};

enum class FontStatus {
    Ok = 0,
    BadSlot = -1,
    SlotInUse = -2,
    OpenFailed = -3,
    UnknownSuffix = -4,
    ShortRead = -5,
    NoMemory = -6,
    SeekFailed = -7,  // the reader could not get to the bitmaps of an SMS file
    ShortBitmap = -8,
    NoMemoryForFile = -9,
    NoMemoryForGlyphs = -10,
};

// Loads a built-in font, "IBMROM", "EGA8X8", "EGA8X14" or "VGA8X16" (or the same in lower case), or a font
// file whose name ends in GEN, SMS, SET, FY or FYI. After a failure the slot is as it was.
FontStatus gr_load_font(int slot, std::string_view name);

// Loads a font from the content of such a file. FYI files are FY files.
enum class FontFileKind { Gen, Sms, Set, Fy };
FontStatus gr_load_font_image(int slot, FontFileKind kind, ConstBytes image);

enum class FreeFontStatus { Ok = 0, BadSlot = -1, EmptySlot = -2 };
FreeFontStatus gr_free_font(int slot);

enum class BuiltinFont { Rom8x8 = 0, Bios8x14 = 2, Bios8x8 = 3, Bios8x16 = 6 };

// Fills a slot, whatever it held.
void gr_setup_builtin_font(BuiltinFont kind, int slot);

// Each pixel of a loaded font becomes a block of this size, 1 to 255 each way.
void gr_set_font_scale(int slot, int x_scale, int y_scale);

bool gr_is_font_slot(int slot);

// Null for a bad or an empty slot.
const FontSlot* gr_font(int slot);

// How far glyphs are turned, anticlockwise.
enum class Rotation { None = 0, Quarter = 2, Half = 4, ThreeQuarters = 6 };

constexpr bool is_sideways(Rotation rotation) {
    return rotation == Rotation::Quarter || rotation == Rotation::ThreeQuarters;
}

// Nothing for a character that the font lacks.
std::optional<int> gr_glyph_index(const FontSlot& font, char character);

// A character's own width, unscaled and without the gap.
int gr_glyph_width(const FontSlot& font, char character);

struct Advance {
    int dx = 0;
    int dy = 0;
};

// The step to the next character, across and down. None for a character that the font lacks.
Advance gr_glyph_advance(const FontSlot& font, char character, Rotation rotation);

enum class Extent { Width, Height };

// How long the first `length` characters of a text are when drawn across, or downward. A text that is
// shorter counts whole. Nothing for a bad or an empty slot.
std::optional<int> gr_text_extent(int slot, std::string_view text, Extent extent, int length);

}  // namespace zqr
