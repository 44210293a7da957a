#include "platform/graphics/adapter.h"

#include <algorithm>

namespace zqr::platform {
namespace {

constexpr int kCgaMemorySize = 0x4000;

// The Hercules card's first page, the one that its driver clears on entering graphics. The second page, the
// rest of its memory, keeps what it holds.
constexpr int kHerculesPageSize = 0x8000;

constexpr EgaColour kBlack = 0, kGrey = kEgaGrey, kWhite = 63;
constexpr EgaPalette kTwoColours{kBlack, kGrey};
constexpr EgaPalette kCgaColours{kBlack, 59, 61, kWhite};

// A monochrome monitor lights every colour but black, and the bright ones more.
constexpr EgaPalette kMonochrome{kBlack, kGrey,  kGrey,  kGrey,  kGrey,  kGrey,  kGrey,  kGrey,
                                 kGrey,  kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite};

EgaPalette palette_of(const GraphicsMode& mode) {
    if (mode.number == video_mode::kEgaMono) return kMonochrome;
    if (mode.planes > 1) return kStandardPalette;
    return mode.bits_per_pixel == 1 ? kTwoColours : kCgaColours;
}

// Beyond any memory, and small enough to add two of them.
int limited(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, 2 * kSegmentSize));
}

}  // namespace

void GraphicsAdapter::set_mode(int number) {
    const bool was_hercules = mode_ && mode_->adapter == AdapterKind::Hercules;
    mode_ = find_graphics_mode(number);
    if (was_hercules && mode_ && mode_->adapter == AdapterKind::Hercules &&
        number < video_mode::kKeepMemory) {
        std::fill_n(memory_.begin(), kHerculesPageSize, std::uint8_t{0});
        lettering = {};
    } else if (!mode_ || number < video_mode::kKeepMemory) {
        memory_.clear();
        lettering = {};
        saved_lettering_ = {};
    }
    if (!mode_) return;
    plane_size_ = mode_->adapter == AdapterKind::Cga ? kCgaMemorySize : kSegmentSize;
    memory_.resize(static_cast<std::size_t>(plane_size_) * mode_->planes);
    palette = palette_of(*mode_);
}

void GraphicsAdapter::read(int plane, int offset, std::span<std::byte> bytes) {
    std::ranges::fill(bytes, std::byte{0});
    if (offset >= plane_size_) return;
    for (int i = 0; i < limited(bytes.size()); ++i) bytes[i] = std::byte{byte(plane, offset + i)};
    if (is_on_screen(offset)) saved_lettering_ = lettering;
}

void GraphicsAdapter::write(int plane, int offset, std::span<const std::byte> bytes) {
    if (offset >= plane_size_) return;
    for (int i = 0; i < limited(bytes.size()); ++i) {
        set_byte(plane, offset + i, std::to_integer<std::uint8_t>(bytes[i]));
    }
    if (is_on_screen(offset)) lettering = saved_lettering_;
}

int GraphicsAdapter::pixel(const GraphicsMode& layout, Point point) const {
    if (!layout.bounds().contains(point)) return 0;
    const int offset = layout.byte_offset(point);
    const int shift = layout.bit_shift(point.x);
    int value = 0;
    for (int plane = 0; plane < layout.planes; ++plane) {
        value |= (byte(plane, offset) >> shift & layout.pixel_mask()) << plane;
    }
    return value;
}

GraphicsAdapter& graphics_adapter() {
    static GraphicsAdapter adapter;
    return adapter;
}

}  // namespace zqr::platform
