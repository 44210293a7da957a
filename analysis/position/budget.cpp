#include "analysis/position/budget.h"

#include <algorithm>
#include <cmath>

#include "analysis/position/lot_commission.h"
#include "lib/numbers/saturate.h"

namespace zqr::analysis {
namespace {

double outlay(const Budget& budget, double requirement, int lots) {
    return lots * requirement + budget.commission_of(lots);
}

// The most lots below a number that does not fit whose outlay fits in the capital. None always fits. Each
// try is made where the outlays of the nearest that fit and that do not place the answer, or halfway when
// that narrowed the choice by less than half, so that few commissions are worked out. Where a larger trade
// never costs less, the answer is the most that fits; whatever the commissions, it fits.
int most_lots_that_fit(const Budget& budget, double requirement, int over, double over_outlay) {
    int fits = 0;
    double fits_outlay = 0.0;
    bool halve = false;
    while (over - fits > 1) {
        const int width = over - fits;
        const double share = (budget.capital - fits_outlay) / (over_outlay - fits_outlay);
        const int guess = halve ? fits + width / 2 : fits + static_cast<int>(share * width);
        const int lots = std::clamp(guess, fits + 1, over - 1);
        const double at_lots = outlay(budget, requirement, lots);
        if (budget.pays(at_lots)) {
            fits = lots;
            fits_outlay = at_lots;
        } else {
            over = lots;
            over_outlay = at_lots;
        }
        halve = 2 * (over - fits) > width;
    }
    return fits;
}

}  // namespace

std::int16_t Budget::lots_at(double requirement, int most) const {
    if (requirement <= 0.0) return 0;
    const int lots = std::clamp(saturate<int>(capital / requirement), 0, most);
    const double fee = commission_of(lots);
    const double all_lots = lots * requirement + fee;
    if (fee <= 0.0 || pays(all_lots)) return saturate<std::int16_t>(lots);
    return saturate<std::int16_t>(most_lots_that_fit(*this, requirement, lots, all_lots));
}

double Budget::commission_of(int lots) const {
    return commission != nullptr && lots > 0 ? commission->of(lots) : 0.0;
}

bool Budget::pays(double amount) const {
    constexpr double kCentsPerUnit = 100.0;
    return std::round((amount - capital) * kCentsPerUnit) <= 0.0;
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
