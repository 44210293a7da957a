#pragma once

// The options of the pricing date, and the model's figures that the searches read with them.

#include <optional>
#include <string_view>

#include "analysis/state.h"
#include "optmodel/option_price_file.h"

namespace zqr::analysis {

// Replaces the options by those that the price file has for the pricing date, each of them valued.
DayPricesStatus ana_load_option_prices(AnalysisState& state, std::string_view path);

// Replaces them by the ticker's option list, without prices. False when that has no options.
bool ana_load_unpriced_options(AnalysisState& state);

// Values an option in the present situation and keeps the figures with it. Nothing without bid and ask.
std::optional<OptionValuation> ana_value_option_row(AnalysisState& state, int index);

}  // namespace zqr::analysis
