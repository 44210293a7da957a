/*
 * Runs the window in which a strategy position is entered, as a loop that redraws the position,
 * edits one field and goes on to the next. The draft is the shared state: the functions of
 * strategy_rules.h read and change it, and before each edit the header's sums and the screen are
 * brought up to date from it. The strategy type is chosen in the window's own state, and its code
 * is copied into the header on each round. The loop ends at the places outside the window or on a
 * cancelling key.
 */
#include "portfolio/strategy_window.h"

#include <array>
#include <optional>

#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/text.h"
#include "portfolio/strategy_code.h"
#include "portfolio/strategy_rules.h"
#include "portfolio/transaction_text.h"

namespace zqr::portfolio {
namespace {

constexpr Rect kWindow{1, 8, 17, 72};
constexpr std::array kDividerRows{3, 10};
// The rule above the total lies on row 8, so the legs have rows 4 to 7. A further leg would need
// the total and all below it moved down.
constexpr int kHeadingRow = 2, kFirstLegRow = 4, kLegNumberColumn = 10, kLegColumn = 14;
constexpr ScreenPos kTotal{9, 52}, kStrategyName{12, 35}, kUnderlyingTicker{14, 22};
constexpr Rect kStrategyLine{12, 25, 12, 64};
constexpr int kTickerWidth = 8;

constexpr std::array kLabels{Label{8, 52, "=========="}, Label{9, 43, "total"},
                             Label{12, 10, "Strategy Type:"}};
constexpr std::array kUnderlyingLabels{Label{14, 10, "Underlying:"}, Label{14, 44, "Price:"},
                                       Label{16, 10, "Low Stop:"}, Label{16, 33, "High Stop:"}};
constexpr std::array kRangeLabels{Label{16, 57, "Range:"}};

// By StrategyField. A leg's fields get the row of the leg.
constexpr std::array<FieldDesc, 11> kFields{{
    {.col = 14,
     .size = 2,
     .type = FieldType::Choice,
     .help = Help::LegKind,
     .valid_chars = "BSH",
     .prompt = "Transaction: (B)uy, (S)ell  or press F1 for help."},
    {.col = 16,
     .size = 2,
     .type = FieldType::Choice,
     .required = true,
     .help = Help::LegIssue,
     .valid_chars = "EIS",
     .prompt = "Issue: (E)quity Option, (I)ndex Option, (S)tock or F1 for help."},
    {.col = 18,
     .size = 9,
     .type = FieldType::Ticker,
     .required = true,
     .help = Help::LegTicker,
     .prompt = "Ticker symbol: F1 for help."},
    {.col = 27,
     .size = 6,
     .type = FieldType::Digits,
     .required = true,
     .help = Help::Quantity,
     .min_text = "1",
     .max_text = "32767",
     .prompt = "Quantity: Transaction quantity or F1 for help."},
    {.col = 33,
     .size = 11,
     .type = FieldType::Price,
     .help = Help::Price,
     .prompt = "Price: Transaction price or F1 for help."},
    {.col = 44,
     .size = 4,
     .type = FieldType::Digits,
     .required = true,
     .help = Help::Units,
     .min_text = "0",
     .max_text = "999",
     .prompt = "Units Per Contract: F1 for help."},
    {.row = 12,
     .col = 25,
     .size = 2,
     .type = FieldType::Choice,
     .required = true,
     .help = Help::StrategyType,
     .valid_chars = " ",
     .prompt = "Strategy Type: Toggle space bar for strategy types or F1 for help."},
    {.row = 14,
     .col = 51,
     .size = 11,
     .type = FieldType::Price,
     .help = Help::UnderlyingPrice,
     .prompt = "Underlying Price: F1 for help."},
    {.row = 16,
     .col = 21,
     .size = 11,
     .type = FieldType::Price,
     .help = Help::LongStop,
     .prompt = "Long Stop: F1 for help."},
    {.row = 16,
     .col = 45,
     .size = 11,
     .type = FieldType::Price,
     .help = Help::ShortStop,
     .prompt = "Short Stop: F1 for help."},
    {.row = 16,
     .col = 64,
     .size = 2,
     .type = FieldType::Choice,
     .required = true,
     .help = Help::StopRange,
     .valid_chars = "OB",
     .prompt = "Stop Range: (O)utside, (B)etween or F1 for help."},
}};

// The place must be a field of the window: Start and End have no entry in kFields and would index
// past its end. For the price of leg 2 the result is column 33 on row 4 + 2 = 6.
FieldDesc describe(StrategyPlace place) {
    const FieldDesc& field = kFields[static_cast<std::size_t>(place.field)];
    return place.on_leg() ? field.on_row(kFirstLegRow + place.leg) : field;
}

struct LegTexts {
    std::string kind, issue, ticker, quantity, price, units, amount;
};

// The widths must agree with the columns in kFields, or a field would be edited beside its printed
// value. From column 14 the texts begin at 14, 16, 18, 27, 33 and 44, and the amount at 52, right
// above the total. The precisions cut longer texts, so no value can push the next one aside.
void print_leg_row(int row, ColourPair colours, const LegTexts& texts) {
    scr_print_at(row, kLegColumn, colours,
                 txt_printf("%1.1s %1.1s %-8.8s %-5.5s %-10.10s %3.3s     %10.10s", texts.kind.c_str(),
                            texts.issue.c_str(), texts.ticker.c_str(), texts.quantity.c_str(),
                            texts.price.c_str(), texts.units.c_str(), texts.amount.c_str()));
}

// Draws what stays the same while the window is open. The stop type decides once which labels
// appear, and show_underlying fills in values by the same two tests.
void draw_window(StopType stop_type) {
    const ColourPair text = colours().screen_text;
    scr_open_window(kWindow, FrameStyle::DoubleAcross, scr_program_frame(), " Enter Strategy Position ");
    for (const int row : kDividerRows) scr_draw_divider(kWindow, row);
    print_leg_row(kHeadingRow, text, {"t", "i", "ticker", "qty", "price", "u/c", "amount"});
    for (int i = 0; i < kMaxLegs; ++i) {
        scr_print_at(kFirstLegRow + i, kLegNumberColumn, text, txt_printf("%d.)", i + 1));
    }
    scr_print_labels(kLabels, text);
    if (watches_underlying(stop_type)) scr_print_labels(kUnderlyingLabels, text);
    if (is_range(stop_type)) scr_print_labels(kRangeLabels, text);
}

void show_legs(const Draft& draft) {
    int row = kFirstLegRow;
    for (const TransactionRecord& leg : draft.strategy.legs) {
        // A price of zero counts as not entered, so price and amount stay blank instead of showing
        // zeros.
        const bool priced = leg.price != 0.0;
        print_leg_row(row++, colours().field_display,
                      {.kind = txt_of_letter(leg.kind),
                       .issue = txt_of_letter(leg.issue),
                       .ticker = leg.ticker,
                       .quantity = count_text(leg.quantity),
                       .price = priced ? price_text(leg.price, leg) : "",
                       .units = count_text(leg.units),
                       .amount = priced ? money_text(leg_amount(leg)) : ""});
    }
    // Padded to the width of the amount column, so that the total lines up with the amounts and a
    // shorter total covers a longer one.
    scr_print_at(kTotal.row, kTotal.col, colours().field_display,
                 txt_pad_left(money_text(draft.record.price), kAmountWidth));
}

void show_strategy_type(const StrategyCode& type) {
    // The names differ in length, so the line is cleared first, or the end of a longer name would
    // stay behind a shorter one.
    scr_blank(kStrategyLine);
    scr_print_at(kStrategyLine.top, kStrategyLine.left, colours().field_display, type.code);
    scr_print(kStrategyName.row, kStrategyName.col, type.name);
}

// Called only for a stop that watches the underlying, since its labels are drawn only then. The
// ticker is padded to cover a longer one from the round before.
void show_underlying(const Draft& draft) {
    const TransactionRecord& underlying = draft.strategy.underlying;
    const ColourPair shown = colours().field_display;
    scr_print_at(kUnderlyingTicker.row, kUnderlyingTicker.col, shown,
                 txt_pad_right(underlying.ticker, kTickerWidth));
    for (const StrategyField field :
         {StrategyField::UnderlyingPrice, StrategyField::LongStop, StrategyField::ShortStop}) {
        // Taken from field_content, as the editor does, so that the value shown is the one that
        // editing starts with.
        const double price = field_content({field}, draft).value;
        fld_show(describe({field}), shown, price == 0.0 ? "" : price_text(price, underlying));
    }
    if (is_range(draft.record.stop_type)) {
        fld_show(describe({StrategyField::Range}), shown, txt_of_letter(draft.record.stop_type));
    }
}

// Holds references to the draft and the account, so both must outlive it. Changes go straight into
// the draft, and a cancelled window does not take them back here.
class StrategyWindow {
public:
    StrategyWindow(Draft& draft, const AccountRec& account)
        : draft_(draft), account_(account), type_(draft.record.ticker) {}

    Move run() {
        draw_window(draft_.record.stop_type);
        for (StrategyPlace place;;) {
            // Comes before the tests for Start and End, so that the header already has the sums of
            // the last accepted field when the window is left that way. Cancel returns without
            // another refresh.
            refresh();
            if (place.field == StrategyField::Start) return Move::Back;
            if (place.field == StrategyField::End) return Move::Forward;
            const std::optional<StrategyPlace> next = fill_in(place);
            if (!next) return Move::Cancel;
            place = *next;
        }
    }

private:
    // Brings the header and the window up to date.
    void refresh() {
        // The header keeps the strategy's code as its ticker. The constructor starts type_ from
        // the same field, so the choice carries over when the window is opened again.
        draft_.record.ticker = type_.current().code;
        // Must precede show_legs, which prints the header's price as the total.
        sum_up_legs(draft_);
        show_legs(draft_);
        show_strategy_type(type_.current());
        if (watches_underlying(draft_.record.stop_type)) show_underlying(draft_);
    }

    // Where the field leads. Nothing after Esc.
    std::optional<StrategyPlace> fill_in(StrategyPlace place) {
        const FieldResult input = edit(place);
        // The space bar steps to another type and stays on the field. Returning the same place
        // sends run through refresh, which stores and shows the new code.
        if (place.field == StrategyField::Type && input.key == Key::Space) {
            type_.step();
            return place;
        }
        const Move move = move_for(input.key);
        if (move == Move::Cancel) return std::nullopt;
        // The leg is removed first, so that place_after below judges the legs as they are after
        // the deletion.
        if (move == Move::Delete && place.on_leg()) delete_leg(place.leg, draft_);
        // Only Forward and Down store the input. With other moves, such as going back, what was
        // typed is dropped and the draft keeps its old value.
        if (move != Move::Forward && move != Move::Down) return place_after(place, move, draft_);

        const StrategyVerdict verdict = accept_field(place, input, draft_, account_);
        // Notices are shown for accepted input too, so they do not by themselves mean a refusal. A
        // refused field is edited again from the draft's value.
        for (const Help notice : verdict.notices) hlp_show_message(notice);
        if (!verdict.accepted) return place;
        return verdict.skips_leg ? place_after_leg(place.leg, draft_) : place_after(place, move, draft_);
    }

    // A key that means nothing here leaves what was typed.
    FieldResult edit(StrategyPlace place) const {
        const StrategyLegs& strategy = draft_.strategy;
        FieldResult content = field_content(place, draft_);
        do {
            // The result is fed back as the next starting content, so a key without meaning loses
            // nothing. The record passed along is the leg itself for a leg's field and the
            // underlying for the others.
            content = edit_field(describe(place), content,
                                 place.on_leg() ? strategy.legs[place.leg] : strategy.underlying);
        } while (move_for(content.key) == Move::Stay);
        return content;
    }

    Draft& draft_;
    const AccountRec& account_;
    StrategyChoice type_;
};

}  // namespace

Move run_strategy_window(Draft& draft, const AccountRec& account) {
    // Must be taken before the window is drawn and must keep its name: it lives until run has
    // returned, and so covers each way out of the window.
    const SavedRect under_window(kWindow);
    return StrategyWindow(draft, account).run();
}

}  // namespace zqr::portfolio
