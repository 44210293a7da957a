#pragma once

// The option list at the foot of the analysis screen: four rows over the options of the pricing date.
// An option is valued again whenever it comes into view.

#include "analysis/screens/analysis_screen.h"
#include "analysis/state.h"
#include "lib/screen/keyboard.h"

namespace zqr::analysis {

inline constexpr int kBidColumn = 25;
inline constexpr int kAskColumn = 32;

// The current option, and the screen row that shows it.
struct BrowsePosition {
    int list_row = kOptionRows.top;
    int list_index = 0;
};

// Values and draws all the options in view.
void ana_show_option_rows(AnalysisState& state, const BrowsePosition& at);

// Draws the current option after one of its prices was edited. Its stored figures stay as they are.
void ana_revalue_option_row(const AnalysisState& state, const BrowsePosition& at);

// Whether a move starts from the edge of the view, so that each of its steps scrolls.
enum class Align : bool { No, Yes };

void ana_option_list_back(AnalysisState& state, BrowsePosition& at, Align align);
void ana_option_list_forward(AnalysisState& state, BrowsePosition& at, Align align);
void ana_option_list_first_page(AnalysisState& state, BrowsePosition& at);
void ana_option_list_last_page(AnalysisState& state, BrowsePosition& at);

// Does what a browsing key asks for; the alignment is that of Up and Down. False for any other key.
bool ana_browse_option_list(AnalysisState& state, BrowsePosition& at, Key key, Align align);

}  // namespace zqr::analysis
