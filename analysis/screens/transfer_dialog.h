#pragma once

#include "analysis/state.h"

namespace zqr::analysis {

// Lists the position and asks whether to save it. Nothing is asked without a position.
void ana_ask_to_save_position(const AnalysisState& state);

// Stores the position in as many accounts as the user names.
void ana_offer_transfer(const AnalysisState& state);

}  // namespace zqr::analysis
