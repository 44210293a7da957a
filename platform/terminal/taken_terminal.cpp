#include "platform/terminal/taken_terminal.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/terminal/terminal_line.h"

namespace zqr::platform {
namespace {

// xterm's modifyOtherKeys, by which Ctrl-Enter and Ctrl-Backspace can be told from the plain keys.
constexpr std::string_view kKeyReportsOn = "\x1B[>4;2m", kKeyReportsOff = "\x1B[>4m";

enum class CursorStyle { Usual = 0, Block = 2, Underline = 4 };  // as terminfo's Ss numbers them
enum class CursorVisibility { Hidden = 0, Normal = 1, Strong = 2 };

// Empty when the terminal lacks it.
std::string capability(const char* name) {
    const char* text = tigetstr(name);
    return text != nullptr && reinterpret_cast<std::intptr_t>(text) != -1 ? text : "";
}

bool can_place_cursor(const char* type) {
    int error = 0;
    if (type == nullptr || setupterm(type, STDOUT_FILENO, &error) != OK) return false;
    const bool can = !capability("cup").empty();
    del_curterm(cur_term);
    return can;
}

// A terminal that the system has no good description of is most likely some kind of xterm.
const char* terminal_type() {
    for (const char* type : {static_cast<const char*>(std::getenv("TERM")), "xterm"}) {
        if (can_place_cursor(type)) return type;
    }
    return nullptr;
}

// Consoles, which have no second screen, may print the request for key reports instead of ignoring it.
bool is_emulator() {
    return !capability("smcup").empty();
}

std::string cursor_style(CursorStyle style) {
    const std::string pattern = capability("Ss");
    const char* text = pattern.empty() ? nullptr : tiparm(pattern.c_str(), static_cast<int>(style));
    return text != nullptr ? text : "";
}

// Undoes what curses does not know of.
std::string own_farewell() {
    return std::string(is_emulator() ? kKeyReportsOff : "") + cursor_style(CursorStyle::Usual);
}

// Enter stays apart from Ctrl-J, and Ctrl-C, Ctrl-S and Ctrl-Z are keys like any other.
void make_input_raw() {
    termios modes{};
    tcgetattr(STDIN_FILENO, &modes);
    modes.c_iflag &= ~(BRKINT | ICRNL | IGNCR | INLCR | ISTRIP | IXON);
    modes.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN | ISIG);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

}  // namespace

bool terminal_is_usable() {
    return has_terminal() && terminal_type() != nullptr;
}

TakenTerminal::TakenTerminal(KeyQueue& queue) {
    tcgetattr(STDIN_FILENO, &found_modes_);
    make_input_raw();
    character_set_ = choose_character_set(queue);

    screen_ = newterm(terminal_type(), stdout, stdin);
    typeahead(-1);  // or curses would break off an update when a key is waiting
    make_input_raw();
    def_prog_mode();

    crash_guard_.emplace(found_modes_,
                         own_farewell() + capability("sgr0") + capability("cnorm") + capability("rmcup"));
    if (is_emulator()) send_to_terminal(kKeyReportsOn);
}

TakenTerminal::~TakenTerminal() {
    if (!is_emulator()) {
        werase(stdscr);
        wrefresh(stdscr);
    }
    send_to_terminal(own_farewell());
    endwin();
    delscreen(screen_);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &found_modes_);
}

void TakenTerminal::set_cursor_shape(CursorShape shape) {
    if (shape == cursor_shape_) return;
    cursor_shape_ = shape;
    if (shape == CursorShape::Hidden) {
        curs_set(static_cast<int>(CursorVisibility::Hidden));
        return;
    }
    const bool block = shape == CursorShape::Block;
    const std::string style = cursor_style(block ? CursorStyle::Block : CursorStyle::Underline);
    curs_set(static_cast<int>(block && style.empty() ? CursorVisibility::Strong : CursorVisibility::Normal));
    send_to_terminal(style);
}

}  // namespace zqr::platform
