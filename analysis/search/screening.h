#pragma once

// Which options the searches may use.

#include "analysis/state.h"

namespace zqr::analysis {

// Whether an option has the price that this side needs, and meets the selection criteria for it.
bool strat_option_passes_screen(const ValuedOption& option, Side side, const AnalysisState& state);

}  // namespace zqr::analysis
