/*
 * Runs the dialogue in which a position is entered leg by leg. PositionEntry goes through the
 * steps of command, quantity and option choice: each turn of its loop draws the lines, edits the
 * field of the current step and lets the answer pick the next one. A finished leg goes into the
 * state's position through add_leg, and a fresh one begins. The option list can be browsed at any
 * step, and the option taken is the one that the shared BrowsePosition points at. Escape or a full
 * position ends the loop.
 */
#include "analysis/screens/position_entry.h"

#include <algorithm>

#include "analysis/help.h"
#include "analysis/position/leg.h"
#include "analysis/screens/legs_listing.h"
#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

// Each letter in valid_chars needs its case in take_command, which ignores any other.
constexpr FieldDesc kOptionCommandField{
    .col = kLegCommandColumn,
    .size = 2,
    .type = FieldType::Choice,
    .required = true,
    .help = Help::OptionCommand,
    .valid_chars = "BSC",
    .prompt = "Enter (B)uy Option, (S)ell Option, (C)lear or ESCape to exit."};

constexpr FieldDesc kOptionOrStockCommandField{
    .col = kLegCommandColumn,
    .size = 2,
    .type = FieldType::Choice,
    .required = true,
    .help = Help::OptionOrStockCommand,
    .valid_chars = "BSLHC",
    .prompt = "Enter (B)uy Option,(S)ell Option,(L)ong Stock,s(H)ort Stock,(C)lear or ESCape."};

constexpr FieldDesc kContractsField{.col = kLegQuantityColumn,
                                    .size = 5,
                                    .type = FieldType::Digits,
                                    .required = true,
                                    .help = Help::Contracts,
                                    .min_text = "1",
                                    .prompt = "Enter the number of contracts."};

constexpr FieldDesc kSharesField{.col = kLegQuantityColumn,
                                 .size = 5,
                                 .type = FieldType::Digits,
                                 .required = true,
                                 .help = Help::Shares,
                                 .min_text = "1",
                                 .prompt = "Enter the number of shares."};

constexpr FieldDesc kOptionChoiceField{
    .col = kLegOptionColumn,
    .size = 2,
    .type = FieldType::Words,
    .help = Help::OptionChoice,
    .prompt = "Use cursor keys to browse the option list and select using Ctrl Enter."};

bool has_leg(const PositionLegTable& position, LegKind kind) {
    return std::ranges::any_of(position.legs(), [kind](const PositionLeg& leg) { return leg.kind == kind; });
}

// Price and quantity are not compared, so a merged leg keeps the price of the one already held.
bool is_same_trade(const PositionLeg& a, const PositionLeg& b) {
    return a.kind == b.kind && a.side == b.side && a.series_code == b.series_code &&
           txt_equal_ignoring_case(a.symbol, b.symbol);
}

// More contracts for a leg that is there already, or else a new leg in front of the stock.
void add_leg(PositionLegTable& position, const PositionLeg& leg) {
    for (PositionLeg& held : position.legs()) {
        if (!is_same_trade(held, leg)) continue;
        // The sum is formed as an int and then limited: 30000 and 5000 contracts become 32767
        // instead of wrapping.
        held.quantity = saturate<std::int16_t>(held.quantity + leg.quantity);
        return;
    }
    // Asked before the new leg is in the table, or a new stock leg would find itself. The swap
    // relies on the stock being in the last slot.
    const bool behind_stock = has_leg(position, LegKind::Stock);
    // There is no check for room here; a leg is entered only while the table is not full.
    const int slot = position.leg_count++;
    position.slots[slot] = leg;
    if (behind_stock) pos_swap_legs(position, slot - 1, slot);
}

class PositionEntry {
public:
    PositionEntry(AnalysisState& state, BrowsePosition& at) : state_(state), at_(at) {}

    void run() {
        // A full position would leave no slot and end the loop at once, so entry starts over. A
        // partly filled one is continued.
        if (is_full() || state_.position.leg_count == 0) clear_position();
        while (!is_full()) {
            draw_lines();
            paint_current_option(colours().field_edit);
            const FieldResult answer = fld_edit(field().on_row(entry_row()));
            // The highlight is taken off before the answer is handled, since handling may move to
            // another option or scroll the list.
            paint_current_option(colours().screen_text);
            // A leg that is only partly entered is dropped, as it is not in the position yet.
            if (answer.key == Key::Esc) break;
            handle(answer);
        }
        // Redraws the finished legs alone, which removes the line of the unfinished one.
        draw_legs();
    }

private:
    enum class Step { Command, Quantity, OptionChoice };

    bool is_full() const { return state_.position.leg_count == kMaxPositionLegs; }
    bool entering_stock() const { return is_stock(leg_); }
    // The row of the next free slot, where the leg will be listed unless it merges or goes in
    // front of the stock.
    int entry_row() const { return kFirstLegRow + state_.position.leg_count; }

    const FieldDesc& field() const {
        if (step_ == Step::OptionChoice) return kOptionChoiceField;
        if (step_ == Step::Quantity) return entering_stock() ? kSharesField : kContractsField;
        // Once a stock leg is held, its letters are no longer offered, so a second one cannot be
        // entered.
        const bool takes_stock =
            state_.is_stock() && !entering_stock() && !has_leg(state_.position, LegKind::Stock);
        return takes_stock ? kOptionOrStockCommandField : kOptionCommandField;
    }

    void draw_legs() const {
        ana_clear_position_box();
        ana_list_legs(state_.position);
    }

    // The finished legs, and under them as much of the new one as has been taken.
    void draw_lines() const {
        draw_legs();
        const auto print = [this](const LinePiece& piece) { scr_print(entry_row(), piece.col, piece.text); };
        if (step_ == Step::Command) return;
        const LinePiece stock_piece{kLegCommandColumn, is_long(leg_) ? "B/L  " : "S/S  "};
        print(entering_stock() ? stock_piece : ana_trade_piece(leg_.side));
        if (leg_.quantity > 0) print(ana_contracts_piece(leg_.quantity));
    }

    void paint_current_option(ColourPair colours) const {
        if (state_.options.empty()) return;
        scr_print_at(at_.list_row, kOptionRows.left, colours, state_.options[at_.list_index].code);
    }

    void handle(const FieldResult& answer) {
        // Browsing comes first at every step, so these keys neither change the step nor reach the
        // field's own handling.
        if (ana_browse_option_list(state_, at_, answer.key, Align::No)) return;
        if (answer.key == Key::Left) {
            // One step back. What the leg holds so far is kept, and at the command there is
            // nothing further back.
            step_ = step_ == Step::OptionChoice ? Step::Quantity : Step::Command;
        } else if (step_ == Step::Command) {
            take_command(txt_first(answer.text));
        } else if (step_ == Step::OptionChoice) {
            if (answer.key == Key::CtrlEnter) take_option();
            // From the command the leg starts over, because a new letter resets it.
            if (is_extended(answer.key)) step_ = Step::Command;
        } else if (answer.key == Key::CtrlEnter || is_extended(answer.key)) {
            step_ = Step::OptionChoice;
        } else {
            // Quantities are held in 16 bits, so a larger number is cut to 32767.
            take_quantity(saturate<std::int16_t>(answer.value));
        }
    }

    void take_command(char letter) {
        switch (letter) {
        case 'B': begin_leg(LegKind::Option, Side::Long); break;
        case 'S': begin_leg(LegKind::Option, Side::Short); break;
        case 'L': begin_leg(LegKind::Stock, Side::Long); break;
        case 'H': begin_leg(LegKind::Stock, Side::Short); break;
        case 'C': clear_position(); break;
        default: break;
        }
    }

    // Also removes the economics, which belonged to the old position. The step needs no reset, as
    // this is called only before the first turn or at the command.
    void clear_position() {
        state_.position = {};
        leg_ = {};
        ana_clear_economics_values();
    }

    void begin_leg(LegKind kind, Side side) {
        // Starts from an empty leg, so a quantity entered earlier for another command is not
        // carried over.
        leg_ = {.kind = kind, .side = side};
        step_ = Step::Quantity;
    }

    void take_quantity(std::int16_t quantity) {
        // A stock leg is complete with its share count, whereas an option leg still has to be
        // given its option.
        if (entering_stock()) {
            pos_set_stock_leg(leg_, leg_.side, quantity, pos_situation(state_));
            finish_leg();
        } else {
            leg_.quantity = quantity;
            step_ = Step::OptionChoice;
        }
    }

    void take_option() {
        if (state_.options.empty()) return;
        if (leg_.quantity == 0) {  // its field was passed over
            step_ = Step::Quantity;
            return;
        }
        // Held across the call, which fills in leg_, so that the count entered stands whatever the
        // call sets.
        const std::int16_t contracts = leg_.quantity;
        strat_set_option_leg(leg_, at_.list_index, leg_.side, state_);
        leg_.quantity = contracts;
        finish_leg();
    }

    void finish_leg() {
        add_leg(state_.position, leg_);
        // Added first and reset after, so the next turn shows an empty line and entering_stock no
        // longer sees the old leg.
        leg_ = {};
        step_ = Step::Command;
    }

    AnalysisState& state_;
    // The caller's own position in the list, so browsing done here is still in effect after the
    // entry ends.
    BrowsePosition& at_;
    Step step_ = Step::Command;
    PositionLeg leg_;  // the one being entered
};

}  // namespace

void ana_edit_position(AnalysisState& state, BrowsePosition& at) {
    // Cleared before anything is entered, and so also when the user leaves at once.
    state.strategy_code.clear();
    PositionEntry(state, at).run();

    // Stock is accepted only along with an option. Without one, the message is shown and the
    // position is emptied, together with its box.
    if (has_leg(state.position, LegKind::Stock) && !has_leg(state.position, LegKind::Option)) {
        hlp_show_message(Help::StockAlone);
        state.position = {};
        ana_clear_position_box();
    }
}

}  // namespace zqr::analysis
