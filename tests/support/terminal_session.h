#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zqr::test {

// Links the built programs into the sandbox as NAME.EXE, and writes the settings file if there is none.
void link_programs();

// A real program in a real terminal: a tmux server of its own, in the sandbox, with LANG unset.
//
//     TerminalSession session("./ZQR.EXE");
//     session.wait_for("Main Menu").type("e").wait_for("(Y)es or (N)o").type("n").type("8.1\r");
//
// Keys are sent only while the program waits, so one call to a field is enough to lose none. At the start,
// after Esc and when another program takes over, wait for a text that is new on the screen first.
// A wait that runs out fails the test and shows the screen; the later steps then do nothing.
class TerminalSession {
public:
    struct Size {
        int columns;
        int rows;
    };

    // The command is one program with its arguments, in the shell's syntax. It may begin with "env".
    explicit TerminalSession(std::string_view command, Size size = {80, 25});
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Wait until the screen shows a text, or a condition holds, and the program has come to rest or ended.
    TerminalSession& wait_for(std::string_view text);
    TerminalSession& wait_until(std::string_view description, const std::function<bool()>& condition);

    // Sends bytes as they are: "\r" is Enter.
    TerminalSession& type(std::string_view bytes);

    // Presses a key by its name in tmux: "Escape", "F1", "C-Home", "BSpace".
    TerminalSession& press(std::string_view key_name);

    TerminalSession& resize(Size size);
    TerminalSession& send_signal(int signal_number);

    // Closes the terminal under the program, and waits for the program's end.
    void hang_up();

    // The rows without their trailing blanks, each ending in a newline. The second form has the
    // colours in it, as control sequences.
    std::string screen() const;
    std::string coloured_screen() const;

    // Waits for the end of the last program. A signal gives 128 plus its number, and no end gives -1.
    int exit_status();

    // Expects the ended program to have left the modes, the main screen and the cursor as it found them.
    void expect_terminal_restored();

private:
    std::string tmux(const std::string& arguments) const;
    std::string note(std::string_view name) const;
    std::string process_status(std::string_view field) const;
    bool has_ended() const;
    void await(std::string_view description, const std::function<bool()>& condition);
    void await_rest();
    TerminalSession& send_keys(const std::string& keys);

    std::filesystem::path directory_;  // for the server's socket and the shell's notes
    pid_t program_ = 0;
    bool failed_ = false;
};

}  // namespace zqr::test
