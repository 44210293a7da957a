/*
 * Opens the margin or the selection criteria screen according to the command line's function code.
 * Any other code opens neither. prog_main receives run_function as a callback, and its result is
 * what crit_main returns.
 */
#include "criteria/program.h"

#include "criteria/margin_criteria.h"
#include "criteria/selection_criteria.h"

namespace zqr::criteria {
namespace {

void run_function(const CommandLine& command_line) {
    switch (command_line.function_code()) {
    case FunctionCode::MarginCriteria: crit_edit_margin_criteria(); break;
    case FunctionCode::SelectionCriteria: crit_edit_selection_criteria(); break;
    default: break;
    }
}

}  // namespace

int crit_main(const CommandLine& command_line) {
    return prog_main({.help_file = kHelpFile, .run = run_function}, command_line);
}

}  // namespace zqr::criteria
