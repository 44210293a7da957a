#pragma once

#include <string_view>

#include "lib/program/program.h"

namespace zqr::criteria {

inline constexpr std::string_view kHelpFile = "ZQRMOD9B.MSG";

// ZQRMOD9B, the option criteria program. Returns the exit status when the menu does not take over.
int crit_main(const CommandLine& command_line);

}  // namespace zqr::criteria
