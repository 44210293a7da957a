#pragma once

// The commissions of opening a position that is sized in lots, which the capital pays beside the requirement.

#include <array>

#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

// A lot is so many contracts of each option and so many shares of the stock. The commissions are those that
// the economic analysis counts for the legs at the quantities of so many lots.
class LotCommission {
public:
    explicit LotCommission(const Situation& situation) : situation_(situation) {}

    void add(const PositionLeg& leg, int per_lot);
    double of(int lots) const;

private:
    struct Part {
        const PositionLeg* leg = nullptr;
        int per_lot = 0;
    };

    const Situation& situation_;
    std::array<Part, kMaxPositionLegs> parts_{};
    int part_count_ = 0;
};

}  // namespace zqr::analysis
