/*
 * Runs the console on a terminal: display changes go out through the painter and keys come in
 * through queue_. The terminal is taken at the first display change or wait for a key, and again
 * at the next one after release. While the program computes, changed_ and next_show_ keep showing
 * to a steady pace, and wait_key shows whatever is still due before it sleeps. Signals are
 * answered only inside wait_key and peek_key, so a long computation has to call one of them now
 * and then.
 */
#include "platform/terminal/terminal_console.h"

#include <cstdlib>

#include "platform/process.h"
#include "platform/terminal/painter.h"
#include "platform/terminal/signals.h"

namespace zqr::platform {
namespace {

// While the program computes: how often the display is shown, and how often a poll really looks for keys.
constexpr std::chrono::milliseconds kShowInterval{33};
constexpr std::chrono::milliseconds kPollInterval{1};

class TerminalConsole final : public Console {
public:
    TerminalConsole() { catch_signals(); }

    bool is_attended() const override { return attended_; }
    void display_changed() override;
    Key wait_key() override;
    std::optional<Key> peek_key() override;
    void drop_keys() override;
    void ring_bell() override;
    void release() override { screen_.reset(); }

private:
    struct Screen {
        explicit Screen(KeyQueue& queue) : terminal(queue), painter(terminal) {}

        // Must stand before the painter, which draws on the curses screen that this sets up and
        // has to be gone before it is closed.
        TakenTerminal terminal;
        Painter painter;
    };

    Screen& take_terminal();
    void show();
    void show_when_due(Instant now);
    void answer_signals();
    void receive_keys(std::optional<Instant> until);

    const bool attended_ = terminal_is_usable();
    KeyQueue queue_;
    std::optional<Screen> screen_;  // while the terminal is taken
    bool changed_ = false;          // since the display was last shown
    Instant next_show_;
    Instant next_poll_;
};

void TerminalConsole::display_changed() {
    if (!attended_) return;
    take_terminal();
    changed_ = true;
    show_when_due(SteadyClock::now());
}

Key TerminalConsole::wait_key() {
    answer_signals();
    if (!attended_) {
        print_error_line("This program needs a terminal: it is waiting for a key.");
        end_program(EXIT_FAILURE);
    }
    take_terminal();
    // A resize or a suspension answered in the loop sets changed_, so each round shows the display
    // before it waits again.
    while (queue_.keys.empty()) {
        if (changed_) show();
        if (queue_.keys.empty()) receive_keys(std::nullopt);  // showing may have brought some
        answer_signals();
    }

    // What the key brings about is shown when it is complete, unless that takes long.
    next_show_ = SteadyClock::now() + kShowInterval;
    const Key key = queue_.keys.front();
    queue_.keys.pop_front();
    return key;
}

std::optional<Key> TerminalConsole::peek_key() {
    if (const Instant now = SteadyClock::now(); now >= next_poll_) {
        next_poll_ = now + kPollInterval;
        answer_signals();
        // Peeking does not take the terminal for the first time. Between polls, too, the answer
        // comes from the queue alone.
        if (screen_) {
            show_when_due(now);
            receive_keys(now);
        }
    }
    if (queue_.keys.empty()) return std::nullopt;
    return queue_.keys.front();
}

void TerminalConsole::drop_keys() {
    // Fetches what is already typed but not yet read, or it would turn up after the clearing.
    if (screen_) receive_keys(SteadyClock::now());
    queue_.keys.clear();
}

void TerminalConsole::ring_bell() {
    if (attended_) send_to_terminal("\a");
}

TerminalConsole::Screen& TerminalConsole::take_terminal() {
    if (!screen_) {
        screen_.emplace(queue_);
        // A newly taken terminal shows nothing of the display yet, even if the program has drawn
        // nothing since.
        changed_ = true;
        next_show_ = SteadyClock::now() + kShowInterval;
    }
    return *screen_;
}

void TerminalConsole::show() {
    Painter& painter = take_terminal().painter;
    if (graphics_adapter().mode()) {
        painter.show_graphics(graphics_adapter(), queue_);
    } else {
        painter.show(text_picture(display()));
    }
    changed_ = false;
    // Counted from the end of the showing, so a slow terminal still leaves the program a full
    // interval to compute.
    next_show_ = SteadyClock::now() + kShowInterval;
}

void TerminalConsole::show_when_due(Instant now) {
    if (changed_ && now >= next_show_) show();
}

void TerminalConsole::answer_signals() {
    if (const auto signal_number = ending_signal()) {
        // The signal ends the process without running destructors, so the terminal has to be given
        // back first.
        release();
        end_by_signal(*signal_number);
    }
    if (take_suspend_signal()) {
        // The shell gets the terminal back as it was found. Taking it again builds a new painter,
        // which reads the size anew.
        const bool was_taken = screen_.has_value();
        release();
        suspend_program();
        if (was_taken) take_terminal();
    }
    // The note is cleared even when no terminal is taken, since a painter made later reads the
    // size for itself.
    if (take_resize_signal() && screen_) {
        screen_->painter.start_afresh();
        changed_ = true;
    }
}

void TerminalConsole::receive_keys(std::optional<Instant> until) {
    receive_from_terminal(queue_, until);

    // Behind the notice nobody sees what a key does. Esc stays, as the way out.
    if (take_terminal().painter.terminal_is_too_small()) {
        std::erase_if(queue_.keys, [](Key key) { return key != Key::Esc; });
    }
}

}  // namespace

Console& terminal_console() {
    // Made at the first call, which is also when signals begin to be caught. A normal exit
    // destroys it and so gives the terminal back.
    static TerminalConsole instance;
    return instance;
}

}  // namespace zqr::platform
