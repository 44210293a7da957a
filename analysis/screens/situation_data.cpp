/*
 * Shows and edits the values that the pricing rests on, keeping each as a number in the state and
 * as a text in state.texts. A table ties each field to its text and to a store function, and one
 * loop walks it. Leaving a field first saves its text, then runs its store function, which sets
 * the number and may correct the text, and then prints the result. The texts have to be made by
 * ana_show_situation_data before editing, since the fields start from them. Nothing is held back
 * for a final confirmation: Esc keeps what was already stored.
 */
#include "analysis/screens/situation_data.h"

#include <algorithm>
#include <array>

#include "analysis/analysis_date.h"
#include "analysis/help.h"
#include "analysis/screens/analysis_screen.h"
#include "lib/calendar/date_text.h"
#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/numbers/percent.h"
#include "lib/screen/window.h"
#include "lib/text/number_text.h"

namespace zqr::analysis {
namespace {

// Keeps a volatility of 0.29, which is a shade less as a double, from showing as 28.
constexpr double kVolatilityAllowance = 0.0005;

// An indicated value outside these multiples of the current price, each with the offset, draws a warning.
constexpr double kLowestLikelyMove = 0.7, kHighestLikelyMove = 1.3, kLikelyMoveOffset = 0.5;

// Two days.
constexpr float kShortMinYearsToExpiry = 0.00547F;

// The result is a whole percentage with the fraction cut off. 0.29 times 100 comes to just under
// 29, and the allowance lifts it to about 29.0005, giving "29"; 0.296 also gives "29".
std::string volatility_text(double volatility) {
    return std::to_string(saturate<int>(volatility * kHundredPercent + kVolatilityAllowance));
}

void store_volatility(AnalysisState& state, double percent) {
    // An emptied field would price every option at no volatility, for the rest of the ticker's dates.
    if (state.texts.volatility.empty()) {
        state.texts.volatility = volatility_text(state.volatility);
    } else {
        // The field holds a percentage and the state a fraction: 35 is stored as 0.35.
        state.volatility = percent * kOnePercent;
    }
}

void store_interest_rate(AnalysisState& state, double percent) {
    // Unlike the volatility, the rate stays a percentage in the state: 5.25 is stored as 5.25.
    // Code that calculates with it must allow for this.
    state.interest_rate = percent;
}

void store_dividend(AnalysisState& state, double amount) {
    state.annual_dividend = amount;
}

// The date comes from the text, since this field's number has no use. The text is then made again
// from the state, so the screen shows the date in force, in the standard form, rather than what
// was typed.
void store_analysis_date(AnalysisState& state, double /*no_number*/) {
    ana_set_analysis_date(state, day_parse_text(state.texts.analysis_date));
    state.texts.analysis_date = day_format_text(state.analysis_date);
}

void store_indicated_value(AnalysisState& state, double price) {
    // Esc can leave the field empty, and there is no evaluating a position around a price of 0.
    if (price > 0) state.indicated_value = price;
    state.texts.indicated_value = txt_format_two_decimals(state.indicated_value);
    // This only warns; the value is already stored. With the stock at 100 the quiet range runs
    // from 70.5 to 130.5, so 131 or 70 draws the message. The test runs each time the field is
    // left, even if nothing was changed.
    if (state.indicated_value > kHighestLikelyMove * state.stock_price + kLikelyMoveOffset ||
        state.indicated_value < kLowestLikelyMove * state.stock_price + kLikelyMoveOffset) {
        hlp_show_message(Help::IndicatedValueFarOff);
    }
}

// The capital is kept twice, and both copies must change together.
void store_capital(AnalysisState& state, double amount) {
    state.capital = amount;
    state.account_capital = static_cast<float>(amount);
}

// One row of the form. The member pointer picks the text to edit within state.texts, and the
// function turns the answer into the state's number.
struct SituationField {
    FieldDesc field;
    std::string SituationTexts::*text;
    void (*store)(AnalysisState& state, double value);  // once the text is in its place
};

constexpr int kColumn = kSituationValues.left;

// The order here is the order in which Enter visits the fields. The volatility must stay first,
// because field_after treats an empty field at index 0 specially. The date is recognised by its
// field type, so its place is free.
constexpr auto kForm = std::to_array<SituationField>({
    {{.row = 10,
      .col = kColumn,
      .size = 4,
      .type = FieldType::Digits,
      .help = Help::Volatility,
      .min_text = "3",
      .max_text = "500",
      .prompt = "Enter the published annual volatility percentage."},
     &SituationTexts::volatility,
     store_volatility},
    {{.row = 11,
      .col = kColumn,
      .size = 6,
      .type = FieldType::Decimal,
      .help = Help::InterestRate,
      .min_text = "0",
      .max_text = "30",
      .prompt = "Enter the risk free interest rate."},
     &SituationTexts::interest_rate,
     store_interest_rate},
    {{.row = 12,
      .col = kColumn,
      .size = 12,
      .type = FieldType::Decimal,
      .help = Help::Dividend,
      .min_text = "0.00",
      .max_text = "60.00",
      .prompt = "Enter the annual dividend."},
     &SituationTexts::dividend,
     store_dividend},
    {{.row = 13,
      .col = kColumn,
      .size = 9,
      .type = FieldType::Date,
      .help = Help::AnalysisDate,
      .prompt = "Enter date, Ctrl-Enter for next exp. date, Ctrl-Backspace to Override, F1 help."},
     &SituationTexts::analysis_date,
     store_analysis_date},
    {{.row = 14,
      .col = kColumn,
      .size = 8,
      .type = FieldType::Decimal,
      .required = true,
      .help = Help::IndicatedValue,
      .min_text = "0.06",
      .max_text = "9999",
      .prompt = "Enter the indicated value on the analysis date."},
     &SituationTexts::indicated_value,
     store_indicated_value},
    {{.row = 15,
      .col = kColumn,
      .size = 12,
      .type = FieldType::Decimal,
      .help = Help::Capital,
      .min_text = "1",
      .prompt = "Enter the amount of capital available to back position."},
     &SituationTexts::capital,
     store_capital},
});

constexpr int kFieldCount = kForm.size();

// Edits and stores one value, whichever key leaves it, and returns the key and the text as it was left.
FieldResult edit_value(AnalysisState& state, const SituationField& entry) {
    std::string& text = state.texts.*entry.text;
    ana_print_situation_value(entry.field.row, "");
    FieldResult answer = fld_edit(entry.field, text);
    text = answer.text;
    // The text must be in place before this call, because the store functions for the volatility
    // and the date read it. They may also replace it, which is why the printing comes afterwards.
    // The answer returned still has the text as the user left it.
    entry.store(state, answer.value);
    ana_print_situation_value(entry.field.row, text);
    return answer;
}

// There is no separate flag: the limit itself tells which mode is on. That works only while
// kMinYearsToExpiry is greater than the short limit; otherwise the next toggle could not tell the
// modes apart.
void toggle_short_expiry(AnalysisState& state) {
    const bool allow_short = state.min_years_to_expiry > kShortMinYearsToExpiry;
    state.min_years_to_expiry = allow_short ? kShortMinYearsToExpiry : static_cast<float>(kMinYearsToExpiry);
    if (allow_short) hlp_show_message(Help::ShortExpiryAllowed);
    scr_print(kShortExpiryMarker.row, kShortExpiryMarker.col, allow_short ? "*" : " ");
}

// The field that a key leads to; kFieldCount ends the command.
int field_after(int current, const FieldResult& left) {
    switch (left.key) {
    case Key::Esc: return kFieldCount;
    case Key::Up:
    case Key::Left: return std::max(current - 1, 0);
    case Key::Down:
    // Down and Right wrap from the last field to the first, while the default case steps past the
    // last and so ends the command. An emptied volatility holds these keys in place so that the
    // restored figure is seen; left.text is still empty although the state's text has been
    // refilled.
    case Key::Right: return current == 0 && left.text.empty() ? 0 : (current + 1) % kFieldCount;
    case Key::CtrlHome: return 0;
    case Key::CtrlEnd: return kFieldCount - 1;
    default: return current + 1;
    }
}

}  // namespace

void ana_show_situation_data(AnalysisState& state) {
    state.texts = {
        .volatility = volatility_text(state.volatility),
        .interest_rate = txt_format_two_decimals(state.interest_rate),
        .dividend = txt_format_two_decimals(state.annual_dividend),
        .analysis_date = day_format_text(state.analysis_date),
        .indicated_value = txt_format_two_decimals(state.indicated_value),
        .capital = txt_format_two_decimals(state.capital),
    };
    // The current price is shown only; it has no field in the form.
    ana_print_situation_value(kSituationValues.top, txt_format_two_decimals(state.stock_price));
    for (const SituationField& entry : kForm) {
        ana_print_situation_value(entry.field.row, state.texts.*entry.text);
    }
}

void ana_edit_situation_data(AnalysisState& state) {
    ana_clear_economics_values();
    for (int current = 0; current < kFieldCount;) {
        const FieldResult left = edit_value(state, kForm[current]);
        const bool on_date = kForm[current].field.type == FieldType::Date;
        // edit_value has already stored the date as typed before it is advanced. The loop then
        // stays on this field, so repeated Ctrl-Enter steps through further dates.
        if (on_date && left.key == Key::CtrlEnter) {
            ana_advance_analysis_date(state);
            state.texts.analysis_date = day_format_text(state.analysis_date);
            continue;
        }
        // Falls through to field_after, whose default case moves on to the indicated value.
        if (on_date && left.key == Key::CtrlBackspace) toggle_short_expiry(state);
        current = field_after(current, left);
    }
}

}  // namespace zqr::analysis
