#include "graphics/pixels.h"

#include <algorithm>

#include "graphics/device_state.h"
#include "graphics/drivers.h"
#include "platform/graphics/adapter.h"

namespace zqr {
namespace {

using platform::GraphicsMode;
using platform::kBitsPerByte;

constexpr int kAllBits = 0xFF;

// The super-VGA modes with 64 KB banks; the others between the first and the last have granules of 4 KB.
constexpr int kFirstBankedMode = 92, kFirstWideBankMode = 102, kLastBankedMode = 103;
constexpr int kGranuleSize = 0x1000;

// A byte of one plane whose pixels all have this value.
int solid_byte(const GraphicsMode& screen, int value, int plane) {
    return (value >> plane & screen.pixel_mask()) * (kAllBits / screen.pixel_mask());
}

// Colours the masked bits of the byte that holds a pixel, in every plane.
void write_masked(Point point, int mask, int colour) {
    const DeviceState& device = gr_device();
    const GraphicsMode& screen = device.screen;
    if (!screen.bounds().contains(point)) return;
    if (device.mode >= kFirstBankedMode && device.mode <= kLastBankedMode) gr_svga_set_bank(point);

    platform::GraphicsAdapter& adapter = platform::graphics_adapter();
    const int offset = screen.byte_offset(point);
    const int kept = device.write_mode == WriteMode::ExclusiveOr ? kAllBits : ~mask;
    for (int plane = 0; plane < screen.planes; ++plane) {
        const int bits = solid_byte(screen, screen.pixel_value(colour), plane) & mask;
        adapter.set_byte(plane, offset,
                         static_cast<std::uint8_t>((adapter.byte(plane, offset) & kept) ^ bits));
    }
}

// The bits of the pixels from x1 to x2, which share a byte.
int span_mask(const GraphicsMode& screen, int x1, int x2) {
    return (1 << (screen.bit_shift(x1) + screen.bits_per_pixel)) - (1 << screen.bit_shift(x2));
}

// The four pixels of a CGA byte from four bits: each bit twice.
int doubled(int nibble) {
    int bits = 0;
    for (int i = 0; i < kBitsPerByte / 2; ++i) bits |= (nibble >> i & 1) * 0b11 << 2 * i;
    return bits;
}

// Reads as an adapter does in its current mode or, while another adapter has the screen, in its usual one.
int read_pixel(AdapterKind adapter, int usual_mode, Point point) {
    const GraphicsMode& screen = gr_device().screen;
    const GraphicsMode layout =
        screen.adapter == adapter ? screen : platform::find_graphics_mode(usual_mode).value_or(screen);
    return platform::graphics_adapter().pixel(layout, point);
}

}  // namespace

WriteMode gr_set_write_mode(WriteMode mode) {
    const DeviceKind kind = gr_device().output.kind;
    if (kind == DeviceKind::Raster || kind == DeviceKind::PlainRaster) {
        gr_device_routines().set_write_mode(mode);
    } else {
        gr_device().write_mode = mode;
    }
    return mode;
}

void gr_put_pixel(int x, int y, int colour) {
    if (gr_draws_on_screen()) {
        gr_write_pixel({x, y}, colour);
        gr_drawn();
    } else {
        gr_device_routines().put_pixel({x, y}, colour);
    }
}

int gr_read_pixel(int x, int y) {
    return gr_screen_driver().read_pixel(x, y);
}

int gr_read_pixel_ega(int x, int y) {
    return read_pixel(AdapterKind::EgaVga, video_mode::kEga640x350, {x, y});
}

int gr_read_pixel_hercules(int x, int y) {
    return read_pixel(AdapterKind::Hercules, video_mode::kHercules, {x, y});
}

int gr_read_pixel_cga(int x, int y) {
    return read_pixel(AdapterKind::Cga, video_mode::kCga640, {x, y});
}

void gr_write_pixel(Point point, int colour) {
    if (point.x >= 0) write_masked(point, span_mask(gr_device().screen, point.x, point.x), colour);
}

void gr_write_horizontal_span(int x1, int x2, int y, int colour) {
    const GraphicsMode& screen = gr_device().screen;
    if (y < 0 || y >= screen.height) return;
    const int last = std::min(std::max(x1, x2), screen.width - 1);
    for (int x = std::max(std::min(x1, x2), 0); x <= last;) {
        const int byte_end = std::min(x | (screen.pixels_per_byte() - 1), last);
        write_masked({x, y}, span_mask(screen, x, byte_end), colour);
        x = byte_end + 1;
    }
}

void gr_write_vertical_span(int x, int y1, int y2, int colour) {
    const int last = std::min(std::max(y1, y2), gr_device().screen.height - 1);
    for (int y = std::max(std::min(y1, y2), 0); y <= last; ++y) gr_write_pixel({x, y}, colour);
}

void gr_write_bits(Point start, std::uint8_t bits, int colour) {
    const GraphicsMode& screen = gr_device().screen;
    const int per_byte = screen.pixels_per_byte();
    const int lead = start.x & (per_byte - 1);
    // The pixels still to write, from the top of a 16-bit window that starts on a byte of the screen.
    int window = bits << (kBitsPerByte - lead);
    for (int x = gr_coordinate(start.x - lead); window != 0; x += per_byte) {
        const int pixels = window >> (2 * kBitsPerByte - per_byte);
        write_masked({x, start.y}, screen.bits_per_pixel == 1 ? pixels : doubled(pixels), colour);
        window = static_cast<std::uint16_t>(window << per_byte);
    }
}

void gr_svga_set_bank(Point point) {
    DeviceState& device = gr_device();
    const int offset = gr_coordinate(point.y) * device.screen.bytes_per_line() + gr_coordinate(point.x);
    device.registers.bank =
        offset / (device.mode >= kFirstWideBankMode ? platform::kSegmentSize : kGranuleSize);
}

}  // namespace zqr
