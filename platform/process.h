#pragma once

#include <string_view>

#include "platform/sys_error.h"

namespace zqr::platform {

// From here on a hang-up or a termination signal waits for the next key wait or poll, or for the start of
// the next program, so that it cannot cut a file change short. Using the terminal does the same.
void defer_ending_signals();

// Replaces the running program by the one in the named file, with the argument text split at blanks.
// Returns only when that fails.
SysError start_program(std::string_view path, std::string_view argument_text);

// These three give the terminal back first.
[[noreturn]] void end_program(int status);
void print_line(std::string_view text);
void print_error_line(std::string_view text);

}  // namespace zqr::platform
