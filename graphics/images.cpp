#include "graphics/images.h"

#include <algorithm>

#include "graphics/device_state.h"
#include "graphics/drivers.h"
#include "platform/graphics/adapter.h"

namespace zqr {
namespace {

using platform::GraphicsMode;

namespace header {
constexpr std::size_t kWidth = 0, kHeight = 2, kSize = 4;
}

// Where an image keeps its pixels: as the screen does, but with the planes of each row together.
struct ImageLayout {
    const GraphicsMode& screen;
    int planes;
    int width;

    std::size_t plane_size() const {
        return (width + screen.pixels_per_byte() - 1) / screen.pixels_per_byte();
    }
    std::size_t row_size() const { return plane_size() * planes; }
    std::size_t offset(int plane, Point p) const {
        return header::kSize + p.y * row_size() + plane * plane_size() + p.x / screen.pixels_per_byte();
    }
};

// The bits that a pixel of column x has in its byte.
int bits_of(const GraphicsMode& screen, int byte, int x) {
    return byte >> screen.bit_shift(x) & screen.pixel_mask();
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

int get_bits(const GraphicsMode& screen, int plane, Point point) {
    return bits_of(screen, platform::graphics_adapter().byte(plane, screen.byte_offset(point)), point.x);
}

void put_bits(const GraphicsMode& screen, int plane, Point point, int bits, RasterOperation operation) {
    platform::GraphicsAdapter& adapter = platform::graphics_adapter();
    const int offset = screen.byte_offset(point);
    const int shift = screen.bit_shift(point.x);
    const int mask = screen.pixel_mask() << shift;
    const int before = adapter.byte(plane, offset);
    const int combined = combine(before, bits << shift, operation);
    adapter.set_byte(plane, offset, static_cast<std::uint8_t>((before & ~mask) | (combined & mask)));
}

Image get_planes(int planes, const Box& area) {
    const GraphicsMode& screen = gr_device().screen;
    const Box part = gr_limited(area).within(screen.bounds());
    const int height = std::max(part.height(), 0);
    const ImageLayout layout{screen, planes, std::max(part.width(), 0)};

    Image image(header::kSize + layout.row_size() * height);
    fil_put_word(image, header::kWidth, layout.width);
    fil_put_word(image, header::kHeight, height);
    for (int y = 0; y < height; ++y) {
        for (int plane = 0; plane < planes; ++plane) {
            for (int x = 0; x < layout.width; ++x) {
                const int bits = get_bits(screen, plane, {part.x1 + x, part.y1 + y});
                image[layout.offset(plane, {x, y})] |= static_cast<std::byte>(bits << screen.bit_shift(x));
            }
        }
    }
    return image;
}

void put_planes(int planes, Point at, ConstBytes image, RasterOperation operation) {
    if (image.size() < header::kSize) return;
    const GraphicsMode& screen = gr_device().screen;
    const ImageLayout layout{screen, planes, fil_get_word(image, header::kWidth)};
    if (layout.width == 0) return;
    const std::size_t rows_held = (image.size() - header::kSize) / layout.row_size();
    const auto height =
        static_cast<int>(std::min<std::size_t>(fil_get_word(image, header::kHeight), rows_held));

    at = gr_limited(at);
    const Box part = Box{at.x, at.y, at.x + layout.width - 1, at.y + height - 1}.within(screen.bounds());
    for (int y = part.y1; y <= part.y2; ++y) {
        for (int plane = 0; plane < planes; ++plane) {
            for (int x = part.x1; x <= part.x2; ++x) {
                const int byte = fil_get_byte(image, layout.offset(plane, {x - at.x, y - at.y}));
                put_bits(screen, plane, {x, y}, bits_of(screen, byte, x - at.x), operation);
            }
        }
    }
    if (operation == RasterOperation::Replace || operation == RasterOperation::ReplaceInverted) {
        gr_painted_over(part);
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
