#pragma once

// The line "miv call, put & pcr" of the Economic Analysis box.

#include <cstdint>

#include "analysis/state.h"

namespace zqr::analysis {

// All in whole percent, 0 for none.
struct PutCallFigures {
    std::int16_t mean_call_iv = 0;  // weighted by volume
    std::int16_t mean_put_iv = 0;
    std::int16_t relative_ratio = 0;  // the day's put/call ratio against its mean of the last ten weekdays
};

// Also stores the day's ratio in the ticker's history file. A file error is shown and the figures still come.
PutCallFigures trd_calc_put_call_ratio(const AnalysisState& state);

void trd_show_put_call_ratio(const PutCallFigures& figures);

}  // namespace zqr::analysis
