/*
 * Sizes a call and a put held on the same side, and books what they tie up in the budget. A bought
 * pair is charged both premiums in one step. A sold pair has each leg evaluated on its own trial
 * budget; the more demanding trial is adopted, and the other leg is then booked on top of it.
 */
#include "analysis/position/straddle.h"

#include <algorithm>

#include "analysis/position/leg.h"
#include "analysis/position/single_leg.h"

namespace zqr::analysis {
namespace {

bool eval_bought(Sizing sizing, PositionLeg& a, PositionLeg& b, Budget& budget) {
    const double cost = a.units * a.price + b.units * b.price;
    if (sizing == Sizing::ToCapital) a.quantity = b.quantity = budget.lots_at(cost);
    return budget.try_tie_up(sizing, a.quantity, a.quantity * cost);
}

// The lesser leg brings in its premium. When both legs are in the money, both may be exercised.
void book_lesser_leg(const PositionLeg& lesser, const PositionLeg& governing, double stock_price,
                     Budget& budget) {
    // With a call struck at 45, a put at 55 and the stock at 50, both legs are 5 in the money, so
    // the lesser one adds 5 times its units and quantity.
    const double in_the_money = pos_in_the_money(lesser.series_code, stock_price);
    if (in_the_money > 0.0 && pos_in_the_money(governing.series_code, stock_price) > 0.0) {
        add_to_every_step(budget.tables.invested, in_the_money * lesser.units * lesser.quantity);
    }
    add_to_every_step(budget.tables.invested, -pos_premium(lesser));
    budget.capital -= pos_premium(lesser);
}

bool eval_sold(Sizing sizing, PositionLeg& a, PositionLeg& b, const Situation& situation, Budget& budget) {
    Budget a_alone = budget.trial();
    Budget b_alone = budget.trial();
    if (!pos_eval_option_leg(sizing, a, situation, a_alone)) return false;
    if (!pos_eval_option_leg(sizing, b, situation, b_alone)) return false;
    // Each leg was sized as if it had the budget to itself, say 7 and 4 contracts. Both drop to 4
    // and are evaluated again, as the trials still hold the old counts. AsGiven ends the recursion
    // there.
    if (sizing == Sizing::ToCapital && a.quantity != b.quantity) {
        a.quantity = b.quantity = std::min(a.quantity, b.quantity);
        return eval_sold(Sizing::AsGiven, a, b, situation, budget);
    }

    // Adding each leg's own premium ranks the legs just as taking off the other's would. A tie
    // goes to a.
    const bool a_governs =
        a_alone.peak(situation.margins) + pos_premium(a) >= b_alone.peak(situation.margins) + pos_premium(b);
    budget.adopt(a_governs ? a_alone : b_alone);
    book_lesser_leg(a_governs ? b : a, a_governs ? a : b, situation.stock_price, budget);
    return true;
}

}  // namespace

bool pos_eval_straddle(Sizing sizing, PositionLeg& a, PositionLeg& b, const Situation& situation,
                       Budget& budget) {
    // Only a's side is looked at, so b must be on the same one.
    return is_long(a) ? eval_bought(sizing, a, b, budget) : eval_sold(sizing, a, b, situation, budget);
}

}  // namespace zqr::analysis
