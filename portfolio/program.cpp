#include "portfolio/program.h"

#include "lib/commission/commission.h"
#include "lib/text/text.h"
#include "portfolio/batch.h"
#include "portfolio/manager.h"

namespace zqr::portfolio {
namespace {

constexpr int kManagerFunction = 1056, kUpdateFunction = 1072, kReorganiseFunction = 1088;

void run_function(const CommandLine& command_line) {
    switch (command_line.function_code()) {
    case kManagerFunction: pm_run_manager(); break;
    case kUpdateFunction: pm_run_batch(BatchWork::Update); break;
    case kReorganiseFunction: pm_run_batch(BatchWork::Reorganise); break;
    default: break;
    }
    com_free_tables();
}

// A program's name is found in any letter case.
void return_to_menu(const CommandLine& command_line) {
    prog_load_function("zqr.exe", txt_printf("T %s 0", command_line.argument(2).c_str()));
}

}  // namespace

int pm_main(const CommandLine& command_line) {
    return prog_main({.help_file = "ZQRMOD6.MSG", .run = run_function, .hand_over = return_to_menu},
                     command_line);
}

}  // namespace zqr::portfolio
