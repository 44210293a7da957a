/*
 * Gives byte access to adapter memory, through the graphics adapter in a graphics mode and through
 * the display's cells in text mode. The two text calls check for a mode first: with one set they
 * go on to plane 0, otherwise text_byte finds each byte, either in the cells on the screen or in a
 * buffer of the device state that stands for the rest of the text memory. Calls that change memory
 * end in gr_drawn.
 */
#include "graphics/video_memory.h"

#include <algorithm>
#include <vector>

#include "graphics/device_state.h"
#include "platform/display.h"
#include "platform/graphics/adapter.h"

namespace zqr {
namespace {

constexpr int kBytesPerCell = 2;
constexpr int kSeenTextSize = platform::kScreenRows * platform::kScreenColumns * kBytesPerCell;
constexpr int kTextMemorySize = 0x4000;

// A byte of the text pages: a cell's character or attribute, or one beyond the screen. Null outside them.
std::byte* text_byte(std::int64_t offset) {
    if (offset < 0 || offset >= kTextMemorySize) return nullptr;
    if (offset >= kSeenTextSize) {
        std::vector<std::byte>& unseen = gr_device().unseen_text;
        // Sizes the buffer on first use, with zeros. Later calls find it at this size, so its
        // bytes are kept.
        unseen.resize(kTextMemorySize - kSeenTextSize);
        return &unseen[offset - kSeenTextSize];
    }
    static_assert(sizeof(platform::Cell) == kBytesPerCell);
    return &std::as_writable_bytes(std::span(platform::display().cells))[offset];
}

}  // namespace

int gr_page_size() {
    const auto& mode = platform::graphics_adapter().mode();
    return mode ? mode->page_size() : 0;
}

void gr_read_video_memory(int plane, int offset, Bytes bytes) {
    platform::graphics_adapter().read(plane, offset, bytes);
}

void gr_write_video_memory(int plane, int offset, ConstBytes bytes) {
    platform::graphics_adapter().write(plane, offset, bytes);
    gr_drawn();
}

void gr_copy_video_memory(int from_offset, int to_offset, int count) {
    platform::GraphicsAdapter& adapter = platform::graphics_adapter();
    // A plane's whole range is read before it is written, so overlapping ranges copy correctly. A
    // negative count copies nothing, and a count beyond a segment is cut to one.
    std::vector<std::byte> bytes(std::clamp(count, 0, platform::kSegmentSize));
    for (int plane = 0; plane < gr_device().screen.planes; ++plane) {
        adapter.read(plane, from_offset, bytes);
        adapter.write(plane, to_offset, bytes);
    }
    gr_drawn();
}

void gr_text_screen_get(int offset, Bytes cells) {
    if (platform::graphics_adapter().mode()) return gr_read_video_memory(0, offset, cells);
    for (std::ptrdiff_t i = 0; i < std::ssize(cells); ++i) {
        const std::byte* const byte = text_byte(offset + i);
        cells[i] = byte != nullptr ? *byte : std::byte{0};
    }
}

void gr_text_screen_put(int offset, ConstBytes cells) {
    if (platform::graphics_adapter().mode()) return gr_write_video_memory(0, offset, cells);
    for (std::ptrdiff_t i = 0; i < std::ssize(cells); ++i) {
        if (std::byte* const byte = text_byte(offset + i)) *byte = cells[i];
    }
    gr_drawn();
}

}  // namespace zqr
