/*
 * Turns legs into money and builds the legs themselves. Costs and closing values carry the sign of
 * the leg's side, while the commission is returned beside them unsigned, so callers can sum the
 * two separately. Stock and options share the same arithmetic because a stock leg has one unit per
 * share. Opening commissions on stock leave out shares already held on the same side.
 */
#include "analysis/position/leg.h"

#include <algorithm>

#include "lib/commission/commission.h"
#include "lib/numbers/saturate.h"

namespace zqr::analysis {
namespace {

// The commission of trading so many of the leg's contracts or shares for a principal.
double trade_commission(const PositionLeg& leg, int quantity, double principal, double price,
                        std::string_view commission_code, float discount) {
    // The quantity is capped at what 16 bits hold, but the principal is still that of the full
    // quantity.
    const Trade trade{.type = is_stock(leg) ? SecurityType::Stock : SecurityType::EquityOption,
                      .principal = static_cast<float>(principal),
                      .quantity = saturate<std::int16_t>(quantity),
                      .user_value = static_cast<float>(price)};
    // A commission that cannot be worked out counts as 0.
    return com_compute_commission(commission_code, trade, discount).value_or(0.0F);
}

double commission_on(const PositionLeg& leg, int quantity, double principal, double price,
                     const Situation& situation) {
    return trade_commission(leg, quantity, principal, price, situation.commission_code,
                            situation.commission_discount);
}

// Opening a leg trades its contracts, or the shares of it that are not held already.
double opening_commission(const PositionLeg& leg, int traded, const Situation& situation) {
    // Ten contracts of 100 units at 2.50 make 2500. A leg without a price, or stock that is all
    // held already, has no principal and so no commission.
    const double principal = traded * leg.units * leg.price;
    return principal > 0.0 ? commission_on(leg, traded, principal, leg.price, situation) : 0.0;
}

// Buying 500 shares with 300 held long leaves 200; with 700 held it leaves 0. Shares held on the
// other side do not count.
std::int16_t shares_not_held(Side side, int shares, const Situation& situation) {
    const double held = side == Side::Long ? situation.held_long_shares : situation.held_short_shares;
    return saturate<std::int16_t>(std::max(shares - held, 0.0));
}

}  // namespace

// An option without a positive model value is worth what exercise brings: a call struck at 50
// gives 3 at a price of 53, and 0 at 47.
double pos_leg_closing_price(const PositionLeg& leg, double price, double model_value) {
    if (is_stock(leg)) return price;
    return model_value > 0.0 ? model_value : std::max(pos_in_the_money(leg.series_code, price), 0.0);
}

Expiry pos_leg_expiry(const PositionLeg& option, const Situation& situation) {
    // Seen from a later month, an option that has expired would pass for next year's.
    const DayNumber last_day = opt_years_to_expiry(option.series_code.month, situation.pricing_date).day;
    // An option whose last day is the analysis date itself is not yet expired here.
    if (last_day < situation.analysis_date) return {last_day, 0.0};
    return opt_years_to_expiry(option.series_code.month, situation.analysis_date);
}

// For stock the commission relies on extra_shares, which must match the quantity.
LegAmount pos_leg_cost(const PositionLeg& leg, const Situation& situation) {
    const int traded = is_stock(leg) ? leg.extra_shares : leg.quantity;
    return {by_side(leg, pos_premium(leg)), opening_commission(leg, traded, situation)};
}

// Works for a quantity the leg does not have yet, so the shares to trade are worked out anew
// rather than read from extra_shares.
double pos_opening_commission(const PositionLeg& leg, int quantity, const Situation& situation) {
    const int traded = is_stock(leg) ? shares_not_held(leg.side, quantity, situation) : quantity;
    return opening_commission(leg, traded, situation);
}

// Uses the count passed in, not the leg's quantity. Five short contracts of 100 units at 1.20 come
// to -600, with the commission taken on 600.
LegAmount pos_leg_value_at_price(const PositionLeg& leg, int count, double price, double model_value,
                                 const Situation& situation) {
    const double unit_value = pos_leg_closing_price(leg, price, model_value);
    const double total = leg.units * count * unit_value;
    return {by_side(leg, total), commission_on(leg, count, total, unit_value, situation)};
}

// Replaces the whole leg, so nothing of an earlier option remains, and sets the quantity and
// extra_shares together to keep them in step.
void pos_set_stock_leg(PositionLeg& leg, Side side, std::int16_t shares, const Situation& situation) {
    leg = {.kind = LegKind::Stock,
           .side = side,
           .units = 1,
           .price = situation.stock_price,
           .quantity = shares,
           .extra_shares = shares_not_held(side, shares, situation),
           .symbol = situation.ticker};
}

// The row must be a valid index into the state's options. The price depends on the side, so a
// change of side needs the leg set again. No quantity is given here, so one set earlier is lost.
void strat_set_option_leg(PositionLeg& leg, int row, Side side, const AnalysisState& state) {
    const ValuedOption& option = state.options[row];
    leg = {.kind = LegKind::Option,
           .side = side,
           .units = option.multiplier,
           .price = strat_trade_price(option, side),
           .list_index = row,
           .series_code = option.key,
           .symbol = option.code};
}

// The original is left alone. Only the quantity changes; extra_shares is copied as it stands.
PositionLeg pos_copy_leg(const PositionLeg& leg, int quantity) {
    PositionLeg part = leg;
    part.quantity = saturate<std::int16_t>(quantity);
    return part;
}

}  // namespace zqr::analysis
