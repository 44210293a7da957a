/*
 * Runs the Strategy Selection box: a short scrolling list in which the user switches strategies on
 * or off and starts a search. The flags are one letter per entry, indexed by strategy number, with
 * entry 0 for the whole list. strat_select_strategy makes the flags long enough before
 * StrategyList reads them, and changes go straight into the caller's string. The loop draws, reads
 * a key and acts on it until Esc.
 */
#include "analysis/search/strategy_list.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/help.h"
#include "analysis/screens/analysis_screen.h"
#include "analysis/search/search_commands.h"
#include "analysis/search/strategy.h"
#include "lib/help/help.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/text.h"
#include "optmodel/option_settings.h"

namespace zqr::analysis {
namespace {

constexpr char kActive = 'A';
constexpr char kInactive = 'I';

// Entry n is strategy n, and this one comes before them.
constexpr int kAllStrategies = 0;

constexpr Rect kEntries{4, 3, 6, 33};
constexpr int kShownEntries = kEntries.height();
constexpr std::string_view kPrompt =
    "Browse list with cursor keys and press Enter,(I)nactivate,(A)ctivate or ESC.";

// Flags that were written for a longer list serve a shorter one too.
void complete_flags(std::string& flags, int strategy_count) {
    if (flags.empty()) flags = opt_read_setting(SettingsFileKind::StrategyFlags);
    if (txt_length(flags) <= strategy_count) flags.assign(strategy_count + 1, kActive);
    // Without this, search could refuse the entry for all strategies.
    flags[kAllStrategies] = kActive;
}

// top_ is the first entry shown and current_ the highlighted one, which stays within the
// kShownEntries entries from top_.
class StrategyList {
public:
    StrategyList(AnalysisState& state, std::string& flags)
        : state_(state), flags_(flags), last_(strat_strategy_count(state)) {}

    void run() {
        for (;;) {
            draw();
            const Key key = kbd_get_key();
            if (key == Key::Esc) return;
            act_on(is_extended(key) ? key : key_for(txt_upper(key_char(key))));
        }
    }

private:
    void act_on(Key key) {
        if (key == Key::Down) move_to(current_ + 1);
        if (key == Key::Up) move_to(current_ - 1);
        // Shows the next full page with its last entry highlighted: from top 0 with three shown,
        // entry 5 is reached and top becomes 3.
        if (key == Key::PgDn || key == Key::CtrlPgDn) move_to(top_ + 2 * kShownEntries - 1);
        if (key == Key::PgUp || key == Key::CtrlPgUp) move_to(top_ - kShownEntries);
        if (key == Key::CtrlHome || key == key_for('G')) top_ = current_ = 0;
        // With 12 strategies and three shown, this brings up entries 10 to 12 and highlights 10,
        // the first of them.
        if (key == Key::CtrlEnd || key == key_for('O')) top_ = current_ = last_ - kShownEntries + 1;
        if (key == key_for(kActive) || key == key_for(kInactive)) set_flag(key_char(key));
        if (key == Key::Enter || key == Key::CtrlEnter) search();
        if (key == Key::F1) hlp_show_message(Help::StrategySelection);
    }

    bool is_active(int entry) const { return flags_[entry] == kActive; }

    std::string entry_text(int entry) const {
        if (entry == kAllStrategies) return "evaluate all active strategies ";
        // Both parts add up to 31 characters, the length of the text for entry 0 too, so each
        // entry fully overwrites the one drawn there before.
        return txt_pad_right(strat_strategy(static_cast<StrategyNumber>(entry)).text, kStrategyTextWidth) +
               (is_active(entry) ? "(active)  " : "(inactive)");
    }

    void draw() const {
        scr_hide_cursor();
        scr_show_prompt(colours().field_edit, kPrompt);
        for (int entry = top_; entry < top_ + kShownEntries; ++entry) {
            scr_print_at(kEntries.top + entry - top_, kEntries.left,
                         entry == current_ ? colours().field_edit : colours().screen_text, entry_text(entry));
        }
    }

    // Scrolls no further than it must.
    void move_to(int entry) {
        current_ = std::clamp(entry, 0, last_);
        // With three shown, going from entry 2 to 3 raises top from 0 to 1.
        top_ = std::clamp(top_, current_ - kShownEntries + 1, current_);
    }

    void set_flag(char flag) {
        if (current_ != kAllStrategies) flags_[current_] = flag;
    }

    void search() {
        if (!is_active(current_)) {
            hlp_show_message(Help::StrategyInactive);
            return;
        }
        std::vector<StrategyNumber> strategies;
        for (int entry = 1; entry <= last_; ++entry) {
            // A search of the whole list takes in just the active strategies; if there are none,
            // it ends with nothing to try.
            if (is_active(entry) && (current_ == kAllStrategies || current_ == entry)) {
                strategies.push_back(static_cast<StrategyNumber>(entry));
            }
        }
        if (const std::optional<StrategyNumber> chosen = strat_search_strategies(state_, strategies)) {
            move_to(static_cast<int>(*chosen));
        }
    }

    AnalysisState& state_;
    std::string& flags_;
    int last_;
    int top_ = 0;
    int current_ = 0;
};

}  // namespace

void strat_select_strategy(AnalysisState& state, std::string& flags) {
    complete_flags(flags, strat_strategy_count(state));
    state.position = {};
    ana_clear_position_box();
    ana_clear_economics_values();

    const SavedRect saved(kTrendBox);
    scr_clear_rect(kTrendBox, colours().window_frame);
    scr_draw_box(kTrendBox, FrameStyle::Single, scr_program_frame(), " Strategy Selection ");
    StrategyList(state, flags).run();
}

}  // namespace zqr::analysis
