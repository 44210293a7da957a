/*
 * Fills the margin and selection criteria of the analysis state from their two files. Rates are
 * turned from the files' whole units into fractions, and amounts into currency. The ticker's kind
 * must be set before, as it decides which option margins are taken and whether stock margins are
 * read at all.
 */
#include "analysis/criteria.h"

#include "lib/numbers/money.h"
#include "lib/numbers/percent.h"

namespace zqr::analysis {
namespace {

// The margin file keeps hundredths of a percent, and cents.
constexpr float kMarginUnit = 0.0001F;
// Used as a divisor for the defaults, because a float holds 10000 exactly but not 0.0001: 5000
// units give exactly 0.5.
constexpr float kMarginUnitsInOne = 10000.0F;

void load_margins(AnalysisState& state) {
    const std::optional<MarginCriteriaFile> stored = opt_read_margin_criteria();
    const MarginCriteriaFile file = stored.value_or(MarginCriteriaFile{});

    // A stored value is scaled in single precision, which may cost its last bit. The defaults are exact.
    const auto fraction = [&](float units) {
        return stored ? units * kMarginUnit : units / kMarginUnitsInOne;
    };

    MarginCriteria& margins = state.margins;
    // Only a capital N switches this off; a blank or a small n leaves maintenance excluded.
    margins.maintenance_excluded = file.exclude_maintenance != 'N';
    margins.credit_rate = fraction(file.credit_rate);
    margins.debit_rate = fraction(file.debit_rate);
    margins.short_account_rate = fraction(file.short_account_rate);

    const auto& option = state.is_stock() ? file.stock_option : file.index_option;
    margins.option_initial_margin = fraction(option.initial);
    margins.option_maintenance_margin = fraction(option.maintenance);
    // An amount, not a rate, so it is scaled from cents: 250 becomes 2.50.
    margins.option_minimum_margin = static_cast<float>(option.minimum) * static_cast<float>(kCent);
    // For an index the stock margins keep whatever values they had.
    if (!state.is_stock()) return;

    margins.long_stock_initial = fraction(file.long_stock.initial);
    margins.long_stock_maintenance = fraction(file.long_stock.maintenance);
    margins.short_stock_initial = fraction(file.short_stock.initial);
    margins.short_stock_maintenance = fraction(file.short_stock.maintenance);
}

void load_selection(SelectionCriteria& selection) {
    const std::optional<SelectionCriteriaFile> file = opt_read_selection_criteria();
    if (!file) {
        // Just the switch is set; the limits stay as they were.
        selection.screening_off = true;
        return;
    }
    // The unit turns percentages into fractions, so 25 becomes 0.25, while bid and ask pass with
    // 1.0 unchanged.
    const auto take = [](const SelectionCriteriaFile::Range& range, double unit, float& low, float& high) {
        low = static_cast<float>(range.low * unit);
        high = static_cast<float>(range.high * unit);
    };
    take(file->short_iv, kOnePercent, selection.short_iv_low, selection.short_iv_high);
    take(file->long_iv, kOnePercent, selection.long_iv_low, selection.long_iv_high);
    take(file->bid, 1.0, selection.bid_min, selection.bid_max);
    take(file->ask, 1.0, selection.ask_min, selection.ask_max);
    take(file->short_tv, kOnePercent, selection.short_tv_low, selection.short_tv_high);
    take(file->long_tv, kOnePercent, selection.long_tv_low, selection.long_tv_high);
    selection.volume_min = file->volume_min;
    selection.open_interest_min = file->open_interest_min;
    selection.buy_condition = file->buy_condition;
    selection.sell_condition = file->sell_condition;
}

}  // namespace

void ana_load_criteria(AnalysisState& state) {
    load_margins(state);
    load_selection(state.selection);
}

}  // namespace zqr::analysis
