#pragma once

// ZQRDATA stands in for the programs that set the suite up and collect its market data.

#include <ostream>

#include "lib/program/program.h"

namespace zqr::standins {

// Returns the exit status: 0, 1 after problems, or 2 for a wrong command line.
int dat_main(const CommandLine& command_line, std::ostream& out, std::ostream& errors);

}  // namespace zqr::standins
