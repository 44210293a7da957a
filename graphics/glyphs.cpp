#include "graphics/glyphs.h"

#include <algorithm>

#include "graphics/device_state.h"

namespace zqr {
namespace {

using platform::kBitsPerByte;

constexpr int kLeftmostBit = 0x80;

// A glyph's pixels. What its font does not really hold is blank.
class GlyphBitmap {
public:
    GlyphBitmap(const FontSlot& font, int index) : bytes_(font.bitmaps) {
        if (font.packed.empty()) {
            glyph_ = {.offset = index * font.bytes_per_glyph, .width = font.width, .height = font.height};
            bytes_per_row_ = font.bytes_per_row;
        } else if (index < std::ssize(font.packed)) {
            glyph_ = font.packed[index];
            bytes_per_row_ = (glyph_.width + kBitsPerByte - 1) / kBitsPerByte;
        }
    }

    const PackedGlyph& measures() const { return glyph_; }

    // The eight pixels from a column that is a multiple of 8.
    std::uint8_t bits(int column, int row) const {
        const int offset = glyph_.offset + row * bytes_per_row_ + column / kBitsPerByte;
        if (column / kBitsPerByte >= bytes_per_row_ || offset < 0 || offset >= std::ssize(bytes_)) return 0;
        const int beyond_width = std::max(column + kBitsPerByte - glyph_.width, 0);
        return static_cast<std::uint8_t>(fil_get_byte(bytes_, offset) >> beyond_width << beyond_width);
    }

    bool is_set(int column, int row) const {
        const int bit = column % kBitsPerByte;
        return (bits(column - bit, row) & kLeftmostBit >> bit) != 0;
    }

private:
    ConstBytes bytes_;
    PackedGlyph glyph_;
    int bytes_per_row_ = 0;
};

Point gr_rotate_glyph(Point offset, Rotation rotation) {
    switch (rotation) {
    case Rotation::None: break;
    case Rotation::Quarter: return {offset.y, -offset.x};
    case Rotation::Half: return {-offset.x, -offset.y};
    case Rotation::ThreeQuarters: return {-offset.y, offset.x};
    }
    return offset;
}

// Where a rectangle of a character's cell, counted from the cell's top left, comes to lie.
Box on_device(const FontSlot& font, const Box& part, Point at, Rotation rotation) {
    const Point first =
        gr_rotate_glyph({part.x1 * font.x_scale, (part.y1 - font.ascent) * font.y_scale}, rotation);
    const Point last = gr_rotate_glyph(
        {(part.x2 + 1) * font.x_scale - 1, (part.y2 + 1 - font.ascent) * font.y_scale - 1}, rotation);
    return {at.x + std::min(first.x, last.x), at.y + std::min(first.y, last.y),
            at.x + std::max(first.x, last.x), at.y + std::max(first.y, last.y)};
}

void draw_block(Box block, int colour) {
    if (gr_draws_on_screen()) block = block.within(gr_device().screen.bounds());
    for (int y = block.y1; y <= block.y2; ++y) {
        for (int x = block.x1; x <= block.x2; ++x) gr_put_pixel_clipped(x, y, colour);
    }
}

}  // namespace

Box gr_glyph_box(const FontSlot& font, char character, Point at, Rotation rotation) {
    return on_device(font, {0, 0, gr_glyph_width(font, character) - 1, font.height - 1}, at, rotation);
}

bool gr_can_blit(const FontSlot& font, Rotation rotation) {
    return gr_draws_on_screen() && font.packed.empty() && font.x_scale == 1 && font.y_scale == 1 &&
           rotation == Rotation::None;
}

void gr_blit_glyph(const FontSlot& font, int index, Point at, int colour) {
    const GlyphBitmap bitmap(font, index);
    for (int row = 0; row < font.height; ++row) {
        for (int column = 0; column < font.width; column += kBitsPerByte) {
            gr_write_bits({at.x + column, at.y - font.ascent + row}, bitmap.bits(column, row), colour);
        }
    }
}

void gr_draw_glyph_scaled(const FontSlot& font, int index, Point at, int colour, Rotation rotation) {
    const GlyphBitmap bitmap(font, index);
    const PackedGlyph& glyph = bitmap.measures();
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            if (!bitmap.is_set(column, row)) continue;
            const int x = glyph.left + column;
            const int y = glyph.top + row;
            draw_block(on_device(font, {x, y, x, y}, at, rotation), colour);
        }
    }
}

}  // namespace zqr
