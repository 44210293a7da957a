#pragma once

// What the program's screens have in common.

#include <optional>
#include <string_view>

#include "lib/screen/window.h"
#include "optdata/help.h"
#include "optmodel/ticker_list.h"

namespace zqr::optdata {

// The rows of the option list screen and of the price screen.
inline constexpr int kTickerRow = 1;
inline constexpr int kHeadingRow = 3;
inline constexpr int kFirstOptionRow = 5;

// Opens one of the program's windows, with an empty inside.
void opt_open_window(const Rect& area, std::string_view title = {});

// Clears the screen for a window with a ticker row, a row of headings and a divider below the ticker row.
void opt_open_table_window(const Rect& area, std::string_view title, int divider_col);

// Asks on the ticker row until the ticker is one with options and a volatility. Nothing on Esc.
std::optional<TiclistRecord> opt_ask_ticker(Help no_options);

void opt_show_ticker_name(const TiclistRecord& ticker);

// Tells why a lookup has failed, unless the lookup has done so. The ticker without options is the caller's.
void opt_explain_lookup(LookupOutcome outcome);

}  // namespace zqr::optdata
