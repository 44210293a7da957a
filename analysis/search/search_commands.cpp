/*
 * Runs a search from the screen and deals with its result. Both commands clear the boxes, start a
 * search with show_trial and pos_print_economics as its progress calls, and hand the result to
 * conclude. That empties the state's position, then either prints the reason for finding nothing
 * or opens the choice, which fills the position again.
 */
#include "analysis/search/search_commands.h"

#include <string>
#include <string_view>

#include "analysis/position/leg.h"
#include "analysis/screens/analysis_screen.h"
#include "analysis/screens/economics_box.h"
#include "analysis/screens/legs_listing.h"
#include "analysis/search/choose_position.h"
#include "analysis/search/search.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr int kCodeSpacing = 10;
constexpr int kTrialWidth = kMaxStrategyOptions * kCodeSpacing;
constexpr int kOutcomeWidth = 26;  // the longest of the texts that say why nothing was found
constexpr int kNoCapitalColumn = 36;
constexpr double kLeastCapital = 1.0;

void clear_boxes() {
    ana_clear_position_box();
    ana_clear_economics_values();
}

// The padding overwrites what is left of a longer text: a trial of two codes blanks the third of a
// butterfly.
void show_status(std::string_view text, int width) {
    scr_print(kFirstLegRow, kLegCommandColumn, txt_pad_right(text, width));
}

void show_outcome(std::string_view text) {
    show_status(text, kOutcomeWidth);
}

// The return value keeps the search going; Esc turns it false and the outcome becomes Stopped.
bool show_trial(const PositionLegTable& position) {
    std::string codes;
    for (const PositionLeg& leg : position.legs()) {
        if (!is_stock(leg)) codes += txt_pad_right(leg.symbol, kCodeSpacing);
    }
    show_status(codes, kTrialWidth);
    return !kbd_escape_pressed();
}

SearchProgress progress_on_screen() {
    return {.trying = show_trial, .recorded = pos_print_economics};
}

// Lets the user choose from what was found, or says why there is nothing.
std::optional<StrategyNumber> conclude(const SearchResult& result, AnalysisState& state) {
    state.position = {};
    state.strategy_code.clear();
    // Wipes the codes and figures that the trials left on the screen.
    clear_boxes();
    switch (result.outcome) {
    case SearchOutcome::NothingToTry: show_outcome("No appropriate position(s)"); break;
    case SearchOutcome::NothingAffordable: show_outcome("Not enough capital"); break;
    case SearchOutcome::NothingProfitable: show_outcome("No profitable options"); break;
    case SearchOutcome::Stopped: break;
    case SearchOutcome::Found: {
        const StrategyNumber chosen = strat_choose_position(result.candidates, state);
        // Comes after the choice, which has set state.position.
        ana_list_legs(state.position);
        pos_show_economics(state);
        return chosen;
    }
    }
    return std::nullopt;
}

}  // namespace

void strat_search_straight(AnalysisState& state, Side side) {
    clear_boxes();
    // Read from the text of the capital entry, whereas a strategy search uses state.capital.
    const double capital = txt_to_double(state.texts.capital);
    if (capital < kLeastCapital) {
        scr_print(kFirstLegRow, kNoCapitalColumn, "No capital entered");
        return;
    }
    SearchResult result = strat_find_straight(state, side, capital, progress_on_screen());
    // When no option passed the screening, this command too says "No profitable options".
    if (result.outcome == SearchOutcome::NothingToTry) result.outcome = SearchOutcome::NothingProfitable;
    conclude(result, state);
}

std::optional<StrategyNumber> strat_search_strategies(AnalysisState& state,
                                                      std::span<const StrategyNumber> strategies) {
    clear_boxes();
    return conclude(strat_find_strategies(state, strategies, progress_on_screen()), state);
}

}  // namespace zqr::analysis
