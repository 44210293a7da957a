/*
 * Reads a transaction with its strategy parts into a draft, and writes a draft back as one change.
 * store_draft() works on its own copy: it restarts the prices if asked, stores the parts,
 * evaluates the main record and stores that last. A failure at any step makes the whole change
 * fail, and the caller's draft stays as it was, ready for another try.
 */
#include "portfolio/draft.h"

#include "pfstore/stops.h"

namespace zqr::portfolio {
namespace {

void restart(TransactionRecord& record) {
    record.reset_prices();
    record.last_update = record.date;
}

// Puts a leg or the underlying under its header, or takes it off the file when the position has lost it.
bool store_part(const Draft& draft, const TransactionKey& key, TransactionRecord part, IndexedFile& file) {
    // An empty ticker marks a part that the position does not have.
    if (part.ticker.empty()) return pm_delete_transaction(file, key);
    // Parts take number and date from the header, so a changed date reaches all of them.
    part.number = draft.record.number;
    part.date = draft.record.date;
    if (draft.restarts) restart(part);
    return pm_store_transaction(file, key, part);
}

bool store_parts(const Draft& draft, IndexedFile& file) {
    const int number = draft.key.number;
    // Goes through every leg position, not just those in use, so that legs dropped from the
    // strategy leave the file.
    for (int i = 0; i < kMaxLegs; ++i) {
        if (!store_part(draft, TransactionKey::leg(number, i), draft.strategy.legs[i], file)) return false;
    }
    const bool watched = watches_underlying(draft.record.stop_type);
    // With a stop that does not watch the underlying, an empty record is passed, which removes one
    // stored earlier.
    return store_part(draft, {number, KeySuffix::Underlying},
                      watched ? draft.strategy.underlying : TransactionRecord{}, file);
}

}  // namespace

double principal(const TransactionRecord& record) {
    // For example, 2 contracts of 100 units at 3.50 make 700.
    return record.quantity * record.units * record.price;
}

double commission(const TransactionRecord& record, const AccountRec& account) {
    const ChargedTrade trade{.type = record.issue,
                             .principal = principal(record),
                             .quantity = record.quantity,
                             .user_value = record.price};
    return com_compute_fee(account.commission_code, trade, account.discount).value_or(0.0);
}

bool lacks_trend_lines(const TransactionRecord& record) {
    return record.stop == 0.0 && record.second_stop == 0.0;
}

Draft new_draft(int number) {
    return {.key = {number}, .record = {.number = saturate<std::int16_t>(number)}, .restarts = true};
}

std::optional<Draft> read_draft(IndexedFile& file, int number) {
    // The caller knows just the number, so both kinds of main record are tried.
    for (const KeySuffix suffix : {KeySuffix::Single, KeySuffix::Header}) {
        const std::optional<TransactionRecord> record = pm_get_transaction(file, {number, suffix});
        if (!record) continue;
        const std::optional<StrategyLegs> strategy = pm_read_strategy_legs(file, number);
        // A main record whose legs cannot be read gives no draft at all, since storing it without
        // them would delete them.
        if (!strategy) break;
        return Draft{.key = {number, suffix}, .record = *record, .strategy = *strategy, .exists = true};
    }
    return std::nullopt;
}

std::optional<TransactionRecord> store_draft(Draft draft, OpenAccount& account) {
    if (draft.restarts) restart(draft.record);
    IndexedFile& file = account.transactions;
    const bool stored = file.all_or_nothing([&] {
        if (draft.is_strategy() && !store_parts(draft, file)) return false;
        return pm_evaluate_position(draft.record, account) &&
               pm_store_transaction(file, draft.key, draft.record);
    });
    if (!stored) return std::nullopt;
    return draft.record;
}

}  // namespace zqr::portfolio
