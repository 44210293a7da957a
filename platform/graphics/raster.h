#pragma once

#include <array>
#include <vector>

#include "platform/graphics/adapter.h"

namespace zqr::platform {

// What the monitor shows.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<EgaColour> pixels;  // row by row

    EgaColour& at(Point p) { return pixels[p.y * width + p.x]; }
    EgaColour at(Point p) const { return pixels[p.y * width + p.x]; }
    Box bounds() const { return {0, 0, width - 1, height - 1}; }

    bool operator==(const Raster&) const = default;
};

// Empty in a text mode.
Raster raster_of(const GraphicsAdapter& adapter);

// Red, green and blue in thirds of full brightness.
using Levels = std::array<int, 3>;
inline constexpr int kFullLevel = 3;

Levels levels_of(EgaColour colour);

// The number, 0 to 15, of the text screen's colour that comes closest.
int nearest_text_colour(EgaColour colour);

}  // namespace zqr::platform
