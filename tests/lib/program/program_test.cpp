/*
 * Drives the start, run and hand-over of a program through prog_main, then the failures to start
 * another one. The run and hand_over callbacks record what is available at their moment, which is
 * how the order of steps becomes visible. Error windows wait for a key, so each is given its
 * console script before the call that opens it.
 */
#include "lib/program/program.h"

#include "lib/help/help.h"
#include "lib/settings/settings.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using Program = SuiteTest;

TEST_F(Program, RunsWithSettingsAndHelpAndThenHandsOver) {
    write_settings_file();
    // Cleared so that the market date seen in the callbacks can come only from the file.
    settings() = {};
    std::vector<std::string> steps;
    const auto note = [&steps](const CommandLine& line) {
        steps.push_back(std::to_string(static_cast<int>(line.function_code())) +
                        (hlp_find_message(HelpId(1)) ? " with help" : ""));
        EXPECT_EQ(settings().market_date, kMarketDate);
    };
    EXPECT_EQ(
        prog_main({.help_file = "ZQRMOD9C.MSG", .run = note, .hand_over = note}, command_line({"T", "432x"})),
        0);
    // The second entry lacks help because the help file is closed again before the hand-over. The
    // x after 432 is ignored.
    EXPECT_THAT(steps, ElementsAre("432 with help", "432"));
}

// Without a settings page the file error window waits for a key; only some programs have their help by then.
TEST_F(Program, OpensTheHelpFileBeforeOrAfterReadingTheSettings) {
    for (const StartOrder order : {StartOrder::SettingsFirst, StartOrder::HelpFirst}) {
        bool help_at_settings = false;
        // This runs while the error window waits, the one moment that tells the two start orders
        // apart.
        console.then([&help_at_settings] {
            EXPECT_THAT(screen_text(), HasSubstr("QMXPARMS.IDX"));
            help_at_settings = hlp_find_message(HelpId(1)).has_value();
        });
        console.press(Key::Space);
        bool help_at_run = false;
        const auto run = [&help_at_run](const CommandLine&) {
            help_at_run = hlp_find_message(HelpId(1)).has_value();
        };
        const auto stay = [](const CommandLine&) {};
        prog_main({.help_file = "ZQRMOD9C.MSG", .start_order = order, .run = run, .hand_over = stay},
                  command_line({"T", "1056"}));
        EXPECT_EQ(help_at_settings, order == StartOrder::HelpFirst);
        EXPECT_TRUE(help_at_run);
    }
}

TEST_F(Program, RefusesAnotherCallerAndNoCaller) {
    const auto must_not_run = [](const CommandLine&) { ADD_FAILURE(); };
    // A first argument other than T, or none, prints the hint and returns 0 without calling either
    // callback.
    for (const CommandLine& line : {command_line({"X", "1056"}), command_line({})}) {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(prog_main({.run = must_not_run, .hand_over = must_not_run}, line), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Please type VAZO <CR> to Start QMX Zanquorel\n");
    }
}

TEST_F(Program, ExplainsWhyTheNextOneDoesNotStart) {
    console.then([] {
        EXPECT_THAT(screen_row(2), HasSubstr(" FUNCTION ERROR"));
        // Texts are centred on 80 columns: (80 - 23) / 2 gives column 28.
        EXPECT_EQ(screen_at(4, 28, 23), "Function not installed.");
        EXPECT_EQ(screen_at(6, 27, 25), "Press any key to continue");
    });
    console.press(Key::Space);
    prog_return_to_menu(command_line({"T"}));

    // Now a file is found but cannot run, which leads to a different window. It is asked for in
    // lower case though written in upper case.
    write_file("ZQR.EXE", "no program");
    console.then(shows("Call QMX for assistance")).press(Key::Space);
    prog_load_function("zqr.exe", "T 1056 0");
}

}  // namespace
}  // namespace zqr::test
