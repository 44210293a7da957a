#pragma once

// The editor of price fields, which takes "12", "12.375" and "12 3/8".

#include <string>
#include <string_view>

#include "lib/forms/field.h"
#include "lib/prices/price_type.h"

namespace zqr {

// Edits a price until a key leaves the field; Left and Right only move the cursor. A price that the storage
// type cannot hold is changed, with a warning. The result's value is the price, and its text that price as
// the format type writes it, which may be coarser.
FieldResult prc_edit_price_field(const FieldDesc& field, std::string_view initial, PriceType storage,
                                 PriceType format);

// A price as a text that the field can read back.
std::string prc_field_text(double value, PriceType format);

enum class StorageWarning { Truncated = 0, Limited = 1, NearestFraction = 2, TwoDecimals = 3 };

// Explains the change in a window, waits for a key and restores the screen.
void prc_show_storage_warning(StorageWarning warning);

}  // namespace zqr
