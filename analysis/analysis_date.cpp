/*
 * Picks the analysis date from the monthly expirations and keeps a chosen one within the listed
 * ones, but after the pricing date.
 */
#include "analysis/analysis_date.h"

#include <algorithm>

namespace zqr::analysis {
namespace {

constexpr double kMinYearsToAnalysisDate = 0.021;

DayNumber next_months_expiry(DayNumber day) {
    // December wraps round to January: 12 % 12 + 1 is 1.
    return opt_years_to_expiry(day_to_date(day).month % kMonthsPerYear + 1, day).day;
}

}  // namespace

DayNumber ana_default_analysis_date(DayNumber pricing_date) {
    const Expiry expiry = opt_years_to_expiry(day_to_date(pricing_date).month, pricing_date);
    return expiry.years < kMinYearsToAnalysisDate ? next_months_expiry(pricing_date) : expiry.day;
}

void ana_set_analysis_date(AnalysisState& state, DayNumber day) {
    if (state.latest_listed_expiry == 0) state.latest_listed_expiry = state.pricing_date;
    // The lower bound is applied last, so it wins when the latest expiration is not after the
    // pricing date.
    state.analysis_date = std::max(std::min(day, state.latest_listed_expiry), day_add(state.pricing_date, 1));
}

void ana_advance_analysis_date(AnalysisState& state) {
    ana_set_analysis_date(state, next_months_expiry(state.analysis_date));
}

}  // namespace zqr::analysis
