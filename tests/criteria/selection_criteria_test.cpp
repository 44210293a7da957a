/*
 * Drives the selection criteria editor through queued keys and checks its prompts, messages and
 * file. Prices come in pairs that are checked when the editing is about to end: a failing pair
 * shows its message, and afterwards the user is back in the first field. Criteria that all equal
 * their defaults are kept as no file at all, so saving them removes one that exists.
 */
#include "criteria/selection_criteria.h"

#include "criteria/program.h"
#include "lib/files/file_access.h"
#include "lib/help/help.h"
#include "lib/settings/settings.h"
#include "tests/support/file_fault.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace criteria;

class SelectionCriteriaTest : public SuiteTest {
protected:
    const HelpFile help{kHelpFile};
    const std::string path = prm_data_path(DataDirectory::Option, "ZQRSCRN.DAT");
    // A price takes two 16-bit words, low byte first: the whole part, then the fraction in
    // ten-thousandths. 6300 is 99 and AC26 is 26AC hex, or 9900, which gives 99.99.
    const std::string band = hex("6300 AC26 E703 AC26");   // 99.99 and 999.99
    const std::string range = hex("0000 0000 E703 AC26");  // 0 and 999.99
    // Six pairs of 8 bytes, two 32-bit numbers and two letters, 58 bytes in all.
    const std::string defaults = band + band + range + range + band + band + std::string(8, '\0') + "BB";
};

TEST_F(SelectionCriteriaTest, ShowsNoLimitAndWritesNoFileForTheDefaults) {
    console.press(Key::CtrlEnd)
        .then([] {
            for (const int row : {3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19}) {
                EXPECT_EQ(screen_at(row, 53, 8), "No Limit") << row;
            }
            EXPECT_EQ(screen_at(9, 10, 61), "│   bid price maxiumum                   $ No Limit         │");
            EXPECT_EQ(screen_at(21, 10, 61), "│   straight buy condition                 Both             │");
        })
        .press(Key::Enter);
    crit_edit_selection_criteria();
    EXPECT_FALSE(fil_exists(path));
}

TEST_F(SelectionCriteriaTest, SavesEveryFieldInItsPlaceAndLoadsItAgain) {
    // 0.0625 is stored in full as 0 and 625, though it loads as 0.06. 5000 and 123456 are cut to
    // 999.99 and 99999, while 70000 fits because its field has 32 bits: 7011 0100 is 11170 hex.
    console.type("1.15\r2\r3\r4\r0.0625\r6\r7\r8\r9\r10\r11\r5000\r70000\r123456\rio");
    crit_edit_selection_criteria();
    EXPECT_EQ(file_bytes(path), hex("0100 DC05 0200 0000 0300 0000 0400 0000 0000 7102 0600 0000 "
                                    "0700 0000 0800 0000 0900 0000 0A00 0000 0B00 0000 E703 AC26 "
                                    "7011 0100 9F86 0100") +
                                    "IO");
    EXPECT_EQ(screen_at(18, 53, 8), "   70000");
    EXPECT_EQ(screen_at(21, 53, 16), "In-the-money    ");
    EXPECT_EQ(screen_at(22, 53, 16), "Out-of-the-money");
    EXPECT_THAT(crit_load_selection_criteria(),
                ElementsAre("1.15", "2.00", "3.00", "4.00", "0.06", "6.00", "7.00", "8.00", "9.00", "10.00",
                            "11.00", "999.99", "70000", "99999", "I", "O"));
}

TEST_F(SelectionCriteriaTest, RemovesTheFileWhenTheLastFieldIsBackAtItsDefault) {
    // Differs from the defaults in its last byte alone, which belongs to the field that Up reaches
    // from the first one.
    write_file(path, defaults.substr(0, 57) + "I");
    console.press(Key::Up).press(Key::CtrlEnter).then(shows("(B)oth")).press(Key::Esc);
    crit_edit_selection_criteria();
    EXPECT_FALSE(fil_exists(path));
}

TEST_F(SelectionCriteriaTest, ArrowKeysGoRoundAndEveryFieldHasItsHelp) {
    // Sixteen fields answer to messages 12 to 27, and the last Down leads round to the first
    // field.
    for (int message = 12; message <= 27; ++message) {
        console.press(Key::F1).then(shows_help(HelpId(message))).press(Key::Space).press(Key::Down);
    }
    console.then(shows("Enter low short market")).press(Key::Esc);
    crit_edit_selection_criteria();
}

TEST_F(SelectionCriteriaTest, EachFailingPairShowsItsMessageAndEditingStartsAgain) {
    // A band fails when both its ends are 0, a range when its minimum is above its maximum, as
    // with 10 and 5. The six failing pairs show their messages one after another from a single
    // Esc.
    console.type("0\r0\r0\r0\r10\r5\r10\r5\r0\r0\r0\r0").press(Key::Esc);
    for (int message = 28; message <= 33; ++message) {
        console.then(shows_help(HelpId(message))).press(Key::Space);
    }
    // The typed values stay in the fields, so a bare Enter in the second round keeps them: the
    // third pair goes from 10 and 5 to 10 and 10, the fourth from 10 and 5 to 5 and 5.
    console.then(shows("Enter low short market")).then([&] { EXPECT_FALSE(fil_exists(path)); });

    // One end of a band may be 0, and a range may hold a single price.
    console.type("1\r\r\r1\r\r10\r5\r\r1\r\r\r1").press(Key::Esc);
    crit_edit_selection_criteria();
    EXPECT_THAT(crit_load_selection_criteria(),
                ElementsAre("1.00", "0.00", "0.00", "1.00", "10.00", "10.00", "5.00", "5.00", "1.00", "0.00",
                            "0.00", "1.00", "0", "0", "B", "B"));
}

TEST_F(SelectionCriteriaTest, FieldsBeyondTheEndOfAShortFileHaveTheirDefaults) {
    // 0500 8813 is 5.5. 0700 is a whole part without its fraction, so the second price takes its
    // default.
    write_file(path, hex("0500 8813 0700"));
    console.press(Key::Esc);
    crit_edit_selection_criteria();
    EXPECT_EQ(file_bytes(path), hex("0500 8813") + defaults.substr(4));
}

TEST_F(SelectionCriteriaTest, AFailedSaveIsShownAndLeavesTheFile) {
    write_file(path, defaults);
    const FileFault fault(1);
    // 5 differs from the default, so there is something to save.
    console.type("5").press(Key::Esc).then(shows("ERROR")).press(Key::Space);
    crit_edit_selection_criteria();
    EXPECT_EQ(file_bytes(path), defaults);
}

}  // namespace
}  // namespace zqr::test
