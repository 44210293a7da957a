#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/lettering.h"

namespace zqr::platform {

struct ShownLetter : Letter {
    std::uint8_t attribute = 0;
};

// Gives each letter a cell of its own on the 80 by 25 screen. Words that would overlap, or would touch
// although their pixels are apart, move aside within their row. What still finds no room is left out.
// The letters come back row by row, each word together.
std::vector<ShownLetter> lay_out_letters(std::vector<ShownLetter> letters);

}  // namespace zqr::platform
