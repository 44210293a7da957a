/*
 * Turns signals into notes that the program reads when it is ready. The handler only stores into
 * three atomics, and wait_for_input sleeps until there is input or a note. A resize or suspend
 * note is cleared as it is read, while an ending stays noted.
 */
#include "platform/terminal/signals.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>

namespace zqr::platform {
namespace {

constexpr std::array kCaughtSignals{SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGWINCH};

std::atomic<int> noted_ending{0};
std::atomic<bool> noted_resize{false};
std::atomic<bool> noted_suspend{false};

void note_signal(int signal_number) {
    switch (signal_number) {
    case SIGWINCH: noted_resize = true; break;
    case SIGTSTP: noted_suspend = true; break;
    default: noted_ending = signal_number;
    }
}

// A signal that the program was started to ignore, as by nohup, stays ignored.
void set_handlers(void (*handler)(int)) {
    for (const int signal_number : kCaughtSignals) {
        struct sigaction action {};
        sigaction(signal_number, nullptr, &action);
        if (action.sa_handler == SIG_IGN) continue;
        action.sa_handler = handler;
        // Interrupted reads and writes go on by themselves, but ppoll is not restarted, so a
        // signal still ends the wait.
        action.sa_flags = SA_RESTART;
        sigaction(signal_number, &action, nullptr);
    }
}

timespec to_timespec(std::chrono::nanoseconds time) {
    // ppoll refuses a negative time, so a moment already past becomes no wait at all.
    if (time.count() < 0) return {};
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    return {.tv_sec = seconds.count(), .tv_nsec = (time - seconds).count()};
}

}  // namespace

void catch_signals() {
    set_handlers(note_signal);
}

void stop_catching_signals() {
    set_handlers(SIG_DFL);
}

std::optional<int> ending_signal() {
    if (noted_ending == 0) return std::nullopt;
    return noted_ending;
}

void note_hang_up() {
    note_signal(SIGHUP);
}

bool take_resize_signal() {
    return noted_resize.exchange(false);
}

bool take_suspend_signal() {
    return noted_suspend.exchange(false);
}

void end_by_signal(int signal_number) {
    // With the default action back, the signal itself ends the process, and the parent can see
    // which one it was.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
    std::_Exit(EXIT_FAILURE);  // the signal is blocked
}

void suspend_program() {
    // SIGTSTP would only run the handler again; SIGSTOP cannot be caught.
    std::raise(SIGSTOP);
}

bool wait_for_input(std::optional<std::chrono::nanoseconds> timeout) {
    // Signals are held back from the look at the notes until the wait begins, or one could slip between.
    sigset_t caught;
    sigset_t usual;
    sigemptyset(&caught);
    for (const int signal_number : kCaughtSignals) sigaddset(&caught, signal_number);
    sigprocmask(SIG_BLOCK, &caught, &usual);

    const bool noted = noted_ending != 0 || noted_resize || noted_suspend;
    // With a note already there, the zero limit makes ppoll look without waiting. With neither
    // note nor timeout it gets a null pointer and waits without end. Its last argument lets the
    // signals in for just as long as it runs.
    const timespec limit = timeout && !noted ? to_timespec(*timeout) : timespec{};
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    const bool readable = ppoll(&input, 1, timeout || noted ? &limit : nullptr, &usual) > 0;

    sigprocmask(SIG_SETMASK, &usual, nullptr);
    return readable;
}

}  // namespace zqr::platform
