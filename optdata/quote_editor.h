#pragma once

// The table of the option price screen: quotes left of the divider, the model's figures right of it.

#include "lib/screen/screen.h"
#include "optmodel/option_valuation.h"

namespace zqr::optdata {

inline constexpr Rect kPriceWindow{0, 0, 22, 79};
inline constexpr int kPriceDividerCol = 50;

// Lets the user type quotes and delete rows, until Esc or until no row is left.
void opt_edit_quotes(OptionPriceTable& options, const ValuationBasis& basis);

void opt_clear_quotes();

}  // namespace zqr::optdata
