/*
 * Gives the terminal back when a crash signal strikes, then lets the signal take its former
 * course. The constructor installs one handler for all these signals and keeps the earlier
 * actions, which the handler or the destructor puts back. The handler reaches the guard through a
 * global pointer.
 */
#include "platform/terminal/crash_guard.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

#include "platform/terminal/terminal_line.h"

namespace zqr::platform {
namespace {

constexpr std::array kCrashSignals{SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV};

const CrashGuard* active_guard = nullptr;
std::array<struct sigaction, kCrashSignals.size()> previous_actions;

void restore_previous_actions() {
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
        sigaction(kCrashSignals[i], &previous_actions[i], nullptr);
    }
}

void on_crash(int signal_number, siginfo_t* info, void* /*context*/) {
    // Comes first, so that a different crash signal during the next step meets its earlier action
    // and not this handler.
    restore_previous_actions();
    active_guard->give_terminal_back();

    // A fault strikes again on return, at its true place. A signal that was sent must be sent again.
    if (info->si_code <= 0) std::raise(signal_number);
}

}  // namespace

CrashGuard::CrashGuard(const termios& modes, std::string farewell)
    : modes_(modes), farewell_(std::move(farewell)) {
    // Set before the handler is installed, which uses the pointer without a check; the destructor
    // goes in reverse.
    active_guard = this;
    struct sigaction action {};
    action.sa_sigaction = on_crash;
    action.sa_flags = SA_SIGINFO;
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
        sigaction(kCrashSignals[i], &action, &previous_actions[i]);
    }
}

CrashGuard::~CrashGuard() {
    restore_previous_actions();
    active_guard = nullptr;
}

void CrashGuard::give_terminal_back() const {
    send_to_terminal(farewell_);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes_);
}

}  // namespace zqr::platform
