#pragma once

// The questions that come before the menu of a pricing date.

#include <optional>
#include <string>
#include <string_view>

#include "analysis/state.h"
#include "lib/forms/field.h"
#include "optmodel/ticker_list.h"

namespace zqr::analysis {

// Asks until the answer is a ticker whose options can be analysed. Nothing on Esc.
std::optional<TiclistRecord> ana_ask_ticker(std::string_view offered);

// Asks until the answer is an account, which becomes the analysis's own and the next one offered.
// False on Esc, and when there is no account list.
bool ana_load_account(AnalysisState& state, std::string& last_account_text);

// Asks for the price of a ticker that has no close on the pricing date. Nothing on Esc.
std::optional<double> ana_ask_current_value();

// Edits a field that only Enter and Esc leave. Nothing on Esc.
std::optional<std::string> ana_edit_until_enter(const FieldDesc& field, std::string_view initial);

}  // namespace zqr::analysis
