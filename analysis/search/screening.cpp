/*
 * Decides whether one option may be traded on one side, by testing its price, its trading activity
 * and its two value bands against the limits that limits_for picks for that side.
 */
#include "analysis/search/screening.h"

#include "analysis/position/leg.h"
#include "lib/numbers/percent.h"

namespace zqr::analysis {
namespace {

// Fractions below and above a centre.
struct Band {
    float below = 0.0F;
    float above = 0.0F;

    // Both ends count, and the widths are shares of the centre: around 2.00, below 0.25 and above
    // 0.50 admit 1.50 to 3.00.
    bool holds(float value, float centre) const {
        return value >= centre - centre * below && value <= centre + centre * above;
    }
};

struct SideLimits {
    float lowest_price = 0.0F;
    float highest_price = 0.0F;
    Band model_value;         // around the option's price
    Band implied_volatility;  // around the stock's volatility
};

SideLimits limits_for(Side side, const SelectionCriteria& c) {
    if (side == Side::Long) {
        return {c.ask_min, c.ask_max, {c.long_tv_low, c.long_tv_high}, {c.long_iv_low, c.long_iv_high}};
    }
    return {c.bid_min, c.bid_max, {c.short_tv_low, c.short_tv_high}, {c.short_iv_low, c.short_iv_high}};
}

}  // namespace

bool strat_option_passes_screen(const ValuedOption& option, Side side, const AnalysisState& state) {
    const SelectionCriteria& criteria = state.selection;
    const float price = strat_trade_price(option, side);
    // Comes before the switch below, so an option without a positive price is refused even with
    // screening off.
    if (price <= 0.0F) return false;
    if (criteria.screening_off) return true;
    // Each of these minimums applies only when the matching state flag is set.
    if (state.any_volume && option.volume < criteria.volume_min) return false;
    if (state.any_open_interest && option.open_interest < criteria.open_interest_min) return false;

    const float implied_percent = option.key.is_call() ? option.call_iv : option.put_iv;
    // Brought from percent to the scale of state.volatility, the centre of its band.
    const float implied = implied_percent * static_cast<float>(kOnePercent);
    const SideLimits limits = limits_for(side, criteria);
    return price >= limits.lowest_price && price <= limits.highest_price &&
           limits.model_value.holds(option.model_value, price) &&
           limits.implied_volatility.holds(implied, static_cast<float>(state.volatility));
}

}  // namespace zqr::analysis
