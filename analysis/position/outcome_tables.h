#pragma once

// The money that a position needs on its way from today's price to the indicated value.

#include <array>

#include "analysis/position/situation.h"

namespace zqr::analysis {

// Step 0 is the stock price on the pricing date; each further one is a tenth of the way, in price and in
// days, to the indicated value on the analysis date.
inline constexpr int kLastStep = 10;
using StepTable = std::array<double, kLastStep + 1>;

struct PriceOutcomeTables {
    StepTable invested{};  // cash: premiums paid, margins and maintenance calls
    StepTable borrowed{};  // the loan on stock bought on margin
    StepTable credit{};    // the proceeds of stock sold short
};

inline void add_to_every_step(StepTable& table, double amount) {
    for (double& entry : table) entry += amount;
}

// In whole days: the days left over belong to no step.
inline int pos_days_per_step(const Situation& situation) {
    return (situation.analysis_date - situation.pricing_date) / kLastStep;
}

}  // namespace zqr::analysis
