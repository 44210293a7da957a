/*
 * Holds the arithmetic on series that the indicators share: averages, slopes, highs and lows.
 * Averages and channels read the full history, whose older entries serve as a run-up, and return
 * only the rated days. Slopes and the tests for a period's high or low work on a window that ends
 * at a given index.
 */
#include "analysis/trend/series.h"

#include <algorithm>
#include <functional>

namespace zqr::analysis {
namespace {

// Near the start of a series the window is shorter than asked for: n = 5 and end = 2 give the
// three values 0 to 2, while n = 3 and end = 10 give 8 to 10.
std::span<const float> window(std::span<const float> values, int n, int end) {
    const int count = std::min(n, end + 1);
    return values.subspan(end + 1 - count, count);
}

// Of equal values the later one counts, since it stays in the window longer.
template <typename Reaches>
IndicatorSeries running_extreme(int period, const HistorySeries& values, Reaches reaches) {
    const auto search_up_to = [&](int end) {
        // There is no shortening here as in window(): end must be at least period - 1, or the
        // search would begin before the array.
        int found = end - period + 1;
        for (int i = found; i <= end; ++i) {
            if (reaches(values[i], values[found])) found = i;
        }
        return found;
    };

    IndicatorSeries extremes{};
    int extreme = search_up_to(kFirstRatedIndex - 1);
    for (int k = 1; k < kRatedDays; ++k) {
        const int i = kFirstRatedIndex + k;
        // The window for i begins at i - period + 1. With a period of 3 and i = 10 it covers 8 to
        // 10, so an extreme at 7 has dropped out and a new search is needed.
        if (extreme <= i - period) {
            extreme = search_up_to(i);
        } else if (reaches(values[i], values[extreme])) {
            extreme = i;
        }
        extremes[k] = values[extreme];
    }
    return extremes;
}

}  // namespace

IndicatorSeries trd_rated_part(const HistorySeries& values) {
    IndicatorSeries rated{};
    // Rated day k is entry kFirstRatedIndex + k of the history; Lookback in rated_day.h counts on
    // the same shift.
    std::copy_n(values.begin() + kFirstRatedIndex, kRatedDays, rated.begin());
    return rated;
}

template <std::floating_point Constant>
IndicatorSeries trd_exponential_average(const HistorySeries& values, Constant smoothing, AverageStart start) {
    HistorySeries averages{};
    averages[0] = start == AverageStart::FirstValue ? values[0] : static_cast<float>(smoothing * values[0]);
    for (int i = 1; i < kHistoryDays; ++i) {
        // With a smoothing of 0.1 and values of 10 and 20, a start at the first value gives 10 and
        // 11, a start at zero 1 and 2.9. The effect of the start shrinks with every further day.
        averages[i] = static_cast<float>(smoothing * values[i] + (1 - smoothing) * averages[i - 1]);
    }
    return trd_rated_part(averages);
}

// The template's body is visible only here, so these two lines provide the versions that other
// sources link to. A double constant makes each step run in double before it is rounded to float,
// which can change the last digits.
template IndicatorSeries trd_exponential_average(const HistorySeries&, float, AverageStart);
template IndicatorSeries trd_exponential_average(const HistorySeries&, double, AverageStart);

float trd_regression_slope(int n, int end, std::span<const float> values) {
    float x = 0.0F;
    float sum_x = 0.0F, sum_y = 0.0F, sum_xx = 0.0F, sum_xy = 0.0F;
    for (const float y : window(values, n, end)) {
        x += 1;
        sum_x += x;
        sum_y += y;
        sum_xx += x * x;
        sum_xy += x * y;
    }
    const float count = x;
    // A single point would make the divisor below 0. For the values 2, 4 and 6 the formula gives
    // (3 * 28 - 12 * 6) / (3 * 14 - 6 * 6) = 2 per day.
    if (count < 2) return 0.0F;
    return (count * sum_xy - sum_y * sum_x) / (count * sum_xx - sum_x * sum_x);
}

IndicatorSeries trd_calc_slope_series(int n, const IndicatorSeries& values) {
    IndicatorSeries slopes{};
    for (int k = 0; k < kRatedDays; ++k) slopes[k] = trd_regression_slope(n, k, values);
    return slopes;
}

bool trd_is_period_high(std::span<const float> values, int n, int index) {
    // An equal value elsewhere in the window does not spoil the high, so in a flat stretch a day
    // is at its high and at its low.
    return std::ranges::none_of(window(values, n, index), [&](float value) { return value > values[index]; });
}

bool trd_is_period_low(std::span<const float> values, int n, int index) {
    return std::ranges::none_of(window(values, n, index), [&](float value) { return value < values[index]; });
}

Channel trd_calc_channel(int period, const HistorySeries& highs, const HistorySeries& lows) {
    // The comparisons must include equality, since that is what moves the extreme on to the later
    // of two equal values.
    return {.high = running_extreme(period, highs, std::greater_equal{}),
            .low = running_extreme(period, lows, std::less_equal{})};
}

}  // namespace zqr::analysis
