#include "platform/graphics/graphics_mode.h"

#include <array>

namespace zqr::platform {
namespace {

using enum AdapterKind;
using namespace video_mode;

// clang-format off
constexpr std::array<GraphicsMode, 8> kModes{{
    // number     adapter   width height colours bits planes banks
    {kCga320,     Cga,      320,  200,    4,     2,   1,     2},
    {kCga320Grey, Cga,      320,  200,    4,     2,   1,     2},
    {kCga640,     Cga,      640,  200,    2,     1,   1,     2},
    {kEga320,     EgaVga,   320,  200,   16,     1,   4,     1},
    {kEga640x200, EgaVga,   640,  200,   16,     1,   4,     1},
    {kEgaMono,    EgaVga,   640,  350,    4,     1,   4,     1},
    {kEga640x350, EgaVga,   640,  350,   16,     1,   4,     1},
    {kHercules,   Hercules, 720,  348,    2,     1,   1,     4},
}};
// clang-format on

}  // namespace

std::optional<GraphicsMode> find_graphics_mode(int number) {
    for (const GraphicsMode& mode : kModes) {
        if (mode.number == number % kKeepMemory) return mode;
    }
    return std::nullopt;
}

}  // namespace zqr::platform
