/*
 * Runs the quote table of the price screen on the caller's options. QuoteEditor repeats one cycle:
 * edit the current field, put a changed figure into the option, redraw, then let the key move the
 * position or delete a row. kFields describes the four fields, and the position is held as top_,
 * current_ and field_. Changes go straight into the caller's table, and saving them is left to the
 * caller.
 */
#include "optdata/quote_editor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "lib/forms/field_editor.h"
#include "lib/screen/window.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "optdata/screen_parts.h"
#include "optmodel/price_row.h"

namespace zqr::optdata {
namespace {

constexpr int kLastOptionRow = kPriceWindow.bottom - 1;
constexpr int kVisibleRows = kLastOptionRow - kFirstOptionRow + 1;
// One row less than is visible, so that paging keeps a row in sight. With 10 visible rows, PgDn
// from row 9 at the bottom goes to row 18 and scrolls row 9 to the top.
constexpr int kPageRows = kVisibleRows - 1;

// A field of a quote: either a price or a count.
struct QuoteField {
    // Exactly one of the two member pointers must be set: whatever has no price pointer is read
    // and written through count.
    FieldDesc desc;
    float OptionPriceEntry::*price = nullptr;
    std::int32_t OptionPriceEntry::*count = nullptr;

    double value(const OptionPriceEntry& option) const {
        return price != nullptr ? static_cast<double>(option.*price) : option.*count;
    }

    std::string text(double value) const {
        return price != nullptr ? txt_format_two_decimals(value) : std::to_string(saturate<int>(value));
    }

    void set(OptionPriceEntry& option, double value) const {
        if (price != nullptr) {
            option.*price = static_cast<float>(value);
        } else {
            // Saturated, because converting a double that is out of range would be undefined.
            option.*count = saturate<std::int32_t>(value);
        }
    }
};

constexpr FieldDesc price_field(int col, Help help, std::string_view prompt) {
    return {.col = col,
            .size = 7,
            .type = FieldType::Decimal,
            .help = help,
            .min_text = "0",
            .max_text = "9999",
            .prompt = prompt};
}

constexpr FieldDesc count_field(int col, Help help, std::string_view prompt) {
    return {.col = col,
            .size = 6,
            .type = FieldType::Digits,
            .help = help,
            .min_text = "0",
            .max_text = "99999",
            .prompt = prompt};
}

// The order is the one in which Enter and Right pass through the fields.
constexpr std::array kFields{
    QuoteField{.desc = price_field(23, Help::Bid,
                                   "Enter current market bid price, use cursor keys, or F1 for help."),
               .price = &OptionPriceEntry::bid},
    QuoteField{.desc = price_field(30, Help::Ask,
                                   "Enter current market asking price, use cursor keys, or F1 for help."),
               .price = &OptionPriceEntry::ask},
    QuoteField{.desc = count_field(38, Help::Volume,
                                   "Enter the current days volume, F1 for help, or ESCape to exit."),
               .count = &OptionPriceEntry::volume},
    QuoteField{
        .desc = count_field(44, Help::OpenInterest,
                            "Enter the open interest on the current day, F1 for help, or ESCape to exit."),
        .count = &OptionPriceEntry::open_interest},
};
// Indexes into kFields. The moves treat them as its first and last entry, so they must follow any
// change to the array.
constexpr int kBid = 0, kOpenInterest = 3;

void clear_rows(int top, int bottom) {
    // Blanked in two parts, so that the divider and the frame stay.
    scr_blank({top, kPriceWindow.left + 1, bottom, kPriceDividerCol - 1});
    scr_blank({top, kPriceDividerCol + 1, bottom, kPriceWindow.right - 1});
}

void show_figure(const QuoteField& field, const OptionPriceEntry& option, int row) {
    scr_print(row, field.desc.col, txt_pad_left(field.text(field.value(option)), field.desc.width()));
}

// The figures of a quote that still lacks its bid or its ask.
void show_partial_quote(const OptionPriceEntry& option, int row) {
    for (const QuoteField& field : kFields) {
        // A zero is left blank: with a bid of 0 and an ask of 1.25 just the ask appears.
        if (field.value(option) != 0) show_figure(field, option, row);
    }
}

class QuoteEditor {
public:
    QuoteEditor(OptionPriceTable& options, const ValuationBasis& basis) : options_(options), basis_(basis) {}

    void run() {
        draw_rows();
        // edit_field needs a row to stand on, so the table is tested before each round; deleting
        // the last row ends the loop.
        while (!options_.empty()) {
            const Key key = edit_field();
            if (key == Key::Esc) return;
            handle(key);
        }
    }

private:
    int row_count() const { return static_cast<int>(options_.size()); }
    // Meant for rows in view, from top_ to top_ + kVisibleRows - 1.
    int screen_row(int index) const { return kFirstOptionRow + index - top_; }

    void draw_row(int index) const {
        const int row = screen_row(index);
        clear_rows(row, row);
        opt_show_price_row(options_[index], basis_, row, RowLayout::PriceScreen);
        if (!options_[index].is_quoted()) show_partial_quote(options_[index], row);
    }

    void draw_rows() const {
        // Clears all rows, since the table may end before the screen does, as after a deletion.
        opt_clear_quotes();
        for (int index = top_; index < std::min(top_ + kVisibleRows, row_count()); ++index) draw_row(index);
    }

    Key edit_field() {
        // The reference holds throughout, because rows are erased only later, in handle().
        OptionPriceEntry& option = options_[current_];
        const QuoteField& field = kFields[field_];
        const FieldDesc desc = field.desc.on_row(screen_row(current_));
        const double largest = txt_to_double(desc.max_text);
        // A stored figure may be larger than the field admits. A volume of 250000 is offered as
        // 99999, and if the user leaves it alone, the stored 250000 is kept.
        const std::string initial =
            field.text(std::min(field.value(option), largest)).substr(0, desc.width());

        // The row's figure may reach one column beyond the field.
        scr_blank({desc.row, desc.col, desc.row, desc.col + desc.width()});
        const FieldResult result = fld_edit(desc, initial);

        // The text is rounded, so it counts only when it was changed: 2 1/16 shows as 2.06, which is 2 1/32.
        if (fld_text_changed(desc, initial, result)) field.set(option, result.value);
        // A count changes nothing else on the row, so its own figure is enough. A price can make
        // the option quoted or unquoted, and a count above the field's limit must be shown again
        // in place of the capped one; both redraw the row.
        if (field.count != nullptr && field.value(option) <= largest) {
            show_figure(field, option, desc.row);
        } else {
            draw_row(current_);
        }
        return result.key;
    }

    void handle(Key key) {
        switch (key) {
        case Key::CtrlBackspace: delete_row(); break;
        case Key::Up: go_to(current_ - 1, field_); break;
        case Key::Down: go_to(current_ + 1, field_); break;
        case Key::PgUp:
        case Key::CtrlPgUp: go_to(current_ - kPageRows, kBid); break;
        case Key::PgDn:
        case Key::CtrlPgDn: go_to(current_ + kPageRows, kBid); break;
        // Left stops at the bid, while Right goes round from the open interest to the bid of the
        // same row.
        case Key::Left: field_ = std::max(field_ - 1, kBid); break;
        case Key::Right: field_ = field_ == kOpenInterest ? kBid : field_ + 1; break;
        case Key::CtrlHome: show_from(0); break;
        // Shows the last full screen and stands on its first row: of 30 rows with 10 visible, row
        // 20. With fewer rows than fit it is row 0.
        case Key::CtrlEnd: show_from(std::max(row_count() - kVisibleRows, 0)); break;
        default:
            if (fld_is_enter(key)) move_on();
        }
    }

    void move_on() {
        if (field_ < kOpenInterest) {
            // After the last field of the last row the position stays where it is.
            ++field_;
        } else if (current_ + 1 < row_count()) {
            go_to(current_ + 1, kBid);
        }
    }

    // Scrolls no further than it must.
    void go_to(int index, int field) {
        // The table must not be empty: std::clamp is undefined when its upper bound is below the
        // lower one.
        current_ = std::clamp(index, 0, row_count() - 1);
        field_ = field;
        // Keeps current_ in view. With 10 visible rows and top_ at 0, going to row 10 gives
        // clamp(0, 1, 10), so the table scrolls by one; going to row 5 leaves top_ at 0, and
        // nothing is redrawn.
        const int top = std::clamp(top_, current_ - kVisibleRows + 1, current_);
        if (std::exchange(top_, top) != top) draw_rows();
    }

    void show_from(int index) {
        top_ = current_ = index;
        field_ = kBid;
        draw_rows();
    }

    void delete_row() {
        options_.erase(options_.begin() + current_);
        // The rows below have moved up. If the last row was deleted, current_ now lies one past
        // the end, which drawing does not touch and go_to puts right: of 5 rows, deleting row 4
        // leads to row 3.
        draw_rows();
        if (!options_.empty()) go_to(current_, kBid);
    }

    OptionPriceTable& options_;
    // A reference to the caller's basis, which must outlive the editor.
    const ValuationBasis& basis_;
    int top_ = 0;  // the index of the first row shown
    int current_ = 0;
    int field_ = kBid;
};

}  // namespace

void opt_edit_quotes(OptionPriceTable& options, const ValuationBasis& basis) {
    QuoteEditor(options, basis).run();
}

void opt_clear_quotes() {
    clear_rows(kFirstOptionRow, kLastOptionRow);
}

}  // namespace zqr::optdata
