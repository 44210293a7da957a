// The terminal console, seen through the margin criteria screen.

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>

#include "lib/files/file_access.h"
#include "lib/settings/settings.h"
#include "tests/support/suite_test.h"
#include "tests/support/terminal_session.h"

namespace zqr::test {
namespace {

using TerminalTest = SuiteTest;

constexpr const char* kMarginScreen = "./ZQRMOD9B.EXE T 432";
constexpr const char* kFirstPrompt = "Enter (Y)es or (N)o, F1 for help, or ESCape to exit.";
constexpr const char* kTopEdge = "╒═════════ Option Margin Criteria ══════════╕";

TEST_F(TerminalTest, KeysArriveAsOnAPc) {
    TerminalSession session(kMarginScreen);
    // Control-End and Control-Home move the cursor across the fields, so a wait must name the new
    // field before the next key goes out.
    session.wait_for(kFirstPrompt).press("C-End").wait_for("Enter short stock maintenance");
    session.press("C-Home").wait_for(kFirstPrompt).press("Down").wait_for("Enter credit interest");

    // Both forms of Backspace stay in the field. Keys that a shell acts on, and unknown ones, do nothing.
    session.type("1234\x7F\b").type("\003\023\032\034\033[99;9~\xC3\xA9").type(".5").wait_for("12.5  %");
    // Typing 1234, two Backspaces and .5 has left 12.5. Control-J, the line feed that Ctrl+Enter
    // gives on a PC, drops it, and the field shows 5.00.
    session.press("C-j").wait_for("5.00  %");
    // The sequence is Ctrl+Enter as some terminals send it: key 13 with modifier 5. It drops the
    // 7, so the 6 stands alone; were it ignored, the field would read 76.
    session.type("7\033[27;5;13~").type("6").wait_for("6     %");
    session.press("F8").wait_for("Enter debit interest");
    session.type("\033[127;5u").wait_for("Enter short account");
}

TEST_F(TerminalTest, DrawsFramesAndColoursWhateverTheTerminalIsCalled) {
    // The program is a process of its own, so the colours must be in the settings file before a
    // session starts.
    settings().colours.window_frame = {colour::kLightRed + colour::kBlinking, colour::kMagenta};
    write_settings_file();
    // Light red is the bright code 91 on tmux-256color; the other types, an unknown one included,
    // get bold with the plain red 31.
    const std::pair<std::string, std::string> blinking_light_red_on_magenta[] = {
        {"tmux-256color", "\033[5m\033[91m\033[45m╒"},      {"xterm", "\033[1;5m\033[31m\033[45m╒"},
        {"screen", "\033[1;5m\033[31m\033[45m╒"},           {"linux", "\033[1;5m\033[31m\033[45m╒"},
        {"no-such-terminal", "\033[1;5m\033[31m\033[45m╒"},
    };
    for (const auto& [type, corner] : blinking_light_red_on_magenta) {
        SCOPED_TRACE(type);
        TerminalSession session("env TERM=" + type + " " + kMarginScreen);
        session.wait_for(kFirstPrompt).wait_for("Option Margin Criteria");
        EXPECT_THAT(session.coloured_screen(), HasSubstr(corner));
    }
}

TEST_F(TerminalTest, ASmallTerminalShowsANoticeAndTakesNoKeysUntilItIsEnlarged) {
    TerminalSession session(kMarginScreen, {80, 23});
    // This n must be lost: after the resize the first prompt is back with Yes still showing. Sent
    // again at 120 x 40, the same key moves on to the credit interest.
    session.wait_for("too small: 80 x 23").wait_for("Please enlarge it to 80 x 24.").type("n");
    session.resize({80, 24}).wait_for(kTopEdge).wait_for(kFirstPrompt).wait_for("Yes");
    session.resize({79, 40}).wait_for("too small: 79 x 40");
    session.resize({120, 40}).wait_for(kTopEdge).type("n").wait_for("Enter credit interest");
}

TEST_F(TerminalTest, SignalsEndTheProgramWithTheTerminalGivenBack) {
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGABRT}) {
        SCOPED_TRACE(signal_number);
        TerminalSession session(kMarginScreen);
        // The status follows the shell's convention, such as 128 + 15 = 143 for SIGTERM.
        EXPECT_EQ(session.wait_for(kFirstPrompt).send_signal(signal_number).exit_status(),
                  128 + signal_number);
        session.expect_terminal_restored();
    }
}

TEST_F(TerminalTest, ClosingTheTerminalEndsTheProgramEvenIfItIgnoresTheSignal) {
    // With the second prefix SIGHUP is ignored from the start, so the loss of the terminal itself
    // has to end the program.
    for (const std::string prefix : {"", "env --ignore-signal=HUP "}) {
        TerminalSession(prefix + kMarginScreen).wait_for(kFirstPrompt).type("n").hang_up();
        // The n was typed but not saved, so no criteria file may appear.
        EXPECT_FALSE(fil_exists(prm_data_path(DataDirectory::Option, "ZQRMARG.DAT")));
    }
}

TEST_F(TerminalTest, WithoutATerminalAKeyWaitEndsTheProgram) {
    link_programs();
    const int status = std::system("./ZQRMOD9B.EXE T 432 < /dev/null > OUT 2> ERR");
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(file_bytes("OUT"), "");
    EXPECT_EQ(file_bytes("ERR"), "This program needs a terminal: it is waiting for a key.\n");
}

}  // namespace
}  // namespace zqr::test
