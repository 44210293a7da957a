#pragma once

// How every program of the suite starts, and how it hands over to the next.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/program/function_code.h"

namespace zqr {

inline constexpr std::string_view kMenuProgram = "ZQR.EXE";
inline constexpr char kMenuCaller = 'T';

// Argument 1 is the caller letter, argument 2 the function code.
class CommandLine {
public:
    CommandLine(int argc, const char* const* argv);

    // From 1; empty when missing.
    std::string argument(int n) const;

    char caller() const;
    FunctionCode function_code() const;  // 0 when missing

    // Arguments 1 to n with blanks between them, less the missing ones.
    std::string first_arguments(int n) const;

private:
    std::vector<std::string> arguments_;
};

bool prog_called_by_menu(const CommandLine& command_line);

// Starts the menu program with the caller letter and the function code.
void prog_return_to_menu(const CommandLine& command_line);

// Which of the two a program does first when it starts.
enum class StartOrder { SettingsFirst, HelpFirst };

struct ProgramDesc {
    std::string_view help_file;
    StartOrder start_order = StartOrder::SettingsFirst;

    std::function<bool(const CommandLine&)> accepts = prog_called_by_menu;

    // The program's work, with the settings read and the help file open.
    std::function<void(const CommandLine&)> run;

    // Starts the next program, with the help file closed.
    std::function<void(const CommandLine&)> hand_over = prog_return_to_menu;
};

// A program's whole life. Returns the exit status when the command line is refused or no next program starts.
int prog_main(const ProgramDesc& program, const CommandLine& command_line);

// Tells the user, on standard output, to start from the menu.
void prog_print_refusal();

// Replaces the running program. Returns only when that fails, after showing why and waiting for a key.
void prog_load_function(std::string_view program, std::string_view argument_text);

}  // namespace zqr
