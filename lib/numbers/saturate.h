#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace zqr {

// The whole part of a number as a T, stopping at T's limits where a cast would wrap or be undefined.
// NaN gives 0. This is the way from floating point to an integer throughout the suite.
template <std::integral T, std::floating_point From>
constexpr T saturate(From value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if (value > static_cast<From>(Limits::min())) return static_cast<T>(value);
    return value < 0 ? Limits::min() : T{0};
}

template <std::integral T, std::integral From>
constexpr T saturate(From value) {
    using Limits = std::numeric_limits<T>;
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    return static_cast<T>(value);
}

// The nearest T, halves away from zero.
template <std::integral T>
constexpr T round_to(double value) {
    return saturate<T>(value > 0 ? value + 0.5 : value - 0.5);
}

}  // namespace zqr
