#pragma once

// Writing a data set into the suite's files, beside what they hold already. The settings must be in force
// and the data directories must exist. Each returns false after the file error window.

#include "standins/data/data_set.h"

namespace zqr::standins {

// A ticker's record in the Master Ticker List, its prices, its option list and its quotes.
[[nodiscard]] bool dat_store_ticker(const TickerData& ticker);

// Its price file and trend lines alone, under its whole record.
[[nodiscard]] bool dat_store_prices(const TickerData& ticker, const TiclistRecord& record);

[[nodiscard]] bool dat_store_breadth(const DataSet& data);

// The accounts and the commissions.
[[nodiscard]] bool dat_store_accounts(const DataSet& data);

}  // namespace zqr::standins
