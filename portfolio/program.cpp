/*
 * Connects the portfolio's work to the shared program frame: pm_main passes in the help file, the
 * function to run and the one that returns to the menu. The command line's function code chooses
 * between the manager and the two batch jobs, and an unknown code does no work.
 */
#include "portfolio/program.h"

#include "lib/commission/commission.h"
#include "lib/text/text.h"
#include "portfolio/batch.h"
#include "portfolio/manager.h"

namespace zqr::portfolio {
namespace {

void run_function(const CommandLine& command_line) {
    switch (command_line.function_code()) {
    case FunctionCode::PortfolioManager: pm_run_manager(); break;
    case FunctionCode::PortfolioUpdate: pm_run_batch(BatchWork::Update); break;
    case FunctionCode::Reorganisation: pm_run_batch(BatchWork::Reorganise); break;
    default: break;
    }
    // Reached after every function that returns, whichever was chosen.
    com_free_tables();
}

// A program's name is found in any letter case.
void return_to_menu(const CommandLine& command_line) {
    prog_load_function("zqr.exe", txt_printf("T %s 0", command_line.argument(2).c_str()));
}

}  // namespace

int pm_main(const CommandLine& command_line) {
    return prog_main({.help_file = kHelpFile,
                      .start_order = StartOrder::HelpFirst,
                      .run = run_function,
                      .hand_over = return_to_menu},
                     command_line);
}

}  // namespace zqr::portfolio
