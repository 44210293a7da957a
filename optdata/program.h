#pragma once

// ZQRMOD9A, the option data program: option lists, daily option prices and historical volatility.

#include <string_view>

#include "lib/program/program.h"

namespace zqr::optdata {

inline constexpr std::string_view kHelpFile = "ZQRMOD9A.MSG";

int opt_data_main(const CommandLine& command_line);

}  // namespace zqr::optdata
