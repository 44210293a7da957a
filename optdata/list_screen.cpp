/*
 * Lets the user keep the option lists of one ticker after another. For each ticker edit_list works
 * out a listing date and runs a ListEditor, which opens the list, offers a rollover if a month has
 * expired, and then passes the keys that end a field of the edit line to its handlers. The open
 * list in list_ is the shared state: the browse view points into it, and emptying it ends the
 * editor. Work that replaces or deletes the list's files therefore closes it first and, if editing
 * is to go on, opens it again.
 */
#include "optdata/list_screen.h"

#include <algorithm>
#include <tuple>

#include "lib/calendar/date_text.h"
#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/text/text.h"
#include "optdata/edit_line.h"
#include "optdata/list_files.h"
#include "optdata/list_layout.h"
#include "optdata/rollover_dialog.h"
#include "optdata/series_dialog.h"
#include "optmodel/option_price_file.h"

namespace zqr::optdata {
namespace {

using Field = EditLine::Field;

// A record that cannot be decoded draws nothing.
void draw_entry(int row, RowPart /*part*/, const IdxEntry& entry) {
    if (const auto option = opt_decode_list_record(entry)) opt_show_list_row(row, *option);
}

// A series on its way into a list.
class SeriesStore {
public:
    explicit SeriesStore(std::vector<OptionListRecord> options) : options_(std::move(options)) {}

    // Stores the options until the list is full, and lets them run through the list area. An option that is
    // listed already, by month, type and strike, stays as it is: its code, multiplier, status and listing
    // date are the user's. An option whose code belongs to another listed option is left out, so that the
    // listed one keeps its record. False after a failed write.
    bool store(CountedList& list) {
        int row = kListArea.top;
        // Set back here so that a second call counts afresh.
        left_out_ = 0;
        for (const OptionListRecord& option : options_) {
            // The order of the three tests matters. Options beyond a full list are not counted as
            // left out, and neither is one that is listed already, even if its code is taken.
            if (list.is_full()) break;
            if (list.holds(option.key)) continue;
            if (list.code_is_taken(option)) {
                ++left_out_;
                continue;
            }
            if (!list.store(option)) return false;
            // row runs on past the bottom of the area: from then on the area is scrolled up by one
            // line per option, and std::min keeps the drawing on the last line.
            if (row > kListArea.bottom) scr_scroll_window(1, colours().screen_text, kListArea, Scroll::Up);
            opt_show_list_row(std::min(row++, kListArea.bottom), option);
        }
        return true;
    }

    const std::vector<OptionListRecord>& options() const { return options_; }
    int left_out() const { return left_out_; }

private:
    std::vector<OptionListRecord> options_;
    int left_out_ = 0;
};

class ListEditor {
public:
    ListEditor(const TiclistRecord& ticker, const std::string& listing_date)
        : ticker_(ticker), listing_date_(listing_date), line_(ticker, listing_date) {}

    // The rollover check reads the open list, but the rollover itself needs it closed, hence the
    // reset and the second open. A list of exactly kMaxListedOptions is let in, so that options
    // can still be deleted from it; a longer one is refused.
    void run() {
        if (!open()) return;
        if (const std::optional<Rollover> rollover = opt_check_rollover(ticker_.ticker, list().file())) {
            list_.reset();
            opt_run_rollover(ticker_.ticker, *rollover);
            if (!open()) return;
        }
        if (list().count() > kMaxListedOptions) {
            hlp_show_message(Help::ListFull);
            return;
        }
        lst_fill(view_);
        line_.clear();
        while (list_) handle(line_.edit());
    }

private:
    CountedList& list() { return *list_; }

    bool open() {
        list_ = CountedList::open(opt_list_name(ticker_.ticker));
        // The view keeps a bare pointer to the file inside list_, so it must be set anew after
        // every opening. Between list_.reset() and the next open() nothing may browse.
        view_.file = list_ ? &list_->file() : nullptr;
        if (!list_) hlp_show_message(Help::CannotOpenList);
        return list_.has_value();
    }

    // On the code field a full list can still be browsed or deleted whole. Beyond that field the
    // order of the tests counts: deleting comes before the test for a full list, which turns back
    // the remaining keys. Esc there goes back to the code instead of leaving the list.
    void handle(Key key) {
        if (line_.field() == Field::Code) {
            handle_on_code(key);
        } else if (key == Key::CtrlBackspace) {
            delete_option();  // also from a full list, which could otherwise never shrink
        } else if (list().is_full()) {
            hlp_show_message(Help::ListFull);
            line_.return_to_code();
        } else if (key == Key::Esc) {
            line_.return_to_code();
        } else {
            handle_anywhere(key);
        }
    }

    void handle_on_code(Key key) {
        switch (key) {
        case Key::Esc: list_.reset(); break;
        case Key::CtrlBackspace: delete_list(); break;
        default: handle_anywhere(key); break;
        }
    }

    void handle_anywhere(Key key) {
        // Browsing has first call on a key; one that lst_browse takes never reaches the switch.
        if (lst_browse(view_, key)) return;
        switch (key) {
        case Key::CtrlEnter: create_series(); break;
        case Key::CtrlS: show_from_code(); break;
        case Key::Left: line_.go_back(); break;
        case Key::Right: line_.accept(list().file()); break;
        default:
            // Right and Enter both have the line accept its field, but the option is stored only
            // on Enter, and only when accept returns true.
            if (fld_is_enter(key) && line_.accept(list().file())) store_option();
        }
    }

    // The list stands in the order of the sort keys, so a code, whole or up to its month letter, is looked
    // for by what it stands for. Any other text is taken as the beginning of a sort key.
    void show_from_code() {
        const std::string& code = line_.code();
        const auto option = opt_find_option(list().file(), code);
        // A listed code gives its option's key at once. Otherwise the text is padded to the full
        // code length, so that read_code can make a key of a code that stops at its month letter.
        const auto key = option ? option->key : line_.read_code(txt_pad_right(code, line_.code_length()));
        lst_fill(view_, key ? opt_sort_key_text(*key) : code);
        if (view_.keys.empty()) lst_fill_from_end(view_);
    }

    void store_option() {
        // After a failed write the line keeps what was typed. After a good one the view starts at
        // the new option, whose key must be read before the line is cleared.
        if (!list().store(line_.option())) return;
        lst_fill(view_, opt_sort_key_text(line_.option().key));
        line_.clear();
        if (list().is_full()) hlp_show_message(Help::ListFull);
    }

    void delete_option() {
        // Nothing is removed unless the line stands on a listed option. The line is cleared last,
        // because the deletion works from the option it holds.
        if (const auto& listed = line_.listed(); listed && list().remove(*listed)) {
            lst_delete_key(view_, opt_sort_key_text(listed->key));
            if (view_.keys.empty()) lst_fill_from_end(view_);
        }
        line_.clear();
    }

    void delete_list() {
        // Closes the files before they are deleted. As list_ stays empty, the loop in run() ends,
        // whether or not the deletion succeeds.
        list_.reset();
        std::ignore = idx_delete_files(opt_list_name(ticker_.ticker));
    }

    void create_series() {
        line_.clear();
        const std::optional<SeriesChoice> choice = opt_ask_series(ticker_.ticker, list().count() > 0);
        if (choice) build_series(*choice);
        opt_reset_series_area();
        // Cleared once more, since build_series writes its progress on the edit line.
        line_.clear();
    }

    void build_series(const SeriesChoice& choice) {
        SeriesStore series(opt_make_series(choice.request, ticker_.option_root, listing_date_));
        const auto& options = series.options();
        opt_show_on_edit_line(choice.add_to_list ? "Adding to list..." : "Building list...");
        scr_blank(kListArea);
        const bool stored = choice.add_to_list ? add_to_list(series) : replace_list(series);
        // replace_list may fail to open the list again. There is then nothing to show, and run()
        // ends.
        if (!list_) return;
        if (stored && list().is_full()) hlp_show_message(Help::ListFull);
        // The view starts at the first option of the series; front() is not reached when the
        // series is empty.
        lst_fill(view_, stored && !options.empty() ? opt_sort_key_text(options.front().key) : "");
        if (view_.keys.empty()) lst_fill(view_);
        if (stored) opt_report_left_options(series.left_out(), "left out", Help::OptionsLeftOut);
    }

    bool add_to_list(SeriesStore& series) {
        // A list that fills up still counts as success, because store returns false for a failed
        // write alone.
        return list().all_or_nothing([&] { return series.store(list()); });
    }

    bool replace_list(SeriesStore& series) {
        // opt_rewrite_list replaces a closed list. The series is checked against the fresh list,
        // so options of the old one neither hold back a code nor count as listed.
        list_.reset();
        const bool replaced =
            opt_rewrite_list(ticker_.ticker, [&](CountedList& fresh) { return series.store(fresh); });
        if (!replaced) hlp_show_message(Help::CannotOpenList);
        // open() stands first so that it runs after a failure too. The other way round, a failed
        // rewrite would leave list_ empty and end the editor.
        return open() && replaced;
    }

    // A reference: the ticker must outlive the editor, as it does in edit_list.
    const TiclistRecord& ticker_;
    std::string listing_date_;
    std::optional<CountedList> list_;  // the editor runs for as long as the list is open
    BrowseList view_{.key_no = kBySortKey,
                     .first_row = kListArea.top,
                     .right_column = kListArea.right,
                     .renderer = draw_entry};
    EditLine line_;
};

void edit_list(const TiclistRecord& ticker) {
    const PriceDirectory prices = opt_read_price_header(ticker.option_root, LastDay::Stored);
    if (prices.status == PriceDirectoryStatus::Missing) {
        fil_show_damage_error();
        return;
    }
    const bool is_current = ticker.price_file_status == PriceFileStatus::Current;
    // With a current price file the listing day is one before the last day in its header,
    // otherwise that last day itself.
    const DayNumber listing_day = is_current ? day_add(prices.last_day, -1) : prices.last_day;
    ListEditor(ticker, day_format_text(listing_day, kMonthDayYear)).run();
}

}  // namespace

void opt_run_list_screen() {
    opt_draw_list_screen();
    while (const std::optional<TiclistRecord> ticker = opt_ask_ticker(Help::NoOptionsToList)) {
        opt_show_ticker_name(*ticker);
        edit_list(*ticker);
        // Drawn afresh, so that the next ticker is asked for on a screen without the last one's
        // options.
        opt_draw_list_screen();
    }
}

}  // namespace zqr::optdata
