#pragma once

// The choices of the analysis date, on which positions are evaluated.

#include "analysis/state.h"

namespace zqr::analysis {

// The first expiration that lies at least a week after a pricing date.
DayNumber ana_default_analysis_date(DayNumber pricing_date);

// Takes a day as far as it lies after the pricing date and not after the latest listed expiration.
void ana_set_analysis_date(AnalysisState& state, DayNumber day);

// Moves on to the expiration of the following month, but not beyond the latest listed one.
void ana_advance_analysis_date(AnalysisState& state);

}  // namespace zqr::analysis
