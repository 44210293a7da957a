/*
 * Shows help messages in a window, page by page, from the one help file that is open at a time. A
 * HelpFile object switches to its file and, when destroyed, goes back by name to the one before
 * it, so nested objects must end in reverse order. hlp_show_message() looks the message up in the
 * current file, saves the screen under the window and runs the pager until a key closes it.
 */
#include "lib/help/help.h"

#include <algorithm>

#include "lib/screen/keyboard.h"
#include "lib/settings/settings.h"

namespace zqr {
namespace {

struct OpenHelpFile {
    // Kept so that a later HelpFile can reopen this file. An empty name means that none is open.
    std::string name;
    File file;
};

OpenHelpFile& open_help_file() {
    static OpenHelpFile the_file;
    return the_file;
}

void switch_to(std::string_view name) {
    open_help_file() = {std::string(name), name.empty() ? File() : hlp_open_file(name)};
}

std::string_view page_prompt(int page, int last_page) {
    if (last_page == 0) return kAnyKeyPrompt;
    if (page == 0) return "Press PgDn key to go to next page or any other key to exit.";
    if (page == last_page) return "Press PgUp key to go to previous page or any other key to exit.";
    return "Press PgDn key to go to next page or PgUp to go to previous page.";
}

void run_pager(const HelpMessage& message) {
    const Rect text_area = message.window.text_area();
    const int lines_per_page = text_area.height();
    // With 10 lines to a page, 20 lines give 19 / 10 = 1, so pages 0 and 1, and 21 lines give a
    // page 2. The text area must have a height above zero.
    const int last_page = std::max(message.window.line_count - 1, 0) / lines_per_page;
    // The first line is not shown. An empty message must skip nothing, as a span cannot start past
    // its end.
    const std::span body = std::span(message.lines).subspan(message.lines.empty() ? 0 : 1);
    const int last_line = std::max(static_cast<int>(body.size()) - 1, 0);

    for (int page = 0;;) {
        // line_count may promise more lines than were read. The limit keeps the start within the
        // body, and such a page repeats the last line.
        hlp_draw_lines(text_area, colours().library_text,
                       body.subspan(std::min(page * lines_per_page, last_line)));
        scr_show_prompt(colours().help_prompt, page_prompt(page, last_page));
        const Key key = kbd_get_key();
        // With a single page any key leaves, PgDn and PgUp too.
        if (last_page == 0 || (key != Key::PgDn && key != Key::PgUp)) return;
        // PgUp on the first page and PgDn on the last just draw that page again.
        page = std::clamp(page + (key == Key::PgDn ? 1 : -1), 0, last_page);
    }
}

}  // namespace

// The old name is copied before the body runs, since switch_to() replaces it.
HelpFile::HelpFile(std::string_view name) : previous_name_(open_help_file().name) {
    switch_to(name);
}

HelpFile::~HelpFile() {
    switch_to(previous_name_);
}

std::optional<HelpMessage> hlp_find_message(HelpId id) {
    return hlp_read_message(open_help_file().file, id);
}

void hlp_show_message(HelpId id) {
    const std::optional<HelpMessage> message = hlp_find_message(id);
    // A missing message leaves the screen untouched and waits for no key.
    if (!message) return;
    const HelpWindow& window = message->window;
    const SavedRect covered(window.area);
    const SavedRect prompt_line(kPromptLine);

    const ColourPair frame = colours().library_frame;
    scr_open_window(window.area, window.style, {.frame = frame, .title = frame.bg},
                    std::string_view(window.title).substr(0, window.area.inside().width()));
    run_pager(*message);
}

void hlp_draw_lines(const Rect& text_area, ColourPair colours, std::span<const HelpLine> lines) {
    // Clears one column more on each side than the text area, so the caller must have room there.
    scr_clear_rect({text_area.top, text_area.left - 1, text_area.bottom, text_area.right + 1}, colours);
    int row = text_area.top;
    for (const HelpLine& line : lines) {
        scr_print_at(row, text_area.left, colours,
                     std::string_view(line.text).substr(0, text_area.width() + 1));
        // The caller may pass all the remaining lines, as drawing ends at the one marked Last or
        // at the bottom row.
        if (line.mark == HelpLineMark::Last || ++row > text_area.bottom) break;
    }
}

}  // namespace zqr
