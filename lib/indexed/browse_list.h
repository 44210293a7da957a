#pragma once

// A scrolling list of an indexed file's records in key order, one to a screen row. The list keeps only the
// keys; the program draws the rows.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/indexed/indexed_file.h"
#include "lib/screen/keyboard.h"

namespace zqr {

inline constexpr int kBrowseLastRow = 17;

// A partial row is cleared and drawn from this column on.
inline constexpr int kBrowsePartialColumn = 45;
enum class RowPart { Whole, Partial };

using BrowseRowRenderer = std::function<void(int screen_row, RowPart part, const IdxEntry& entry)>;

// The list area runs from first_row to kBrowseLastRow, and from column 1 to right_column.
struct BrowseList {
    IndexedFile* file = nullptr;
    int key_no = 0;
    int first_row = 0;
    int right_column = 0;
    int separator_column = 0;  // left untouched by clearing and scrolling; 0 for none
    BrowseRowRenderer renderer;
    std::vector<std::string> keys;  // of the rows shown, from the top

    int visible_rows() const { return kBrowseLastRow - first_row + 1; }
    bool is_full() const { return std::ssize(keys) == visible_rows(); }
};

// Fills the list from a key, or from where that key would stand; an empty key means the first.
void lst_fill(BrowseList& list, std::string_view from_key = {}, RowPart part = RowPart::Whole);
void lst_fill_from_end(BrowseList& list);

// Bring in the row before the first or after the last. False when there is none.
bool lst_scroll_up(BrowseList& list);
bool lst_scroll_down(BrowseList& list);

// Moves through the list for Up, Down, PgUp, PgDn, Ctrl-Home and Ctrl-End. False for a key that is no move.
bool lst_browse(BrowseList& list, Key key);

// Makes room at a position, counted from 1, and draws a key's record there.
void lst_insert_row(BrowseList& list, int position, std::string_view key);

// Takes a key's row out of the list, before or after the key leaves the file.
void lst_delete_key(BrowseList& list, std::string_view key);

// Brings a stored key into view, drawn anew.
void lst_refresh_key(BrowseList& list, std::string_view key);

}  // namespace zqr
