#pragma once

// Brings a position's prices from its last update day up to the market date. A problem with the market
// data is one line in the error log, and the position keeps the prices it had.

#include <functional>
#include <string_view>

#include "pfstore/transaction.h"

namespace zqr {

// Told each day that brings a price.
using UpdateProgress = std::function<void(DayNumber day)>;

// The caller stores the record; a strategy's legs and underlying are stored here. False when that fails.
[[nodiscard]] bool pm_update_position_prices(TransactionRecord& record, IndexedFile& transactions,
                                             const UpdateProgress& progress = {});

// Over a number of calendar days from the last update day on, that day included. An option's days end at its
// expiry.
void pm_update_stock_prices(TransactionRecord& record, int days, const UpdateProgress& progress);
void pm_update_option_prices(TransactionRecord& record, int days, const UpdateProgress& progress);

// An entry of the portfolio's in the error log. The ticker may be empty.
void pm_log_problem(std::string_view ticker, DayNumber day, std::string_view message);

}  // namespace zqr
