/*
 * Reads the message numbers out of the enum headers as plain text and looks each one up in the
 * message file paired with that header, so that a number added without its message fails here.
 */
#include <fstream>
#include <regex>

#include "lib/help/help.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using HelpTexts = SuiteTest;

// The numbers of a header's enum, by which alone a program asks for a message.
std::vector<int> numbers_named_in(std::string_view header) {
    // Takes an indented line such as "    Name = 12," and captures 12. An enumerator without its
    // own number or without the comma is passed over, so the headers have to keep this form.
    const std::regex enumerator(R"(^ +\w+ = (\d+),)");
    std::ifstream source(source_directory() / header);
    std::vector<int> numbers;
    std::smatch match;
    for (std::string line; std::getline(source, line);) {
        if (std::regex_search(line, match, enumerator)) numbers.push_back(std::stoi(match[1]));
    }
    return numbers;
}

TEST_F(HelpTexts, ExistForEveryMessageThatAProgramNames) {
    const std::pair<std::string_view, std::string_view> files[] = {
        {"analysis/help.h", "ZQRMOD9C.MSG"},       {"optdata/help.h", "ZQRMOD9A.MSG"},
        {"criteria/help.h", "ZQRMOD9B.MSG"},       {"portfolio/help.h", "ZQRMOD6.MSG"},
        {"optmodel/library_help.h", "ZQRLIB.MSG"},
    };
    for (const auto& [header, message_file] : files) {
        const HelpFile help(message_file);
        const std::vector<int> numbers = numbers_named_in(header);
        // A header that cannot be opened also yields no numbers, and the loop below would then
        // pass without checking anything.
        EXPECT_THAT(numbers, Not(IsEmpty())) << header;
        for (const int number : numbers)
            EXPECT_TRUE(hlp_find_message(HelpId(number))) << message_file << ' ' << number;
    }
}

}  // namespace
}  // namespace zqr::test
