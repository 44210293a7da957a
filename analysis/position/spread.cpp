#include "analysis/position/spread.h"

#include <algorithm>
#include <optional>

#include "analysis/position/leg.h"
#include "analysis/position/lot.h"
#include "analysis/position/single_leg.h"
#include "lib/numbers/saturate.h"

namespace zqr::analysis {
namespace {

// Two options by their sides, with the amounts a share that the rules turn on.
class Spread {
public:
    Spread(PositionLeg& a, PositionLeg& b, const Situation& situation)
        : bought_(is_long(a) ? a : b),
          sold_(is_long(a) ? b : a),
          situation_(situation),
          sold_outlives_(pos_leg_expiry(sold_, situation).day > pos_leg_expiry(bought_, situation).day) {}

    bool evaluate(Sizing sizing, Budget& budget) {
        const std::optional<double> requirement = plain_requirement();
        if (!requirement) return evaluate_credit(sizing, budget);
        if (sizing == Sizing::ToCapital) set_contracts(budget.lots_at(*requirement));
        return budget.try_tie_up(sizing, bought_.quantity, bought_.quantity * *requirement);
    }

    double requirement(double capital) {
        if (const std::optional<double> plain = plain_requirement()) return *plain;
        const std::optional<Budget> uncovered = as_uncovered(Sizing::ToCapital, Budget{capital});
        if (!uncovered) return std::max(at_risk(), 0.0);
        const double per_contract = uncovered->peak(situation_.margins) / sold_.quantity;
        return (per_contract > 0.0 && sold_outlives_) || at_risk() <= 0.0 ? per_contract : at_risk();
    }

private:
    double debit() const { return bought_.price - sold_.price; }

    // The debit, and the part of the strike difference that the long option does not protect.
    double at_risk() const {
        return debit() + std::max(-pos_in_the_money(bought_.series_code, pos_option_strike(sold_)), 0.0);
    }

    // For a contract. Nothing for a credit that the long option does not secure, or that risks nothing.
    std::optional<double> plain_requirement() const {
        if (!sold_outlives_ && at_risk() > 0.0) return at_risk() * bought_.units;
        if (debit() > 0.0) return debit() * bought_.units;
        return std::nullopt;
    }

    void set_contracts(std::int16_t contracts) { bought_.quantity = sold_.quantity = contracts; }

    // The short option margined alone, and the long one paid for.
    std::optional<Budget> uncovered_with(Sizing sizing, const Budget& budget) {
        Budget trial = budget.trial();
        if (!pos_eval_option_leg(sizing, sold_, situation_, trial)) return std::nullopt;
        bought_.quantity = sold_.quantity;
        trial.tie_up(pos_premium(bought_));
        return trial;
    }

    // With the commission of its contracts, when the budget counts one.
    bool fits(const Budget& trial, const Budget& budget) const {
        return budget.pays(trial.peak(situation_.margins) + budget.commission_of(sold_.quantity));
    }

    // Sized, the short option takes the whole capital, and the long one's premium comes on top. What the
    // two tie up grows with the contracts, so the capital carries fewer of them, or none.
    std::optional<Budget> as_uncovered(Sizing sizing, const Budget& budget) {
        std::optional<Budget> trial = uncovered_with(sizing, budget);
        if (!trial || sizing == Sizing::AsGiven || fits(*trial, budget)) return trial;

        const double per_contract = trial->peak(situation_.margins) / sold_.quantity;
        for (int contracts = std::min<int>(sold_.quantity, budget.lots_at(per_contract)); contracts > 0;
             --contracts) {
            set_contracts(saturate<std::int16_t>(contracts));
            trial = uncovered_with(Sizing::AsGiven, budget);
            if (trial && fits(*trial, budget)) return trial;
        }
        return std::nullopt;
    }

    // Chooses between the amount at risk on both legs and the uncovered margin. Where the legs risk nothing,
    // the amount at risk needs no money, so the uncovered margin is what the position ties up.
    bool evaluate_credit(Sizing sizing, Budget& budget) {
        const bool sized = sizing == Sizing::ToCapital;
        if (sized) set_contracts(budget.lots_at(at_risk()));
        const std::int16_t contracts = sold_.quantity;
        const double total = (sold_.units * sold_.quantity + bought_.units * bought_.quantity) * at_risk();

        const std::optional<Budget> uncovered = as_uncovered(sizing, budget);
        if (!uncovered) {
            set_contracts(contracts);
            return budget.try_tie_up(sizing, contracts, total);
        }
        if (sold_outlives_ || (sized && contracts == 0) || total <= 0.0 ||
            total >= uncovered->peak(situation_.margins)) {
            budget.adopt(*uncovered);
        } else {
            budget.tie_up(total);
        }
        return true;
    }

    PositionLeg& bought_;
    PositionLeg& sold_;
    const Situation& situation_;
    bool sold_outlives_;
};

}  // namespace

bool pos_eval_spread(Sizing sizing, PositionLeg& a, PositionLeg& b, const Situation& situation,
                     Budget& budget) {
    return Spread(a, b, situation).evaluate(sizing, budget);
}

double pos_spread_requirement(const PositionLeg& a, const PositionLeg& b, const Situation& situation,
                              double capital) {
    PositionLeg trial_a = a;
    PositionLeg trial_b = b;
    return Spread(trial_a, trial_b, situation).requirement(capital);
}

bool pos_eval_butterfly(Sizing sizing, PositionLeg& body, PositionLeg& lower_wing, PositionLeg& upper_wing,
                        const Situation& situation, Budget& budget) {
    const LotShape lot = pos_lot_shape(PositionKind::Butterfly, body.units, {});
    const int body_per_wing = lot.per_lot[0] / lot.per_lot[1];
    if (sizing == Sizing::ToCapital) {
        const double lower = pos_spread_requirement(body, lower_wing, situation, budget.capital);
        const double upper = pos_spread_requirement(body, upper_wing, situation, budget.capital);
        if (lower <= 0.0 || upper <= 0.0) return false;
        const std::int16_t contracts = budget.lots_at(lower + upper, lot.most_lots());
        if (contracts == 0) return false;
        lower_wing.quantity = upper_wing.quantity = contracts;
        body.quantity = saturate<std::int16_t>(body_per_wing * contracts);
    }
    PositionLeg half_body = pos_copy_leg(body, body.quantity / body_per_wing);
    pos_eval_spread(Sizing::AsGiven, half_body, lower_wing, situation, budget);
    pos_eval_spread(Sizing::AsGiven, half_body, upper_wing, situation, budget);
    return true;
}

}  // namespace zqr::analysis
