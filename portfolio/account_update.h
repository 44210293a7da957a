#pragma once

// The batch work on one account. Its problems go to the error log, and the run goes on.

#include <string_view>

namespace zqr::portfolio {

enum class BatchOutcome { GoOn, Aborted };

// Brings every position up to the market date, each as one change. Esc stops it between two records.
BatchOutcome pm_update_account(std::string_view code);

// Numbers the transactions anew from the first number, takes each back to its entry price and date, and
// then updates the account. After a failure the account is whole, in its old or its new numbering.
BatchOutcome pm_reorganise_account(std::string_view code);

}  // namespace zqr::portfolio
