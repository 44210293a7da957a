// The menu, and the way from it through the criteria program and back.

#include <filesystem>

#include "lib/settings/settings.h"
#include "tests/support/suite_test.h"
#include "tests/support/terminal_session.h"

namespace zqr::test {
namespace {

namespace fs = std::filesystem;

using MenuTest = SuiteTest;

// The parameter is the number of terminal rows, so the same walk through the forms runs at each
// height.
class MenuAtHeightTest : public SuiteTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuAtHeightTest, BothCriteriaScreensEditHelpSaveAndReturn) {
    TerminalSession session("./ZQR.EXE", {80, GetParam()});
    session.wait_for("Main Menu").wait_for("Press ESCape to exit.").type("e");
    session.wait_for("(Y)es or (N)o").type("n").press("F1").wait_for("idle cash").type(" ");
    session.type("8.1\r").wait_for("Enter debit interest").press("Escape").wait_for("Main Menu");
    // The whole file is compared, so damage to a field that was not edited fails as well.
    EXPECT_EQ(file_bytes(prm_data_path(DataDirectory::Option, "ZQRMARG.DAT")),
              "N" + hex("2A03 2003 0000 D007 E803 0000 DC05 E803 0000 8813 C409 8813 B80B"));

    // The highlight is back on the margin criteria, with the selection criteria below.
    session.press("Down").press("Enter").wait_for("Enter low short market");
    session.press("F1").wait_for("Low short implied volatility").type(" ").type("1.15\r");
    // The answer to this last question closes the form by itself; the margin form above needed
    // Escape.
    session.press("C-End").wait_for("(B)oth").type("o").wait_for("Main Menu");
    EXPECT_EQ(file_bytes(prm_data_path(DataDirectory::Option, "ZQRSCRN.DAT")),
              hex("0100 DC05 E703 AC26 6300 AC26 E703 AC26 0000 0000 E703 AC26 0000 0000 E703 AC26 "
                  "6300 AC26 E703 AC26 6300 AC26 E703 AC26 0000 0000 0000 0000") +
                  "BO");

    EXPECT_EQ(session.press("Escape").exit_status(), 0);
    session.expect_terminal_restored();
    // One newline for each row and nothing else: the program must leave a blank screen.
    EXPECT_EQ(session.screen(), std::string(GetParam(), '\n'));
}

// The height becomes the end of the test name, so a failure shows whether 25 or 24 rows caused it.
INSTANTIATE_TEST_SUITE_P(Rows, MenuAtHeightTest, ::testing::Values(25, 24),
                         ::testing::PrintToStringParamName());

TEST_F(MenuTest, StartsEachFunctionWithItsCode) {
    for (const char* program :
         {"ZQRMOD9C.EXE", "ZQRMOD9A.EXE", "ZQRMOD9B.EXE", "ZQRMOD6.EXE", "ZQRMOD3.EXE"}) {
        write_file(
            program,
            "#!/bin/sh\necho \"${0##*/} $*\" >> CALLS\necho started $2\nread -r line\nexec ./ZQR.EXE \"$@\"\n");
        fs::permissions(program, fs::perms::owner_all);
    }
    // Starting from 864, the last code in the loop, makes the first Down wrap round to 1600. Each
    // later Down moves on by one, so the eleven steps visit the functions in order and end at 864
    // again.
    TerminalSession session("./ZQR.EXE T 864 0");
    for (const int code : {1600, 560, 579, 704, 432, 448, 1056, 1072, 1088, 849, 864}) {
        session.wait_for("Main Menu").press("Down").press("Enter");
        session.wait_for("started " + std::to_string(code)).press("Enter");
    }
    // The log proves the order, the program chosen and the exact arguments; only 864 is started
    // with two more.
    EXPECT_EQ(file_bytes("CALLS"),
              "ZQRMOD9C.EXE T 1600\nZQRMOD9A.EXE T 560\nZQRMOD9A.EXE T 579\nZQRMOD9A.EXE T 704\n"
              "ZQRMOD9B.EXE T 432\nZQRMOD9B.EXE T 448\nZQRMOD6.EXE T 1056\nZQRMOD6.EXE T 1072\n"
              "ZQRMOD6.EXE T 1088\nZQRMOD3.EXE T 849\nZQRMOD3.EXE T 864 0 0\n");
}

TEST_F(MenuTest, GoesOnWhenAProgramDoesNotStart) {
    // A file of this name exists but cannot be run, so the menu has to report the failure, take a
    // key and show itself again.
    write_file("ZQRMOD9C.EXE", "no program");
    TerminalSession session("./ZQR.EXE");
    session.wait_for("Main Menu").press("Enter").wait_for("Call QMX for assistance").type(" ");
    EXPECT_EQ(session.wait_for("Main Menu").press("Escape").exit_status(), 0);
    session.expect_terminal_restored();
}

TEST_F(MenuTest, AnUnknownOrMissingFunctionCodeLeadsStraightBack) {
    // With T as the caller a bad code is no error; the refusal in the next test depends on the
    // first argument.
    for (const char* command : {"./ZQRMOD9B.EXE T 9999", "./ZQRMOD9B.EXE T"}) {
        TerminalSession(command).wait_for("Main Menu");
    }
}

TEST_F(MenuTest, AProgramStartedByHandRefuses) {
    for (const char* command : {"./ZQRMOD9B.EXE", "./ZQRMOD9B.EXE X 432"}) {
        TerminalSession session(command);
        // The refusal still counts as a normal end, and its text can be read after the program has
        // gone.
        EXPECT_EQ(session.exit_status(), 0);
        session.wait_for("Please type VAZO <CR> to Start QMX Zanquorel\n");
    }
}

}  // namespace
}  // namespace zqr::test
