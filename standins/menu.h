#pragma once

#include "lib/program/program.h"

namespace zqr::standins {

// ZQR, a stand-in for the main menu. The program of the chosen function replaces it, and starts it again
// with that function's code. Returns the exit status after Esc.
int menu_main(const CommandLine& command_line);

}  // namespace zqr::standins
