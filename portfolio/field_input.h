#pragma once

// What the portfolio's forms have in common: editing a field of any type, and what its last key asks for.

#include "lib/forms/field.h"
#include "pfstore/transaction.h"

namespace zqr::portfolio {

enum class Move { Stay, Forward, Back, Up, Down, Cancel, Delete };

Move move_for(Key key);

// Edits a field that starts with the text of `content` or, when it is a price field, with its value.
// A price is kept as the record's kind of security has it.
FieldResult edit_field(const FieldDesc& field, const FieldResult& content, const TransactionRecord& record);

// Edits a field that stands alone until it is answered. Nothing after Esc.
std::optional<FieldResult> ask_field(const FieldDesc& field, std::string_view initial = {});

}  // namespace zqr::portfolio
