#pragma once

#include "analysis/state.h"

namespace zqr::analysis {

// Lists the position and asks whether to save it. Nothing is asked without a position.
// True when shares of the ticker went into the analysed account, whose holdings are then no longer known.
bool ana_ask_to_save_position(const AnalysisState& state);

// Stores the position in as many accounts as the user names. True as above.
bool ana_offer_transfer(const AnalysisState& state);

}  // namespace zqr::analysis
