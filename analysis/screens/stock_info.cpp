/*
 * Edits the contract size, the shares held and the covered write ratio in a pop-up window, then
 * brings the rest of the analysis into line. The numbers are worked on in a local array and copied
 * to the state once the window is done. Entering the last field starts another pass over the form,
 * and Esc ends the editing; it does not cancel, so the values reached by then are kept. Afterwards
 * the listed options take the new contract size and an existing position is dropped.
 */
#include "analysis/screens/stock_info.h"

#include <algorithm>
#include <array>

#include "analysis/help.h"
#include "analysis/screens/analysis_screen.h"
#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr Rect kWindow{8, 4, 17, 75};
constexpr int kSeparatorRow = 11;
constexpr int kFieldRow = 14;

constexpr auto kLabels = std::to_array<Label>({
    {9, 17, "units per   long      short    covered write"},
    {10, 17, "contract    shares    shares       ratio"},
    {kFieldRow, 54, "/"},
});

// These index both kForm and Values, so the order here, in the form and in the initialiser in
// edit_in_window must agree. FieldCount has to stay last, as it sizes the arrays.
enum Field { Units, LongShares, ShortShares, Numerator, Denominator, FieldCount };

constexpr std::array<FieldDesc, FieldCount> kForm{{
    {.row = kFieldRow,
     .col = 20,
     .size = 4,
     .type = FieldType::Integer,
     .required = true,
     .help = Help::UnitsPerContract,
     .min_text = "1",
     .max_text = "100",
     .prompt = "Enter number of contracts, F1 for help, or ESCape to exit."},
    {.row = kFieldRow,
     .col = 28,
     .size = 8,
     .type = FieldType::Integer,
     .help = Help::LongShares,
     .min_text = "0",
     .max_text = "99999",
     .prompt = "Enter number of long shares you currently own, F1 for help, or ESCape to exit."},
    {.row = kFieldRow,
     .col = 38,
     .size = 8,
     .type = FieldType::Integer,
     .help = Help::ShortShares,
     .min_text = "0",
     .max_text = "99999",
     .prompt = "Enter number of short shares you currently own, F1 for help, or ESCape to exit."},
    {.row = kFieldRow,
     .col = 53,
     .size = 2,
     .type = FieldType::Integer,
     .required = true,
     .help = Help::RatioNumerator,
     .min_text = "1",
     .max_text = "3",
     .prompt = "Enter numerator for covered call write ratio, F1 for help, or ESCape to exit."},
    {.row = kFieldRow,
     .col = 55,
     .size = 2,
     .type = FieldType::Integer,
     .required = true,
     .help = Help::RatioDenominator,
     .min_text = "1",
     .max_text = "3",
     .prompt = "Enter denominator for covered call write ratio, F1 for help, or ESCape to exit."},
}};

using Values = std::array<int, FieldCount>;

// Padding to the field's width lines the number up on the right, both when shown and when offered
// for editing.
std::string field_text(const Values& values, int field) {
    return txt_pad_left(std::to_string(values[field]), kForm[field].width());
}

void draw_window(std::string_view ticker) {
    const FrameColours frame = scr_program_frame();
    scr_open_window(kWindow, FrameStyle::DoubleAcross, frame,
                    " " + std::string(ticker) + " Stock Information ");
    scr_draw_divider(kWindow, kSeparatorRow);
    scr_print_labels(kLabels, frame.frame);
}

// Edits the fields from the first until the last is entered. False on Esc.
bool edit_pass(Values& values) {
    // All fields are drawn at the start of each pass, which also brings a ratio changed by
    // reduce_ratio onto the screen.
    for (int field = 0; field < FieldCount; ++field) {
        fld_show(kForm[field], colours().field_display, field_text(values, field));
    }
    for (int field = 0;;) {
        const FieldResult answer = fld_edit(kForm[field], field_text(values, field));
        // Esc can leave a required field empty, which must not make it 0.
        if (!answer.text.empty() || !kForm[field].required) values[field] = saturate<int>(answer.value);

        // Tested after the value is stored, so Esc keeps the number in the field it leaves.
        if (answer.key == Key::Esc) return false;
        // Only an ordinary key on the last field completes the pass. An extended key other than
        // Left wraps round to the first field instead, and Left on the first field stays there.
        if (field == Denominator && !is_extended(answer.key)) return true;
        field = answer.key == Key::Left ? std::max(field - 1, 0) : (field + 1) % FieldCount;
    }
}

// Turns 2/2 or 3/3 into 1/1. With both parts limited to 1 through 3, equal parts are the only
// ratios that can be reduced, so no general divisor is needed; 1/1 is left alone without a
// message.
void reduce_ratio(Values& values) {
    if (values[Numerator] != values[Denominator] || values[Numerator] == 1) return;
    values[Numerator] = values[Denominator] = 1;
    hlp_show_message(Help::RatioReduced);
}

void edit_in_window(AnalysisState& state) {
    const SavedRect saved(kWindow);
    draw_window(state.ticker);

    Values values{state.units_per_contract, saturate<int>(state.held_long_shares),
                  saturate<int>(state.held_short_shares), state.write_ratio_numerator,
                  state.write_ratio_denominator};
    for (bool editing = true; editing;) {
        editing = edit_pass(values);
        // Runs after the pass that Esc ended too, so an unreduced ratio never reaches the state.
        reduce_ratio(values);
    }
    state.units_per_contract = saturate<std::int16_t>(values[Units]);
    state.held_long_shares = values[LongShares];
    state.held_short_shares = values[ShortShares];
    state.write_ratio_numerator = saturate<std::int16_t>(values[Numerator]);
    state.write_ratio_denominator = saturate<std::int16_t>(values[Denominator]);
}

}  // namespace

void ana_edit_stock_info(AnalysisState& state) {
    edit_in_window(state);
    // Done before the early return below, because the listed options need the new size even when
    // there is no position.
    for (ValuedOption& option : state.options) option.multiplier = state.units_per_contract;
    if (state.position.leg_count == 0) return;
    // Reached only with legs in the position. The window's saved area has already gone out of
    // scope with edit_in_window, so the boxes are cleared after it.
    state.position = {};
    ana_clear_position_box();
    ana_clear_economics_values();
}

}  // namespace zqr::analysis
