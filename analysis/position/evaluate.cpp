#include "analysis/position/evaluate.h"

#include "analysis/position/composite.h"
#include "analysis/position/covered_write.h"
#include "analysis/position/economics.h"
#include "analysis/position/lot.h"
#include "analysis/position/lot_commission.h"
#include "analysis/position/single_leg.h"
#include "analysis/position/spread.h"
#include "analysis/position/straddle.h"
#include "lib/numbers/money.h"

namespace zqr::analysis {
namespace {

bool apply_rules(Sizing sizing, PositionLegTable& position, PositionKind kind, const Situation& situation,
                 Budget& budget) {
    PositionLeg& first = position.slots[0];
    PositionLeg& second = position.slots[1];
    PositionLeg& third = position.slots[2];
    switch (kind) {
    case PositionKind::SingleOption: return pos_eval_option_leg(sizing, first, situation, budget);
    case PositionKind::Spread: return pos_eval_spread(sizing, first, second, situation, budget);
    case PositionKind::Straddle: return pos_eval_straddle(sizing, first, second, situation, budget);
    case PositionKind::Butterfly: return pos_eval_butterfly(sizing, first, second, third, situation, budget);
    case PositionKind::CoveredWrite:
        return pos_eval_covered_write(sizing, first, second, situation.write_ratio, situation, budget);
    case PositionKind::TwoShortsCovered:
        return pos_eval_covered_write(sizing, first, second, third, situation, budget);
    case PositionKind::StockAlone: pos_eval_stock_leg(first, situation, budget); break;
    case PositionKind::Typed: pos_eval_composite(position, situation, budget); break;
    }
    return true;
}

// The most lots of a position whose cash, as its box shows it, and opening commissions fit in the capital.
// What the rules book grows in proportion to the lots, so one evaluation tells what a lot needs, and the
// commissions decide how many the capital pays for. The rules' own sizing is the first guess: for most
// positions it is right, and its evaluation is the one that the lots need.
class LotFit {
public:
    struct Trial {
        int lots = 0;
        PriceOutcomeTables tables;
        double cash = 0.0;  // without commissions
    };

    LotFit(const PositionLegTable& position, PositionKind kind, const Situation& situation, Budget& budget)
        : position_(position),
          kind_(kind),
          situation_(situation),
          budget_(budget),
          shape_(pos_lot_shape(kind, position.slots[0].units, situation.write_ratio)),
          commission_(position, shape_, situation),
          charge_(budget, commission_) {}

    const LotShape& shape() const { return shape_; }

    Trial most() {
        const Trial guessed = guess();
        const Trial known = guessed.lots > 0 ? guessed : at(1);
        if (known.cash <= 0.0) return guessed;  // there is no telling how many lots to take
        const double per_lot = known.cash / known.lots;
        const int predicted = budget_.lots_at(per_lot, shape_.most_lots());
        if (predicted == 0) return {};

        Trial best = predicted == known.lots ? known : at(predicted);
        while (best.lots > 0 && !fits(best)) best = at(best.lots - 1);
        // Worked out anew, a lot more may still come within the cent.
        while (best.lots > 0 && best.lots < shape_.most_lots() && may_fit(best.lots + 1, per_lot)) {
            Trial more = at(best.lots + 1);
            if (!fits(more)) break;
            best = more;
        }
        return best;
    }

private:
    Trial trial_of(int lots, const PriceOutcomeTables& tables) const {
        return {lots, tables, pos_cash_needed(tables, situation_.margins)};
    }

    Trial at(int lots) const {
        if (lots <= 0) return {};
        PositionLegTable position = position_;
        pos_set_lots(position, shape_, lots, situation_);
        return trial_of(lots, pos_evaluate(position, kind_, situation_));
    }

    // A spread sized to the capital may margin its short option anew and book another amount than its
    // quantities would, so its lots are evaluated again. The other rules book what they size.
    Trial guess() const {
        PositionLegTable position = position_;
        Budget trial = budget_.trial();
        if (!apply_rules(Sizing::ToCapital, position, kind_, situation_, trial)) return {};
        const int lots = shape_.lots_in(position.slots[0]);
        if (kind_ == PositionKind::Spread) return at(lots);
        return lots > 0 ? trial_of(lots, trial.tables) : Trial{};
    }

    bool fits(const Trial& trial) const {
        return budget_.pays(trial.cash + budget_.commission_of(trial.lots));
    }

    bool may_fit(int lots, double per_lot) const {
        return budget_.pays(lots * per_lot + budget_.commission_of(lots) - kCent);
    }

    const PositionLegTable& position_;
    PositionKind kind_;
    const Situation& situation_;
    Budget& budget_;
    LotShape shape_;
    LotCommission commission_;
    CommissionCharge charge_;
};

}  // namespace

PriceOutcomeTables pos_evaluate(PositionLegTable position, PositionKind kind, const Situation& situation) {
    Budget budget{situation.account_capital};
    apply_rules(Sizing::AsGiven, position, kind, situation, budget);
    return budget.tables;
}

bool pos_size_position(PositionLegTable& position, PositionKind kind, const Situation& situation,
                       Budget& budget) {
    LotFit fit(position, kind, situation, budget);
    if (fit.shape().slots == 0) return apply_rules(Sizing::ToCapital, position, kind, situation, budget);
    const LotFit::Trial best = fit.most();
    if (best.lots == 0) return false;
    pos_set_lots(position, fit.shape(), best.lots, situation);
    budget.tables = best.tables;
    budget.capital -= best.tables.invested[kLastStep];  // what stays tied up
    return true;
}

}  // namespace zqr::analysis
