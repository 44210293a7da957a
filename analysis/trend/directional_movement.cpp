/*
 * Smooths each day's up move, down move and true range, turns the two moves into percentages of
 * the range, and smooths their relative difference into the ADX. One pass from the oldest day to
 * the newest carries the averages along, and the days before kFirstRatedIndex serve only to settle
 * them. A rated day's spread and ADX are stored before its slope and direction, which read them
 * back together with those of earlier days.
 */
#include "analysis/trend/directional_movement.h"

#include <algorithm>
#include <cmath>

#include "analysis/trend/series.h"

namespace zqr::analysis {
namespace {

constexpr Smoothing kMoveSmoothing{0.15, 0.85};
constexpr Smoothing kAdxSmoothing{0.1, 0.9};
constexpr float kStartingAdx = 50.0F;
constexpr int kSlopeDays = 5;

// The ADX is compared across so many days. The rated days before the first such stretch have no slopes.
constexpr int kStretchDays = 10;

struct Moves {
    float up = 0.0F;
    float down = 0.0F;
    float true_range = 0.0F;

    void smooth_towards(const Moves& day) {
        up = static_cast<float>(kMoveSmoothing(up, day.up));
        down = static_cast<float>(kMoveSmoothing(down, day.down));
        true_range = static_cast<float>(kMoveSmoothing(true_range, day.true_range));
    }

    float percent_of_range(float move) const {
        return true_range == 0 ? 0.0F : move / true_range * kToPercent;
    }
};

// Only the larger of a day's two moves counts.
Moves moves_of_day(const PriceBars& bars, int i) {
    // Highs of 10 then 12 and lows of 8 then 7 give moves of 2 up and 1 down, so up stays 2 and
    // down becomes 0. Equal moves count as down.
    const float up = std::max(bars.high[i] - bars.high[i - 1], 0.0F);
    const float down = std::max(bars.low[i - 1] - bars.low[i], 0.0F);
    return {.up = down >= up ? 0.0F : up,
            .down = down >= up ? down : 0.0F,
            .true_range = trd_true_range(bars.high[i], bars.low[i], bars.close[i - 1])};
}

DmiDirection direction_of_day(const DirectionalMovement& movement, int k) {
    using enum DmiDirection;
    const IndicatorSeries& adx = movement.adx;
    const bool has_slopes = k >= kStretchDays;
    const bool adx_rising = movement.adx_slope5[k] > 0;
    // Amounts to asking whether the ADX is above its value nine entries back, the first of the
    // ten-day stretch.
    const bool adx_higher = has_slopes && adx[k] > (adx[k] + adx[k - (kStretchDays - 1)]) / 2;
    const bool spread_rising = has_slopes && trd_regression_slope(kSlopeDays, k, movement.di_spread) > 0;
    const bool spread_positive = movement.di_spread[k] > 0;

    if (spread_positive && spread_rising) return adx_rising ? StrongUp : Up;
    if (!spread_positive && !spread_rising) return adx_rising ? StrongDown : Down;
    // Here the spread's sign and its slope disagree, and a strengthening ADX lets the sign decide.
    if (adx_rising && adx_higher) return spread_positive ? Up : Down;
    return Unclear;
}

}  // namespace

float trd_true_range(float high, float low, float previous_close) {
    return std::max(high, previous_close) - std::min(low, previous_close);
}

void trd_calc_directional_movement(const PriceBars& bars, DirectionalMovement& movement) {
    Moves mean = moves_of_day(bars, 1);
    float adx = kStartingAdx;
    for (int i = 1; i < kHistoryDays; ++i) {
        mean.smooth_towards(moves_of_day(bars, i));
        const float plus_di = mean.percent_of_range(mean.up);
        const float minus_di = mean.percent_of_range(mean.down);
        const float di_sum = plus_di + minus_di;
        // Readings of 30 and 10 give 20 / 40, or 50 percent. With no movement either way the ADX
        // stands in for the day's value and so stays put.
        const float dx = di_sum == 0 ? adx : std::fabs(plus_di - minus_di) / di_sum * kToPercent;
        adx = static_cast<float>(kAdxSmoothing(adx, dx));

        const int k = i - kFirstRatedIndex;
        if (k < 0) continue;
        movement.di_spread[k] = plus_di - minus_di;
        movement.adx[k] = adx;
        movement.adx_slope5[k] = k >= kStretchDays ? trd_regression_slope(kSlopeDays, k, movement.adx) : 0.0F;
        movement.dmi_direction[k] = direction_of_day(movement, k);
    }
}

}  // namespace zqr::analysis
