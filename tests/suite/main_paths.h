#pragma once

// What a trader does with each function on the sample, and a guide that keeps to it as far as the
// program allows.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory_console.h"
#include "tests/suite/suite_functions.h"

namespace zqr::test {

struct PathStep {
    std::string_view prompt;  // a text on the screen
    std::string keys;
    bool optional = false;
};

struct MainPath {
    std::string_view name;
    SuiteFunction function;
    std::vector<PathStep> steps;
};

// Each makes one change to the books at the most, or the same change to every ticker or position.
const std::vector<MainPath>& main_paths();

// The same path with F1 pressed before each step.
MainPath with_help(MainPath path);

// Names a test after its path.
void PrintTo(const MainPath& path, std::ostream* out);

// Loads the sample as it is after some days of use: with transactions, criteria, report rows, expired
// options, a day without quotes and all the small files that the programs leave behind.
void load_used_sample(platform::MemoryConsole& console);

struct Walk {
    std::vector<std::string> messages;           // the screens on which a message waited
    std::vector<std::string_view> missed_steps;  // by their prompts
};

enum class AfterMessage { GoOn, Leave };

// Runs the path's function. Messages are closed, steps that the program leaves out are passed over, and any
// other screen is left with Esc. A program that cannot be left so is aborted.
Walk walk(platform::MemoryConsole& console, const MainPath& path,
          AfterMessage after_message = AfterMessage::GoOn);

}  // namespace zqr::test
