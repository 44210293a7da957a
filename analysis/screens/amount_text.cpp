/*
 * Turns amounts and integers into right-aligned accounting text and prints it. The digits come
 * from the magnitude alone, and the sign is put around them afterwards, so both kinds of figure
 * share one layout.
 */
#include "analysis/screens/amount_text.h"

#include <cmath>
#include <cstdlib>

#include "lib/numbers/money.h"
#include "lib/numbers/saturate.h"
#include "lib/screen/window.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr int kMostCentsRoundedDown = 59;

// From these amounts on there is no room for the cents.
constexpr double kLongPositiveAmount = 1000000.0;
// With two decimals, 999999.99 and its blank take ten columns, and so does (99999.99).
constexpr double kLongNegativeAmount = -100000.0;

// Keeps the whole part of any amount clear of the integer's limit.
constexpr double kLargestAmount = 1e18;

MoneySize split_magnitude(double amount) {
    // For a NaN, fmin gives the limit, so the split into integers never meets one.
    return money_size(std::fmin(std::fabs(amount), kLargestAmount));
}

std::string digits_of(AmountMode mode, double amount) {
    const auto [whole, cents] = split_magnitude(amount);
    const std::string decimals = txt_printf(".%02d", cents);
    // 12.59 gives 12, 12.60 gives 13, and 0.75 gives .75 rather than 1.
    if (mode == AmountMode::Percent) {
        return whole == 0 ? decimals : std::to_string(cents > kMostCentsRoundedDown ? whole + 1 : whole);
    }
    const bool has_room = amount < kLongPositiveAmount && amount > kLongNegativeAmount;
    return std::to_string(whole) + (has_room ? decimals : "");
}

std::string signed_text(const std::string& digits, bool negative, int width) {
    return txt_pad_left(negative ? "(" + digits + ")" : digits + " ", width);
}

}  // namespace

std::string ana_amount_text(AmountMode mode, double amount, int width) {
    return signed_text(digits_of(mode, amount), amount < 0, width);
}

std::string ana_long_text(std::int32_t value, int width) {
    // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits.
    return signed_text(std::to_string(std::abs(std::int64_t{value})), value < 0, width);
}

void ana_print_amount(AmountMode mode, int row, int col, double amount, int width) {
    scr_print(row, col + 1, ana_amount_text(mode, amount, width));
}

void ana_print_long(int row, int col, std::int32_t value, int width) {
    scr_print(row, col + 1, ana_long_text(value, width));
}

}  // namespace zqr::analysis
