#pragma once

#include "analysis/screens/option_rows.h"
#include "analysis/state.h"

namespace zqr::analysis {

// The (O)ptions command: adds typed legs to the position, or starts a new one when that is full.
void ana_edit_position(AnalysisState& state, BrowsePosition& at);

}  // namespace zqr::analysis
