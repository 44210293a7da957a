#include "analysis/position/budget.h"

#include <algorithm>
#include <cmath>

#include "analysis/position/lot_commission.h"
#include "lib/numbers/money.h"
#include "lib/numbers/saturate.h"

namespace zqr::analysis {
namespace {

double outlay(const Budget& budget, double requirement, int lots) {
    return lots * requirement + budget.commission_of(lots);
}

// The most lots up to a number that the capital pays for beside their commission. Halving the range finds
// them where more lots never cost less commission; a schedule whose higher bracket charges less on the whole
// principal may let a larger number fit after all, and then the numbers above are tried in turn.
int most_lots_that_fit(const Budget& budget, double requirement, int top) {
    if (budget.pays(outlay(budget, requirement, top))) return top;
    int fits = 0;  // whatever the commissions, none always fits
    int over = top;
    while (over - fits > 1) {
        const int lots = fits + (over - fits) / 2;
        if (budget.pays(outlay(budget, requirement, lots))) {
            fits = lots;
        } else {
            over = lots;
        }
    }
    if (budget.commission_of(top) < budget.commission_of(over)) {
        for (int lots = top - 1; lots > over; --lots) {
            if (budget.pays(outlay(budget, requirement, lots))) return lots;
        }
    }
    return fits;
}

}  // namespace

std::int16_t Budget::lots_at(double requirement, int most) const {
    if (requirement <= 0.0) return 0;
    // One more than the quotient, in case the requirement alone fits to the cent.
    int top = std::clamp(saturate<int>(capital / requirement + 1.0), 0, most);
    while (top > 0 && !pays(top * requirement)) --top;
    return saturate<std::int16_t>(most_lots_that_fit(*this, requirement, top));
}

double Budget::commission_of(int lots) const {
    return commission != nullptr && lots > 0 ? commission->of(lots) : 0.0;
}

bool Budget::pays(double amount) const {
    return money_in_cents(amount) <= money_in_cents(capital);
}

void Budget::tie_up(double amount) {
    add_to_every_step(tables.invested, amount);
    capital -= amount;
}

bool Budget::try_tie_up(Sizing sizing, int quantity, double amount) {
    if (quantity <= 0 || (sizing == Sizing::ToCapital && !pays(amount))) return false;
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
