/*
 * Starts the option data program: prog_main gets the help file and run_function, which opens one
 * of three screens by the command line's function code. Any other code opens none.
 */
#include "optdata/program.h"

#include "optdata/list_screen.h"
#include "optdata/price_screen.h"
#include "optdata/volatility_screen.h"

namespace zqr::optdata {
namespace {

void run_function(const CommandLine& command_line) {
    switch (command_line.function_code()) {
    case FunctionCode::OptionList: opt_run_list_screen(); break;
    case FunctionCode::OptionPrices: opt_run_price_screen(); break;
    case FunctionCode::Volatility: opt_run_volatility_screen(); break;
    default: break;
    }
}

}  // namespace

int opt_data_main(const CommandLine& command_line) {
    return prog_main({.help_file = kHelpFile, .run = run_function}, command_line);
}

}  // namespace zqr::optdata
