#pragma once

// Turns the analysed position into records of an account.

#include <string>
#include <string_view>

#include "analysis/state.h"

namespace zqr::analysis {

// A position as it goes into one account.
struct Transfer {
    PositionLegTable position;
    std::string strategy_code;
    DayNumber date = 0;
    bool on_index = false;
};

Transfer ana_make_transfer(const AnalysisState& state);

// The stock leg's shares that an account does not hold yet on the leg's side. The analysed account's are
// those that the analysis found or was told. Another account's own file tells; one that is not in the list
// holds none, and storing into it says so.
std::int16_t ana_shares_to_trade(const AnalysisState& state, std::string_view account_code,
                                 const PositionLeg& stock);

// Limits the stock leg to a number of shares. With none the leg goes, and the strategy's name with it.
void ana_limit_transfer_shares(Transfer& transfer, std::int16_t shares);

enum class StoreOutcome {
    Stored,
    UnknownAccount,
    AccountFull,  // it has used the last transaction number
    Failed,       // after the file error window
};

// Stores one leg as a plain transaction and several as a strategy position: all records, or none. Each leg
// pays the fee that the broker of the account that receives it charges for the contracts or shares that it
// stores, to the cent, and a strategy the sum of its legs' fees.
StoreOutcome ana_store_position(const Transfer& transfer, std::string_view account_code);

}  // namespace zqr::analysis
