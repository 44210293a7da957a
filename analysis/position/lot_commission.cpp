/*
 * Prices a number of lots slot by slot without changing the legs, so counts can be tried before
 * one is set.
 */
#include "analysis/position/lot_commission.h"

#include "analysis/position/leg.h"

namespace zqr::analysis {

double LotCommission::of(int lots) const {
    double commission = 0.0;
    for (int slot = 0; slot < shape_.slots; ++slot) {
        commission += pos_opening_commission(position_.slots[slot], lots * shape_.per_lot[slot], situation_);
    }
    return commission;
}

}  // namespace zqr::analysis
