#pragma once

// The volatility at which an option's European value meets its market price: Newton steps from the
// volatility of the inputs, then a golden-section search when they do not settle.

#include "optmodel/pricing_model.h"

namespace zqr {

// In whole percent, up to 200; 0 for none. They do not read the type, nor the put the dividend.
int mdl_implied_vol_call(const ModelInputs& inputs, double price);
int mdl_implied_vol_put(const ModelInputs& inputs, double price);

// The base, 1 plus the interest rate, to the power of -years.
double mdl_discount_factor(double base, double years);

// An option's figures in units of its discounted strike.
struct ScaledOption {
    double log_stock = 0.0;
    double stock = 0.0;
    double root_years = 0.0;
    double price = 0.0;
};

// How far the value at a volatility lies from the price.
double mdl_call_value_error(double volatility, const ScaledOption& option);
double mdl_put_value_error(double volatility, const ScaledOption& option);

using ValueError = double (*)(double volatility, const ScaledOption& option);
int mdl_golden_section_vol(ValueError objective, const ScaledOption& option);

}  // namespace zqr
