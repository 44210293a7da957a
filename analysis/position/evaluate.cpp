#include "analysis/position/evaluate.h"

#include "analysis/position/composite.h"
#include "analysis/position/covered_write.h"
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

}  // namespace

PriceOutcomeTables pos_evaluate(PositionLegTable position, PositionKind kind, const Situation& situation) {
    Budget budget{situation.account_capital};
    apply_rules(Sizing::AsGiven, position, kind, situation, budget);
    return budget.tables;
}

bool pos_size_position(PositionLegTable& position, PositionKind kind, const Situation& situation,
                       Budget& budget) {
    return apply_rules(Sizing::ToCapital, position, kind, situation, budget);
}

}  // namespace zqr::analysis
