/*
 * Asks for an account code and runs the chosen work on that account, or on every listed account
 * when the field is left empty. The work itself reports its progress through the batch screen. A
 * run over all accounts ends the batch, while a single account leads back to the prompt until the
 * user gives no answer.
 */
#include "portfolio/batch.h"

#include <vector>

#include "lib/settings/settings.h"
#include "pfstore/account.h"
#include "pfstore/price_update.h"
#include "portfolio/account_update.h"
#include "portfolio/batch_screen.h"
#include "portfolio/field_input.h"
#include "portfolio/help.h"

namespace zqr::portfolio {
namespace {

constexpr FieldDesc kAccountField{.row = 7,
                                  .col = 27,
                                  .size = 6,
                                  .type = FieldType::Alphanumeric,
                                  .help = Help::Account,
                                  .prompt = "Account Code: Enter for all or F1 for help."};

// Read beforehand, since opening an account opens the list too.
std::vector<std::string> all_account_codes() {
    std::optional<IndexedFile> list = pm_account_list_exists() ? pm_open_account_list() : std::nullopt;
    if (!list) {
        pm_log_problem({}, settings().market_date, "unable to open account list");
        return {};
    }
    std::vector<std::string> codes;
    for (auto entry = list->first(); entry; entry = list->next()) codes.push_back(entry->key);
    // The codes read before the error are still returned, and so still worked on.
    if (list->failed()) pm_log_problem({}, settings().market_date, "error reading account list");
    return codes;
}

}  // namespace

void pm_run_batch(BatchWork work) {
    const bool updating = work == BatchWork::Update;
    const auto process = updating ? pm_update_account : pm_reorganise_account;
    draw_batch_screen(updating ? " Update Portfolio " : " Reorganize Accounts ");

    while (const std::optional<FieldResult> answer = ask_field(kAccountField)) {
        if (answer->text.empty()) {
            for (const std::string& code : all_account_codes()) {
                // Esc during one account also gives up the accounts after it.
                if (process(code) == BatchOutcome::Aborted) break;
            }
            return;
        }
        // The outcome is not needed here: stopped or finished, the prompt comes back.
        process(answer->text);
        clear_progress();
    }
}

}  // namespace zqr::portfolio
