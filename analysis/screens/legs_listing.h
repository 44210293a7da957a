#pragma once

// The lines of the Position box, one for each leg.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/state.h"

namespace zqr::analysis {

// The screen row of slot 0, and the columns that the position entry shares with the listing.
inline constexpr int kFirstLegRow = 4;
inline constexpr int kLegCommandColumn = 37;
inline constexpr int kLegQuantityColumn = 42;
inline constexpr int kLegOptionColumn = 47;

struct LinePiece {
    int col = 0;
    std::string text;
};

// A leg's line as texts with their columns, for the text screen and the graph alike. None without a quantity.
std::vector<LinePiece> ana_leg_pieces(const PositionLeg& leg);

// The two pieces that an option leg's line begins with.
LinePiece ana_trade_piece(Side side);
LinePiece ana_contracts_piece(int contracts);

// Replace the lines of all legs, or of the slots from first to last.
void ana_list_legs(const PositionLegTable& position);
void ana_list_legs(const PositionLegTable& position, int first, int last);

}  // namespace zqr::analysis
