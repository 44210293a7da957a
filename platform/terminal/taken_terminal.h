#pragma once

#include <termios.h>

#include <optional>

#include "platform/display.h"
#include "platform/terminal/character_set.h"
#include "platform/terminal/crash_guard.h"

struct screen;  // of curses

namespace zqr::platform {

// Whether there is a terminal, and a description to drive it by.
bool terminal_is_usable();

// The terminal in the program's hands, for as long as this exists: curses runs on it, and every key comes
// as it is typed. Only for a usable terminal.
class TakenTerminal {
public:
    // Keys typed meanwhile go to the queue.
    explicit TakenTerminal(KeyQueue& queue);
    ~TakenTerminal();
    TakenTerminal(const TakenTerminal&) = delete;
    TakenTerminal& operator=(const TakenTerminal&) = delete;

    CharacterSet character_set() const { return character_set_; }

    void set_cursor_shape(CursorShape shape);

private:
    termios found_modes_{};
    CharacterSet character_set_ = CharacterSet::Unicode;
    screen* screen_ = nullptr;
    std::optional<CursorShape> cursor_shape_;
    std::optional<CrashGuard> crash_guard_;
};

}  // namespace zqr::platform
