#include "analysis/position/closing.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "analysis/position/leg.h"
#include "optmodel/pricing_model.h"

namespace zqr::analysis {
namespace {

// An option without a price is left out of the figures, so the shares that it took would be lost.
bool is_assigned(const PositionLeg& option, const PositionLeg& stock, double price) {
    return !is_stock(option) && !is_long(option) && option.price > 0.0 &&
           option.series_code.is_call() == is_long(stock) &&
           pos_in_the_money(option.series_code, price) >= 0.0;
}

int whole_contracts(const PositionLeg& option, int shares) {
    return option.units > 0 ? shares / option.units : 0;
}

// Adds the closing of a part of a leg. The value counts by that part's share of the leg, at the price at
// which the part closes: an option that has expired is worth what exercise brings.
void close_part(const PositionLeg& leg, int count, double price, double years_left,
                const Situation& situation, Closing& closing) {
    if (count <= 0) return;
    const double value =
        is_stock(leg) ? price
                      : mdl_option_value(situation.model_inputs(leg.series_code, price, years_left)).value;
    const LegAmount trade = pos_leg_value_at_price(leg, count, price, value, situation);
    closing.receipts += trade.amount - trade.commission;
    closing.commissions += trade.commission;
    closing.value += pos_leg_closing_price(leg, price, value) * count / leg.quantity;
}

}  // namespace

Closing pos_close_position(const PositionLegTable& position, const PerLeg<double>& years_left, double price,
                           const Situation& situation) {
    const Assignment assignment = pos_allocate_assigned_shares(position, price);
    Closing closing;
    for (int slot = 0; slot < position.leg_count; ++slot) {
        const PositionLeg& leg = position.slots[slot];
        if (leg.price <= 0.0) continue;
        if (is_stock(leg)) {
            close_part(leg, assignment.shares_left, price, 0.0, situation, closing);
            continue;
        }
        // Contracts that the stock covers close at the strike, and so do the shares that they take.
        const double strike = pos_option_strike(leg);
        const int covered = whole_contracts(leg, assignment.shares[slot]);
        close_part(leg, leg.quantity - covered, price, years_left[slot], situation, closing);
        close_part(leg, covered, strike, years_left[slot], situation, closing);
        close_part(position.legs().back(), assignment.shares[slot], strike, 0.0, situation, closing);
    }
    return closing;
}

PerLeg<int> pos_order_legs_by_strike(const PositionLegTable& position) {
    PerLeg<int> order{};
    std::iota(order.begin(), order.end(), 0);
    const auto strike_of = [&](int slot) { return position.slots[slot].series_code.strike_hundredths; };
    for (int next = 1; next < position.leg_count - 1; ++next) {
        const auto end = order.begin() + next;
        std::rotate(std::ranges::upper_bound(order.begin(), end, strike_of(next), {}, strike_of), end,
                    end + 1);
    }
    return order;
}

Assignment pos_allocate_assigned_shares(const PositionLegTable& position, double price) {
    if (position.leg_count == 0 || !is_stock(position.legs().back())) return {};
    const PositionLeg& stock = position.legs().back();
    Assignment assignment{.shares_left = stock.quantity};

    const PerLeg<int> order = pos_order_legs_by_strike(position);
    for (const int slot : std::span(order).first(position.leg_count - 1)) {
        const PositionLeg& option = position.slots[slot];
        if (!is_assigned(option, stock, price)) continue;
        const int contracts = std::min<int>(option.quantity, whole_contracts(option, assignment.shares_left));
        assignment.shares[slot] = contracts > 0 ? contracts * option.units : assignment.shares_left;
        assignment.shares_left -= assignment.shares[slot];
    }
    return assignment;
}

}  // namespace zqr::analysis
