/*
 * Replaces the options in the analysis state, from a price file or from the ticker's list, and
 * values each one as it is added. The figures are stored with the option, and the flags on the
 * state record whether there is any volume, open interest or price. A single option can be valued
 * again later by its index.
 */
#include "analysis/valued_options.h"

#include <algorithm>

#include "optmodel/option_list.h"

namespace zqr::analysis {
namespace {

void add_to_sums(IvSums& sums, const OptionPriceEntry& option) {
    const bool is_call = option.key.is_call();
    (is_call ? sums.call_iv_volume : sums.put_iv_volume) += option.volume;
    (is_call ? sums.call_volume : sums.put_volume) += option.volume;
}

void replace_options(AnalysisState& state, const OptionPriceTable& table) {
    state.options.clear();
    state.iv_sums = {};
    state.any_volume = state.any_open_interest = false;
    // Not reset like the fields above: it keeps the latest expiry met so far and can only move
    // later.
    state.latest_listed_expiry =
        std::max(state.latest_listed_expiry, opt_latest_expiry(table, state.pricing_date));

    for (const OptionPriceEntry& option : table) {
        state.options.push_back({option});
        if (option.volume != 0) state.any_volume = true;
        if (option.open_interest != 0) state.any_open_interest = true;
        // The option has to be in the state first, because the valuation finds it by index and
        // writes its figures there.
        const auto valuation = ana_value_option_row(state, state.option_count() - 1);
        if (valuation && valuation->implied_volatility) add_to_sums(state.iv_sums, option);
    }
}

}  // namespace

DayPricesStatus ana_load_option_prices(AnalysisState& state, std::string_view path) {
    DayPrices day = opt_load_day_prices(path, state.pricing_date);
    // Set before the options are copied into the state and valued.
    for (OptionPriceEntry& option : day.options) option.multiplier = state.units_per_contract;
    replace_options(state, day.options);
    state.prices_missing = false;
    return day.status;
}

bool ana_load_unpriced_options(AnalysisState& state) {
    // Without a list, an empty table still clears the old options, and the result is false.
    replace_options(state, opt_load_option_list(state.ticker).value_or(OptionPriceTable{}));
    state.prices_missing = true;
    return !state.options.empty();
}

std::optional<OptionValuation> ana_value_option_row(AnalysisState& state, int index) {
    ValuedOption& option = state.options[index];
    // Cleared first, so that an option that cannot be valued does not keep figures from an earlier
    // situation.
    option.model_value = 0.0F;
    option.call_iv = option.put_iv = 0;

    const std::optional<OptionValuation> valuation = opt_value_option(option, state.valuation_basis());
    if (valuation) {
        option.model_value = static_cast<float>(valuation->model.value);
        (option.key.is_call() ? option.call_iv : option.put_iv) =
            saturate<std::int16_t>(valuation->implied_volatility.value_or(0));
    }
    return valuation;
}

}  // namespace zqr::analysis
