#pragma once

// The commissions of opening a position that is sized in lots, which the capital pays beside the requirement.

#include "analysis/position/lot.h"
#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

// The commissions that the economic analysis counts for the legs at the quantities of so many lots.
class LotCommission {
public:
    LotCommission(const PositionLegTable& position, const LotShape& shape, const Situation& situation)
        : position_(position), shape_(shape), situation_(situation) {}

    double of(int lots) const;

private:
    const PositionLegTable& position_;
    const LotShape& shape_;
    const Situation& situation_;
};

}  // namespace zqr::analysis
