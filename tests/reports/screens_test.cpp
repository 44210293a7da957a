/*
 * Draws the report program's screens on the test console and reads them back by row, column and
 * width; the check and the key for a window are queued before the call that opens it.
 */
#include "reports/bundle_status.h"
#include "reports/db_error.h"
#include "reports/program.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace reports;
using ReportScreens = SuiteTest;

void announce(const char* function_code) {
    rpt_announce_request(command_line({"T", function_code}));
}

TEST_F(ReportScreens, OnlyABundledRequestShowsTheStatusScreen) {
    // Taken first, so that a request outside a bundle can be shown to leave the screen untouched.
    const std::string blank = screen_text();
    announce("849");
    EXPECT_EQ(screen_text(), blank);

    announce("866");
    EXPECT_THAT(screen_row(1), HasSubstr("═ Output Bundled Reports ═"));
    EXPECT_EQ(screen_at(2, 0, 36), "│ Status:    Zovozi Dazeviv Reports ");
    EXPECT_EQ(screen_at(4, 0, 14), "│ Request:    ");
    for (const int row : {3, 7, 21}) EXPECT_EQ(screen_at(row, 0, 2) + screen_at(row, 78, 2), "├──┤");
    EXPECT_EQ(screen_at(23, 78, 2), "═╛");

    rpt_show_bundle_status(BundleKind::Daily);
    EXPECT_EQ(screen_at(2, 13, 22), "Daily Reports         ");
}

TEST_F(ReportScreens, TheErrorWindowKeepsItsDetailsInsideAndRestoresTheScreen) {
    announce("864");
    const std::string before = screen_text();
    console.then([] {
        EXPECT_EQ(screen_at(9, 6, 19), "Error Number: 999  ");
        EXPECT_EQ(screen_at(10, 6, 10), std::string(10, ' '));
        EXPECT_EQ(screen_at(11, 6, 6), "first ");
        // The line of 100 characters is cut after column 76, so the blanks and the frame up to
        // column 79 stay whole.
        EXPECT_EQ(screen_at(12, 75, 5), "xx  │");
        // The prompt keeps its row although a third detail was passed.
        EXPECT_EQ(screen_at(13, 6, 52), std::string(17, ' ') + "Press any key to exit help message.");
    });
    console.press(Key::Space);
    rpt_db_error(DbError{999}, {"first", std::string(100, 'x'), "third"});
    EXPECT_EQ(screen_text(), before);
}

TEST_F(ReportScreens, AMemoryErrorEndsTheProgram) {
    // EXPECT_EXIT runs the call in a child process, which inherits this key source, so a window
    // that waits for a key cannot hold it up.
    console.set_key_source([] { return Key::Space; });
    for (const int number : {900, 920, 950}) {
        EXPECT_EXIT(rpt_db_error(DbError{number}, {}), ::testing::ExitedWithCode(1), "");
    }
}

}  // namespace
}  // namespace zqr::test
