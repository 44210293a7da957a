/*
 * Runs the portfolio manager's screen: it draws the frames and headings, asks for an account, and
 * hands the opened account with a list of its transactions to the entry line. When the entry line
 * returns, the screen is drawn afresh and the next account is asked for. Esc at the account field
 * ends the loop.
 */
#include "portfolio/manager.h"

#include <array>

#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/text.h"
#include "pfstore/last_selection.h"
#include "portfolio/entry_line.h"
#include "portfolio/field_input.h"
#include "portfolio/help.h"

namespace zqr::portfolio {
namespace {

constexpr Rect kAccountFrame{0, 0, 2, 79}, kListFrame{4, 0, 18, 79}, kEntryFrame{20, 0, 22, 79};
constexpr int kEntryHeadingRow = 19, kHintRow = 23;
constexpr std::array kLabels{Label{1, 1, "account"}};

constexpr FieldDesc kAccountField{.row = 1,
                                  .col = 9,
                                  .size = 6,
                                  .type = FieldType::Alphanumeric,
                                  .help = Help::Account,
                                  .prompt = "Account code: F1 for help or ESCape to exit."};

void draw_screen(ColumnSet columns) {
    const ColourPair text = colours().screen_text;
    scr_clear_screen_colours(text);
    scr_draw_box(kAccountFrame, FrameStyle::DoubleAcross, scr_program_frame(),
                 "  Portfolio -                    ");
    scr_draw_box(kListFrame, FrameStyle::DoubleAcross, scr_program_frame());
    scr_draw_box(kEntryFrame, FrameStyle::DoubleAcross, scr_program_frame());
    scr_print_labels(kLabels, text);
    show_column_set(columns);
    scr_print_at(kEntryHeadingRow, kTransactionColumn, text, transaction_heading());
    scr_print_at(kEntryHeadingRow, kFiguresColumn, text, entry_figures_heading());
    scr_print_centred(kHintRow, {colours().window_title, text.bg},
                      "Press + key to switch between portfolio screens.");
}

// Nothing after Esc.
std::optional<OpenAccount> ask_account() {
    const std::string last =
        pm_read_last_selection(LastSelectionFile::Account).substr(0, kAccountField.width());
    // A code that opens no account is asked for again, and the field starts once more with the
    // last selection, not with the refused code. Only a code that did open an account is saved.
    while (const std::optional<FieldResult> code = ask_field(kAccountField, last)) {
        if (std::optional<OpenAccount> account = pm_open_account(code->text)) {
            pm_save_last_selection(LastSelectionFile::Account, code->text);
            return account;
        }
    }
    return std::nullopt;
}

// Half the name's length is taken from the middle column, so the name stands centred on the
// account field's row.
void show_account_name(std::string_view name) {
    scr_print_at(kAccountField.row, kScreenColumns / 2 - txt_length(name) / 2, colours().field_display, name);
}

}  // namespace

void pm_run_manager() {
    ColumnSet columns = ColumnSet::Transaction;
    draw_screen(columns);
    while (std::optional<OpenAccount> account = ask_account()) {
        show_account_name(account->account.name);
        TransactionList list(account->transactions, columns);
        run_entry_line(*account, list);
        // The list lives for one account only, so the column set it ended with is read back here;
        // the redrawn screen and the next account's list then start with it.
        columns = list.columns();
        draw_screen(columns);
    }
}

}  // namespace zqr::portfolio
