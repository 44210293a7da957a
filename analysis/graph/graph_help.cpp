/*
 * Shows help messages over the graph and pages through them by key. The ids become the messages
 * that exist, the graph is saved in the screen's under_help, and the prompt and one message at a
 * time are drawn over it. Esc puts the saved graph back. With LeftByF1, F1 leaves it saved, and a
 * following call with AlreadySaved can restore it.
 */
#include "analysis/graph/graph_help.h"

#include <utility>
#include <vector>

#include "lib/help/help.h"
#include "lib/screen/keyboard.h"

namespace zqr::analysis {
namespace {

constexpr std::string_view kQuitPrompt = "Press ESCape to quit.";
constexpr int kWidePromptRow = 24;

// The pixels at the foot of a message's window that are left to the prompt below it.
constexpr int kWindowInset = 3;

// The same box serves to draw the prompt and to erase it, so both need the same mode.
Box prompt_bar(const GraphScreen& screen, GraphHelpMode mode) {
    constexpr int kShortBarWidth = 64;
    constexpr int kHighBarOn200Lines = 179, kHighBar = 315;  // pixels
    const bool on_200_lines = screen.display.display_class == GraphDisplayClass::Lines200;
    Box bar = screen.box_of({0, kGraphPromptRow - 1}, {kShortBarWidth, kGraphPromptRow});
    if (mode == GraphHelpMode::HighPrompt) bar.y1 = on_200_lines ? kHighBarOn200Lines : kHighBar;
    if (mode == GraphHelpMode::Wide) {
        // It meets the window, so that nothing of the axis's name is left between them.
        bar.y1 = screen.y_of(kWidePromptRow - (on_200_lines ? 2 : 1)) - kWindowInset;
        bar.x2 = screen.x_of(kScreenColumns);
    }
    return bar;
}

void draw_prompt(const GraphScreen& screen, GraphHelpMode mode, bool paged, std::string_view paging_prompt) {
    constexpr double kQuitColumn = 20, kHighPagingColumn = 3, kPagingColumn = 5;
    const std::string_view text = paged ? paging_prompt : kQuitPrompt;
    screen.erase(prompt_bar(screen, mode));
    if (mode == GraphHelpMode::Wide) return pgr_show_prompt(screen, kWidePromptRow, text);

    const double paging_column = mode == GraphHelpMode::HighPrompt ? kHighPagingColumn : kPagingColumn;
    screen.print_raised({paged ? paging_column : kQuitColumn, kGraphPromptRow}, screen.text_colour(), text);
}

// A row's number measures its foot, so top - 1 is the upper edge of the window's first row.
void erase_window(const GraphScreen& screen, const Rect& window) {
    screen.erase({screen.x_of(window.left - 1), screen.y_of(window.top - 1), screen.x_of(window.right),
                  screen.y_of(window.bottom) - kWindowInset});
}

void draw_message(const GraphScreen& screen, const HelpMessage& message) {
    const Rect& window = message.window.area;
    erase_window(screen, window);
    GridPos at{static_cast<double>(window.left), static_cast<double>(window.top)};
    for (const HelpLine& line : message.lines) {
        // The row moves on before the first line too, which leaves the top row blank. With top 5
        // and bottom 10, lines land on rows 6 to 9 and the rest are dropped.
        if (++at.row >= window.bottom) break;
        screen.print_raised(at, screen.display.help_text, line.text);
        if (line.mark == HelpLineMark::Last) break;
    }
}

std::vector<HelpMessage> find_messages(std::span<const HelpId> list) {
    std::vector<HelpMessage> messages;
    for (const HelpId id : list) {
        if (std::optional<HelpMessage> message = hlp_find_message(id)) {
            messages.push_back(std::move(*message));
        }
    }
    return messages;
}

}  // namespace

bool pgr_show_help(GraphScreen& screen, std::span<const HelpId> list, GraphHelpMode mode,
                   std::string_view paging_prompt) {
    const std::vector<HelpMessage> messages = find_messages(list);
    // Paging divides by the number of messages, so it must not be zero.
    if (messages.empty()) return false;
    // The save must come before the prompt is painted. Under AlreadySaved the earlier message
    // still stands, and a new save would put it in the graph's place.
    if (mode != GraphHelpMode::AlreadySaved) pgr_save_graphics_screen(screen.under_help);
    draw_prompt(screen, mode, list.size() > 1, paging_prompt);

    std::size_t shown = 0;
    for (;;) {
        draw_message(screen, messages[shown]);
        const Key key = kbd_get_key();
        if (key == Key::Esc) break;
        if (key == Key::F1 && mode == GraphHelpMode::LeftByF1) return true;
        if (key == Key::PgDn) shown = (shown + 1) % messages.size();
        // The index is unsigned, so the size is added before 1 is taken off: from 0 of 3 messages,
        // (0 + 3 - 1) % 3 = 2.
        if (key == Key::PgUp) shown = (shown + messages.size() - 1) % messages.size();
    }
    erase_window(screen, messages[shown].window.area);
    screen.erase(prompt_bar(screen, mode));
    pgr_restore_graphics_screen(screen.under_help);
    return false;
}

}  // namespace zqr::analysis
