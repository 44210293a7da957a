/*
 * Runs the menu of a pricing date: a loop reads one key or letter at a time and hands it to a
 * command until Esc. The commands work on the caller's state, and the option rows share one browse
 * position. Typing a position and the searches need prices, the graph needs a position and the
 * stock information needs a stock; a command whose condition fails leaves its main work undone and
 * control returns to the menu.
 */
#include "analysis/main_menu.h"

#include "analysis/graph/profit_graph.h"
#include "analysis/help.h"
#include "analysis/screens/economics_box.h"
#include "analysis/screens/option_rows.h"
#include "analysis/screens/position_entry.h"
#include "analysis/screens/price_entry.h"
#include "analysis/screens/situation_data.h"
#include "analysis/screens/stock_info.h"
#include "analysis/search/search_commands.h"
#include "analysis/search/strategy_list.h"
#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr FieldDesc menu_field(Help help, std::string_view prompt) {
    return {.row = kPromptRow,
            .col = 78,
            .size = 2,
            .type = FieldType::Choice,
            .help = help,
            .valid_chars = "PDOBSGWI",
            .prompt = prompt};
}

constexpr FieldDesc kStockMenu = menu_field(
    Help::StockMenu, "Enter (D)ata,(P)rices,(O)ptions,(B)uy,(W)rite,(S)elect,(G)raph,(I)nfo or ESC.");
constexpr FieldDesc kIndexMenu = menu_field(
    Help::IndexMenu, "Enter (D)ata, (P)rices, (O)ptions, (B)uy, (W)rite, (S)elect, (G)raph, or ESC.");

// Keeps references to the state and the flags text, so both must outlive it.
class MainMenu {
public:
    MainMenu(AnalysisState& state, std::string& strategy_flags_text)
        : state_(state), strategy_flags_text_(strategy_flags_text) {}

    void run() {
        ana_show_option_rows(state_, at_);
        for (;;) {
            // The menu is picked on each pass, so the prompt follows the state as the commands
            // leave it.
            const FieldResult answer = fld_edit(state_.is_index() ? kIndexMenu : kStockMenu);
            if (answer.key == Key::Esc) return;
            if (!is_extended(answer.key)) {
                run_command(txt_first(answer.text));
            } else if (state_.option_count() > kOptionRows.height()) {
                // Other extended keys move through the option list, but only when it has more
                // options than the rows can show at once.
                ana_browse_option_list(state_, at_, answer.key, Align::Yes);
            }
        }
    }

private:
    void run_command(char letter) {
        switch (letter) {
        case 'D': edit_data(); break;
        case 'P': ana_edit_prices(state_, at_); break;
        case 'O': enter_position(); break;
        case 'B': search_straight(Side::Long); break;
        case 'W': search_straight(Side::Short); break;
        case 'S': select_strategy(); break;
        case 'G': show_graph(); break;
        case 'I': edit_stock_info(); break;
        default: break;
        }
    }

    bool has_position() const { return state_.position.leg_count > 0; }

    // Tells the user when they are missing.
    bool check_prices() const {
        if (state_.prices_missing) hlp_show_message(Help::PricesMissing);
        return !state_.prices_missing;
    }

    void edit_data() {
        ana_edit_situation_data(state_);
        // The economics and the rows are shown again after the edit, since what is on the screen
        // dates from before it.
        if (has_position()) pos_show_economics(state_);
        ana_show_option_rows(state_, at_);
    }

    void enter_position() {
        if (!check_prices()) return;
        ana_edit_position(state_, at_);
        // Set however the editing ends, even when no leg is left; the economics need at least one.
        state_.position_kind = PositionKind::Typed;
        if (has_position()) pos_show_economics(state_);
    }

    void search_straight(Side side) {
        if (check_prices()) strat_search_straight(state_, side);
        // Cleared even when missing prices kept the search from running, so no earlier strategy
        // code outlasts this command.
        state_.strategy_code.clear();
    }

    void select_strategy() {
        if (check_prices()) strat_select_strategy(state_, strategy_flags_text_);
    }

    void show_graph() const {
        // Without a leg the command ends silently, with no message.
        if (has_position()) pgr_show_graph(state_);
    }

    void edit_stock_info() {
        if (state_.is_stock()) ana_edit_stock_info(state_);
    }

    AnalysisState& state_;
    std::string& strategy_flags_text_;
    // Kept from one command to the next, so that browsing, price entry and position entry work
    // from the same place in the list.
    BrowsePosition at_;
};

}  // namespace

void ana_run_main_menu(AnalysisState& state, std::string& strategy_flags_text) {
    // The menu object lasts for this one call, and the browse position goes with it; changes to
    // the state and the flags stay with the caller.
    MainMenu(state, strategy_flags_text).run();
}

}  // namespace zqr::analysis
