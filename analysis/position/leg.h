#pragma once

// A single leg: how it is made, what it costs to open and what it brings when it is closed.

#include <cstdint>
#include <string_view>

#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

constexpr bool is_long(const PositionLeg& leg) {
    return leg.side == Side::Long;
}
constexpr bool is_stock(const PositionLeg& leg) {
    return leg.kind == LegKind::Stock;
}

// An amount as it counts for the leg's side: negative for a short leg.
constexpr double by_side(const PositionLeg& leg, double amount) {
    return is_long(leg) ? amount : -amount;
}

constexpr double pos_option_strike(const PositionLeg& option) {
    return option.series_code.strike();
}

// By how much a share an option is in the money at a price; negative when it is out of the money.
constexpr double pos_in_the_money(const OptionSortKey& option, double price) {
    return option.is_call() ? price - option.strike() : option.strike() - price;
}

// The price of all the leg's contracts or shares, whatever its side.
constexpr double pos_premium(const PositionLeg& leg) {
    return leg.units * leg.quantity * leg.price;
}

// What an option is bought or sold for: its ask or its bid. 0 when it has none.
constexpr float strat_trade_price(const OptionPriceEntry& option, Side side) {
    return side == Side::Long ? option.ask : option.bid;
}

// When an option leg expires, seen from the analysis date. One that has expired by then has 0 years.
Expiry pos_leg_expiry(const PositionLeg& option, const Situation& situation);

// The money of a trade, negative for a short leg, and its commission. One that cannot be computed is 0.
struct LegAmount {
    double amount = 0.0;
    double commission = 0.0;
};

// Stock pays commission only on the shares that are not held already.
LegAmount pos_leg_cost(const PositionLeg& leg, const Situation& situation);

// The commission of the leg's cost had it so many contracts or shares.
double pos_opening_commission(const PositionLeg& leg, int quantity, const Situation& situation);

// What a share of the leg is worth with the underlying at a price: for an option its model value, or what
// exercise brings when it has none.
double pos_leg_closing_price(const PositionLeg& leg, double price, double model_value);

// Closes some of the leg's contracts or shares with the underlying at a price, each share at its closing
// price. The commission is that for the count.
LegAmount pos_leg_value_at_price(const PositionLeg& leg, int count, double price, double model_value,
                                 const Situation& situation);

// Makes a leg so many shares of the ticker at the stock price.
void pos_set_stock_leg(PositionLeg& leg, Side side, std::int16_t shares, const Situation& situation);

// Makes a leg one of the state's options, without any contracts yet.
void strat_set_option_leg(PositionLeg& leg, int row, Side side, const AnalysisState& state);

// A part of a leg, for the rules that margin its contracts or shares in several ways.
PositionLeg pos_copy_leg(const PositionLeg& leg, int quantity);

}  // namespace zqr::analysis
