#include "analysis/position/composite.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "analysis/position/covered_write.h"
#include "analysis/position/leg.h"
#include "analysis/position/single_leg.h"
#include "analysis/position/spread.h"
#include "analysis/position/straddle.h"
#include "lib/numbers/saturate.h"

namespace zqr::analysis {
namespace {

// The ways in which two legs make a position with margin rules of its own.
enum class Pairing {
    TimeSpread,        // the same strike; the short option expires first
    SoldAbove,         // the same month
    DiagonalOutwards,  // the short option expires first, and is the one further out of the money
    SoldBelow,         // the same month
    DiagonalInwards,   // the short option expires first, and is the one further in the money
    CoveredWrite,
    ShortStraddle,
};

constexpr std::array kSpreadsByPreference{Pairing::TimeSpread, Pairing::SoldAbove, Pairing::DiagonalOutwards,
                                          Pairing::SoldBelow, Pairing::DiagonalInwards};

// Legs of one kind and side, whose quantities shrink as they are matched.
using LegGroup = std::vector<PositionLeg>;

struct SideGroups {
    LegGroup stock;
    LegGroup calls;
    LegGroup puts;
};

// Each group's options stand by expiration, then by strike.
SideGroups group_legs(const PositionLegTable& position, Side side, const Situation& situation) {
    SideGroups groups;
    for (const PositionLeg& leg : position.legs()) {
        if (leg.side != side) continue;
        LegGroup& options = leg.series_code.is_call() ? groups.calls : groups.puts;
        (is_stock(leg) ? groups.stock : options).push_back(leg);
    }
    const auto order = [&](const PositionLeg& leg) {
        return std::pair(pos_leg_expiry(leg, situation).day, leg.series_code.strike_hundredths);
    };
    std::ranges::stable_sort(groups.calls, {}, order);
    std::ranges::stable_sort(groups.puts, {}, order);
    return groups;
}

// For the spreads a is the long option and b the short one.
bool accepts(Pairing pairing, const PositionLeg& a, const PositionLeg& b, const Situation& situation) {
    if (pairing == Pairing::CoveredWrite || pairing == Pairing::ShortStraddle) return true;

    const int days_longer = pos_leg_expiry(a, situation).day - pos_leg_expiry(b, situation).day;
    const double higher = pos_option_strike(b) - pos_option_strike(a);
    const double further_out = pos_in_the_money(a.series_code, pos_option_strike(b));
    if (days_longer == 0) {
        return (pairing == Pairing::SoldAbove && higher > 0.0) ||
               (pairing == Pairing::SoldBelow && higher < 0.0);
    }
    if (days_longer < 0) return false;
    if (further_out > 0.0) return pairing == Pairing::DiagonalOutwards;
    return pairing == (further_out < 0.0 ? Pairing::DiagonalInwards : Pairing::TimeSpread);
}

// Splits a part off a leg.
PositionLeg take(PositionLeg& leg, int quantity) {
    leg.quantity = saturate<std::int16_t>(leg.quantity - quantity);
    return pos_copy_leg(leg, quantity);
}

// Whether calls and long stock are whole lots of a ratio that writes more calls than the shares cover.
bool is_ratio_write(const PositionLeg& option, const PositionLeg& stock, WriteRatio ratio) {
    if (!is_long(stock) || !ratio.leaves_calls_uncovered()) return false;
    const int lots = option.quantity / ratio.denominator;
    return option.quantity == lots * ratio.denominator &&
           stock.quantity == lots * ratio.numerator * option.units;
}

// Books as many of an option's contracts as the partner, an option or stock, can match.
void book_pair(Pairing pairing, PositionLeg& option, PositionLeg& partner, const Situation& situation,
               Budget& budget) {
    // Such a write is booked whole, so that it shows the same figures as when a search finds it.
    if (pairing == Pairing::CoveredWrite && is_ratio_write(option, partner, situation.write_ratio)) {
        pos_eval_covered_write(Sizing::AsGiven, option, partner, situation.write_ratio, situation, budget);
        option.quantity = partner.quantity = 0;
        return;
    }
    const int partner_per_contract = is_stock(partner) ? std::max<int>(option.units, 1) : 1;
    const int contracts = std::min<int>(option.quantity, partner.quantity / partner_per_contract);
    if (contracts <= 0) return;

    PositionLeg a = take(option, contracts);
    PositionLeg b = take(partner, contracts * partner_per_contract);
    if (pairing == Pairing::CoveredWrite) {
        pos_eval_covered_write(Sizing::AsGiven, a, b, WriteRatio{}, situation, budget);
    } else if (pairing == Pairing::ShortStraddle) {
        pos_eval_straddle(Sizing::AsGiven, a, b, situation, budget);
    } else {
        pos_eval_spread(Sizing::AsGiven, a, b, situation, budget);
    }
}

void pos_eval_leg_pairs(Pairing pairing, LegGroup& options, LegGroup& partners, const Situation& situation,
                        Budget& budget) {
    for (PositionLeg& option : options) {
        for (PositionLeg& partner : partners) {
            if (accepts(pairing, option, partner, situation)) {
                book_pair(pairing, option, partner, situation, budget);
            }
        }
    }
}

void book_leftovers(SideGroups& groups, const Situation& situation, Budget& budget) {
    for (const PositionLeg& stock : groups.stock) pos_eval_stock_leg(stock, situation, budget);
    for (PositionLeg& call : groups.calls) pos_eval_option_leg(Sizing::AsGiven, call, situation, budget);
    for (PositionLeg& put : groups.puts) pos_eval_option_leg(Sizing::AsGiven, put, situation, budget);
}

}  // namespace

void pos_eval_composite(const PositionLegTable& position, const Situation& situation, Budget& budget) {
    SideGroups bought = group_legs(position, Side::Long, situation);
    SideGroups sold = group_legs(position, Side::Short, situation);

    for (const Pairing spread : kSpreadsByPreference) {
        pos_eval_leg_pairs(spread, bought.calls, sold.calls, situation, budget);
        pos_eval_leg_pairs(spread, bought.puts, sold.puts, situation, budget);
    }
    pos_eval_leg_pairs(Pairing::CoveredWrite, sold.calls, bought.stock, situation, budget);
    pos_eval_leg_pairs(Pairing::CoveredWrite, sold.puts, sold.stock, situation, budget);
    pos_eval_leg_pairs(Pairing::ShortStraddle, sold.calls, sold.puts, situation, budget);
    book_leftovers(bought, situation, budget);
    book_leftovers(sold, situation, budget);
}

}  // namespace zqr::analysis
