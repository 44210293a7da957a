/*
 * Keeps a window onto an indexed file as the sorted keys of the rows on the screen, and scrolls
 * existing rows where it can instead of drawing them again. Entries are read through the file's
 * cursor, then the keys are changed, the rows moved and the new row handed to the program's
 * renderer. A key's index plus first_row is its screen row, so keys and screen have to change
 * together. The searches for a key rely on ascending order.
 */
#include "lib/indexed/browse_list.h"

#include <algorithm>

#include "lib/screen/screen.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"

namespace zqr {
namespace {

constexpr int kFirstColumn = 1;

// The list area from a screen row down and from a column on, in one part or two around the separator.
std::vector<Rect> areas(const BrowseList& list, int top, int left = kFirstColumn) {
    // With a separator in column 30 and a right column of 78, the parts are columns 1 to 29 and 31
    // to 78. A separator left of the starting column, or 0 for none, does not divide the area.
    if (list.separator_column < left) return {{top, left, kBrowseLastRow, list.right_column}};
    return {{top, left, kBrowseLastRow, list.separator_column - 1},
            {top, list.separator_column + 1, kBrowseLastRow, list.right_column}};
}

void erase_row(const BrowseList& list, int row) {
    for (const Rect& area : areas(list, row)) scr_erase_chars(row, area.left, area.width());
}

// Moves the rows from a screen row down by one. The last row has nowhere to go and is erased.
void scroll_rows(const BrowseList& list, int top, Scroll direction) {
    if (top == kBrowseLastRow) {
        erase_row(list, top);
        return;
    }
    for (const Rect& area : areas(list, top)) scr_scroll_window(1, colours().screen_text, area, direction);
}

void append_row(BrowseList& list, const IdxEntry& entry, RowPart part = RowPart::Whole) {
    const int row = list.first_row + static_cast<int>(list.keys.size());
    list.keys.push_back(entry.key);
    list.renderer(row, part, entry);
}

void insert_entry(BrowseList& list, int index, const IdxEntry& entry) {
    // In a full list the last key gives way, just as its row is pushed off the screen by the
    // scrolling.
    if (list.is_full()) list.keys.pop_back();
    list.keys.insert(list.keys.begin() + index, entry.key);
    scroll_rows(list, list.first_row + index, Scroll::Down);
    list.renderer(list.first_row + index, RowPart::Whole, entry);
}

// The entries are all read before they are drawn, since a renderer may move the file's cursor.
void show_entries(BrowseList& list, const std::vector<IdxEntry>& entries, RowPart part) {
    const int left = part == RowPart::Partial ? kBrowsePartialColumn : kFirstColumn;
    for (const Rect& area : areas(list, list.first_row, left)) scr_blank(area);
    list.keys.clear();
    for (const IdxEntry& entry : entries) append_row(list, entry, part);
}

// Up to a list's worth of entries, from one entry on in the direction of `step`.
std::vector<IdxEntry> read_entries(const BrowseList& list, std::optional<IdxEntry> entry,
                                   std::optional<IdxEntry> (IndexedFile::*step)()) {
    std::vector<IdxEntry> entries;
    // The caller's read has already placed the cursor, and each step goes on from there. When the
    // list fills up, one more step is taken than entries are kept, so the cursor need not end on
    // the last row.
    for (; entry && std::ssize(entries) < list.visible_rows(); entry = (list.file->*step)()) {
        entries.push_back(*entry);
    }
    return entries;
}

std::optional<IdxEntry> entry_of(const BrowseList& list, std::string_view key) {
    std::optional<IdxRecord> record = list.file->get(key, list.key_no);
    if (!record) return std::nullopt;
    return IdxEntry{std::string(key), std::move(*record)};
}

// The key need not be in the file any more.
std::optional<IdxEntry> entry_after(const BrowseList& list, std::string_view key) {
    std::optional<IdxEntry> entry = list.file->first_from(key, list.key_no);
    // If the key has gone, first_from() already gives the next one above it. With A and C in the
    // file, both A and B lead to C.
    return entry && entry->key == key ? list.file->next() : entry;
}

// How many of the rows shown come before a key.
int rows_before(const BrowseList& list, std::string_view key) {
    return static_cast<int>(std::ranges::lower_bound(list.keys, key) - list.keys.begin());
}

bool is_shown(const BrowseList& list, std::string_view key) {
    return std::ranges::binary_search(list.keys, key);
}

void scroll_page(BrowseList& list, bool (&step)(BrowseList&)) {
    int rows = list.visible_rows();
    while (rows > 0 && step(list)) --rows;
}

}  // namespace

void lst_fill(BrowseList& list, std::string_view from_key, RowPart part) {
    const std::string start(from_key);  // it may be one of the keys about to be replaced
    show_entries(list, read_entries(list, list.file->first_from(start, list.key_no), &IndexedFile::next),
                 part);
    // Reading the rows has moved the cursor, and drawing them may have, so it is sent back to the
    // starting key.
    list.file->get(start, list.key_no);
}

void lst_fill_from_end(BrowseList& list) {
    std::vector<IdxEntry> entries = read_entries(list, list.file->last(list.key_no), &IndexedFile::previous);
    std::ranges::reverse(entries);
    show_entries(list, entries, RowPart::Whole);
}

bool lst_scroll_up(BrowseList& list) {
    if (list.keys.empty()) return false;
    list.file->get(list.keys.front(), list.key_no);
    const std::optional<IdxEntry> entry = list.file->previous();
    // A row may come in at the top only if its key is lower than the first one shown; anything
    // else would break the order that the searches need.
    if (!entry || entry->key >= list.keys.front()) return false;
    insert_entry(list, 0, *entry);
    return true;
}

bool lst_scroll_down(BrowseList& list) {
    // A list with rows to spare is taken to reach the end of the file already.
    if (!list.is_full()) return false;
    const std::optional<IdxEntry> entry = entry_after(list, list.keys.back());
    if (!entry) return false;
    list.keys.erase(list.keys.begin());
    scroll_rows(list, list.first_row, Scroll::Up);
    append_row(list, *entry);
    return true;
}

bool lst_browse(BrowseList& list, Key key) {
    switch (key) {
    case Key::Up: lst_scroll_up(list); break;
    case Key::Down: lst_scroll_down(list); break;
    case Key::PgUp:
    case Key::CtrlPgUp: scroll_page(list, lst_scroll_up); break;
    case Key::PgDn:
    case Key::CtrlPgDn: scroll_page(list, lst_scroll_down); break;
    case Key::CtrlHome: lst_fill(list); break;
    case Key::CtrlEnd: lst_fill_from_end(list); break;
    default: return false;
    }
    return true;
}

void lst_insert_row(BrowseList& list, int position, std::string_view key) {
    if (position < 1 || position > list.visible_rows() || position > std::ssize(list.keys) + 1) return;
    if (const std::optional<IdxEntry> entry = entry_of(list, key)) insert_entry(list, position - 1, *entry);
}

void lst_delete_key(BrowseList& list, std::string_view key) {
    if (!is_shown(list, key)) return;
    const int index = rows_before(list, key);
    // Read before the key is taken out, since the last key shown may be the very one to go. A list
    // that is not full has no further row to bring in.
    const std::optional<IdxEntry> further =
        list.is_full() ? entry_after(list, list.keys.back()) : std::nullopt;
    list.keys.erase(list.keys.begin() + index);
    scroll_rows(list, list.first_row + index, Scroll::Up);
    if (further) append_row(list, *further);
}

void lst_refresh_key(BrowseList& list, std::string_view key) {
    // A key that is not shown gets its own row if it falls between the rows, or after the last
    // with room left. When 10 rows are all taken, a key higher than these has index 10 and one
    // lower has index 0; in both cases the list is filled anew from that key.
    const int index = rows_before(list, key);
    if (is_shown(list, key)) {
        erase_row(list, list.first_row + index);
        if (const auto entry = entry_of(list, key)) {
            list.renderer(list.first_row + index, RowPart::Whole, *entry);
        }
    } else if (list.keys.empty() || (index > 0 && index < list.visible_rows())) {
        lst_insert_row(list, index + 1, key);
    } else {
        lst_fill(list, key);
    }
}

}  // namespace zqr
