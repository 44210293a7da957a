#pragma once

#include "pfstore/account.h"
#include "portfolio/transaction_list.h"

namespace zqr::portfolio {

// Enters, changes and deletes the account's transactions until Esc is pressed in the number field.
void run_entry_line(OpenAccount& account, TransactionList& list);

}  // namespace zqr::portfolio
