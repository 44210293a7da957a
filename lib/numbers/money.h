#pragma once

#include <cmath>
#include <cstdint>

#include "lib/numbers/saturate.h"

namespace zqr {

inline constexpr int kCentsPerUnit = 100;
inline constexpr double kCent = 0.01;

// Added to an amount before it is cut to whole cents.
inline constexpr double kHalfCent = 0.005;

// The size of an amount in whole units and cents, as money is shown: half a cent counts up.
struct MoneySize {
    std::int64_t whole = 0;
    int cents = 0;
};

inline MoneySize money_size(double amount) {
    const double size = std::fabs(amount);
    const auto whole = saturate<std::int64_t>(size);
    const int cents = saturate<int>((size - std::trunc(size) + kHalfCent) * kCentsPerUnit);
    if (cents >= kCentsPerUnit) return {whole + 1, 0};
    return {whole, cents};
}

// An amount in whole cents, as it is shown.
inline std::int64_t money_in_cents(double amount) {
    const MoneySize size = money_size(amount);
    const std::int64_t cents = size.whole * kCentsPerUnit + size.cents;
    return amount < 0.0 ? -cents : cents;
}

// Amounts in cents, added in binary, can come out a hair off their cents: 18.38 + 17.25 gives
// 35.629999999999995. This takes such a sum at its cents, and leaves an amount that holds a fraction of a
// cent as it is.
inline double sum_at_cents(double sum) {
    constexpr double kHair = 1e-9;
    const double cents = std::round(sum * kCentsPerUnit) / kCentsPerUnit;
    return std::fabs(sum - cents) < kHair ? cents : sum;
}

}  // namespace zqr
