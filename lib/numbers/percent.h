#pragma once

namespace zqr {

// Multiply by the first to make a fraction of a percentage, and by the second for the way back.
inline constexpr double kOnePercent = 0.01;
inline constexpr double kHundredPercent = 100.0;

}  // namespace zqr
