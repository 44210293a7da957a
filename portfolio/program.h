#pragma once

#include <string_view>

#include "lib/program/program.h"

namespace zqr::portfolio {

inline constexpr std::string_view kHelpFile = "ZQRMOD6.MSG";

// ZQRMOD6, the portfolio program. Returns the exit status when the menu does not take over.
int pm_main(const CommandLine& command_line);

}  // namespace zqr::portfolio
