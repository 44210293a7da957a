#pragma once

// The manager's list of an account's records, with its headings and the date of its oldest price.

#include <limits>

#include "lib/indexed/browse_list.h"
#include "lib/screen/keyboard.h"
#include "portfolio/transaction_text.h"

namespace zqr::portfolio {

void show_column_set(ColumnSet set);

class TransactionList {
public:
    // Shows the first records.
    TransactionList(IndexedFile& file, ColumnSet columns);
    TransactionList(const TransactionList&) = delete;
    TransactionList& operator=(const TransactionList&) = delete;

    ColumnSet columns() const { return columns_; }
    bool empty() const { return list_.keys.empty(); }

    // Scrolls, or switches the column set. False for a key that is not the list's.
    bool handle_key(Key key);

    void bring_into_view(const TransactionKey& key);

    // Each follows a change of the file.
    void show_added();
    void show_changed(const TransactionKey& key);
    void show_deleted(const TransactionKey& key);

    // Every row that is drawn afterwards can lower it.
    void set_oldest_price_date(DayNumber day);

private:
    void draw_row(int row, const Transaction& transaction);
    void switch_columns();
    void redraw(RowPart part);

    BrowseList list_;
    ColumnSet columns_;
    DayNumber oldest_price_date_ = std::numeric_limits<DayNumber>::max();
};

}  // namespace zqr::portfolio
