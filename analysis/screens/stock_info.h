#pragma once

#include "analysis/state.h"

namespace zqr::analysis {

// The (I)nfo command: edits the contract size, the shares held and the covered write ratio. The position
// rests on these, so it is emptied.
void ana_edit_stock_info(AnalysisState& state);

}  // namespace zqr::analysis
