#pragma once

#include <string>
#include <string_view>

#include "lib/prices/price_type.h"

namespace zqr {

enum class PriceError {
    None = 0,
    InvalidCharacter = 1,
    IntegerTooLarge = 2,
    FractionIncomplete = 3,
    InvalidFraction = 4,
};

struct ParsedPrice {
    double value = 0.0;  // 0 after an error
    PriceError error = PriceError::None;
};

// Reads "12", "12.375", "12 3/8" or "3/8". Fractions are reduced, below 1 and no finer than 32nds, and
// follow at most 65535 whole units, as many as a price in 32nds keeps.
// An error's message is shown on the prompt line.
ParsedPrice prc_parse_price(std::string_view text);

// A price for the screen. One that is too long for the width loses its fraction or its decimals.
std::string prc_format_display(double value, PriceType display_type, int width);

// A price for editing and storing, rounded as the type keeps it. As a fraction, 0 is the empty text.
std::string prc_format_stored(double value, PriceType storage_type);

// A number's text with commas between the thousands, right-aligned in a field of size - 1 characters.
std::string prc_add_thousands_separators(std::string_view text, int size);

}  // namespace zqr
