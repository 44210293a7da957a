#include "platform/graphics/raster.h"

#include <algorithm>

namespace zqr::platform {

Raster raster_of(const GraphicsAdapter& adapter) {
    const std::optional<GraphicsMode>& mode = adapter.mode();
    if (!mode) return {};
    Raster raster{mode->width, mode->height};
    raster.pixels.reserve(static_cast<std::size_t>(mode->width) * mode->height);
    for (int y = 0; y < mode->height; ++y) {
        for (int x = 0; x < mode->width; ++x) {
            raster.pixels.push_back(adapter.palette[adapter.pixel(*mode, {x, y})]);
        }
    }
    return raster;
}

Levels levels_of(EgaColour colour) {
    constexpr int kRedBit = 2, kGreenBit = 1, kBlueBit = 0, kToWeakBit = 3;
    const auto level = [&](int bit) { return 2 * (colour >> bit & 1) + (colour >> (bit + kToWeakBit) & 1); };
    return {level(kRedBit), level(kGreenBit), level(kBlueBit)};
}

int nearest_text_colour(EgaColour colour) {
    const Levels wanted = levels_of(colour);
    const auto distance = [&](EgaColour other) {
        const Levels levels = levels_of(other);
        int sum = 0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            sum += (levels[i] - wanted[i]) * (levels[i] - wanted[i]);
        }
        return sum;
    };
    return static_cast<int>(std::ranges::min_element(kStandardPalette, {}, distance) -
                            kStandardPalette.begin());
}

}  // namespace zqr::platform
