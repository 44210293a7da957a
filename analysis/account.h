#pragma once

// What the analysis takes from the account that backs it.

#include "analysis/state.h"
#include "pfstore/account.h"

namespace zqr::analysis {

// The share of the commission that an account's discount takes off. One that makes no sense counts as 0.
float ana_account_discount(const AccountRec& account);

// Makes an account the analysis's own. A discount, capital or cut-off that makes no sense counts as 0.
void ana_adopt_account(AnalysisState& state, const AccountRec& account);

// Counts the shares of the ticker that the account holds long and short. False, with both 0, when the account
// cannot be opened.
bool ana_sum_account_holdings(AnalysisState& state);

}  // namespace zqr::analysis
