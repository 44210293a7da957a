#pragma once

// A transaction while it is entered or changed. Nothing of it reaches the file before store_draft().

#include <optional>

#include "pfstore/account.h"
#include "pfstore/transaction.h"

namespace zqr::portfolio {

struct Draft {
    TransactionKey key;
    TransactionRecord record;
    StrategyLegs strategy;

    // Its number is on file. It then keeps its kind, and so its key.
    bool exists = false;

    // It is new or has a new date: its prices are followed afresh from the entry price.
    bool restarts = false;

    // What it trades changed since its fees were worked out: the quantity's step works them out again.
    bool trade_changed = false;

    bool is_strategy() const { return key.suffix == KeySuffix::Header; }
};

constexpr bool is_range(StopType type) {
    return type == StopType::Outside || type == StopType::Between;
}

// Whether a strategy with this stop has an underlying record.
constexpr bool watches_underlying(StopType type) {
    return is_range(type) || type == StopType::TrendLine;
}

// Quantity times units times price.
double principal(const TransactionRecord& record);

// What the account's broker charges for the record's trade, to the cent; 0 when its commission code is
// unknown.
double commission(const TransactionRecord& record, const AccountRec& account);

// Whether a trend-line stop has found no line.
bool lacks_trend_lines(const TransactionRecord& record);

Draft new_draft(int number);

// Nothing when the number is not on file, and after an error.
std::optional<Draft> read_draft(IndexedFile& file, int number);

// Stores and evaluates the whole transaction as one change, and returns its main record as stored.
// After a failure the file is as it was.
std::optional<TransactionRecord> store_draft(Draft draft, OpenAccount& account);

}  // namespace zqr::portfolio
