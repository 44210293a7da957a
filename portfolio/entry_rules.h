#pragma once

// What the entry line's fields do to a transaction, and which field comes next. This draws nothing.

#include "lib/forms/field.h"
#include "portfolio/draft.h"

namespace zqr::portfolio {

// Strategy stands for the whole strategy window. The cost is worked out, so the cursor passes over it.
enum class EntryField {
    Number,
    Date,
    Kind,
    Issue,
    StopType,
    Ticker,
    Price,
    Quantity,
    Fees,
    Cost,
    Stop,
    Strategy
};

// Number, when the transaction is complete.
EntryField field_after(EntryField field, const Draft& draft);
EntryField field_before(EntryField field, const Draft& draft);

// What a field starts with.
FieldResult field_content(EntryField field, const TransactionRecord& record);

enum class Verdict {
    Accepted,
    Refused,
    NeedsUnits,  // the option is in no list that could tell them
};

Verdict accept_field(EntryField field, const FieldResult& input, Draft& draft, const AccountRec& account);

// Takes the price types and the units that go with the record's ticker. False for an option that is not in
// its list, which gets the standard units.
bool look_up_ticker(TransactionRecord& record);

}  // namespace zqr::portfolio
