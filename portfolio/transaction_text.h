#pragma once

// A transaction as the manager screen writes it, in the list and on the entry line.

#include <string>

#include "pfstore/transaction.h"

namespace zqr::portfolio {

// Each row has the transaction on the left and its figures on the right.
inline constexpr int kTransactionColumn = 1, kFiguresColumn = 42;

inline constexpr int kAmountWidth = 10, kFeesWidth = 7;

// --- Single values. Those that fill a field are empty while the value is not set.

// Both kinds of range are a stop on the underlying.
inline constexpr char kStopOnUnderlying = 'S';
std::string stop_type_text(StopType type);

std::string date_text(DayNumber day);
std::string count_text(int count);
std::string price_text(double price, const TransactionRecord& record);
std::string money_text(double amount, int width = kAmountWidth);

// Fees with cents, or, when they are too long for that, with as many decimals as fit, rounded a half up.
std::string fees_text(double fees);

// --- The parts of a row, and their headings

std::string transaction_heading();
std::string transaction_text(const TransactionRecord& record);

std::string entry_figures_heading();
std::string entry_figures_text(const TransactionRecord& record);

enum class ColumnSet { Transaction, StopLoss, Portfolio };

ColumnSet next_column_set(ColumnSet set);
std::string_view column_set_name(ColumnSet set);
std::string figures_heading(ColumnSet set);

// The stop loss set leaves out the action, which has colours of its own.
std::string figures_text(ColumnSet set, const TransactionRecord& record);

}  // namespace zqr::portfolio
