#pragma once

// The arithmetic on series that the indicators and the rules share.

#include <concepts>
#include <span>

#include "analysis/trend/workspace.h"

namespace zqr::analysis {

inline constexpr float kToPercent = 100.0F;

// The rated days of a series that covers the history.
IndicatorSeries trd_rated_part(const HistorySeries& values);

// One step of an exponential average: the weights of the new value and of the average so far.
struct Smoothing {
    double fresh = 0.0;
    double kept = 1.0 - fresh;

    double operator()(double average, double value) const { return fresh * value + kept * average; }
};

// The weight of the newest day in an exponential average of so many days.
constexpr double trd_smoothing(int period) {
    return 2.0 / (period + 1);
}

enum class AverageStart { FirstValue, Zero };

// Each step is worked out in the precision of the smoothing constant, and the average kept as a single.
template <std::floating_point Constant>
IndicatorSeries trd_exponential_average(const HistorySeries& values, Constant smoothing,
                                        AverageStart start = AverageStart::FirstValue);

// The least-squares slope, a day, of the n values up to the end index, or of as many as there are.
float trd_regression_slope(int n, int end, std::span<const float> values);

IndicatorSeries trd_calc_slope_series(int n, const IndicatorSeries& values);

// Whether none of the n values up to an index is higher, or lower, than the one there.
bool trd_is_period_high(std::span<const float> values, int n, int index);
bool trd_is_period_low(std::span<const float> values, int n, int index);

struct Channel {
    IndicatorSeries high{};
    IndicatorSeries low{};
};

// The highest high and the lowest low of the period that ends on each rated day. Day 0 stays 0, and its
// values count only once an extreme has left the window and the window is searched again.
Channel trd_calc_channel(int period, const HistorySeries& highs, const HistorySeries& lows);

}  // namespace zqr::analysis
