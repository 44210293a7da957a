/*
 * Rebuilds the report indexes and then passes control on. rpt_main gives prog_main three
 * callbacks: accepts vets the command line, run rebuilds the indexes, and hand_over picks the next
 * program. The last two share the flag rebuilt, which decides whether the report generator is
 * started at all. One table of function codes serves the vetting, the generator's arguments and
 * the way back to the menu.
 */
#include "reports/program.h"

#include <algorithm>
#include <array>

#include "lib/screen/keyboard.h"
#include "lib/screen/screen.h"
#include "reports/bundle_status.h"
#include "reports/report_tables.h"

namespace zqr::reports {
namespace {

constexpr std::string_view kReportGenerator = "ZQRMOD6A.EXE";

// The caller that has no menu to come back to.
constexpr char kBatchCaller = 'X';

struct ReportFunction {
    FunctionCode code{};
    bool bundled = false;
    std::string_view menu_place;  // where the menu resumes after a bundled request
};

// A code that is not listed here is refused by accepts. A bundled one needs a menu_place, which
// start_menu puts into the menu's arguments.
constexpr auto kFunctions = std::to_array<ReportFunction>({
    {.code = FunctionCode::Reports},
    {.code = FunctionCode{850}},
    {.code = FunctionCode{851}},
    {.code = FunctionCode::BundledReports, .bundled = true, .menu_place = "864 0"},
    {.code = FunctionCode{865}, .bundled = true, .menu_place = "1296 0"},
    {.code = FunctionCode{866}, .bundled = true, .menu_place = "1392 0"},
});

// How many arguments the generator is given.
constexpr int kPlainArguments = 2, kBundledArguments = 4;

const ReportFunction* find_function(const CommandLine& command_line) {
    const auto* const found =
        std::ranges::find(kFunctions, command_line.function_code(), &ReportFunction::code);
    return found == kFunctions.end() ? nullptr : found;
}

// hand_over uses the result of find_function without a check, so it depends on the code having
// been found here.
bool accepts(const CommandLine& command_line) {
    const bool known_caller = prog_called_by_menu(command_line) || command_line.caller() == kBatchCaller;
    return known_caller && find_function(command_line) != nullptr;
}

// Follows the closing of the help file: the next program finds no keys waiting and the cursor out of sight.
void rpt_help_file() {
    kbd_flush();
    scr_set_cursor(kScreenRows, 0);
    scr_show_cursor();
}

void start_generator(const ReportFunction& function, const CommandLine& command_line) {
    rpt_announce_request(command_line);
    prog_load_function(kReportGenerator,
                       command_line.first_arguments(function.bundled ? kBundledArguments : kPlainArguments));
}

// For function 865, a first argument of "A" makes the menu's arguments "A 1296 0".
void start_menu(const ReportFunction& function, const CommandLine& command_line) {
    if (function.bundled) {
        prog_load_function(kMenuProgram, (command_line.argument(1) + ' ').append(function.menu_place));
    } else {
        prog_return_to_menu(command_line);
    }
}

void hand_over(const CommandLine& command_line, bool rebuilt) {
    const ReportFunction& function = *find_function(command_line);
    rpt_help_file();
    if (rebuilt) start_generator(function, command_line);
    // Reached when the indexes were not rebuilt, and also when start_generator comes back. A batch
    // caller then gets nothing started.
    if (prog_called_by_menu(command_line)) start_menu(function, command_line);
}

}  // namespace

int rpt_main(const CommandLine& command_line) {
    // Stays false if run is not reached, so the generator does not start on indexes that were not
    // rebuilt.
    bool rebuilt = false;
    return prog_main({.help_file = kHelpFile,
                      .start_order = StartOrder::HelpFirst,
                      .accepts = accepts,
                      .run = [&rebuilt](const CommandLine&) { rebuilt = rpt_rebuild_indexes(); },
                      .hand_over = [&rebuilt](const CommandLine& line) { hand_over(line, rebuilt); }},
                     command_line);
}

void rpt_announce_request(const CommandLine& command_line) {
    const ReportFunction* const function = find_function(command_line);
    // Callers outside may pass a command line that accepts has not seen, so an unknown code is
    // simply ignored here.
    if (function == nullptr || !function->bundled) return;
    rpt_show_bundle_status(BundleKind::Frame);
    rpt_show_bundle_status(BundleKind::Portfolio);
}

}  // namespace zqr::reports
