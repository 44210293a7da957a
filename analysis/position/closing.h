#pragma once

// What a position brings when it is closed on the analysis date, with the underlying at some price.

#include <array>

#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

// Something for each slot of a position.
template <typename T>
using PerLeg = std::array<T, kMaxPositionLegs>;

struct Closing {
    double receipts = 0.0;  // less the commissions
    double commissions = 0.0;
    double value = 0.0;  // the sum of the legs' values a share, whatever their sides
};

// Each option has so many years left; with none it is worth what exercise brings. Short options in the
// money take the stock leg's shares at their strikes. Legs without a price are left out.
Closing pos_close_position(const PositionLegTable& position, const PerLeg<double>& years_left, double price,
                           const Situation& situation);

// The slots, of which those before the last leg's are ordered by strike. Equal strikes keep their order.
PerLeg<int> pos_order_legs_by_strike(const PositionLegTable& position);

struct Assignment {
    PerLeg<int> shares{};  // delivered against each option
    int shares_left = 0;
};

// Serves the short options that are in the money at the price, lowest strike first: calls from long stock
// and puts from short stock. Each takes whole contracts, or all that is left when not even one is.
Assignment pos_allocate_assigned_shares(const PositionLegTable& position, double price);

}  // namespace zqr::analysis
