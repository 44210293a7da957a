#include "graphics/video_memory.h"

#include <algorithm>
#include <vector>

#include "graphics/device_state.h"
#include "platform/display.h"
#include "platform/graphics/adapter.h"

namespace zqr {
namespace {

constexpr int kSegmentSize = 0x10000;
constexpr int kBytesPerCell = 2;

// The text cell that a byte of video memory belongs to, if the screen has it.
platform::Cell* cell_at(std::int64_t offset) {
    auto& cells = platform::display().cells;
    return offset >= 0 && offset / kBytesPerCell < std::ssize(cells) ? &cells[offset / kBytesPerCell]
                                                                     : nullptr;
}

bool is_attribute(std::int64_t offset) {
    return offset % kBytesPerCell != 0;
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
    std::vector<std::byte> bytes(std::clamp(count, 0, kSegmentSize));
    for (int plane = 0; plane < gr_device().screen.planes; ++plane) {
        adapter.read(plane, from_offset, bytes);
        adapter.write(plane, to_offset, bytes);
    }
    gr_drawn();
}

void gr_text_screen_get(int offset, Bytes cells) {
    if (platform::graphics_adapter().mode()) return gr_read_video_memory(0, offset, cells);
    std::int64_t at = offset;
    for (std::byte& byte : cells) {
        const platform::Cell* const cell = cell_at(at);
        byte = cell == nullptr ? std::byte{0}
                               : static_cast<std::byte>(is_attribute(at) ? cell->attribute : cell->character);
        ++at;
    }
}

void gr_text_screen_put(int offset, ConstBytes cells) {
    if (platform::graphics_adapter().mode()) return gr_write_video_memory(0, offset, cells);
    std::int64_t at = offset;
    for (const std::byte byte : cells) {
        if (platform::Cell* const cell = cell_at(at)) {
            if (is_attribute(at)) {
                cell->attribute = std::to_integer<std::uint8_t>(byte);
            } else {
                cell->character = std::to_integer<char>(byte);
            }
        }
        ++at;
    }
    gr_drawn();
}

}  // namespace zqr
