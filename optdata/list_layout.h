#pragma once

// The layout of the option list screen: the list on the left, the series dialog on the right, and the edit
// line in a window below.

#include <string_view>

#include "lib/indexed/browse_list.h"
#include "optdata/screen_parts.h"
#include "optmodel/option_list.h"

namespace zqr::optdata {

inline constexpr int kListDividerCol = 47;
inline constexpr Rect kListArea{kFirstOptionRow, 1, kBrowseLastRow, kListDividerCol - 1};

inline constexpr int kEditRow = 21;

// The columns of an option, in the list and on the edit line.
namespace list_col {
inline constexpr int kCode = 2, kMonth = 10, kType = 17, kStrike = 24, kMultiplier = 35, kStatus = 42;
}

void opt_draw_list_screen();

// Leaves the labels of the series dialog and nothing else.
void opt_reset_series_area();

// Replaces what the edit line shows.
void opt_show_on_edit_line(std::string_view text);

// Tells on the edit line how many options a series or a rollover has left as they were because other
// options have their codes, and shows the message that explains it. Nothing for none.
void opt_report_left_options(int count, std::string_view how_left, Help why);

// A strike of 0 is left blank.
void opt_show_list_row(int row, const OptionListRecord& option);

}  // namespace zqr::optdata
