/*
 * Lets the user pick one of the ranked candidates on a full screen and leaves the pick in the
 * analysis state. strat_choose_position opens the browser for two or more candidates and takes a
 * single one at once. While browsing, the highlighted candidate is also the state's position, so
 * the leg box and the graph follow the highlight. The list is painted once; after that a move
 * repaints just the row it leaves and the row it reaches.
 */
#include "analysis/search/choose_position.h"

#include <algorithm>
#include <string>

#include "analysis/graph/profit_graph.h"
#include "analysis/help.h"
#include "analysis/screens/analysis_screen.h"
#include "analysis/screens/legs_listing.h"
#include "lib/help/help.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr Rect kListFrame{9, 2, 21, 77};
// Rows 11 to 20 give ten lines, one for each of kMaxCandidates; a longer list would need a taller
// frame too.
constexpr Rect kRows{11, 3, 20, 76};
constexpr Label kHeader{10, 4, "rank   pos. roi  cash roi         profit  b/e prob  position_type"};
constexpr ScreenPos kRankTitle{3, 49};
constexpr std::string_view kPrompt =
    "Browse list with cursor keys and select with Enter key, (G)raph or ESC.";

void print_row(const CandidateList& candidates, int index, ColourPair row_colours) {
    const Economics& economics = candidates[index].economics;
    std::string text =
        txt_printf("  %2d  %8s  %8s     %12s    %3d     ", index + 1,
                   txt_format_two_decimals(economics.position_return).c_str(),
                   txt_format_two_decimals(economics.cash_return).c_str(),
                   txt_format_two_decimals(economics.profit).c_str(), economics.break_even_probability);
    text += strat_strategy(candidates[index].strategy).text;
    // Padded or cut to the full row, so that the highlight spans the frame's width and does not
    // run over its edge.
    text.resize(kRows.width(), ' ');
    scr_print_at(kRows.top + index, kRows.left, row_colours, text);
}

void draw_screen(const CandidateList& candidates) {
    scr_clear_screen_colours(colours().window_frame);
    scr_hide_cursor();
    scr_draw_box(kScreenFrame, FrameStyle::DoubleAcross, scr_program_frame(), " Choose Position ");
    scr_draw_box(kPositionBox, FrameStyle::Single, scr_program_frame());
    scr_draw_box(kListFrame, FrameStyle::Single, scr_program_frame());
    scr_print(kHeader);
    for (int index = 0; index < std::ssize(candidates); ++index) {
        print_row(candidates, index, colours().screen_text);
    }
}

// Highlights a candidate and makes it the position, which the graph draws.
void show_current(const CandidateList& candidates, int index, AnalysisState& state) {
    // Comes before ana_list_legs, which reads the position that this puts into the state.
    strat_load_candidate(candidates[index], state);
    scr_show_prompt(colours().field_edit, kPrompt);
    scr_print(kRankTitle.row, kRankTitle.col, txt_printf("  Position #%-2d ", index + 1));
    ana_clear_position_box();
    ana_list_legs(state.position);
    print_row(candidates, index, colours().field_edit);
}

// Returns the index of the chosen candidate.
int strat_browse_candidates(const CandidateList& candidates, AnalysisState& state) {
    const SavedRect saved(kWholeScreen);
    draw_screen(candidates);
    const int last = static_cast<int>(candidates.size()) - 1;
    int current = 0;
    // Returns the old row to plain colours while current still names it; show_current highlights
    // the new one. Going past either end stays there: from index 0, Up clamps -1 to 0.
    const auto move_to = [&](int index) {
        print_row(candidates, current, colours().screen_text);
        current = std::clamp(index, 0, last);
    };
    for (;;) {
        show_current(candidates, current, state);
        const Key key = kbd_get_key();
        if (key == Key::Enter || key == Key::CtrlEnter || key == Key::Esc) return current;
        if (key == Key::Up) move_to(current - 1);
        if (key == Key::Down) move_to(current + 1);
        if (key == Key::F1) hlp_show_message(Help::ChoosePosition);
        if (txt_upper(key_char(key)) == 'G') pgr_show_graph(state);
    }
}

}  // namespace

StrategyNumber strat_choose_position(const CandidateList& candidates, AnalysisState& state) {
    const int chosen = candidates.size() > 1 ? strat_browse_candidates(candidates, state) : 0;
    // Needed for a single candidate, which no browser has loaded. The index requires a list that
    // is not empty.
    strat_load_candidate(candidates[chosen], state);
    return candidates[chosen].strategy;
}

}  // namespace zqr::analysis
