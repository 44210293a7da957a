#include "graphics/images.h"

#include <algorithm>
#include <optional>

#include "graphics/device_state.h"
#include "graphics/drivers.h"
#include "platform/graphics/adapter.h"

namespace zqr {
namespace {

using platform::GraphicsMode;

constexpr int kAllBits = 0xFF;

namespace header {
constexpr std::size_t kWidth = 0, kHeight = 2, kSize = 4;
}

// Where an image keeps its pixels: as the screen does, a row's bytes one after the other, but with the planes
// of each row together.
struct ImageLayout {
    const GraphicsMode& screen;
    int planes;
    int width;

    int plane_size() const { return (width + screen.pixels_per_byte() - 1) / screen.pixels_per_byte(); }
    std::size_t row_size() const { return static_cast<std::size_t>(plane_size()) * planes; }
    std::size_t offset(int plane, int row, int byte) const {
        return header::kSize + row * row_size() + static_cast<std::size_t>(plane) * plane_size() + byte;
    }
};

// A byte of a row of the screen, by its place in the row. Nothing for a place off the screen.
std::optional<int> screen_byte(const GraphicsMode& screen, int column, int y) {
    if (column < 0 || column >= screen.bytes_per_line() || y < 0 || y >= screen.height) return std::nullopt;
    return screen.byte_offset({column * screen.pixels_per_byte(), y});
}

// The byte that holds a pixel, by its place in the row, and how many bits its pixel lies below the top.
struct BytePlace {
    int column;
    int shift;
};
BytePlace place_of(const GraphicsMode& screen, int x) {
    const int per_byte = screen.pixels_per_byte();
    const int column = x >= 0 ? x / per_byte : -((per_byte - 1 - x) / per_byte);
    return {column, (x - column * per_byte) * screen.bits_per_pixel};
}

int combine(int on_screen, int in_image, RasterOperation operation) {
    switch (operation) {
    case RasterOperation::ExclusiveOr: return on_screen ^ in_image;
    case RasterOperation::Replace: return in_image;
    case RasterOperation::ReplaceInverted: return ~in_image;
    case RasterOperation::Or: return on_screen | in_image;
    case RasterOperation::And: return on_screen & in_image;
    }
    return on_screen;
}

// Combines the masked bits of a byte of the screen with the same bits of another.
void put_masked(int plane, std::optional<int> offset, int bits, int mask, RasterOperation operation) {
    if (!offset || mask == 0) return;
    platform::GraphicsAdapter& adapter = platform::graphics_adapter();
    const int before = adapter.byte(plane, *offset);
    adapter.set_byte(plane, *offset,
                     static_cast<std::uint8_t>((before & ~mask) | (combine(before, bits, operation) & mask)));
}

// The rows are copied byte by byte from the byte that holds the top left corner, as many bytes as the width
// takes. So where that corner is not on a byte boundary, a row begins with pixels left of the rectangle, and
// may end before the rectangle does.
Image get_planes(int planes, const Box& area) {
    const GraphicsMode& screen = gr_device().screen;
    const Box part = gr_limited(area).within(screen.bounds());
    const int height = std::max(part.height(), 0);
    const ImageLayout layout{screen, planes, std::max(part.width(), 0)};
    const int first_column = place_of(screen, part.x1).column;

    Image image(header::kSize + layout.row_size() * height);
    fil_put_word(image, header::kWidth, layout.width);
    fil_put_word(image, header::kHeight, height);
    const platform::GraphicsAdapter& adapter = platform::graphics_adapter();
    for (int row = 0; row < height; ++row) {
        for (int plane = 0; plane < planes; ++plane) {
            for (int byte = 0; byte < layout.plane_size(); ++byte) {
                const std::optional<int> offset = screen_byte(screen, first_column + byte, part.y1 + row);
                if (offset) image[layout.offset(plane, row, byte)] = std::byte{adapter.byte(plane, *offset)};
            }
        }
    }
    return image;
}

// Each row's bytes go whole to the screen, the first pixel of the first byte at x: directly when x is on a
// byte boundary, and else each shifted across two bytes of the screen. All the pixels of the image's bytes
// are written, also those beyond its width; the other pixels of the bytes that they share keep their colours.
void put_planes(int planes, Point at, ConstBytes image, RasterOperation operation) {
    if (image.size() < header::kSize) return;
    const GraphicsMode& screen = gr_device().screen;
    const ImageLayout layout{screen, planes, fil_get_word(image, header::kWidth)};
    if (layout.width == 0) return;
    const std::size_t rows_held = (image.size() - header::kSize) / layout.row_size();
    const auto height =
        static_cast<int>(std::min<std::size_t>(fil_get_word(image, header::kHeight), rows_held));

    at = gr_limited(at);
    const auto [first_column, shift] = place_of(screen, at.x);
    const int high_mask = kAllBits >> shift;
    const int low_mask = kAllBits & ~high_mask;
    for (int row = 0; row < height; ++row) {
        for (int plane = 0; plane < planes; ++plane) {
            for (int byte = 0; byte < layout.plane_size(); ++byte) {
                const int bits = fil_get_byte(image, layout.offset(plane, row, byte));
                const int column = first_column + byte;
                put_masked(plane, screen_byte(screen, column, at.y + row), bits >> shift, high_mask,
                           operation);
                put_masked(plane, screen_byte(screen, column + 1, at.y + row),
                           bits << (platform::kBitsPerByte - shift), low_mask, operation);
            }
        }
    }
    if (operation == RasterOperation::Replace || operation == RasterOperation::ReplaceInverted) {
        const int pixels = layout.plane_size() * screen.pixels_per_byte();
        gr_painted_over(Box{at.x, at.y, at.x + pixels - 1, at.y + height - 1}.within(screen.bounds()));
    }
    gr_drawn();
}

}  // namespace

Image gr_get_image(const Box& area) {
    return gr_screen_driver().get_image(area);
}

void gr_put_image(Point at, ConstBytes image, RasterOperation operation) {
    gr_screen_driver().put_image(at, image, operation);
}

Image gr_get_image_ega(const Box& area) {
    return get_planes(kEgaPlanes, area);
}

void gr_put_image_ega(Point at, ConstBytes image, RasterOperation operation) {
    put_planes(kEgaPlanes, at, image, operation);
}

Image gr_get_image_cga_herc(const Box& area) {
    return get_planes(1, area);
}

void gr_put_image_cga_herc(Point at, ConstBytes image, RasterOperation operation) {
    put_planes(1, at, image, operation);
}

}  // namespace zqr
