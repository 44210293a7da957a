#include "portfolio/account_update.h"

#include <functional>
#include <tuple>

#include "lib/help/help.h"
#include "lib/screen/keyboard.h"
#include "lib/settings/settings.h"
#include "pfstore/price_update.h"
#include "pfstore/stops.h"
#include "portfolio/batch_screen.h"
#include "portfolio/help.h"

namespace zqr::portfolio {
namespace {

constexpr std::string_view kWorkFileName = "tqmx0001";

constexpr std::string_view kUnknownAccount = "cannot find account - Ignored";
constexpr std::string_view kUpdateFailed = "file error - Update incomplete";
constexpr std::string_view kReorganisationFailed = "file error - Not reorganized";

void log_problem(std::string_view code, std::string_view message) {
    pm_log_problem(code, settings().market_date, message);
}

std::optional<OpenAccount> open_or_log(std::string_view code) {
    std::optional<OpenAccount> account = pm_open_account(code);
    if (!account) log_problem(code, kUnknownAccount);
    return account;
}

// Visits the records in key order for as long as `visit` returns true. True when all were visited. A key
// that is misshapen or out of order ends the walk: storing under it would replace another record.
bool visit_records(IndexedFile& file, const std::function<bool(Transaction&)>& visit) {
    std::string previous_key;
    for (auto entry = file.first(); entry; entry = file.next()) {
        Transaction transaction = pm_decode_transaction(*entry);
        if (transaction.key.text() != entry->key || entry->key <= previous_key || !visit(transaction)) {
            return false;
        }
        previous_key = entry->key;
    }
    return !file.failed();
}

// Storing the main record last brings the file's cursor back to it from the legs.
bool update_position(Transaction& position, OpenAccount& account) {
    show_ticker_progress(position.record.ticker);
    IndexedFile& file = account.transactions;
    return file.all_or_nothing([&] {
        return pm_update_position_prices(position.record, file, show_day_progress) &&
               pm_evaluate_position(position.record, account) &&
               pm_store_transaction(file, position.key, position.record);
    });
}

// True only when every record has arrived in the work file.
bool copy_renumbered(IndexedFile& source, std::string_view work_name) {
    std::optional<IndexedFile> work =
        idx_delete_files(work_name) ? pm_open_transactions(work_name) : std::nullopt;
    if (!work) return false;

    int number = kFirstTransactionNumber - 1;
    std::optional<int> old_number;
    return visit_records(source, [&](Transaction& transaction) {
        auto& [key, record] = transaction;
        if (key.number != old_number) ++number;
        old_number = key.number;
        show_ticker_progress(record.ticker);
        record.number = saturate<std::int16_t>(number);
        record.last_update = record.date;
        record.reset_prices();
        return number <= kLastTransactionNumber && pm_store_transaction(*work, {number, key.suffix}, record);
    });
}

}  // namespace

BatchOutcome pm_update_account(std::string_view code) {
    clear_progress();
    std::optional<OpenAccount> account = open_or_log(code);
    if (!account) return BatchOutcome::GoOn;
    show_account_progress("Updating price data...", code);

    // After one failure the rest is left, or a full disk would bring an error window for each position.
    bool aborted = false;
    const bool complete = visit_records(account->transactions, [&](Transaction& transaction) {
        aborted = kbd_escape_pressed();
        return !aborted && (!transaction.key.is_main() || update_position(transaction, *account));
    });
    if (aborted) {
        hlp_show_message(Help::UpdateStopped);
        return BatchOutcome::Aborted;
    }
    if (!complete) log_problem(code, kUpdateFailed);
    return BatchOutcome::GoOn;
}

BatchOutcome pm_reorganise_account(std::string_view code) {
    show_account_progress("Reorganizing accounts...", code);
    std::optional<OpenAccount> account = open_or_log(code);
    if (!account) return BatchOutcome::GoOn;

    const std::string work_name = prm_data_path(DataDirectory::Portfolio, kWorkFileName);
    const bool copied = copy_renumbered(account->transactions, work_name);
    account.reset();
    if (copied && idx_replace_files(work_name, pm_transactions_name(code))) return pm_update_account(code);

    log_problem(code, kReorganisationFailed);
    std::ignore = idx_delete_files(work_name);
    return BatchOutcome::GoOn;
}

}  // namespace zqr::portfolio
