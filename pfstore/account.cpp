/*
 * Keeps the list of accounts and opens the transaction file that belongs to each. The list holds
 * only texts: percentages are whole numbers there and fractions in memory, and the decode and
 * store functions convert between the two. Opening an account goes through the list first, then
 * builds the transaction file's name from the account code. Opening the list can create it, so a
 * lookup first asks whether it exists.
 */
#include "pfstore/account.h"

#include <algorithm>
#include <array>

#include "lib/numbers/percent.h"
#include "lib/numbers/saturate.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "pfstore/transaction.h"

namespace zqr {
namespace {

// The field numbers of a record of the list. Every field is a text.
struct AccountRecord {
    static constexpr int kCode = 1, kName = 2, kDescription = 3, kInitialStop = 4, kProtectedGain = 5;
    static constexpr int kTrailingStart = 6, kCommissionCode = 7, kDiscount = 8, kCapital = 9,
                         kThreshold = 10;
};

// The field widths follow from these bounds, and set_number fills them: the percentages in fields
// 4 to 6 have three digits, the discount and the threshold two, the capital seven.
constexpr std::array<std::uint16_t, 12> kAccountBounds{0, 5, 30, 55, 58, 61, 64, 69, 71, 78, 80, 127};
constexpr FieldLayout kAccountLayout{.bounds = kAccountBounds, .record_length = 128};

std::string account_list_name() {
    return prm_data_path(DataDirectory::Portfolio, "ACCLIST");
}

// The text "015" gives 0.15.
double get_fraction(const IdxRecord& record, int n) {
    return txt_to_double(record.text(n)) / kHundredPercent;
}

// Fills the field with digits. A number that has too many stops at all nines.
void set_number(IdxRecord& record, int n, double value) {
    const int width = static_cast<int>(record.field(n).size());
    // Rounds to a whole number, raises a negative one to 0 and pads with zeros: 5 in a field of
    // three becomes "005".
    const std::string digits = txt_printf("%0*d", width, std::max(round_to<int>(value), 0));
    // A threshold of 100 percent needs three digits in a field of two, so it is stored as "99".
    record.set_text(n, txt_length(digits) > width ? std::string(width, '9') : digits);
}

// Looks at the list without creating one.
std::optional<AccountRec> find_account(std::string_view code) {
    if (!pm_account_list_exists()) return std::nullopt;
    auto list = pm_open_account_list();
    if (!list) return std::nullopt;
    const auto record = list->get(code);
    if (!record) return std::nullopt;
    return pm_decode_account(*record);
}

}  // namespace

bool pm_account_list_exists() {
    return idx_exists(account_list_name());
}

std::optional<IndexedFile> pm_open_account_list() {
    return IndexedFile::open(account_list_name(), kAccountLayout);
}

AccountRec pm_decode_account(const IdxRecord& record) {
    return {.code = record.text(AccountRecord::kCode),
            .name = record.text(AccountRecord::kName),
            .description = record.text(AccountRecord::kDescription),
            .initial_stop = get_fraction(record, AccountRecord::kInitialStop),
            .protected_gain = get_fraction(record, AccountRecord::kProtectedGain),
            .trailing_start = get_fraction(record, AccountRecord::kTrailingStart),
            .commission_code = record.text(AccountRecord::kCommissionCode),
            .discount = get_fraction(record, AccountRecord::kDiscount),
            .capital = txt_to_double(record.text(AccountRecord::kCapital)),
            .threshold = get_fraction(record, AccountRecord::kThreshold)};
}

// Percentages lose their decimals on the way: 0.154 is stored as "015" and comes back as 0.15.
bool pm_store_account(IndexedFile& list, const AccountRec& account) {
    // The last field is another program's, and stays.
    IdxRecord record = list.get(account.code).value_or(IdxRecord(kAccountLayout));
    record.set_text(AccountRecord::kCode, account.code);
    record.set_text(AccountRecord::kName, account.name);
    record.set_text(AccountRecord::kDescription, account.description);
    set_number(record, AccountRecord::kInitialStop, account.initial_stop * kHundredPercent);
    set_number(record, AccountRecord::kProtectedGain, account.protected_gain * kHundredPercent);
    set_number(record, AccountRecord::kTrailingStart, account.trailing_start * kHundredPercent);
    record.set_text(AccountRecord::kCommissionCode, account.commission_code);
    set_number(record, AccountRecord::kDiscount, account.discount * kHundredPercent);
    set_number(record, AccountRecord::kCapital, account.capital);
    set_number(record, AccountRecord::kThreshold, account.threshold * kHundredPercent);
    // The code is the key as well as field 1, so storing an account under a new code adds a record
    // and leaves the old one in the list.
    return list.store(account.code, record);
}

std::string pm_transactions_name(std::string_view code) {
    return prm_data_path(DataDirectory::Portfolio, "PFT" + std::string(code));
}

std::optional<IndexedFile> pm_open_transactions(std::string_view name) {
    return IndexedFile::open(name, kTransactionLayout);
}

std::optional<OpenAccount> pm_open_account(std::string_view code) {
    auto account = find_account(code);
    if (!account) return std::nullopt;
    // Reached only for a listed code. Opening creates a missing file, so without the check above a
    // mistyped code would leave a new transaction file behind.
    auto transactions = pm_open_transactions(pm_transactions_name(code));
    if (!transactions) return std::nullopt;
    return OpenAccount{.account = std::move(*account), .transactions = std::move(*transactions)};
}

}  // namespace zqr
