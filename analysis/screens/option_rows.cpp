/*
 * Shows a window of four rows over the option list and moves it by steps, pages and jumps.
 * BrowsePosition pairs the current option's index with its screen row, and the first option in
 * view follows from the two, so they must match what is drawn. A step inside the view only moves
 * this pair; a step past its edge scrolls and values the option that appears. An edited option is
 * valued separately, without touching the state.
 */
#include "analysis/screens/option_rows.h"

#include <algorithm>

#include "analysis/screens/amount_text.h"
#include "analysis/valued_options.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "optmodel/price_row.h"

namespace zqr::analysis {
namespace {

constexpr int kPageRows = kOptionRows.height();

constexpr int kVolumeColumn = 40, kOpenInterestColumn = 47, kValueColumn = 53, kPercentColumn = 61;
constexpr int kDeltaColumn = 65, kGammaColumn = 68, kVolatilityColumn = 75;
constexpr int kPriceWidth = 6, kCountWidth = 5, kPercentWidth = 3;

void print_percent(int row, int col, int percent) {
    scr_print(row, col, txt_pad_left(std::to_string(percent), kPercentWidth));
}

void print_prices(const OptionPriceEntry& option, int row) {
    const auto print = [row](int col, float price) {
        // A price that is not above 0 counts as absent and leaves its column blank.
        if (price > 0) scr_print(row, col, txt_pad_left(txt_format_two_decimals(price), kPriceWidth));
    };
    print(kBidColumn, option.bid);
    print(kAskColumn, option.ask);
}

void print_figures(const OptionPriceEntry& option, const OptionValuation& valuation, int row) {
    if (option.volume != 0) ana_print_long(row, kVolumeColumn, option.volume, kCountWidth);
    if (option.open_interest != 0) {
        ana_print_long(row, kOpenInterestColumn, option.open_interest, kCountWidth);
    }
    ana_print_amount(AmountMode::Money, row, kValueColumn, valuation.model.value, kPriceWidth);
    scr_print(row, kPercentColumn, opt_percent_text(valuation));
    print_percent(row, kDeltaColumn, saturate<int>(valuation.model.delta));
    ana_print_amount(AmountMode::Money, row, kGammaColumn, valuation.model.gamma, kPriceWidth);
    // A missing implied volatility is treated as 0, and neither is printed.
    const int volatility = valuation.implied_volatility.value_or(0);
    if (volatility > 0) print_percent(row, kVolatilityColumn, volatility);
}

void draw_row(const OptionPriceEntry& option, const std::optional<OptionValuation>& valuation, int row) {
    scr_blank({row, kOptionRows.left, row, kOptionRows.right});
    opt_show_option_name(option, row, RowLayout::Analysis);
    // An option that cannot be valued keeps its name in the row, without prices or figures.
    if (!valuation) return;
    print_prices(option, row);
    print_figures(option, *valuation, row);
}

void value_and_draw_row(AnalysisState& state, int index, int row) {
    draw_row(state.options[index], ana_value_option_row(state, index), row);
}

// The last row in use: row 20 for two options, row 22 for four or more. An empty list still gives
// the top row, so the clamp starts at 1.
int bottom_row(const AnalysisState& state) {
    return kOptionRows.top + std::clamp(state.option_count(), 1, kPageRows) - 1;
}

void move_to_row(BrowsePosition& at, int row) {
    // Index and row change by the same amount, so the view stays put: index 7 in row 20 becomes
    // index 9 in row 22.
    at.list_index += row - at.list_row;
    at.list_row = row;
}

// Moves one option back (-1) or forward (1). At the edge of the view the list scrolls instead.
void step(AnalysisState& state, BrowsePosition& at, Align align, int direction) {
    const int edge_row = direction < 0 ? kOptionRows.top : bottom_row(state);
    if (align == Align::Yes) move_to_row(at, edge_row);

    const int index = at.list_index + direction;
    // At either end of the list nothing scrolls, but an aligned move has by now put the current
    // option at the edge.
    if (index < 0 || index >= state.option_count()) return;
    at.list_index = index;
    // The neighbour is in view already, so nothing is drawn.
    if (at.list_row != edge_row) {
        at.list_row += direction;
        return;
    }
    // Scrolling frees the edge row, which now belongs to the new index. The current row itself
    // does not change.
    scr_scroll_window(1, colours().screen_text, kOptionRows, direction < 0 ? Scroll::Down : Scroll::Up);
    value_and_draw_row(state, index, edge_row);
}

// From index 0 at the top of ten options, the first step forward jumps to index 3 and scrolls to
// 4, and the rest go on to 7, with 4 to 7 in view. The next page stops at 9, as steps past the end
// do nothing.
void turn_page(AnalysisState& state, BrowsePosition& at, int direction) {
    for (int n = 0; n < kPageRows; ++n) step(state, at, Align::Yes, direction);
}

}  // namespace

void ana_show_option_rows(AnalysisState& state, const BrowsePosition& at) {
    // Index 9 in row 21 means that index 7 is at the top. Rows left over by a short list are not
    // blanked here, and an empty list draws nothing.
    const int top_index = at.list_index - (at.list_row - kOptionRows.top);
    const int rows = std::min(kPageRows, state.option_count() - top_index);
    for (int n = 0; n < rows; ++n) value_and_draw_row(state, top_index + n, kOptionRows.top + n);
}

// Needs a current option, so the list must not be empty.
void ana_revalue_option_row(const AnalysisState& state, const BrowsePosition& at) {
    const OptionPriceEntry& option = state.options[at.list_index];
    const std::optional<OptionValuation> valuation = opt_value_option(option, state.valuation_basis());
    draw_row(option, valuation, at.list_row);

    // A bid that still waits for its ask stays in sight.
    if (!valuation) print_prices(option, at.list_row);
}

void ana_option_list_back(AnalysisState& state, BrowsePosition& at, Align align) {
    step(state, at, align, -1);
}

void ana_option_list_forward(AnalysisState& state, BrowsePosition& at, Align align) {
    step(state, at, align, 1);
}

void ana_option_list_first_page(AnalysisState& state, BrowsePosition& at) {
    at = {};
    ana_show_option_rows(state, at);
}

void ana_option_list_last_page(AnalysisState& state, BrowsePosition& at) {
    // Ten options give index 6, so that 6 to 9 are in view. The row falls back to its default,
    // which makes the top option the current one.
    at = {.list_index = std::max(state.option_count() - kPageRows, 0)};
    ana_show_option_rows(state, at);
}

// True says that the key was a browsing key, even if the end of the list left nothing to move.
bool ana_browse_option_list(AnalysisState& state, BrowsePosition& at, Key key, Align align) {
    switch (key) {
    case Key::Up: ana_option_list_back(state, at, align); return true;
    case Key::Down: ana_option_list_forward(state, at, align); return true;
    case Key::PgUp:
    case Key::CtrlPgUp: turn_page(state, at, -1); return true;
    case Key::PgDn:
    case Key::CtrlPgDn: turn_page(state, at, 1); return true;
    case Key::CtrlHome: ana_option_list_first_page(state, at); return true;
    case Key::CtrlEnd: ana_option_list_last_page(state, at); return true;
    default: return false;
    }
}

}  // namespace zqr::analysis
