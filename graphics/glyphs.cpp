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
            bytes_per_row_ = gr_bytes_per_row(glyph_.width);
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

// A character's cell, unscaled: its own width by the font's height.
Point cell_size(const FontSlot& font, int index) {
    const bool own_width = font.proportional && index < std::ssize(font.widths);
    return {own_width ? font.widths[index] : font.width, font.height};
}

Point turned_size(Point size, Rotation rotation) {
    return is_sideways(rotation) ? Point{size.y, size.x} : size;
}

// Where a pixel of a cell of this size lies once the cell is turned, anticlockwise, with its top left kept.
Point gr_rotate_glyph(Point pixel, Point size, Rotation rotation) {
    switch (rotation) {
    case Rotation::None: break;
    case Rotation::Quarter: return {pixel.y, size.x - 1 - pixel.x};
    case Rotation::Half: return {size.x - 1 - pixel.x, size.y - 1 - pixel.y};
    case Rotation::ThreeQuarters: return {size.y - 1 - pixel.y, pixel.x};
    }
    return pixel;
}

// The pixels of a part of a character's cell, as it stands on the screen, counted from the left end of the
// baseline. The top of the cell lies the ascent above the baseline.
Box scaled(const FontSlot& font, const Box& part) {
    return {part.x1 * font.x_scale, (part.y1 - font.ascent) * font.y_scale, (part.x2 + 1) * font.x_scale - 1,
            (part.y2 + 1 - font.ascent) * font.y_scale - 1};
}

void draw_block(Box block, int colour) {
    if (gr_draws_on_screen()) block = block.within(gr_device().screen.bounds());
    for (int y = block.y1; y <= block.y2; ++y) {
        for (int x = block.x1; x <= block.x2; ++x) gr_put_pixel_clipped(x, y, colour);
    }
}

}  // namespace

Box gr_rotated_glyph_size(const FontSlot& font, char character, Rotation rotation) {
    const Point size = turned_size({gr_glyph_width(font, character), font.height}, rotation);
    return scaled(font, {0, 0, size.x - 1, size.y - 1});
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
    const Point cell = cell_size(font, index);
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            if (!bitmap.is_set(column, row)) continue;
            const Point p = gr_rotate_glyph({glyph.left + column, glyph.top + row}, cell, rotation);
            draw_block(scaled(font, {p.x, p.y, p.x, p.y}).moved_by(at), colour);
        }
    }
}

}  // namespace zqr
