#pragma once

// The " Option - Position Analysis " screen: its boxes, and the clearing of the values in them.

#include <string_view>

#include "lib/prices/price_file.h"
#include "lib/screen/window.h"

namespace zqr::analysis {

inline constexpr int kHeaderRow = 1;
inline constexpr Rect kScreenFrame{0, 0, 23, 79};
inline constexpr Rect kTrendBox{3, 1, 7, 34};
inline constexpr Rect kPositionBox{3, 35, 8, 78};
inline constexpr Rect kOptionRows{19, 2, 22, 77};

// The values of the Situation Data box, from the current price down to the capital.
inline constexpr Rect kSituationValues{9, 20, 15, 30};

// Where a star stands while the searches accept options that are about to expire.
inline constexpr ScreenPos kShortExpiryMarker{13, 31};

// The whole screen without values.
void ana_draw_analysis_screen();

// The frame of the trend box, titled for a kind of ticker or for none.
void ana_draw_trend_box(TickerKind kind);

// Replaces what a row of the Situation Data box shows.
void ana_print_situation_value(int row, std::string_view text);

// Replace what stands behind "account" in the header.
void ana_clear_account_area();
void ana_show_account(std::string_view code, std::string_view name);
void ana_show_computing();

// The Economic Analysis box's last line belongs to the pricing date, and the lines above it to the position.
void ana_clear_economics_values();
void ana_clear_put_call_values();

void ana_clear_position_box();

// The position, its economics, the trend text, the situation and the option rows.
void ana_clear_analysis_values();

}  // namespace zqr::analysis
