/*
 * Keeps the graph's five parameters as the texts that the fields show, each with its limits as
 * texts. Typing and stepping change a text and hold it within limits, and situation() turns the
 * texts back into numbers in a copy of the analysis's situation. The analysis state itself is only
 * read.
 */
#include "analysis/graph/parameters.h"

#include <algorithm>
#include <cmath>

#include "lib/calendar/date_text.h"
#include "lib/forms/field_editor.h"
#include "lib/numbers/percent.h"
#include "lib/numbers/saturate.h"
#include "lib/text/number_text.h"

namespace zqr::analysis {
namespace {

// Of the analysis's indicated value.
constexpr double kLowestShare = 0.7, kHighestShare = 1.3;

std::string whole_share_text(const std::string& amount, double share) {
    return txt_format_two_decimals(std::trunc(share * txt_to_double(amount) + 0.5));
}

std::string whole_percent_text(double fraction) {
    constexpr double kSlack = 0.001;  // 0.29 is a hair below 29 percent
    return std::to_string(saturate<int>(fraction * kHundredPercent + kSlack));
}

// Dates are compared by day number, as the order of their texts need not be that of the days.
double value_of(GraphParameter parameter, const std::string& text) {
    return parameter == GraphParameter::Date ? day_parse_text(text) : txt_to_double(text);
}

}  // namespace

GraphParameters::GraphParameters(const AnalysisState& state) : analysed_(pos_situation(state)) {
    // Without options of a fitting life there is no latest expiry.
    const DayNumber last_day = std::max(state.latest_listed_expiry, state.analysis_date);
    const std::string indicated = txt_format_two_decimals(state.indicated_value);
    // Parsed back from the rounded text, so that the steps are limited by the value the user sees.
    start_indicated_value_ = txt_to_double(indicated);
    // The order must be that of GraphParameter, which is the index. Each entry holds the text, the
    // lowest and the highest value.
    entries_ = {{
        {day_format_text(state.analysis_date), day_format_text(day_add(state.pricing_date, 1)),
         day_format_text(last_day)},
        {indicated, whole_share_text(indicated, kLowestShare), whole_share_text(indicated, kHighestShare)},
        {whole_percent_text(state.volatility), "3", "500"},
        {txt_format_two_decimals(state.annual_dividend), "0.00", "60.00"},
        {txt_format_two_decimals(state.interest_rate), "1.00", "30.00"},
    }};
}

void GraphParameters::set(GraphParameter parameter, const std::string& text) {
    // A date is parsed, limited and written anew, while a number keeps its typed form unless the
    // clamp changes it. An empty number is stored as it is.
    if (parameter == GraphParameter::Date) return set_value(parameter, value_of(parameter, text));
    Entry& number = entry(parameter);
    number.text = text;
    if (!text.empty()) fld_clamp_value(number.max_text, number.min_text, number.text);
}

void GraphParameters::step(GraphParameter parameter, int steps) {
    const double stepped = value(parameter) + steps;
    if (parameter != GraphParameter::IndicatedValue) return set_value(parameter, stepped);
    // These limits are not rounded: from a start of 101.50 they are 71.05 and 131.95, so a step up
    // from 131.50 ends at 131.95. The clamp needs a start that is not negative.
    entry(parameter).text = txt_format_two_decimals(
        std::clamp(stepped, kLowestShare * start_indicated_value_, kHighestShare * start_indicated_value_));
}

Situation GraphParameters::situation() const {
    Situation situation = analysed_;
    situation.analysis_date = saturate<DayNumber>(value(GraphParameter::Date));
    situation.indicated_value = value(GraphParameter::IndicatedValue);
    // Volatility and interest rate are kept in percent here but go into the situation as
    // fractions, so 25 becomes 0.25.
    situation.volatility = value(GraphParameter::Volatility) * kOnePercent;
    situation.eval_dividend = value(GraphParameter::Dividend);
    situation.rate = value(GraphParameter::InterestRate) * kOnePercent;
    return situation;
}

double GraphParameters::value(GraphParameter parameter) const {
    return value_of(parameter, text(parameter));
}

void GraphParameters::set_value(GraphParameter parameter, double value) {
    Entry& changed = entry(parameter);
    value = std::max(value, value_of(parameter, changed.min_text));
    // The upper limit comes last and wins if the lower one lies above it.
    value = std::min(value, value_of(parameter, changed.max_text));
    changed.text = parameter == GraphParameter::Date ? day_format_text(saturate<DayNumber>(value))
                                                     : txt_format_two_decimals(value);
}

}  // namespace zqr::analysis
