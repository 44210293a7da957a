/*
 * Sets a quoted option's middle price against the model's value. opt_value_option builds the model
 * inputs, runs the model once, and passes the value to two helpers that each decide whether their
 * figure is worth showing.
 */
#include "optmodel/option_valuation.h"

#include "optmodel/expiration.h"
#include "optmodel/implied_volatility.h"

namespace zqr {
namespace {

constexpr double kMaxPercentOfValue = 998.0;

// Beyond these limits a price says little about the volatility.
constexpr double kMinImpliedYears = 0.03;
constexpr double kMinImpliedPrice = 0.375;
constexpr double kMinImpliedStrikeRatio = 0.75, kMaxImpliedStrikeRatio = 1.25;

// A price of less than half a percent of the value, like one above 998 percent, shows as no figure.
std::optional<int> percent_of_value(double price, double value) {
    // Keeps the division below from a zero or negative value.
    if (value <= 0) return std::nullopt;
    const double percent = price / value * 100;
    if (percent > kMaxPercentOfValue) return std::nullopt;
    const int whole = round_to<int>(percent);
    if (whole == 0) return std::nullopt;
    return whole;
}

// The strike has to lie within a quarter of the stock price: at a stock of 100, strikes above 75
// and below 125 qualify. Both the quoted price and the model's value must exceed 0.375.
std::optional<int> implied_volatility(const ModelInputs& inputs, double price, double value) {
    const bool is_telling = inputs.years > kMinImpliedYears && price > kMinImpliedPrice &&
                            value > kMinImpliedPrice &&
                            inputs.strike > kMinImpliedStrikeRatio * inputs.stock &&
                            inputs.strike < kMaxImpliedStrikeRatio * inputs.stock;
    if (!is_telling) return std::nullopt;
    return inputs.type == OptionType::Call ? mdl_implied_vol_call(inputs, price)
                                           : mdl_implied_vol_put(inputs, price);
}

}  // namespace

ModelInputs opt_model_inputs(const OptionSortKey& key, const ValuationBasis& basis) {
    // The model takes the rate as a fraction, so 4.3 percent becomes 0.043. The volatility is one
    // already.
    return {.type = key.type,
            .strike = key.strike(),
            .years = opt_years_to_expiry(key.month, basis.pricing_day).years,
            .stock = basis.stock_price,
            .dividend = basis.annual_dividend,
            .volatility = basis.volatility,
            .rate = basis.interest_rate * 0.01};
}

std::optional<OptionValuation> opt_value_option(const OptionPriceEntry& option, const ValuationBasis& basis) {
    if (!option.is_quoted() || basis.stock_price == 0) return std::nullopt;
    const ModelInputs inputs = opt_model_inputs(option.key, basis);
    const ModelResult model = mdl_option_value(inputs);
    // A bid of 2.00 and an ask of 2.50 give 2.25. The sum is taken in double, not in float.
    const double middle = (static_cast<double>(option.bid) + option.ask) * 0.5;
    return OptionValuation{.model = model,
                           .percent_of_value = percent_of_value(middle, model.value),
                           .implied_volatility = implied_volatility(inputs, middle, model.value)};
}

}  // namespace zqr
