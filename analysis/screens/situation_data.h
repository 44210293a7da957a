#pragma once

// The values of the Situation Data box.

#include "analysis/state.h"

namespace zqr::analysis {

// Makes the situation's texts from its values, and shows them under the current price.
void ana_show_situation_data(AnalysisState& state);

// The (D)ata command: edits the texts, and the values with them.
void ana_edit_situation_data(AnalysisState& state);

}  // namespace zqr::analysis
