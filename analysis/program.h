#pragma once

#include <string_view>

#include "lib/program/program.h"

namespace zqr::analysis {

inline constexpr std::string_view kHelpFile = "ZQRMOD9C.MSG";

// ZQRMOD9C, the option position analysis.
int ana_main(const CommandLine& command_line);

}  // namespace zqr::analysis
