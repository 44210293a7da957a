#include "criteria/program.h"

#include "criteria/margin_criteria.h"
#include "criteria/selection_criteria.h"

namespace zqr::criteria {
namespace {

constexpr int kMarginFunction = 432, kSelectionFunction = 448;

void run_function(const CommandLine& command_line) {
    switch (command_line.function_code()) {
    case kMarginFunction: crit_edit_margin_criteria(); break;
    case kSelectionFunction: crit_edit_selection_criteria(); break;
    default: break;
    }
}

}  // namespace

int crit_main(const CommandLine& command_line) {
    return prog_main({.help_file = "ZQRMOD9B.MSG", .run = run_function}, command_line);
}

}  // namespace zqr::criteria
