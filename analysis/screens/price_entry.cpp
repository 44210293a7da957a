#include "analysis/screens/price_entry.h"

#include "analysis/help.h"
#include "lib/forms/field_editor.h"
#include "lib/text/number_text.h"

namespace zqr::analysis {
namespace {

constexpr FieldDesc kBidField{
    .col = kBidColumn,
    .size = 7,
    .type = FieldType::Decimal,
    .help = Help::Bid,
    .min_text = "0",
    .prompt = "Enter the current market bid price for the option, or ESCape to exit."};

constexpr FieldDesc kAskField{
    .col = kAskColumn,
    .size = 7,
    .type = FieldType::Decimal,
    .help = Help::Ask,
    .min_text = "0",
    .prompt = "Enter the current market asking price for the option, or ESCape to exit."};

// Edits one price of the current option and returns the key that left it.
Key edit_price(AnalysisState& state, const BrowsePosition& at, bool on_ask) {
    OptionPriceEntry& option = state.options[at.list_index];
    float& price = on_ask ? option.ask : option.bid;
    const FieldDesc field = (on_ask ? kAskField : kBidField).on_row(at.list_row);

    const std::string offered = txt_format_two_decimals(price);
    const FieldResult answer = fld_edit(field, offered);
    if (fld_is_enter(answer.key)) {
        // A price passed through stays exact: 2 1/16 is offered as 2.06.
        if (fld_text_changed(field, offered, answer)) price = static_cast<float>(answer.value);
        if (option.is_quoted()) state.prices_missing = false;
    }
    // Whatever the key: a price that was typed and not stored must not stay on the screen.
    ana_revalue_option_row(state, at);
    return answer.key;
}

}  // namespace

void ana_edit_prices(AnalysisState& state, BrowsePosition& at) {
    if (state.options.empty()) return;
    for (bool on_ask = false;;) {
        const Key key = edit_price(state, at, on_ask);
        if (key == Key::Esc) return;
        if (fld_is_enter(key)) {
            if (on_ask) ana_option_list_forward(state, at, Align::No);
            on_ask = !on_ask;
        } else if (key == Key::Left || key == Key::Right) {
            on_ask = key == Key::Right;
        } else {
            ana_browse_option_list(state, at, key, Align::No);
        }
    }
}

}  // namespace zqr::analysis
