#pragma once

// The trend of the pricing date, summed up in one of 32 codes, and its text in the trend box.

#include "analysis/trend/workspace.h"

namespace zqr::analysis {

// The number of a text of ZQRSTAT.MSG: 1 to 8 rising, 9 to 16 falling, 17 to 32 without a clear direction.
enum class TrendCode : std::int16_t {};

TrendCode trd_classify_trend(const DirectionalMovement& movement);

// Without the file or the text, the box keeps what it shows.
void trd_show_trend_text(TrendCode code);

}  // namespace zqr::analysis
