#pragma once

#include <string_view>

#include "lib/program/program.h"

namespace zqr::reports {

inline constexpr std::string_view kHelpFile = "ZQRMOD3.MSG";

// ZQRMOD3, the report preparation program. Returns the exit status when neither the report generator nor
// the menu takes over.
int rpt_main(const CommandLine& command_line);

// Shows the status screen for a bundled request, and nothing for any other.
void rpt_announce_request(const CommandLine& command_line);

}  // namespace zqr::reports
