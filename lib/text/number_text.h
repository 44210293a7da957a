#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zqr {

// The number that a text begins with: blanks, a sign, digits and a point. No digits give 0.
double txt_to_double(std::string_view text);

// Its whole part, stopping at the 32-bit limits.
std::int32_t txt_to_int(std::string_view text);

// Rounded to cents, halves away from zero: "2.50", "-3.14".
std::string txt_format_two_decimals(double value);

}  // namespace zqr
