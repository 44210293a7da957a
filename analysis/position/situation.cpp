/*
 * Gathers the market, account and stock inputs of an evaluation into one value, converting
 * percentages to fractions on the way.
 */
#include "analysis/position/situation.h"

#include "lib/calendar/date_text.h"
#include "lib/numbers/percent.h"
#include "lib/text/number_text.h"

namespace zqr::analysis {

Situation pos_situation(const AnalysisState& state) {
    // The indicated value goes in twice, and the rate comes from both the text and the state's
    // number, so a copy can vary one of each while the margins keep theirs. The initializers must
    // follow the order of the struct's members, or this does not compile.
    return {.pricing_date = state.pricing_date,
            .analysis_date = day_parse_text(state.texts.analysis_date),
            .stock_price = state.stock_price,
            .indicated_value = state.indicated_value,
            .volatility = txt_to_double(state.texts.volatility) * kOnePercent,
            .rate = txt_to_double(state.texts.interest_rate) * kOnePercent,
            .eval_dividend = state.annual_dividend,
            .stock_target = static_cast<float>(state.indicated_value),
            .margin_rate = state.interest_rate * kOnePercent,
            .account_capital = state.account_capital,
            .commission_code = state.commission_code,
            .commission_discount = state.commission_discount,
            .margins = state.margins,
            .ticker = state.ticker,
            .held_long_shares = state.held_long_shares,
            .held_short_shares = state.held_short_shares,
            .write_ratio = {state.write_ratio_numerator, state.write_ratio_denominator}};
}

}  // namespace zqr::analysis
