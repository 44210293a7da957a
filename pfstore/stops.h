#pragma once

// What a position is worth, where its stop stands and whether that says to act.

#include <optional>
#include <string_view>

#include "lib/prices/price_file.h"
#include "lib/settings/settings.h"
#include "pfstore/account.h"
#include "pfstore/transaction.h"

namespace zqr {

struct ActionCode {
    std::string_view act;
    std::string_view hold;
};

ActionCode pm_action_codes(TransactionKind kind);

// Recomputes a record's value, stop, action, profit and returns; the caller stores it. A strategy's legs
// are read from the account, and its underlying is stored there with a trend-line stop. The annual return is
// that of holding it until the day. False on an error.
[[nodiscard]] bool pm_evaluate_position(TransactionRecord& record, OpenAccount& account,
                                        DayNumber day = settings().market_date);

// Takes the price types from the ticker's price file, or else from the settings, and sets the units to 1.
// Returns the ticker's kind: a stock when there is no file.
TickerKind pm_set_price_types(TransactionRecord& record);

// Sets both stops from the ticker's trend lines on the last update day; 0 when it has none.
void pm_trend_line_stop(TransactionRecord& record);

// The close of the last trading day before a day.
std::optional<double> pm_close_on_day(std::string_view ticker, DayNumber day);

}  // namespace zqr
