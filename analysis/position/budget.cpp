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

// The most lots below a number that does not fit whose outlay fits in the capital, found by halving the
// range: commissions are cheap to work out, and no margin rule runs again. Where a larger trade never costs
// less commission, that is the most that fits; whatever the commissions, none always fits.
int most_lots_that_fit(const Budget& budget, double requirement, int over) {
    int fits = 0;
    while (over - fits > 1) {
        const int lots = fits + (over - fits) / 2;
        if (budget.pays(outlay(budget, requirement, lots))) {
            fits = lots;
        } else {
            over = lots;
        }
    }
    return fits;
}

}  // namespace

std::int16_t Budget::lots_at(double requirement, int most) const {
    if (requirement <= 0.0) return 0;
    const int lots = std::clamp(saturate<int>(capital / requirement), 0, most);
    const bool all_fit = commission_of(lots) <= 0.0 || pays(outlay(*this, requirement, lots));
    return saturate<std::int16_t>(all_fit ? lots : most_lots_that_fit(*this, requirement, lots));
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
