/*
 * Drives the margin criteria editor with scripted keys and compares the file it leaves byte by
 * byte. A test queues keys and screen checks on the console and then calls
 * crit_edit_margin_criteria, which works through them in order, so a check sees the screen as the
 * keys before it left it. Some tests write the file beforehand to see how short, long or damaged
 * contents are taken.
 */
#include "criteria/margin_criteria.h"

#include "criteria/program.h"
#include "lib/help/help.h"
#include "lib/settings/settings.h"
#include "tests/support/file_fault.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace criteria;

class MarginCriteriaTest : public SuiteTest {
protected:
    const HelpFile help{kHelpFile};
    const std::string path = prm_data_path(DataDirectory::Option, "ZQRMARG.DAT");
    // One answer letter and thirteen 16-bit numbers in hundredths, low byte first: F401 is 01F4
    // hex, or 500, which stands for 5.00. That makes 27 bytes.
    const std::string defaults =
        "Y" + hex("F401 2003 0000 D007 E803 0000 DC05 E803 0000 8813 C409 8813 B80B");
};

TEST_F(MarginCriteriaTest, ShowsTheDefaultsAndSavesThemOnEsc) {
    console
        .then([] {
            EXPECT_EQ(screen_at(1, 18, 45), "╒═════════ Option Margin Criteria ══════════╕");
            EXPECT_EQ(screen_at(3, 18, 45), "│ exclude maintenance margin?        Yes    │");
            EXPECT_EQ(screen_at(4, 18, 45), "├───────────────────────────────────────────┤");
            EXPECT_EQ(screen_at(9, 18, 45), "│ stock option initial margin      20.00%   │");
            EXPECT_EQ(screen_at(15, 18, 45), "│ index option minimum amount    $  0.00    │");
        })
        .press(Key::Esc);
    crit_edit_margin_criteria();
    EXPECT_EQ(file_bytes(path), defaults);
}

TEST_F(MarginCriteriaTest, SavesEveryFieldInItsPlaceAndLoadsItAgain) {
    // x rings the bell and is dropped, while n is taken and goes on without Enter. 150 and 11 are
    // cut to 99.00 and 10.00, and -1 becomes 0.00. 0.29 has to be rounded: times 100 it falls just
    // short of 29 in a double, and cutting it off would store 28. Ctrl+D empties the last field,
    // which is then saved as 0.
    console.type("xn8.1\r2\r3\r4\r5\r2.5\r150\r8\r11\r-1\r0.29\r12.346").press(Key::CtrlD).press(Key::Enter);
    crit_edit_margin_criteria();
    EXPECT_EQ(console.bells(), 1);
    EXPECT_EQ(file_bytes(path),
              "N" + hex("2A03 C800 2C01 9001 F401 FA00 AC26 2003 E803 0000 1D00 D304 0000"));
    EXPECT_THAT(crit_load_margin_criteria(),
                ElementsAre("N", "8.10", "2.00", "3.00", "4.00", "5.00", "2.50", "99.00", "8.00", "10.00",
                            "0.00", "0.29", "12.35", "0.00"));
}

TEST_F(MarginCriteriaTest, KeysMoveBetweenTheFields) {
    console.press(Key::Up).press(Key::Left).then(shows("(Y)es or (N)o"));
    // Down does not leave an emptied answer; the prompt stays the same until a letter is typed.
    console.press(Key::CtrlD).press(Key::Down).then(shows("(Y)es or (N)o"));
    console.type("y").press(Key::Down).then(shows("Enter debit interest"));
    console.press(Key::CtrlEnd).then(shows("Enter short stock maintenance"));
    console.press(Key::Up).then(shows("Enter short stock initial"));
    console.press(Key::CtrlHome).then(shows("(Y)es or (N)o")).press(Key::Esc);
    crit_edit_margin_criteria();
    EXPECT_EQ(file_bytes(path), defaults);
}

TEST_F(MarginCriteriaTest, AnEmptiedAnswerKeepsItsLetter) {
    for (const auto& [letter, shown] : {std::pair{"N", "No "}, std::pair{"Y", "Yes"}}) {
        const std::string file = letter + defaults.substr(1);
        write_file(path, file);
        console.press(Key::CtrlD)
            .press(Key::Enter)
            .then(shows(std::string("exclude maintenance margin?        ") + shown));
        console.press(Key::Up).press(Key::CtrlD).press(Key::Esc);
        crit_edit_margin_criteria();
        EXPECT_EQ(file_bytes(path), file);
    }
}

TEST_F(MarginCriteriaTest, CtrlEnterPutsTheDefaultBackAndStays) {
    // Four steps down from the answer lead to the fourth number, whose default is 20.00.
    console.press(Key::Down, 4).type("33").press(Key::CtrlEnter);
    console.then(shows("20.00")).then(shows("Enter stock option initial")).press(Key::Esc);
    crit_edit_margin_criteria();
    EXPECT_EQ(file_bytes(path), defaults);
}

TEST_F(MarginCriteriaTest, EveryFieldHasItsHelp) {
    // The stock and the index option fields share messages 5 to 7. The space closes the help and
    // Enter goes on; in the fourteenth field Enter ends the editing, so no Esc is queued.
    for (const int message : {1, 2, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 10, 11}) {
        console.press(Key::F1).then(shows_help(HelpId(message))).type(" \r");
    }
    crit_edit_margin_criteria();
}

TEST_F(MarginCriteriaTest, AShortFileIsFilledWithDefaultsAndALongOneKeepsItsTail) {
    // FF is half a number, so the second field counts as missing and the defaults carry on from
    // byte 3.
    write_file(path, "N" + hex("2A03 FF"));
    console.press(Key::Esc);
    crit_edit_margin_criteria();
    EXPECT_EQ(file_bytes(path), "N" + hex("2A03") + defaults.substr(3));

    write_file(path, defaults + "tail");
    console.type("n").press(Key::Esc);
    crit_edit_margin_criteria();
    EXPECT_EQ(file_bytes(path), "N" + defaults.substr(1) + "tail");
}

TEST_F(MarginCriteriaTest, ValuesOfADamagedFileCanBeEdited) {
    // As long as a whole record, but with an answer that is neither Y nor N. The keys visit the
    // answer and two numbers, and these five bytes are the ones checked.
    write_file(path, std::string(27, '\x81'));
    console.type("y").press(Key::End).type("\b\b\r").press(Key::Esc);
    crit_edit_margin_criteria();
    EXPECT_EQ(file_bytes(path).substr(0, 5), "Y" + hex("0000 0000"));
}

TEST_F(MarginCriteriaTest, AFailedSaveIsShownAndLeavesTheFile) {
    write_file(path, defaults);
    // Made after write_file, so that the fault meets the editor and not the preparation.
    const FileFault fault(1);
    console.type("n").press(Key::Esc).then(shows("ERROR")).press(Key::Space);
    crit_edit_margin_criteria();
    EXPECT_EQ(file_bytes(path), defaults);
}

}  // namespace
}  // namespace zqr::test
