/*
 * Manages the font slots in the shared device state and works out how much room characters and
 * texts take. Both ways of loading go through one function, which checks the slot before it reads
 * anything and stores the font only on success. The measures build on one another, from glyph
 * index to width, advance and text extent, with the blank treated apart from the glyphs.
 */
#include "graphics/fonts.h"

#include <algorithm>
#include <utility>

#include "graphics/device_state.h"
#include "graphics/font_files.h"
#include "graphics/typeface/builtin_fonts.h"
#include "lib/numbers/saturate.h"

namespace zqr {
namespace {

constexpr int kMaxScale = 255;

struct BuiltinName {
    std::string_view upper;
    std::string_view lower;
    BuiltinFont kind;
};

constexpr std::array<BuiltinName, 4> kBuiltinNames{{
    {"IBMROM", "ibmrom", BuiltinFont::Rom8x8},
    {"EGA8X8", "ega8x8", BuiltinFont::Bios8x8},
    {"EGA8X14", "ega8x14", BuiltinFont::Bios8x14},
    {"VGA8X16", "vga8x16", BuiltinFont::Bios8x16},
}};

FontStatus fill_slot(int slot, auto load) {
    if (!gr_is_font_slot(slot)) return FontStatus::BadSlot;
    if (gr_font(slot) != nullptr) return FontStatus::SlotInUse;
    LoadedFont loaded = load();
    if (loaded.status == FontStatus::Ok) gr_device().fonts[slot] = std::move(loaded.font);
    return loaded.status;
}

LoadedFont font_named(std::string_view name) {
    for (const BuiltinName& builtin : kBuiltinNames) {
        // The name must be all upper or all lower case: a mixed spelling such as "Ega8x8" is taken
        // as the path of a file.
        if (name == builtin.upper || name == builtin.lower) {
            return {FontStatus::Ok, gr_make_builtin_font(builtin.kind)};
        }
    }
    return gr_read_font_file(name);
}

}  // namespace

bool gr_is_font_slot(int slot) {
    return slot >= 0 && slot < kFontSlots;
}

const FontSlot* gr_font(int slot) {
    if (!gr_is_font_slot(slot)) return nullptr;
    const std::optional<FontSlot>& font = gr_device().fonts[slot];
    // This points into the device state, so it must not be used once gr_free_font() has emptied
    // the slot.
    return font ? &*font : nullptr;
}

FontStatus gr_load_font(int slot, std::string_view name) {
    return fill_slot(slot, [&] { return font_named(name); });
}

FontStatus gr_load_font_image(int slot, FontFileKind kind, ConstBytes image) {
    return fill_slot(slot, [&] { return gr_decode_font(kind, image); });
}

FreeFontStatus gr_free_font(int slot) {
    if (!gr_is_font_slot(slot)) return FreeFontStatus::BadSlot;
    if (gr_font(slot) == nullptr) return FreeFontStatus::EmptySlot;
    gr_device().fonts[slot].reset();
    return FreeFontStatus::Ok;
}

void gr_setup_builtin_font(BuiltinFont kind, int slot) {
    // The whole slot is replaced, its scale included.
    if (gr_is_font_slot(slot)) gr_device().fonts[slot] = gr_make_builtin_font(kind);
}

void gr_set_font_scale(int slot, int x_scale, int y_scale) {
    if (!gr_is_font_slot(slot)) return;
    if (std::optional<FontSlot>& font = gr_device().fonts[slot]) {
        font->x_scale = std::clamp(x_scale, 1, kMaxScale);
        font->y_scale = std::clamp(y_scale, 1, kMaxScale);
    }
}

std::optional<int> gr_glyph_index(const FontSlot& font, char character) {
    // The cast keeps characters above 127 from becoming negative where char is signed. With a
    // first of 33, 'A' has index 32.
    const int index = static_cast<unsigned char>(character) - font.first;
    if (index < 0 || index > font.last_offset) return std::nullopt;
    return index;
}

int gr_glyph_width(const FontSlot& font, char character) {
    if (character == ' ') return font.blank_width;
    const std::optional<int> index = gr_glyph_index(font, character);
    if (!index) return 0;
    // Glyphs past the 96 entries of the width table get the font's common width.
    return font.proportional && *index < std::ssize(font.widths) ? font.widths[*index] : font.width;
}

Advance gr_glyph_advance(const FontSlot& font, char character, Rotation rotation) {
    Advance advance;
    if (character == ' ') {
        // A blank steps by its own width in both directions, without a gap, even if the font has
        // no glyph for it.
        advance = {font.blank_width * font.x_scale, font.blank_width * font.y_scale};
    } else if (gr_glyph_index(font, character)) {
        advance = {(font.horizontal_gap + gr_glyph_width(font, character)) * font.x_scale,
                   (font.vertical_gap + font.height) * font.y_scale};
    }
    // The swap follows the scaling, so a sideways glyph's dx carries the vertical scale.
    if (is_sideways(rotation)) std::swap(advance.dx, advance.dy);
    return advance;
}

std::optional<int> gr_text_extent(int slot, std::string_view text, Extent extent, int length) {
    const FontSlot* const font = gr_font(slot);
    if (font == nullptr) return std::nullopt;
    const bool across = extent == Extent::Width;
    // Each glyph's advance includes a gap, so one is taken off at the start: two glyphs 7 wide
    // with a gap of 1 give -1 + 8 + 8 = 15. The 64-bit sum leaves room for long texts.
    std::int64_t sum = across ? -font->horizontal_gap * font->x_scale : -font->vertical_gap * font->y_scale;
    const std::size_t counted = length > 0 ? std::min<std::size_t>(length, text.size()) : 0;
    for (const char character : text.substr(0, counted)) {
        const Advance advance = gr_glyph_advance(*font, character, Rotation::None);
        sum += across ? advance.dx : advance.dy;
    }
    // The result stops at 32767, and an empty text, whose sum is minus one gap, gives 0.
    return std::max<int>(saturate<std::int16_t>(sum), 0);
}

}  // namespace zqr
