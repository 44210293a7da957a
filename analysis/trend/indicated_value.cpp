#include "analysis/trend/indicated_value.h"

#include <algorithm>
#include <cmath>

#include "analysis/trend/series.h"

namespace zqr::analysis {
namespace {

// --- The smoother

constexpr Smoothing kErrorSmoothing{0.1, 0.9};
constexpr double kDeviationPerMeanError = 1.25;  // for normally distributed errors
constexpr double kShockDeviations = 4.0;
constexpr double kShockGain = 0.8;
constexpr double kUsualGain = 0.2;
constexpr double kMostSlopeGain = 0.2;

// --- The estimate

constexpr int kProjectionDays = 10;
constexpr Smoothing kAverageSmoothing{0.072, 0.928};

// How far from the average a projection may run, as factors.
constexpr double kBandTop = 1.04;
constexpr double kBandBottom = 0.96;

// From an ADX that falls by this much a day to one that rises by it, a trend counts from nothing to fully.
constexpr double kFullAdxSlope = 4.0;

double trd_abs_value(double x) {
    return std::fabs(x);
}

// Takes an error in and returns the signal, from 0 to 1.
double track(TrackingSignal& signal, double error, double gain) {
    const Smoothing smooth{gain};
    signal.error = smooth(signal.error, error);
    signal.absolute_error = smooth(signal.absolute_error, trd_abs_value(error));
    return signal.absolute_error > 0 ? trd_abs_value(signal.error / signal.absolute_error) : 1.0;
}

bool is_up(TrendState state) {
    return state == TrendState::Up || state == TrendState::StrongUp;
}

bool is_down(TrendState state) {
    return state == TrendState::Down || state == TrendState::StrongDown;
}

// The slope takes the trend's direction. Unless the trend is strong, a fading ADX flattens it.
double steer_slope(double slope, TrendState state, double adx_slope) {
    // Unlike a clamp, fmax and fmin let no NaN through.
    const double weight = std::fmin(std::fmax((adx_slope + kFullAdxSlope) / (2 * kFullAdxSlope), 0.0), 1.0);
    const double size = trd_abs_value(slope);
    switch (state) {
    case TrendState::Up: return size * weight;
    case TrendState::StrongUp: return size;
    case TrendState::Down: return -size * weight;
    case TrendState::StrongDown: return -size;
    case TrendState::None: break;
    }
    return 0.0;
}

// Not through an integer type, which a large price would overflow.
double whole_number(double value) {
    return std::trunc(value + 0.5);
}

// A projection beyond both the band around the average and the close comes back to the band.
double keep_near(double value, double average, double close) {
    if (value > kBandTop * average && value > close) value = kBandTop * average;
    if (value < kBandBottom * average && value < close) value = kBandBottom * average;
    return value;
}

// In an up trend the value is at least the bound, in a down trend at most.
double keep_on_trend_side(double value, double bound, TrendState state) {
    if (is_up(state)) return std::max(value, bound);
    if (is_down(state)) return std::min(value, bound);
    return value;
}

// A short history begins with days without prices. Taken as zeros, they would hold the average, and the
// value with it, far below the price for months.
IndicatorSeries without_leading_gap(IndicatorSeries closes) {
    const auto first = std::ranges::find_if(closes, [](float close) { return close > 0; });
    if (first != closes.end()) std::fill(closes.begin(), first, *first);
    return closes;
}

}  // namespace

void trd_track_level(LevelSmoother& smoother, double close) {
    if (!smoother.used) {
        smoother.used = true;
        smoother.level = close;
    }
    const double level = smoother.level;
    const double slope = smoother.slope;

    const double error = level + slope - close;
    smoother.mean_absolute_error = kErrorSmoothing(smoother.mean_absolute_error, trd_abs_value(error));
    const double deviation = kDeviationPerMeanError * smoother.mean_absolute_error;
    const bool shock = deviation > 0 && trd_abs_value(error / deviation) > kShockDeviations;

    const double gain = track(smoother.forecast_signal, error, shock ? kShockGain : kUsualGain);
    const double level_gain = track(smoother.level_signal, close - level - slope, gain);
    const double slope_gain =
        std::min(track(smoother.slope_signal, slope - (close - slope - level), gain), kMostSlopeGain);

    smoother.level = Smoothing{level_gain}(level + slope, close);
    smoother.slope = Smoothing{slope_gain}(slope, smoother.level - level);
}

double trd_estimate_indicated_value(const IndicatorSeries& closes, const TrendWorkspace& workspace,
                                    LevelSmoother& smoother) {
    const IndicatorSeries prices = without_leading_gap(closes);
    double average = prices.front();
    for (int k = 1; k < kRatedDays; ++k) {
        average = kAverageSmoothing(average, prices[k]);
        trd_track_level(smoother, prices[k]);
        smoother.slope = steer_slope(smoother.slope, workspace.state_of_day(k), workspace.adx_slope5[k]);
    }

    const TrendState state = workspace.state_of_day(kLastRatedDay);
    double value = whole_number(smoother.projection(kProjectionDays));
    value = keep_near(value, average, prices.back());
    value = whole_number(keep_on_trend_side(value, average, state));
    return keep_on_trend_side(value, prices.back(), state);
}

}  // namespace zqr::analysis
