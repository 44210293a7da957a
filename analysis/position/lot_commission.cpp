#include "analysis/position/lot_commission.h"

#include <span>

#include "analysis/position/leg.h"

namespace zqr::analysis {

void LotCommission::add(const PositionLeg& leg, int per_lot) {
    if (part_count_ < kMaxPositionLegs) parts_[part_count_++] = {&leg, per_lot};
}

double LotCommission::of(int lots) const {
    double commission = 0.0;
    for (const Part& part : std::span(parts_).first(part_count_)) {
        commission += pos_opening_commission(*part.leg, lots * part.per_lot, situation_);
    }
    return commission;
}

}  // namespace zqr::analysis
