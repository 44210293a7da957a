#pragma once

#include <string>

#include "optmodel/option_valuation.h"

namespace zqr {

// Where a row's code, month, strike and type stand. The figures have the same columns in both.
enum class RowLayout { PriceScreen, Analysis };

// Draws an option on a screen row: its name, then its quote and the model's figures as far as it has them.
// It writes over the row without clearing it.
void opt_show_price_row(const OptionPriceEntry& option, const ValuationBasis& basis, int screen_row,
                        RowLayout layout);

// The name alone.
void opt_show_option_name(const OptionPriceEntry& option, int screen_row, RowLayout layout);

// The three characters of the percent column.
std::string opt_percent_text(const OptionValuation& valuation);

}  // namespace zqr
