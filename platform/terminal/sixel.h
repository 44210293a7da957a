#pragma once

// Pixels for a terminal that takes them, in DEC's sixel format.

#include <optional>
#include <string>

#include "platform/graphics/raster.h"

namespace zqr::platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// The terminal's pixels for each of the screen's: whole numbers, so that thin lines stay even. The widest
// that fits the room and looks about like a monitor's 4 by 3; nothing when there is none.
std::optional<PixelSize> choose_pixel_size(PixelSize screen, PixelSize room);

// The control string that draws a raster at the cursor.
std::string encode_sixel(const Raster& raster, PixelSize pixel);

}  // namespace zqr::platform
