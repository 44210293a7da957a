#pragma once

namespace zqr {

inline constexpr int kCentsPerUnit = 100;
inline constexpr double kCent = 0.01;

// Added to an amount before it is cut to whole cents.
inline constexpr double kHalfCent = 0.005;

}  // namespace zqr
