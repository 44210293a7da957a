#pragma once

// All that the evaluation of a position reads besides the legs. The profit graph varies a copy of it.

#include <algorithm>
#include <string>

#include "analysis/state.h"
#include "optmodel/pricing_model.h"

namespace zqr::analysis {

inline constexpr double kLowestVolatility = 0.01;

// Lots of stock to calls in a covered call write: 1/2 writes two calls against the shares of one contract.
struct WriteRatio {
    int numerator = 1;
    int denominator = 1;

    bool leaves_calls_uncovered() const { return denominator > numerator && numerator > 0; }
};

struct Situation {
    // The market
    DayNumber pricing_date = 0;
    DayNumber analysis_date = 0;
    double stock_price = 0.0;
    double indicated_value = 0.0;
    double volatility = 0.0;     // a fraction
    double rate = 0.0;           // a fraction
    double eval_dividend = 0.0;  // an amount a year

    // The analysis's own indicated value and rate, which the margins keep when the graph varies the two
    // above.
    float stock_target = 0.0F;  // where the price heads while stock is tested for maintenance calls
    double margin_rate = 0.0;   // values the options that are tested for maintenance calls

    // The account
    float account_capital = 0.0F;
    std::string commission_code;
    float commission_discount = 0.0F;
    MarginCriteria margins;

    // The stock
    std::string ticker;
    double held_long_shares = 0.0;
    double held_short_shares = 0.0;
    WriteRatio write_ratio;

    double model_volatility() const { return std::max(volatility, kLowestVolatility); }

    // An option in this market at a price of the underlying, with so many years to run.
    ModelInputs model_inputs(const OptionSortKey& option, double price, double years) const {
        return {option.type, option.strike(), years, price, eval_dividend, model_volatility(), rate};
    }
};

// The volatility, the rate and the analysis date are read from the state's situation texts.
Situation pos_situation(const AnalysisState& state);

}  // namespace zqr::analysis
