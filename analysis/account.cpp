/*
 * Takes an account's figures into the analysis state and adds up the stock it holds in one ticker.
 * Numbers outside their range become 0 on the way in, while codes and names are taken as they are.
 * The sum reads the account code and the ticker from the state, so both have to be set before
 * ana_sum_account_holdings runs.
 */
#include "analysis/account.h"

#include "lib/numbers/percent.h"
#include "lib/text/text.h"
#include "pfstore/transaction.h"

namespace zqr::analysis {
namespace {

constexpr double kMaxDiscount = 0.99;
constexpr double kMaxCapital = 9999999.0;

// Too large a value is dropped, not cut to the limit: a discount of 1.0 exceeds 0.99 and becomes
// 0. NaN fails the comparisons and gives 0 too.
double within_or_zero(double value, double max) {
    return value >= 0 && value <= max ? value : 0.0;
}

}  // namespace

double ana_account_discount(const AccountRec& account) {
    return within_or_zero(account.discount, kMaxDiscount);
}

void ana_adopt_account(AnalysisState& state, const AccountRec& account) {
    state.account_code = account.code;
    state.account_name = account.name;
    state.commission_code = account.commission_code;
    state.commission_discount = static_cast<float>(ana_account_discount(account));
    state.account_capital = static_cast<float>(within_or_zero(account.capital, kMaxCapital));
    // Scaled before the check, so a threshold of 1 is the largest that survives.
    state.candidate_cutoff =
        static_cast<float>(within_or_zero(account.threshold * kHundredPercent, kHundredPercent));
}

std::optional<Holdings> ana_account_holdings(std::string_view account_code, std::string_view ticker) {
    std::optional<OpenAccount> account = pm_open_account(account_code);
    if (!account) return std::nullopt;

    Holdings holdings;
    IndexedFile& file = account->transactions;
    for (auto entry = pm_first_transaction(file); entry; entry = pm_next_transaction(file)) {
        const TransactionRecord& record = entry->record;
        if (record.issue != SecurityType::Stock || !txt_equal_ignoring_case(record.ticker, ticker)) continue;
        const bool is_long = record.kind == TransactionKind::Buy || record.kind == TransactionKind::Held;
        // Purchases and sales are not netted: 300 bought and 100 sold give 300 long and 100 short.
        if (is_long) holdings.long_shares += record.quantity;
        if (record.kind == TransactionKind::Sell) holdings.short_shares += record.quantity;
    }
    return holdings;
}

bool ana_sum_account_holdings(AnalysisState& state) {
    const std::optional<Holdings> holdings = ana_account_holdings(state.account_code, state.ticker);
    state.held_long_shares = holdings ? holdings->long_shares : 0.0;
    state.held_short_shares = holdings ? holdings->short_shares : 0.0;
    return holdings.has_value();
}

}  // namespace zqr::analysis
