#pragma once

// The small figures on the graph's axes, five pixels high.

#include <string_view>

namespace zqr::analysis {

// Draws digits, a minus, a decimal point, k and M from y downward, so that they end just left of x.
void pgr_draw_number(int x, int y, int colour, std::string_view number);

}  // namespace zqr::analysis
