#include "graphics/images.h"

#include <algorithm>

#include "graphics/device_state.h"

namespace zqr {
namespace {

using platform::GraphicsMode;

namespace header {
constexpr std::size_t kWidth = 0, kHeight = 2, kSize = 4;
}

// Where an image keeps its pixels: as the screen does, but with the planes of each row together.
struct ImageLayout {
    const GraphicsMode& screen;
    int width;

    std::size_t plane_size() const {
        return (width + screen.pixels_per_byte() - 1) / screen.pixels_per_byte();
    }
    std::size_t row_size() const { return plane_size() * screen.planes; }
    std::size_t offset(int plane, Point p) const {
        return header::kSize + p.y * row_size() + plane * plane_size() + p.x / screen.pixels_per_byte();
    }
};

int pixel_mask(const GraphicsMode& screen) {
    return (1 << screen.bits_per_pixel) - 1;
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

int image_pixel(ConstBytes image, const ImageLayout& layout, Point point) {
    int value = 0;
    for (int plane = 0; plane < layout.screen.planes; ++plane) {
        const int byte = fil_get_byte(image, layout.offset(plane, point));
        value |= (byte >> layout.screen.bit_shift(point.x) & pixel_mask(layout.screen)) << plane;
    }
    return value;
}

}  // namespace

Image gr_get_image(const Box& area) {
    const GraphicsMode& screen = gr_device().screen;
    const Box part = gr_limited(area).within(screen.bounds());
    const int height = std::max(part.height(), 0);
    const ImageLayout layout{screen, std::max(part.width(), 0)};

    Image image(header::kSize + layout.row_size() * height);
    fil_put_word(image, header::kWidth, layout.width);
    fil_put_word(image, header::kHeight, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < layout.width; ++x) {
            const int value = gr_read_pixel(part.x1 + x, part.y1 + y);
            for (int plane = 0; plane < screen.planes; ++plane) {
                const int bits = (value >> plane & pixel_mask(screen)) << screen.bit_shift(x);
                image[layout.offset(plane, {x, y})] |= static_cast<std::byte>(bits);
            }
        }
    }
    return image;
}

void gr_put_image(Point at, ConstBytes image, RasterOperation operation) {
    if (image.size() < header::kSize) return;
    const GraphicsMode& screen = gr_device().screen;
    const ImageLayout layout{screen, fil_get_word(image, header::kWidth)};
    if (layout.width == 0) return;
    const std::size_t rows_held = (image.size() - header::kSize) / layout.row_size();
    const auto height =
        static_cast<int>(std::min<std::size_t>(fil_get_word(image, header::kHeight), rows_held));

    at = {gr_coordinate(at.x), gr_coordinate(at.y)};
    const Box part = Box{at.x, at.y, at.x + layout.width - 1, at.y + height - 1}.within(screen.bounds());
    const int all_bits = (1 << screen.bits_per_pixel * screen.planes) - 1;
    const TemporarySetting replacing(gr_device().write_mode, WriteMode::Replace);
    for (int y = part.y1; y <= part.y2; ++y) {
        for (int x = part.x1; x <= part.x2; ++x) {
            const int value = image_pixel(image, layout, {x - at.x, y - at.y});
            gr_write_pixel({x, y}, combine(gr_read_pixel(x, y), value, operation) & all_bits);
        }
    }
    if (operation == RasterOperation::Replace || operation == RasterOperation::ReplaceInverted) {
        gr_painted_over(part);
    }
    gr_drawn();
}

}  // namespace zqr
