#pragma once

#include "portfolio/draft.h"
#include "portfolio/field_input.h"

namespace zqr::portfolio {

// Edits a strategy position's legs, type and underlying in a window. Returns how that was left: Forward with
// the position complete, Back from its first field, or Cancel.
Move run_strategy_window(Draft& draft, const AccountRec& account);

}  // namespace zqr::portfolio
