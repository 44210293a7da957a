/*
 * Hands the command line to the shared program frame along with the help file, and starts the
 * analysis for its own function code alone.
 */
#include "analysis/program.h"

#include "analysis/analysis_loop.h"

namespace zqr::analysis {
namespace {

void run_function(const CommandLine& command_line) {
    if (command_line.function_code() == FunctionCode::Analysis) ana_run_analysis();
}

}  // namespace

int ana_main(const CommandLine& command_line) {
    return prog_main({.help_file = kHelpFile, .run = run_function}, command_line);
}

}  // namespace zqr::analysis
