#pragma once

// The series that the trend rating works out. They cover the rated days: the newest 166 days of a history,
// counted from 0. The days before them only warm the averages and windows up.

#include <array>
#include <cstdint>

#include "analysis/trend/price_history.h"

namespace zqr::analysis {

inline constexpr int kRatedDays = 166;
inline constexpr int kLastRatedDay = kRatedDays - 1;

// The history index of rated day 0.
inline constexpr int kFirstRatedIndex = kHistoryDays - kRatedDays;

template <typename T>
using ByRatedDay = std::array<T, kRatedDays>;

using IndicatorSeries = ByRatedDay<float>;

enum class TrendState : std::int16_t { None, Up, StrongUp, Down, StrongDown };

// Where an average stands in its cycle of rise and fall.
enum class AveragePhase : std::int16_t {
    TurningUp = 1,
    Rising,
    RiseSlowing,
    TurningDown,
    Falling,
    FallSlowing,
};

// What the directional movement says of a day.
enum class DmiDirection : std::int16_t { Unclear = 1, Up, StrongUp, Down, StrongDown };

// Exponential averages of the close, and the prices measured against them.
struct PriceAverages {
    IndicatorSeries fast_average{};
    IndicatorSeries mid_average{};
    IndicatorSeries slow_average{};
    IndicatorSeries fast_slow_spread{};  // in percent of the slow average
    IndicatorSeries close_to_mid{};      // these three in percent of the mid average
    IndicatorSeries high_to_mid{};
    IndicatorSeries low_to_mid{};
    ByRatedDay<AveragePhase> average_phase{};  // of the mid average
};

// After Wilder (1978), with exponential smoothing.
struct DirectionalMovement {
    IndicatorSeries adx{};
    IndicatorSeries di_spread{};  // +DI less -DI
    IndicatorSeries adx_slope5{};
    ByRatedDay<DmiDirection> dmi_direction{};
};

// From this ADX on, a trend counts as strong.
inline constexpr float kStrongAdx = 30.0F;

// After Granville (1963), in thousands of shares.
struct OnBalanceVolume {
    HistorySeries obv_line{};
    IndicatorSeries obv_rated{};
};

// The highest and the lowest value of the half year that ends on each day. For a stock only.
struct Channels {
    IndicatorSeries price_channel_high{};
    IndicatorSeries price_channel_low{};
    IndicatorSeries obv_channel_high{};
    IndicatorSeries obv_channel_low{};
};

// A series that an analysis does not need keeps what an earlier one left in it.
struct TrendWorkspace : PriceAverages, DirectionalMovement, OnBalanceVolume, Channels {
    IndicatorSeries volume_average{};
    IndicatorSeries accumulation{};
    IndicatorSeries accumulation_slope10{};
    IndicatorSeries stochastic{};
    IndicatorSeries money_flow_index{};

    // For the market only
    IndicatorSeries accumulation_slope5{};
    IndicatorSeries accumulation_slope3{};
    IndicatorSeries breadth_average{};
    IndicatorSeries volume_spread{};
    IndicatorSeries mcclellan{};
    IndicatorSeries new_high_low_average{};

    // Entry k is the state in which rated day k begins, so entry k + 1 is the one that it produced.
    std::array<TrendState, kRatedDays + 1> trend_state{};

    TrendState state_of_day(int k) const { return trend_state[k + 1]; }
};

}  // namespace zqr::analysis
