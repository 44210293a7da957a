#pragma once

// The account list ACCLIST, and the file of transactions that each account has.

#include <optional>
#include <string>
#include <string_view>

#include "lib/indexed/indexed_file.h"

namespace zqr {

// The percentages of the account list are held as fractions.
struct AccountRec {
    std::string code;
    std::string name;
    std::string description;
    double initial_stop = 0.0;    // a long position's first stop, as a share of its entry price
    double protected_gain = 0.0;  // the share of the gain that the trailing stop keeps
    double trailing_start = 0.0;  // the gain from which the stop trails
    std::string commission_code;
    double discount = 0.0;
    double capital = 0.0;
    double threshold = 0.0;  // the cut-off for the candidates of a search
};

bool pm_account_list_exists();
std::optional<IndexedFile> pm_open_account_list();
AccountRec pm_decode_account(const IdxRecord& record);

// For the program that maintains the list.
[[nodiscard]] bool pm_store_account(IndexedFile& list, const AccountRec& account);

// The name of an account's transaction file, for the functions that take an indexed file's name.
std::string pm_transactions_name(std::string_view code);

// Opens a transaction file by that name. A missing file is created.
std::optional<IndexedFile> pm_open_transactions(std::string_view name);

// An account with its transaction file, which closes when this goes out of scope.
struct OpenAccount {
    AccountRec account;
    IndexedFile transactions;
};

// Nothing when the code is not in the list, or after the file error window.
std::optional<OpenAccount> pm_open_account(std::string_view code);

}  // namespace zqr
