#pragma once

// What the analysis takes from the account that backs it.

#include <optional>
#include <string_view>

#include "analysis/state.h"
#include "pfstore/account.h"

namespace zqr::analysis {

// The share of the commission that an account's discount takes off. One that makes no sense counts as 0.
double ana_account_discount(const AccountRec& account);

// Makes an account the analysis's own. A discount, capital or cut-off that makes no sense counts as 0.
void ana_adopt_account(AnalysisState& state, const AccountRec& account);

// The shares of a ticker that an account holds: bought, held or sold short as stock, alone or as a leg.
struct Holdings {
    double long_shares = 0.0;
    double short_shares = 0.0;
};

// Nothing when the account cannot be opened.
std::optional<Holdings> ana_account_holdings(std::string_view account_code, std::string_view ticker);

// Counts the shares of the ticker that the account holds long and short. False, with both 0, when the account
// cannot be opened.
bool ana_sum_account_holdings(AnalysisState& state);

}  // namespace zqr::analysis
