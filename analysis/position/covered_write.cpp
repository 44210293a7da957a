#include "analysis/position/covered_write.h"

#include <algorithm>

#include "analysis/position/leg.h"
#include "analysis/position/lot.h"
#include "analysis/position/single_leg.h"
#include "lib/numbers/saturate.h"

namespace zqr::analysis {
namespace {

// What one lot of a write is made of, in contracts. Sizing finds the number of lots.
struct Lot {
    int covered = 1;
    int uncovered = 1;  // if there is an uncovered option at all
    int stock = 1;      // counted in the shares of one contract
    int options = 1;    // the first option's contracts, covered or not
};

// The stock covers as many of the first option's contracts as it has contracts' shares, and the second
// option's. The rest of the first option's contracts are uncovered.
Lot lot_of(PositionKind kind, const PositionLeg& option, WriteRatio ratio) {
    const LotShape shape = pos_lot_shape(kind, option.units, ratio);
    const int options = shape.per_lot[0];
    const int stock = shape.per_lot[shape.slots - 1] / std::max<int>(option.units, 1);
    if (kind == PositionKind::TwoShortsCovered) {
        return {.covered = options, .uncovered = shape.per_lot[1], .stock = stock, .options = options};
    }
    const int covered = std::min(options, stock);
    return {.covered = covered, .uncovered = options - covered, .stock = stock, .options = options};
}

// The legs of a write against long stock. The stock's margin is that of a lot's shares, the options' amounts
// are those of a contract, so that booked quantities count each contract and share once.
struct CoveredWrite {
    PositionLeg& option;
    PositionLeg* uncovered;
    PositionLeg& stock;
    Lot lot;
    const Situation& situation;

    int lot_shares() const { return option.units * lot.stock; }

    // For a lot. Stock that a call in the money may take away counts only at the strike.
    double stock_margin() const {
        const bool capped = !is_long(option) && option.series_code.is_call();
        const double price =
            capped ? std::min(situation.stock_price, pos_option_strike(option)) : situation.stock_price;
        return lot_shares() * double{situation.margins.long_stock_initial} * price;
    }

    // For a contract: what it costs, or less what it brings in.
    double option_cost() const { return by_side(option, option.units * option.price); }

    // For a contract, with its premium.
    double uncovered_margin() const {
        if (uncovered == nullptr) return 0.0;
        const MarginCriteria& margins = situation.margins;
        const double in_the_money =
            std::max(pos_in_the_money(uncovered->series_code, situation.stock_price), 0.0);
        const double margin =
            std::max<double>(margins.option_initial_margin * situation.stock_price - in_the_money,
                             margins.option_minimum_margin);
        return (uncovered->price + margin) * uncovered->units;
    }

    // What maintenance will demand on top of these at the indicated value.
    double final_maintenance() const {
        double calls = 0.0;
        if (pos_long_stock_is_called(situation)) {
            calls += pos_long_stock_call(lot_shares(), situation.indicated_value, situation);
        }
        if (uncovered != nullptr) {
            const double per_share = pos_option_maintenance(*uncovered, situation.analysis_date,
                                                            situation.indicated_value, situation);
            calls += std::max(per_share * uncovered->units - uncovered_margin(), 0.0) * lot.uncovered;
        }
        return calls;
    }

    // Sets the shares, and the option's contracts of so many lots.
    void size(const Budget& budget) const {
        double requirement =
            stock_margin() + lot.uncovered * uncovered_margin() + lot.covered * option_cost();
        if (!situation.margins.maintenance_excluded) requirement += final_maintenance();
        const int most = kMaxQuantity / std::max({lot_shares(), lot.options, 1});
        const int lots = budget.lots_at(requirement, most);
        option.quantity = saturate<std::int16_t>(lots * lot.options);
        pos_set_stock_leg(stock, Side::Long, saturate<std::int16_t>(lots * lot_shares()), situation);
    }

    bool book(Sizing sizing, Budget& budget) const {
        if (option.quantity <= 0 || lot_shares() <= 0) return false;
        const double stock_lots = static_cast<double>(stock.quantity) / lot_shares();
        const double cash = stock_lots * stock_margin() + option.quantity * option_cost();
        const double on_top = uncovered != nullptr ? uncovered->quantity * uncovered_margin() : 0.0;
        if (sizing == Sizing::ToCapital && !budget.pays(cash + on_top)) return false;

        const double net_cost = stock.quantity * situation.stock_price + by_side(option, pos_premium(option));
        add_to_every_step(budget.tables.borrowed, std::max(net_cost - cash, 0.0));
        budget.tie_up(cash);
        if (uncovered != nullptr) pos_eval_option_leg(Sizing::AsGiven, *uncovered, situation, budget);
        pos_book_long_stock_calls(stock.quantity, situation, budget);
        return true;
    }
};

// The option's contracts are split into those that count as covered and the rest, in the ratio's
// proportion, whether the search sized them or not: the shares of a lot cover its numerator's calls.
bool eval_ratio_write(Sizing sizing, PositionLeg& option, PositionLeg& stock, WriteRatio ratio,
                      const Situation& situation, Budget& budget) {
    PositionLeg covered = option;
    PositionLeg uncovered = option;
    CoveredWrite write{covered, &uncovered, stock, Lot{}, situation};
    if (sizing == Sizing::ToCapital) {
        write.lot = lot_of(PositionKind::CoveredWrite, option, ratio);
        write.size(budget);
        option.quantity = covered.quantity;
    }
    covered = pos_copy_leg(option, option.quantity * ratio.numerator / ratio.denominator);
    uncovered = pos_copy_leg(option, option.quantity - covered.quantity);
    return write.book(sizing, budget);
}

}  // namespace

bool pos_eval_covered_write(Sizing sizing, PositionLeg& option, PositionLeg& stock, WriteRatio ratio,
                            const Situation& situation, Budget& budget) {
    if (!is_long(stock)) {
        pos_eval_stock_leg(stock, situation, budget);
        budget.tie_up(by_side(option, pos_premium(option)));
        return true;
    }
    if (ratio.leaves_calls_uncovered()) {
        return eval_ratio_write(sizing, option, stock, ratio, situation, budget);
    }
    CoveredWrite write{option, nullptr, stock, Lot{}, situation};
    if (sizing == Sizing::ToCapital) {
        write.lot = lot_of(PositionKind::CoveredWrite, option, ratio);
        write.size(budget);
    }
    return write.book(sizing, budget);
}

bool pos_eval_covered_write(Sizing sizing, PositionLeg& option, PositionLeg& uncovered, PositionLeg& stock,
                            const Situation& situation, Budget& budget) {
    const CoveredWrite write{option, &uncovered, stock, lot_of(PositionKind::TwoShortsCovered, option, {}),
                             situation};
    if (sizing == Sizing::ToCapital) {
        write.size(budget);
        uncovered.quantity = option.quantity;
    }
    return write.book(sizing, budget);
}

}  // namespace zqr::analysis
