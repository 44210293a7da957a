#pragma once

// Figures as an accountant writes them: a negative one stands in parentheses, and any other is followed by a
// blank, so that the digits of both line up.

#include <cstdint>
#include <string>

namespace zqr::analysis {

enum class AmountMode {
    Money,    // with cents, unless the amount is too long for them
    Percent,  // whole, rounded up from .60; below 1 the decimals alone
};

// Both are right-aligned in the width. A longer text stays whole.
std::string ana_amount_text(AmountMode mode, double amount, int width);
std::string ana_long_text(std::int32_t value, int width);

// Print these texts in the screen text colours, starting one column to the right of col.
void ana_print_amount(AmountMode mode, int row, int col, double amount, int width);
void ana_print_long(int row, int col, std::int32_t value, int width);

}  // namespace zqr::analysis
