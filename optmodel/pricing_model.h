#pragma once

// The value of an American option on a stock or index with a continuous dividend yield: Black and Scholes
// with cost of carry, plus the early exercise premium of Barone-Adesi and Whaley (1987).

#include "optmodel/option_type.h"

namespace zqr {

// Options on a cheaper stock have no value.
inline constexpr double kMinStockPrice = 0.001;

struct ModelInputs {
    OptionType type = OptionType::Call;
    double strike = 0.0;
    double years = 0.0;       // to expiry
    double stock = 0.0;       // the price of the underlying
    double dividend = 0.0;    // an amount a year, not a yield
    double volatility = 0.0;  // a year, as a fraction
    double rate = 0.0;        // a year, as a fraction
};

// All 0 for a stock below kMinStockPrice or less than a day to expiry. Always finite.
struct ModelResult {
    double value = 0.0;  // 0 when below a cent
    double delta = 0.0;  // in percent, plus 0.5: the screens show it truncated
    double gamma = 0.0;  // percent of delta for each unit of the stock's price
    double theta = 0.0;  // change of the European value in a calendar day
};

ModelResult mdl_option_value(const ModelInputs& inputs);

// The delta in percent as it is, without the half that the screens' truncation needs: for sums over
// options and contracts, in which the halves would add up.
double mdl_exact_delta(const ModelResult& result);

// These two do not read the type.
ModelResult mdl_american_call(const ModelInputs& inputs);
ModelResult mdl_american_put(const ModelInputs& inputs);

// The standard normal distribution, by Abramowitz and Stegun 26.2.17, and its density.
double mdl_normal_cdf(double x);
double mdl_normal_density(double x);

constexpr double mdl_abs_difference(double a, double b) {
    return a > b ? a - b : b - a;
}

}  // namespace zqr
