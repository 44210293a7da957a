#include "platform/terminal/sixel_room.h"

#include <algorithm>
#include <cstdlib>

#include "platform/terminal/terminal_line.h"

namespace zqr::platform {
namespace {

constexpr std::string_view kAskAttributes = "\x1B[c";  // the reply is a class, and then the features
constexpr int kSixelFeature = 4;

constexpr std::string_view kAskWindowPixels = "\x1B[14t";      // the reply is 4, height, width
constexpr std::string_view kAskLargestImage = "\x1B[?2;1;0S";  // the reply is 2, 0 for success, width, height

// A multiplexer answers for itself, whatever the terminal around it can show.
bool is_multiplexer() {
    const char* const type = std::getenv("TERM");
    const std::string_view name = type != nullptr ? type : "";
    return std::getenv("TMUX") != nullptr || name.starts_with("tmux") || name.starts_with("screen");
}

bool reports_sixel(KeyQueue& queue) {
    const auto reply = ask_terminal(queue, kAskAttributes, 'c');
    if (!reply || reply->parameters.empty()) return false;
    return std::count(reply->parameters.begin() + 1, reply->parameters.end(), kSixelFeature) > 0;
}

PixelSize window_pixels(KeyQueue& queue, const TerminalSize& size) {
    if (size.pixel_width > 0 && size.pixel_height > 0) return {size.pixel_width, size.pixel_height};
    const auto reply = ask_terminal(queue, kAskWindowPixels, 't');
    return reply ? PixelSize{reply->parameter(2), reply->parameter(1)} : PixelSize{};
}

}  // namespace

PixelSize ask_sixel_room(KeyQueue& queue) {
    if (is_multiplexer() || !reports_sixel(queue)) return {};
    const TerminalSize size = terminal_size();
    PixelSize room = window_pixels(queue, size);

    // An image that reaches into the last row makes some terminals scroll.
    room.height = room.height / size.rows * (size.rows - 1);

    const auto largest = ask_terminal(queue, kAskLargestImage, 'S');
    if (largest && largest->parameter(1) == 0 && largest->parameter(2) > 0) {
        room = {std::min(room.width, largest->parameter(2)), std::min(room.height, largest->parameter(3))};
    }
    return room;
}

}  // namespace zqr::platform
