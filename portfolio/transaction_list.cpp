/*
 * Keeps the list of transactions on the screen on top of a general browse list, which holds the
 * visible keys and calls back to have a row drawn. The column set decides which figures a row
 * gets, and switching it redraws the headings and then the rows. Drawing also gathers the date of
 * the oldest price, so that date depends on the rows drawn so far.
 */
#include "portfolio/transaction_list.h"

#include "lib/screen/screen.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/text.h"

namespace zqr::portfolio {
namespace {

constexpr ScreenPos kSetName{0, 37}, kOldestPriceDate{1, 70};
constexpr int kHeadingRow = 3, kFirstRow = 5, kActionColumn = 76, kRightColumn = 78;

// The sets differ in width, and each must cover the one before it.
void print_figures(int row, ColourPair colours, std::string_view text) {
    // Columns 42 to 78 make 37 characters, while the widest set takes 36.
    scr_print_at(row, kFiguresColumn, colours, txt_pad_right(text, kRightColumn - kFiguresColumn + 1));
}

// Sell, cover and close call for attention.
void print_action(int row, std::string_view action) {
    const bool urgent = action.starts_with('S') || action.starts_with('C');
    scr_print_at(row, kActionColumn, urgent ? colours().field_display.blinking() : colours().field_display,
                 action);
}

}  // namespace

void show_column_set(ColumnSet set) {
    scr_print_at(kSetName.row, kSetName.col, {colours().window_title, colours().screen_text.bg},
                 column_set_name(set));
    scr_print(kHeadingRow, kTransactionColumn, transaction_heading());
    print_figures(kHeadingRow, colours().screen_text, figures_heading(set));
}

TransactionList::TransactionList(IndexedFile& file, ColumnSet columns)
    : list_{.file = &file, .first_row = kFirstRow, .right_column = kRightColumn}, columns_(columns) {
    // The renderer must be set before lst_fill, which draws through it. It captures this, so the
    // object has to stay where it was built. Both row parts are drawn in the same way, as a whole
    // row.
    list_.renderer = [this](int row, RowPart, const IdxEntry& entry) {
        draw_row(row, pm_decode_transaction(entry));
    };
    lst_fill(list_);
}

bool TransactionList::handle_key(Key key) {
    if (key != Key::Plus) return lst_browse(list_, key);
    switch_columns();
    return true;
}

void TransactionList::bring_into_view(const TransactionKey& key) {
    lst_refresh_key(list_, key.text());
}

void TransactionList::show_added() {
    lst_fill_from_end(list_);
}

// A strategy may have gained or lost rows.
void TransactionList::show_changed(const TransactionKey& key) {
    // Redraws from the row now on top, so the view stays in place, and only then looks for the
    // changed key.
    redraw(RowPart::Whole);
    bring_into_view(key);
}

void TransactionList::show_deleted(const TransactionKey& key) {
    // A copy, because deleting from the list may change list_.keys under the loop.
    const std::vector<std::string> shown = list_.keys;
    for (const std::string& text : shown) {
        const TransactionKey row = TransactionKey::parse(text);
        // Deleting a strategy's header takes its other rows along. With header 7 gone, the rows
        // numbered 7 that are not main rows go too, while deleting any other row removes just that
        // one.
        const bool is_part = key.suffix == KeySuffix::Header && row.number == key.number && !row.is_main();
        if (row == key || is_part) lst_delete_key(list_, text);
    }
    // With no row left in view, the list starts again from the first records, as there may be
    // others outside the view.
    if (empty()) lst_fill(list_);
}

void TransactionList::set_oldest_price_date(DayNumber day) {
    // Replaces the date without comparing, so a caller can also raise it. Only draw_row limits
    // itself to earlier dates.
    oldest_price_date_ = day;
    scr_print_at(kOldestPriceDate.row, kOldestPriceDate.col, colours().field_display, date_text(day));
}

void TransactionList::draw_row(int row, const Transaction& transaction) {
    const auto& [key, record] = transaction;
    scr_print_at(row, kTransactionColumn, colours().field_display, transaction_text(record));
    // Rows that are not main get an empty text, which still clears the figures that stood there.
    print_figures(row, colours().field_display, key.is_main() ? figures_text(columns_, record) : "");
    // Must follow print_figures, whose padding runs over the action's column.
    if (key.is_main() && columns_ == ColumnSet::StopLoss) print_action(row, record.action);
    // Zero means no date and must not count as the oldest. The stored date starts at the largest
    // value, so the first dated row replaces it.
    if (record.last_update != 0 && record.last_update < oldest_price_date_) {
        set_oldest_price_date(record.last_update);
    }
}

void TransactionList::switch_columns() {
    columns_ = next_column_set(columns_);
    show_column_set(columns_);
    redraw(RowPart::Partial);
}

void TransactionList::redraw(RowPart part) {
    // An empty list has no front key to read, hence the test.
    lst_fill(list_, empty() ? std::string() : list_.keys.front(), part);
}

}  // namespace zqr::portfolio
