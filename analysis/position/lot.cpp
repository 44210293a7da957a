/*
 * Turns a position kind into amounts per slot, bounds the lots by them, and writes a chosen number
 * of lots back to the legs. Shape and position are matched by slot index alone.
 */
#include "analysis/position/lot.h"

#include <algorithm>
#include <span>

#include "analysis/position/budget.h"
#include "analysis/position/leg.h"
#include "lib/numbers/saturate.h"

namespace zqr::analysis {

int LotShape::most_lots() const {
    // The slot with the most per lot sets the limit, so a butterfly's body of 2 halves it.
    // Starting at 1 keeps an empty shape from dividing by zero.
    int largest = 1;
    for (const int count : std::span(per_lot).first(slots)) largest = std::max(largest, count);
    return kMaxQuantity / largest;
}

LotShape pos_lot_shape(PositionKind kind, int option_units, WriteRatio ratio) {
    constexpr int kBodyPerWing = 2;
    switch (kind) {
    case PositionKind::SingleOption: return {{1}, 1};
    case PositionKind::Spread:
    case PositionKind::Straddle: return {{1, 1}, 2};
    case PositionKind::Butterfly: return {{kBodyPerWing, 1, 1}, 3};
    // At a ratio of 1/2 and 100 shares a contract, a lot is 2 calls and 100 shares.
    case PositionKind::CoveredWrite: return {{ratio.denominator, option_units * ratio.numerator}, 2};
    case PositionKind::TwoShortsCovered: return {{1, 1, option_units}, 3};
    case PositionKind::StockAlone:
    case PositionKind::Typed: break;
    }
    return {};
}

void pos_set_lots(PositionLegTable& position, const LotShape& shape, int lots, const Situation& situation) {
    for (int slot = 0; slot < shape.slots; ++slot) {
        PositionLeg& leg = position.slots[slot];
        const auto quantity = saturate<std::int16_t>(lots * shape.per_lot[slot]);
        if (is_stock(leg)) {
            // Stock is made anew, not just resized, because its shares not held depend on the
            // count.
            pos_set_stock_leg(leg, leg.side, quantity, situation);
        } else {
            leg.quantity = quantity;
        }
    }
}

}  // namespace zqr::analysis
