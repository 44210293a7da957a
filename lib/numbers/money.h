#pragma once

#include <cmath>

namespace zqr {

inline constexpr int kCentsPerUnit = 100;
inline constexpr double kCent = 0.01;

// Added to an amount before it is cut to whole cents.
inline constexpr double kHalfCent = 0.005;

// Amounts in cents, added in binary, can come out a hair off their cents: 18.38 + 17.25 gives
// 35.629999999999995. This takes such a sum at its cents, and leaves an amount that holds a fraction of a
// cent as it is.
inline double sum_at_cents(double sum) {
    constexpr double kHair = 1e-9;
    const double cents = std::round(sum * kCentsPerUnit) / kCentsPerUnit;
    return std::fabs(sum - cents) < kHair ? cents : sum;
}

}  // namespace zqr
