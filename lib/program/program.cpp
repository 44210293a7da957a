/*
 * Carries a program from its command line to the start of the next one. prog_main checks the
 * arguments, reads the settings and opens the help file in the order the program asks for, runs
 * its work and hands over. The hand-over normally ends in prog_load_function, which comes back
 * only if the next program could not be started.
 */
#include "lib/program/program.h"

#include <optional>

#include "lib/help/help.h"
#include "lib/memory/counted_heap.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "platform/process.h"

namespace zqr {
namespace {

std::string_view load_error_text(SysError error) {
    switch (error) {
    case SysError::NotFound: return "Function not installed.";
    case SysError::TooManyFiles: return "Too many open files. Cannot load function.";
    case SysError::NotExecutable: return "Call QMX for assistance";
    default: return {};
    }
}

void show_load_error(std::string_view text) {
    constexpr Rect kWindow{2, 5, 6, 75};
    constexpr int kTextRow = 4;
    const ColourPair frame = colours().library_frame;
    const ColourPair inside = colours().library_text;
    scr_open_window(kWindow, FrameStyle::Blank, {.frame = frame, .title = frame.fg}, " FUNCTION ERROR ");
    scr_clear_rect(kWindow.inside(), inside);
    scr_print_centred(kTextRow, inside, text);
    scr_print_centred(kWindow.bottom, {inside.fg, frame.bg}, "Press any key to continue");
}

}  // namespace

// The program's own name is kept as element 0, so the real arguments count from 1.
CommandLine::CommandLine(int argc, const char* const* argv) : arguments_(argv, argv + argc) {}

std::string CommandLine::argument(int n) const {
    // Only the upper end is checked, so n must not be negative.
    return n < std::ssize(arguments_) ? arguments_[n] : std::string();
}

char CommandLine::caller() const {
    return txt_first(argument(1));
}

FunctionCode CommandLine::function_code() const {
    // The number is not compared with the enum's names, so codes without one, such as 850, pass
    // through unchanged.
    return FunctionCode{txt_to_int(argument(2))};
}

std::string CommandLine::first_arguments(int n) const {
    std::string text = argument(1);
    for (int i = 2; i <= n; ++i) text += ' ' + argument(i);
    // A missing argument adds only its blank, which is trimmed off at the end.
    return txt_trim(text);
}

bool prog_called_by_menu(const CommandLine& command_line) {
    return command_line.caller() == kMenuCaller;
}

void prog_return_to_menu(const CommandLine& command_line) {
    prog_load_function(kMenuProgram, command_line.first_arguments(2));
}

int prog_main(const ProgramDesc& program, const CommandLine& command_line) {
    // A refused program ends before settings, help file or screen are touched, and hands over to
    // nothing.
    if (!program.accepts(command_line)) {
        prog_print_refusal();
        return 0;
    }
    platform::defer_ending_signals();
    {
        // Optional, so that it can be opened on either side of the settings. It is destroyed at
        // the end of this block because the hand-over replaces the process, and destructors still
        // waiting then would not run.
        std::optional<HelpFile> help;
        if (program.start_order == StartOrder::HelpFirst) help.emplace(program.help_file);
        prm_access_settings();
        if (!help) help.emplace(program.help_file);
        program.run(command_line);
    }
    program.hand_over(command_line);
    // Reached only when the hand-over has returned.
    return 0;
}

void prog_print_refusal() {
    platform::print_line("Please type VAZO <CR> to Start QMX Zanquorel");
}

void prog_load_function(std::string_view program, std::string_view argument_text) {
    const SysError error = platform::start_program(program, argument_text);
    // Handled before the screen is cleared and without opening an error window.
    if (error == SysError::NoMemory) mem_fatal_exit();
    scr_clear_screen();
    // An error without a text of its own opens no window, but the wait for a key still follows.
    if (const std::string_view text = load_error_text(error); !text.empty()) show_load_error(text);
    kbd_get_key();
}

}  // namespace zqr
