#pragma once

// The capital that backs a position, and the tables in which the margin rules book what they take from it.

#include <cstdint>
#include <limits>

#include "analysis/position/outcome_tables.h"

namespace zqr::analysis {

// Whether a margin rule takes the legs' quantities as they are, or first sets them to what the capital
// carries.
enum class Sizing { AsGiven, ToCapital };

// The most contracts or shares that a leg holds.
inline constexpr int kMaxQuantity = std::numeric_limits<std::int16_t>::max();

class LotCommission;

struct Budget {
    double capital = 0.0;  // what is still free
    PriceOutcomeTables tables;
    const LotCommission* commission = nullptr;  // paid beside the requirement of the lots, when set

    // The most lots, up to the most, that the capital pays for with their commission, while one lot more it
    // would not. None when a lot needs no money: there is no telling how many to take.
    std::int16_t lots_at(double requirement, int most = kMaxQuantity) const;

    // The commission of so many lots, which a sized position pays from the capital.
    double commission_of(int lots) const;

    // Whether the free capital pays an amount, to the cent as money is shown, half a cent up: margins
    // worked out in single precision leave a few hundredths of a cent on amounts that fit exactly.
    bool pays(double amount) const;

    // The same capital and commission, with nothing booked yet.
    Budget trial() const { return {.capital = capital, .commission = commission}; }

    // Books cash for the whole life of the position.
    void tie_up(double amount);

    // The same for a position that has a quantity and, when sized, fits the capital. False otherwise.
    bool try_tie_up(Sizing sizing, int quantity, double amount);

    // Books cash for one step. What is called for at the last step stays tied up.
    void call_for(int step, double amount);

    // Takes over what a rule has booked on a trial budget that began with this one's capital.
    void adopt(const Budget& trial);

    // The cash by which alternatives are compared: the most at any step, or that of the first when
    // maintenance is excluded.
    double peak(const MarginCriteria& margins) const;
};

// Has a budget pay a commission beside the lots that it sizes for, as long as it lives, and then puts back
// the one it paid before.
class CommissionCharge {
public:
    CommissionCharge(Budget& budget, const LotCommission& commission)
        : budget_(budget), before_(budget.commission) {
        budget.commission = &commission;
    }
    ~CommissionCharge() { budget_.commission = before_; }
    CommissionCharge(const CommissionCharge&) = delete;
    CommissionCharge& operator=(const CommissionCharge&) = delete;

private:
    Budget& budget_;
    const LotCommission* before_;
};

}  // namespace zqr::analysis
