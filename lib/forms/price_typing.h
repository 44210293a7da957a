#pragma once

// Which characters a price field takes where. This draws nothing.

#include "lib/forms/field_text.h"

namespace zqr {

enum class PriceKeystroke {
    Refused,
    Accepted,
    Completed,  // a one-digit denominator, or the field's last position
};

// Stores a character at the cursor if it can belong to a price there. Overwriting at position 0 starts
// a new text.
PriceKeystroke prc_type_char(char character, FieldText& edit);

}  // namespace zqr
