/*
 * Offers to save the current position and stores it in one account after another, until the user
 * gives no further name. For each account a new transfer is made from the state, the user may
 * lower its number of shares, and the result is stored. The state itself is never changed; instead
 * a bool travels back up to say whether shares went into the account under analysis. Callers need
 * that answer, because the holdings read earlier no longer apply then.
 */
#include "analysis/screens/transfer_dialog.h"

#include "analysis/help.h"
#include "analysis/position/leg.h"
#include "analysis/screens/analysis_screen.h"
#include "analysis/screens/legs_listing.h"
#include "analysis/screens/prompts.h"
#include "analysis/transfer.h"
#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr FieldDesc kSaveField{.row = 7,
                               .col = 36,
                               .size = 2,
                               .type = FieldType::Choice,
                               .help = Help::SaveQuestion,
                               .valid_chars = "YNyn",
                               .prompt = "Do you wish to save this position in zovozi dazeviv? (Y/N)"};

constexpr Label kAccountLabel{5, 48, "Account:"};
constexpr FieldDesc kAccountField{.row = 5,
                                  .col = 57,
                                  .size = 6,
                                  .type = FieldType::UpperWords,
                                  .help = Help::TransferAccount,
                                  .prompt = "Enter account name to save position or ESCape to exit."};
// The trailing blanks reserve room for the account name. The text covers columns 41 to 73, and a
// name of six characters printed at 68 ends at 73, so erasing the label's length also erases the
// name.
constexpr Label kSavedLabel{7, 41, "Position saved to account:       "};
constexpr int kSavedAccountColumn = 68;

constexpr Rect kSharesWindow{9, 5, 20, 75};
constexpr Label kTotalLabel{13, 19, "Total shares of stock involved: "};
constexpr Label kExtraLabel{14, 12, "Total shares of stock to be purchased: "};
constexpr Label kSharesLabel{16, 25, "Enter number of shares: "};
constexpr int kShareCountColumn = 53;
constexpr FieldDesc kSharesField{
    .row = 16,
    .col = 49,
    .size = 8,
    .type = FieldType::Integer,
    .help = Help::TransferShares,
    .min_text = "0",
    .max_text = "99999",
    .prompt = "Enter number of shares to save to zovozi dazeviv or ESCape to exit."};

void draw_shares_window(const PositionLeg& stock, std::int16_t to_trade) {
    const FrameColours frame = scr_program_frame();
    const auto print_line = [&](const Label& label, const std::string& count) {
        scr_print_at(label.row, label.col, frame.frame, label.text);
        scr_print_at(label.row, kShareCountColumn, frame.frame, count);
    };
    scr_open_window(kSharesWindow, FrameStyle::DoubleAcross, frame, " Transfer Stock to Zovozi Dazeviv ");
    print_line(kTotalLabel, std::to_string(stock.quantity));
    // Left out when nothing remains to be traded.
    if (to_trade > 0) print_line(kExtraLabel, std::to_string(to_trade));
    print_line(kSharesLabel, "");
}

// Asks how many of the stock leg's shares go into the account, offering those that it has yet to trade.
// Nothing on Esc.
std::optional<std::int16_t> ana_transfer_stock(const PositionLeg& stock, std::int16_t to_trade) {
    const SavedRect saved(kSharesWindow);
    draw_shares_window(stock, to_trade);
    // The first offer is what the account still has to trade; after a refusal it is the whole leg.
    // With 300 shares in the leg and 100 to trade, 100 is offered, an answer of 500 is refused,
    // and 300 is offered next.
    for (int offered = to_trade;; offered = stock.quantity) {
        const FieldResult answer = fld_edit(kSharesField, std::to_string(offered));
        if (answer.key == Key::Esc) return std::nullopt;
        // The field's own maximum knows nothing of this leg, so the upper bound is tested here. An
        // answer of 0 is accepted and differs from Esc: the transfer goes on.
        if (answer.value <= stock.quantity) return saturate<std::int16_t>(answer.value);
    }
}

// The stock leg, when there is one, is the last.
bool has_shares(const PositionLegTable& position) {
    // The leg count must be tested first, since an empty position has no last leg to look at.
    return position.leg_count > 0 && is_stock(position.legs().back()) && position.legs().back().quantity > 0;
}

// True when shares went into the account.
bool transfer_to_account(const AnalysisState& state, std::string_view account_code) {
    // Removes the confirmation of the previous account, so that it cannot be taken for the result
    // of this one.
    scr_erase_chars(kSavedLabel.row, kSavedLabel.col, txt_length(kSavedLabel.text));

    // Made afresh for each account, so a share count lowered for one does not carry over to the
    // next.
    Transfer transfer = ana_make_transfer(state);
    if (has_shares(transfer.position)) {
        const PositionLeg& stock = transfer.position.legs().back();
        const std::optional<std::int16_t> shares =
            ana_transfer_stock(stock, ana_shares_to_trade(state, account_code, stock));
        // Esc here gives up the whole transfer to this account, options included, as nothing has
        // been stored yet.
        if (!shares) return false;
        ana_limit_transfer_shares(transfer, *shares);
    }

    switch (ana_store_position(transfer, account_code)) {
    case StoreOutcome::Stored:
        scr_print(kSavedLabel);
        scr_print(kSavedLabel.row, kSavedAccountColumn, account_code);
        // Looks at the transfer as it was stored, after any limiting. A position saved without
        // shares therefore shows the confirmation and still returns false.
        return has_shares(transfer.position);
    case StoreOutcome::UnknownAccount: hlp_show_message(Help::UnknownAccount); break;
    case StoreOutcome::AccountFull: hlp_show_message(Help::AccountFull); break;
    // No message is shown from here for this outcome, and the caller sees the same false as for a
    // refusal.
    case StoreOutcome::Failed: break;
    }
    return false;
}

}  // namespace

bool ana_ask_to_save_position(const AnalysisState& state) {
    if (state.position.leg_count == 0) return false;
    ana_list_legs(state.position);
    // N is offered, so Enter alone declines. Leaving by Esc or an extended key counts as no, even
    // with Y in the field.
    const FieldResult answer = fld_edit(kSaveField, "N");
    const bool yes = answer.text == "Y" && answer.key != Key::Esc && !is_extended(answer.key);
    const bool holdings_changed = yes && ana_offer_transfer(state);
    // Needed on the No path as well, to remove the listed legs.
    ana_clear_position_box();
    return holdings_changed;
}

bool ana_offer_transfer(const AnalysisState& state) {
    ana_clear_position_box();
    scr_print(kAccountLabel);
    bool holdings_changed = false;
    // The analysed account is offered first and a blank field after each attempt, successful or
    // not. Enter on the blank field therefore ends the dialog, and a refused name has to be typed
    // again.
    for (std::string offered = state.account_code;; offered.clear()) {
        const std::optional<std::string> account_code = ana_edit_until_enter(kAccountField, offered);
        // Returns what earlier rounds established: leaving now does not undo shares already saved.
        if (!account_code || account_code->empty()) return holdings_changed;
        const bool shares_saved = transfer_to_account(state, *account_code);
        // Once true it stays true. Shares saved to some other account do not count, because they
        // leave the analysed account's holdings as they were.
        holdings_changed = holdings_changed || (shares_saved && *account_code == state.account_code);
    }
}

}  // namespace zqr::analysis
