#pragma once

// The fixture of every test that touches a screen or a file, with ways to look at both.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lib/files/bytes.h"
#include "lib/help/help_id.h"
#include "lib/program/program.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/screen.h"
#include "tests/support/sandbox.h"

namespace zqr::test {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A test scripts its keys on `console` and then calls the screen:
//
//     console.type("8.1\r").then(shows("8.1")).press(Key::Esc);
//     crit_edit_margin_criteria();
//
// It fails when the program waits for a key beyond the script, and when part of the script is left over.
class SuiteTest : public ::testing::Test, protected Sandbox {
protected:
    SuiteTest();
    ~SuiteTest() override;

    // Script steps that expect a text on the screen, or the window of a message of the open help file.
    static std::function<void()> shows(std::string text);
    static std::function<void()> shows_help(HelpId id);

    // Scripts such a message and its closing.
    platform::MemoryConsole& expect_help(HelpId id) { return console.then(shows_help(id)).press(Key::Esc); }
};

// --- The screen, with frame characters as their UTF-8 look-alikes. A graphics screen is seen as a terminal
// without pixels shows it: texts as characters, lines as braille dots.

std::string screen_text();        // the rows, each ending in a newline
std::string screen_row(int row);  // without trailing blanks
std::string screen_at(int row, int col, int width);
ColourPair colours_at(int row, int col);

// --- Files, by the paths that the programs use

std::string file_bytes(std::string_view path);  // fails the test when the file is missing
void write_file(std::string_view path, std::string_view bytes);
void patch_file(std::string_view path, std::size_t offset, std::string_view bytes);

// "01 A0 ff" or "01A0 ff" as three bytes.
std::string hex(std::string_view digits);
std::string as_text(ConstBytes bytes);

// command_line({"T", "432"}): the arguments behind the program's name.
CommandLine command_line(std::vector<const char*> arguments);

// date(1995, 3, 15)
DayNumber date(int year, int month, int day);

}  // namespace zqr::test
