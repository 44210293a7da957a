#pragma once

#include "lib/program/program.h"

namespace zqr::portfolio {

// ZQRMOD6, the portfolio program. Returns the exit status when the menu does not take over.
int pm_main(const CommandLine& command_line);

}  // namespace zqr::portfolio
