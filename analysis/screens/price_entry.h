#pragma once

#include "analysis/screens/option_rows.h"
#include "analysis/state.h"

namespace zqr::analysis {

// The (P)rices command: edits bids and asks in the option list. No file is changed.
void ana_edit_prices(AnalysisState& state, BrowsePosition& at);

}  // namespace zqr::analysis
