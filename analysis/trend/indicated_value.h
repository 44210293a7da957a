#pragma once

// The indicated value: the price that a ticker is expected to reach if its trend holds.

#include "analysis/trend/workspace.h"

namespace zqr::analysis {

// Trigg and Leach's (1967) tracking signal: near 1 while the errors lean to one side, near 0 while they
// cancel.
struct TrackingSignal {
    double error = 0.0;
    double absolute_error = 0.0;
};

// An adaptive smoother of level and slope. One serves the whole run: each estimate starts where the last
// ended.
struct LevelSmoother {
    bool used = false;
    double level = 0.0;
    double slope = 0.0;  // a day; the estimate steers it by the trend between the steps
    double mean_absolute_error = 0.0;
    TrackingSignal forecast_signal;
    TrackingSignal level_signal;
    TrackingSignal slope_signal;

    double projection(int days) const { return slope * days + level; }
};

// One step of the smoother.
void trd_track_level(LevelSmoother& smoother, double close);

// A whole number, or the last close where that already lies further in the direction of the trend.
double trd_estimate_indicated_value(const IndicatorSeries& closes, const TrendWorkspace& workspace,
                                    LevelSmoother& smoother);

}  // namespace zqr::analysis
