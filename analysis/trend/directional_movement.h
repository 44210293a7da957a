#pragma once

// Wilder's directional movement: which way prices push, and how steadily.

#include "analysis/trend/workspace.h"

namespace zqr::analysis {

// A day's range, stretched to the close before it.
float trd_true_range(float high, float low, float previous_close);

void trd_calc_directional_movement(const PriceBars& bars, DirectionalMovement& movement);

}  // namespace zqr::analysis
