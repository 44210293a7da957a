#include "analysis/position/budget.h"

#include <algorithm>

#include "lib/numbers/saturate.h"

namespace zqr::analysis {

std::int16_t Budget::lots_at(double requirement, int most) const {
    if (requirement <= 0.0) return 0;
    return saturate<std::int16_t>(std::clamp(saturate<int>(capital / requirement), 0, most));
}

void Budget::tie_up(double amount) {
    add_to_every_step(tables.invested, amount);
    capital -= amount;
}

bool Budget::try_tie_up(Sizing sizing, int quantity, double amount) {
    if (quantity <= 0 || (sizing == Sizing::ToCapital && amount > capital)) return false;
    tie_up(amount);
    return true;
}

void Budget::call_for(int step, double amount) {
    tables.invested[step] += amount;
    if (step == kLastStep) capital -= amount;
}

void Budget::adopt(const Budget& trial) {
    for (int step = 0; step <= kLastStep; ++step) tables.invested[step] += trial.tables.invested[step];
    capital = trial.capital;
}

double Budget::peak(const MarginCriteria& margins) const {
    return margins.maintenance_excluded ? tables.invested.front() : std::ranges::max(tables.invested);
}

}  // namespace zqr::analysis
