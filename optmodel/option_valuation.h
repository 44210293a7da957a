#pragma once

// What the pricing model says of a quoted option: the figures beside it in the option lists.

#include <optional>

#include "optmodel/option_table.h"
#include "optmodel/pricing_model.h"

namespace zqr {

// The state of the market in which a ticker's options are valued.
struct ValuationBasis {
    DayNumber pricing_day = 0;
    double stock_price = 0.0;  // 0 when it is not known
    double annual_dividend = 0.0;
    double volatility = 0.0;     // as a fraction
    double interest_rate = 0.0;  // in percent
};

ModelInputs opt_model_inputs(const OptionSortKey& key, const ValuationBasis& basis);

struct OptionValuation {
    ModelResult model;

    // The middle of bid and ask, in whole percent of the value. Nothing when that is no figure worth showing.
    std::optional<int> percent_of_value;

    // In whole percent, 0 when none was found. Nothing when the option is too cheap, too near its expiry
    // or too far from the money to look for one.
    std::optional<int> implied_volatility;
};

// Nothing for an option without both bid and ask, and without a stock price.
std::optional<OptionValuation> opt_value_option(const OptionPriceEntry& option, const ValuationBasis& basis);

}  // namespace zqr
