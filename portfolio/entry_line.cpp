/*
 * Runs the entry line, where one transaction at a time is filled in field by field. The number
 * field starts an empty draft or loads a stored one; run() then goes from field to field, each
 * step returning the next one, until it is back at the number. Input passes through edit(), which
 * lets the list use its keys first, and then through the entry rules, which change the draft and
 * set the path. The draft reaches the file when a move leads out of the last field, or backwards
 * out of the first when it was on file already.
 */
#include "portfolio/entry_line.h"

#include <array>

#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "portfolio/entry_rules.h"
#include "portfolio/field_input.h"
#include "portfolio/help.h"
#include "portfolio/strategy_rules.h"
#include "portfolio/strategy_window.h"

namespace zqr::portfolio {
namespace {

constexpr int kEntryRow = 21;

// By EntryField.
constexpr std::array<FieldDesc, 11> kFields{{
    {.col = 2,
     .size = 5,
     .type = FieldType::Digits,
     .help = Help::Number,
     .min_text = "0",
     .max_text = "9999",
     .prompt = "Transaction number: ENTER for next transaction  or F1 for help."},
    {.col = 7,
     .size = 9,
     .type = FieldType::Date,
     .help = Help::Date,
     .prompt = "Transaction date:  F1 for help."},
    {.col = 16,
     .size = 2,
     .type = FieldType::Choice,
     .required = true,
     .help = Help::Kind,
     .valid_chars = "BSP",
     .prompt = "Transaction: (B)uy, (S)ell Short, Strategy (P)osition or F1 for help."},
    {.col = 18,
     .size = 2,
     .type = FieldType::Choice,
     .required = true,
     .help = Help::Issue,
     .valid_chars = "EISX",
     .prompt = "Issue : (E)quity Option, (I)ndex Option, (S)tock, Inde(X) or F1 for help."},
    {.col = 20,
     .size = 2,
     .type = FieldType::Choice,
     .required = true,
     .help = Help::StopType,
     .valid_chars = "FVT",
     .prompt = "Stop: (F)ixed, (V)ariable, (T)rendline or F1 for help."},
    {.col = 22,
     .size = 9,
     .type = FieldType::Ticker,
     .required = true,
     .help = Help::Ticker,
     .prompt = "Ticker Symbol:  F1 for help."},
    {.col = 31,
     .size = 11,
     .type = FieldType::Price,
     .help = Help::Price,
     .prompt = "Price: Transacton price or F1 for help."},
    {.col = 42,
     .size = 6,
     .type = FieldType::RightDigits,
     .required = true,
     .help = Help::Quantity,
     .min_text = "1",
     .max_text = "32767",
     .prompt = "Quantity: Transacton quantity or F1 for help."},
    {.col = 48,
     .size = 8,
     .type = FieldType::Decimal,
     .help = Help::Fees,
     .prompt = "Fees/Commissions: Transaction fees/commissions or F1 for help."},
    {.col = 56, .size = 11, .type = FieldType::Price, .help = Help::Cost, .prompt = "Cost: F1 for help."},
    {.col = 67,
     .size = 11,
     .type = FieldType::Price,
     .help = Help::Stop,
     .prompt = "Stop: Stop price or F1 for help."},
}};

// The table has the stops of stocks and indexes.
FieldDesc describe(EntryField field, const Draft& draft) {
    // The field's enum value is the index into the table, so both must keep the same order.
    FieldDesc desc = kFields[static_cast<std::size_t>(field)].on_row(kEntryRow);
    if (field == EntryField::StopType && draft.is_strategy()) {
        desc.valid_chars = "FVTS";
        desc.prompt = "Stop: (F)ixed or (V)ariable on cash flow, (T)rendline or (S)top on underlying.";
    } else if (field == EntryField::StopType && is_option(draft.record.issue)) {
        // An option loses the trend line from its choices, and a strategy above gains the stop on
        // the underlying.
        desc.valid_chars = "FV";
        desc.prompt = "Stop: (F)ixed, (V)ariable or F1 for help.";
    }
    return desc;
}

void show_line(const TransactionRecord& record) {
    scr_print_at(kEntryRow, kTransactionColumn, colours().field_display, transaction_text(record));
    scr_print_at(kEntryRow, kFiguresColumn, colours().field_display, entry_figures_text(record));
}

// 0 after Esc.
std::int16_t ask_units() {
    constexpr Rect kWindow{14, 20, 18, 55};
    constexpr std::array kLabels{Label{16, 22, "Enter number of contracts: "}};
    constexpr FieldDesc kField{.row = 16,
                               .col = 50,
                               .size = 4,
                               .type = FieldType::Integer,
                               .help = Help::Units,
                               .min_text = "0",
                               .max_text = "999",
                               .prompt = "Enter number of contracts or ESCape."};
    // Has to be made before the window is opened, as it keeps what lies beneath.
    const SavedRect under_window(kWindow);
    scr_open_window(kWindow, FrameStyle::DoubleAcross, scr_program_frame(), " Number of Contracts ");
    scr_print_labels(kLabels, colours().screen_text);
    // Esc gives no result, and the empty one put in its place has the value 0, which the caller
    // takes as a refusal.
    return saturate<std::int16_t>(ask_field(kField, "100").value_or(FieldResult{}).value);
}

class EntryLine {
public:
    // Both references are kept for the whole run, so the account and the list must outlive this
    // object.
    EntryLine(OpenAccount& account, TransactionList& list) : account_(account), list_(list) {}

    void run() {
        while (choose_transaction()) {
            // Number doubles as the end mark: a field step that returns it has stored, deleted or
            // dropped the draft.
            for (EntryField field = EntryField::Date; field != EntryField::Number;) field = visit(field);
        }
    }

private:
    // The number field. False after Esc.
    bool choose_transaction() {
        // Whatever the last transaction left behind is cleared here, so dropping a draft needs no
        // more than going back to the number field.
        draft_ = {};
        show_line(draft_.record);
        if (list_.empty()) list_.set_oldest_price_date(settings().market_date);
        for (FieldResult input;;) {
            // The input is handed back in, so a number that could not be opened is still there to
            // correct.
            input = edit(EntryField::Number, input);
            const Move move = move_for(input.key);
            if (move == Move::Cancel) return false;
            const int number = saturate<int>(input.value);
            // Number 0 asks for a new transaction. Other moves, and numbers that fail to open,
            // repeat the question.
            if (move == Move::Forward && (number == 0 ? start_new() : open(number))) return true;
        }
    }

    bool start_new() {
        // No free number can mean a full account or a failed read. The last transaction tells them
        // apart, and the message about a full account appears when its number has reached the
        // limit.
        if (const std::optional<int> number = pm_next_free_number(account_.transactions)) {
            draft_ = new_draft(*number);
            return true;
        }
        const std::optional<Transaction> last = pm_last_transaction(account_.transactions);
        if (last && last->key.number >= kLastTransactionNumber) hlp_show_message(Help::AccountFull);
        return false;
    }

    bool open(int number) {
        // Read into a local first, so that a failure leaves the current draft alone.
        const std::optional<Draft> stored = read_draft(account_.transactions, number);
        if (!stored) return false;
        draft_ = *stored;
        list_.bring_into_view(draft_.key);
        return true;
    }

    // Returns the field to go on with. Nothing is stored before a move leads to the number field.
    EntryField visit(EntryField field) {
        // Drawn anew at each step, because accepting one field can change others, such as the cost
        // after the fees.
        show_line(draft_.record);
        // The strategy step has a window of its own that changes the draft directly; the other
        // fields are edited on the line. Both report a move, so what follows is the same for them.
        switch (field == EntryField::Strategy ? run_strategy_window(draft_, account_.account)
                                              : fill_in(field)) {
        case Move::Forward: return move_on(field);
        case Move::Back: return move_back(field);
        // When the deletion fails, the user stays in the field with the draft intact.
        case Move::Delete: return remove() ? EntryField::Number : field;
        case Move::Cancel: return EntryField::Number;
        default: return field;
        }
    }

    Move fill_in(EntryField field) {
        const FieldResult input = edit(field, field_content(field, draft_.record));
        const Move move = move_for(input.key);
        // These two skip the check, so that a field with unacceptable content can still be left or
        // its transaction deleted. Going back does not skip it.
        if (move == Move::Cancel || move == Move::Delete) return move;
        return accept(field, input) ? move : Move::Stay;
    }

    // The list's keys work in every field, which keeps what was typed.
    FieldResult edit(EntryField field, FieldResult content) {
        // Repeats as long as the list takes the key. The content goes round with it, and the first
        // key the list does not want ends the edit.
        do {
            content = edit_field(describe(field, draft_), content, draft_.record);
        } while (list_.handle_key(content.key));
        return content;
    }

    bool accept(EntryField field, const FieldResult& input) {
        const Verdict verdict = accept_field(field, input, draft_, account_.account);
        if (verdict != Verdict::NeedsUnits) return verdict == Verdict::Accepted;
        // The contract size of an unlisted option is not known, so the user is asked for it. An
        // answer of 0, or Esc, keeps the user at the ticker.
        hlp_show_message(Help::OptionNotListed);
        draft_.record.units = ask_units();
        return draft_.record.units > 0;
    }

    EntryField move_on(EntryField field) {
        const EntryField next = field_after(field, draft_);
        // Storing happens when the path ends, and a failed store holds the user in the last field.
        // With a fixed stop that is the stop price; with another stop on a stock it is the fees.
        return next != EntryField::Number || store() ? next : field;
    }

    // A new transaction that is left backwards was never finished, and is dropped.
    EntryField move_back(EntryField field) {
        const EntryField before = field_before(field, draft_);
        // Number comes before the date alone, so this stores when a transaction on file is left
        // backwards from its first field.
        if (before != EntryField::Number || !draft_.exists) return before;
        // A strategy can be left half changed in its window, and must be complete again before it
        // replaces the one on file.
        const bool complete = !draft_.is_strategy() || is_complete_strategy(draft_);
        return complete && store() ? before : field;
    }

    bool store() {
        // The evaluated record comes back separately, and the draft keeps its values from before
        // the evaluation. The checks below therefore look at the stored record.
        const std::optional<TransactionRecord> stored = store_draft(draft_, account_);
        if (!stored) {
            hlp_show_message(Help::NotStored);
            return false;
        }
        if (stored->stop_type == StopType::TrendLine && lacks_trend_lines(*stored)) {
            // Just a notice: the transaction is on file by now, and the entry goes on.
            hlp_show_message(Help::NoTrendLines);
        }
        // After a restart the prices may reach back to another day than before, which the list has
        // to know.
        if (draft_.restarts) list_.set_oldest_price_date(stored->last_update);
        if (draft_.exists) {
            list_.show_changed(draft_.key);
        } else {
            list_.show_added();
        }
        return true;
    }

    bool remove() {
        // A new draft has nothing on file, so dropping it is all there is to do.
        if (!draft_.exists) return true;
        if (!pm_delete_transaction(account_.transactions, draft_.key)) return false;
        list_.show_deleted(draft_.key);
        return true;
    }

    OpenAccount& account_;
    TransactionList& list_;
    Draft draft_;
};

}  // namespace

void run_entry_line(OpenAccount& account, TransactionList& list) {
    EntryLine(account, list).run();
}

}  // namespace zqr::portfolio
