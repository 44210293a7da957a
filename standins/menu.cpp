/*
 * Shows a menu of the suite's functions and starts the program of the chosen one. One table drives
 * it: an item's index gives its letter, the highlight and the entry to start, while the entry
 * holds its screen row, program and arguments. The settings are set up first, since drawing takes
 * its colours from them. The loop then alternates between choosing and starting until Esc leaves
 * it without a choice.
 */
#include "standins/menu.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/text.h"

namespace zqr::standins {
namespace {

struct MenuItem {
    int row = 0;
    std::string_view name;
    std::string_view program;
    FunctionCode function_code{};
    // Appended straight after the function code, so a text that is not empty has to begin with a
    // space.
    const char* further_arguments = "";
};

// The order sets the letters, from A for the analysis to K for the bundled reports. The rows leave
// gaps so that the groups line up with kLabels.
constexpr auto kItems = std::to_array<MenuItem>({
    {3, "Option position analysis", "ZQRMOD9C.EXE", FunctionCode::Analysis},
    {5, "Option list", "ZQRMOD9A.EXE", FunctionCode::OptionList},
    {6, "Option prices", "ZQRMOD9A.EXE", FunctionCode::OptionPrices},
    {7, "Historical volatility", "ZQRMOD9A.EXE", FunctionCode::Volatility},
    {9, "Margin criteria", "ZQRMOD9B.EXE", FunctionCode::MarginCriteria},
    {10, "Selection criteria", "ZQRMOD9B.EXE", FunctionCode::SelectionCriteria},
    {12, "Portfolio manager", "ZQRMOD6.EXE", FunctionCode::PortfolioManager},
    {13, "Update portfolio", "ZQRMOD6.EXE", FunctionCode::PortfolioUpdate},
    {14, "Reorganise accounts", "ZQRMOD6.EXE", FunctionCode::Reorganisation},
    {16, "Portfolio reports", "ZQRMOD3.EXE", FunctionCode::Reports},
    {17, "Bundled reports", "ZQRMOD3.EXE", FunctionCode::BundledReports, " 0 0"},
});
constexpr int kItemCount = static_cast<int>(kItems.size());

constexpr Rect kWindow{.top = 1, .left = 14, .bottom = 22, .right = 65};
constexpr int kItemCol = 30, kItemWidth = 32, kSeparatorRow = 19;
constexpr char kFirstItemLetter = 'A';

constexpr auto kLabels = std::to_array<Label>({
    {3, 17, "Analysis"},
    {5, 17, "Option data"},
    {9, 17, "Criteria"},
    {12, 17, "Portfolio"},
    {16, 17, "Reports"},
    {20, 17, "In every field, F1 gives help. Ctrl-J works as"},
    {21, 17, "Ctrl-Enter, and F8 as Ctrl-Backspace."},
});

constexpr std::string_view kPrompt = "Choose with Up, Down and Enter or with a letter. Press ESCape to exit.";

void draw_menu() {
    const FrameColours frame = scr_program_frame();
    scr_clear_screen_colours(colours().screen_text);
    scr_hide_cursor();
    scr_draw_box(kWindow, FrameStyle::DoubleAcross, frame, " QMX Zanquorel Main Menu ");
    scr_draw_divider(kWindow, kSeparatorRow);
    scr_print_labels(kLabels, colours().screen_text);
    scr_show_prompt(colours().field_edit, kPrompt);
}

// Repaints all items, which also clears the former highlight; the padding gives the bar one width.
void show_items(int highlighted) {
    for (int item = 0; item < kItemCount; ++item) {
        const std::string text = txt_printf(" %c  ", kFirstItemLetter + item).append(kItems[item].name);
        scr_print_at(kItems[item].row, kItemCol,
                     item == highlighted ? colours().field_edit : colours().field_display,
                     txt_pad_right(text, kItemWidth));
    }
}

// The first item for an unknown code.
int item_of_function(FunctionCode function_code) {
    for (int item = 0; item < kItemCount; ++item) {
        if (kItems[item].function_code == function_code) return item;
    }
    return 0;
}

// Nothing after Esc.
std::optional<int> choose_item(int highlighted) {
    draw_menu();
    for (;;) {
        show_items(highlighted);
        switch (const Key key = kbd_get_key()) {
        case Key::Esc: return std::nullopt;
        case Key::Enter: return highlighted;
        // Adding the count first keeps the remainder from going negative: from item 0, (0 + 11 -
        // 1) % 11 gives 10, the last item.
        case Key::Up: highlighted = (highlighted + kItemCount - 1) % kItemCount; break;
        case Key::Down: highlighted = (highlighted + 1) % kItemCount; break;
        case Key::Home: highlighted = 0; break;
        case Key::End: highlighted = kItemCount - 1; break;
        default:
            // A letter chooses at once, without Enter: 'c' gives 'C' - 'A' = 2, the option prices.
            // L gives 11 and is ignored.
            const int item = txt_upper(key_char(key)) - kFirstItemLetter;
            if (item >= 0 && item < kItemCount) return item;
        }
    }
}

void start_function(const MenuItem& item) {
    prog_load_function(item.program, txt_printf("%c %d%s", kMenuCaller, static_cast<int>(item.function_code),
                                                item.further_arguments));
}

}  // namespace

int menu_main(const CommandLine& command_line) {
    // Without a settings file the error window and the menu still need colours.
    settings() = prm_standard_settings();
    prm_access_settings();

    // The function code on the command line brings the highlight back to the function last run.
    int highlighted = item_of_function(command_line.function_code());
    while (const std::optional<int> item = choose_item(highlighted)) {
        // Kept for the case that the call below returns, when the menu is shown again.
        highlighted = *item;
        start_function(kItems[highlighted]);
    }
    return EXIT_SUCCESS;
}

}  // namespace zqr::standins
