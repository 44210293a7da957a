#include "analysis/position/evaluate.h"

#include "analysis/position/composite.h"
#include "analysis/position/covered_write.h"
#include "analysis/position/lot_commission.h"
#include "analysis/position/single_leg.h"
#include "analysis/position/spread.h"
#include "analysis/position/straddle.h"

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

// What one lot of a sized position is made of, as the rules for its kind size it.
LotCommission lot_of(const PositionLegTable& position, PositionKind kind, const Situation& situation) {
    const PositionLeg& first = position.slots[0];
    const PositionLeg& second = position.slots[1];
    const PositionLeg& third = position.slots[2];
    LotCommission lot(situation);
    switch (kind) {
    case PositionKind::SingleOption: lot.add(first, 1); break;
    case PositionKind::Spread:
    case PositionKind::Straddle:
        lot.add(first, 1);
        lot.add(second, 1);
        break;
    case PositionKind::Butterfly:
        lot.add(first, 2);
        lot.add(second, 1);
        lot.add(third, 1);
        break;
    case PositionKind::CoveredWrite:
        lot.add(first, situation.write_ratio.denominator);
        lot.add(second, first.units * situation.write_ratio.numerator);
        break;
    case PositionKind::TwoShortsCovered:
        lot.add(first, 1);
        lot.add(second, 1);
        lot.add(third, first.units);
        break;
    case PositionKind::StockAlone:
    case PositionKind::Typed: break;
    }
    return lot;
}

}  // namespace

PriceOutcomeTables pos_evaluate(PositionLegTable position, PositionKind kind, const Situation& situation) {
    Budget budget{situation.account_capital};
    apply_rules(Sizing::AsGiven, position, kind, situation, budget);
    return budget.tables;
}

bool pos_size_position(PositionLegTable& position, PositionKind kind, const Situation& situation,
                       Budget& budget) {
    const LotCommission commission = lot_of(position, kind, situation);
    budget.commission = &commission;
    const bool sized = apply_rules(Sizing::ToCapital, position, kind, situation, budget);
    budget.commission = nullptr;
    return sized;
}

}  // namespace zqr::analysis
