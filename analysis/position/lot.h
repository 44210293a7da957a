#pragma once

// What one lot of a position that a search sizes is made of. Sizing finds the number of lots.

#include <array>

#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

struct LotShape {
    std::array<int, kMaxPositionLegs> per_lot{};  // by slot: contracts of an option, shares of the stock
    int slots = 0;                                // none for a position that is not sized in lots

    // How many lots the first leg's quantity holds.
    int lots_in(const PositionLeg& first) const { return per_lot[0] > 0 ? first.quantity / per_lot[0] : 0; }

    // The most lots whose every leg's quantity stays within its limit.
    int most_lots() const;
};

// By the kind's slots: a butterfly has two contracts of its body to one of each wing; a covered call write
// sells the ratio's calls against the shares of its lots of stock, and two short options are covered by the
// shares of one contract.
LotShape pos_lot_shape(PositionKind kind, int option_units, WriteRatio ratio);

// Sets the legs' quantities, and the shares not held, to those of so many lots.
void pos_set_lots(PositionLegTable& position, const LotShape& shape, int lots, const Situation& situation);

}  // namespace zqr::analysis
