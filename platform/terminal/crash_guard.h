#pragma once

#include <termios.h>

#include <string>

namespace zqr::platform {

// While it exists, a crash gives the terminal back before it ends the program. One at a time.
class CrashGuard {
public:
    // The terminal's modes as they were found, and the control sequences that undo the rest.
    CrashGuard(const termios& modes, std::string farewell);
    ~CrashGuard();
    CrashGuard(const CrashGuard&) = delete;
    CrashGuard& operator=(const CrashGuard&) = delete;

    // Safe in a signal handler.
    void give_terminal_back() const;

private:
    termios modes_;
    std::string farewell_;
};

}  // namespace zqr::platform
