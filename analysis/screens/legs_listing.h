#pragma once

// The lines of the Position box, one for each leg.

#include <string>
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

// Replaces the lines of the legs.
void ana_list_legs(const PositionLegTable& position);

}  // namespace zqr::analysis
