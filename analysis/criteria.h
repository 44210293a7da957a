#pragma once

#include "analysis/state.h"

namespace zqr::analysis {

// Reads the margin criteria for the ticker's kind, and the selection criteria. Without a margin file the
// defaults apply; once the selection file has been missing, nothing is screened for the rest of the run.
void ana_load_criteria(AnalysisState& state);

}  // namespace zqr::analysis
