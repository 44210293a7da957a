/*
 * Builds small help files byte by byte and checks how their messages are read, paged and shown. A
 * file starts with a directory block that names the first block, line count and window of each
 * message; message blocks start with the number of the next block, or 0, followed by records up to
 * a ~. lines_of tests the reading alone, while the window tests run through queued keys.
 */
#include "lib/help/help.h"

#include "lib/forms/field_editor.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using Help = SuiteTest;

std::string block(std::string bytes) {
    bytes.resize(kPageSize);
    return bytes;
}

// The length is a single byte, so a text may have at most 255 characters.
std::string record(char type, std::string_view text) {
    return type + (static_cast<char>(text.size()) + std::string(text));
}

// Message 1 starts in block 2, in a single frame over rows 5 to 9 and columns 10 to 60.
std::string directory(int line_count) {
    return block(hex("02 00") + static_cast<char>(line_count) + hex("05 09 0A 3C 01"));
}

// Each line comes back with its mark in front; a message that cannot be found gives an empty list.
std::vector<std::string> lines_of(const std::string& file) {
    write_file("TEST.MSG", file);
    const HelpFile help("TEST.MSG");
    std::vector<std::string> lines;
    for (const HelpLine& line : hlp_find_message(HelpId(1)).value_or(HelpMessage{}).lines) {
        lines.push_back(static_cast<char>(line.mark) + line.text);
    }
    return lines;
}

TEST_F(Help, ShowsAFieldsMessageAndRestoresTheScreen) {
    // The first 16 characters of the title record are not shown.
    write_file("TEST.MSG", directory(1) + block("\0\0"s + record('^', "0123456789abcdefTitle") +
                                                record('\\', "Text") + "~"));
    const HelpFile help("test.msg");
    scr_print_at(6, 12, kGreyOnBlack, "underneath");
    console.press(Key::F1).then([] {
        EXPECT_EQ(screen_at(5, 32, 7), "─Title─");
        EXPECT_EQ(screen_at(6, 10, 12), "│ Text      ");
        EXPECT_THAT(screen_row(24), HasSubstr("Press any key to exit help message."));
    });
    // PgDn closes the help, as there is no second page; Esc then leaves the field underneath.
    console.press(Key::PgDn).then(shows("underneath")).then(shows("The prompt")).press(Key::Esc);
    fld_edit({.size = 5, .help = HelpId(1), .prompt = "The prompt"});
}

TEST_F(Help, TurnsPages) {
    std::string records = record('^', "");
    for (int n = 1; n <= 7; ++n) records += record(n < 7 ? '^' : '\\', "line " + std::to_string(n));
    write_file("TEST.MSG", directory(7) + block("\0\0"s + records + "~"));
    const HelpFile help("TEST.MSG");

    // Rows 5 to 9 leave three lines inside the frame. PgUp on the first page and the second PgDn
    // on the last one change nothing.
    console.press(Key::PgUp).then(shows("line 3")).then(shows("go to next page or any other key"));
    console.press(Key::PgDn).then(shows("line 4")).then(shows("go to next page or PgUp"));
    console.press(Key::PgDn, 2).then(shows("line 7")).then(shows("go to previous page or any other key"));
    console.press(Key::PgUp).then(shows("line 6")).type("q");
    hlp_show_message(HelpId(1));
}

TEST_F(Help, DropsTheLastLineOfEachEarlierStoredPage) {
    const std::string records = record('^', "a") + record('\\', "b") + record('^', "c") + record('^', "d") +
                                record('\\', "e") + record('^', "f") + record('\\', "g") + record('|', "h");
    // The records marked with a backslash end the stored pages, so b, e and g go. The mark <
    // starts a page, = continues it and > ends the message.
    EXPECT_THAT(lines_of(directory(4) + block("\0\0"s + records + "~")),
                ElementsAre("<a", "<c", "=d", "<f", ">h"));
}

TEST_F(Help, ReadsARecordAcrossBlocksAndSurvivesDamage) {
    // The records take 257 and 252 bytes. With the two-byte link and one more type byte they fill
    // block 2 exactly, so the last record has its length and text in block 3.
    const std::string full = record('^', std::string(255, 'x')) + record('^', std::string(250, 'y'));
    const std::string x = "<" + std::string(82, 'x');
    const std::string y = "=" + std::string(82, 'y');

    EXPECT_THAT(lines_of(directory(2) + "\3\0"s + full + "\\" + block("\0\0\3end~"s)),
                ElementsAre(x, y, ">end"));
    EXPECT_THAT(lines_of(directory(2) + "\2\0"s + full + "\\"), ElementsAre(x, y)) << "a chain that loops";
    // Octal 77 is block 63, far behind the end of the file.
    EXPECT_THAT(lines_of(directory(2) + "\77\0"s + full + "\\"), ElementsAre(x, y))
        << "one that leaves the file";
    EXPECT_THAT(lines_of(block(hex("02 00 01 05 63 0A 3C 01")) + block("\0\0|\1a~"s)), IsEmpty()) << "row 99";
}

TEST_F(Help, IsSilentWithoutAFileOrAMessageAndGoesBackToTheEarlierFile) {
    write_file("TEST.MSG", directory(1) + block("\0\0|\1a~"s));
    const HelpFile help("TEST.MSG");
    hlp_show_message(HelpId(2));
    hlp_show_message(HelpId(64));
    {
        // While it lives, this object hides the earlier file, although its own file does not
        // exist.
        const HelpFile missing("MISSING.MSG");
        hlp_show_message(HelpId(1));
    }
    EXPECT_TRUE(hlp_find_message(HelpId(1)));
}

}  // namespace
}  // namespace zqr::test
