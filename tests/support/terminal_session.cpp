/*
 * Runs a real program inside a tmux server of its own and lets a test type to it, read its screen
 * and wait for its end. The server's settings, its socket and the notes of the shell script share
 * one temporary directory. The script notes the process number, the terminal modes before and
 * after, and the exit status, and the session reads them from there. The first timeout in await
 * sets failed_, after which later calls of it return at once and the test does not sit through
 * each wait.
 */
#include "tests/support/terminal_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "lib/settings/settings.h"
#include "lib/text/text.h"
#include "tests/support/sandbox.h"

namespace zqr::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = 30s;
constexpr auto kPollInterval = 5ms;

// Not every kernel counts a process's sleeps; there this much time has to do.
constexpr auto kWakeUpPatience = 2s;

constexpr std::string_view kServerSettings = R"(
set -g status off
set -g default-shell /bin/sh
set -g default-terminal tmux-256color
)";

// Runs in the terminal, with the directory for its notes and the command. Programs replace one another,
// so one process number serves for all of them.
constexpr std::string_view kShellScript = R"(
unset LANG LC_ALL LC_CTYPE
ulimit -c 0
stty -g > "$1/modes_before"
sh -c "echo \$\$ > \"\$0/pid\"; exec $2" "$1"
status=$?
stty -g > "$1/modes_after"
echo $status > "$1/status"
exec cat > /dev/null
)";

// A quote inside closes the word, adds an escaped quote and opens the word again: it's becomes
// 'it'\''s'.
std::string shell_word(std::string_view text) {
    std::string word = "'";
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

std::string output_of(const std::string& command) {
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
        pclose(pipe);
    }
    return output;
}

// The condition is tested before the clock, so it gets at least one try even with no patience
// left.
bool comes_true(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

fs::path make_temporary_directory() {
    std::string name = "/tmp/zqr-terminal-XXXXXX";  // a socket's path must be short
    EXPECT_NE(mkdtemp(name.data()), nullptr);
    return name;
}

std::string size_options(TerminalSession::Size size) {
    return txt_printf(" -x %d -y %d ", size.columns, size.rows);
}

}  // namespace

void link_programs() {
    if (!fs::exists(kSettingsFileName)) write_settings_file();
    for (const fs::path& file : fs::directory_iterator(bin_directory())) {
        const fs::path link = file.filename().concat(".EXE");
        // A file without an extension is taken for a program: NAME gets the link NAME.EXE.
        if (!file.has_extension() && !fs::exists(link)) fs::create_symlink(file, link);
    }
}

TerminalSession::TerminalSession(std::string_view command, Size size)
    : directory_(make_temporary_directory()) {
    link_programs();
    // Both files must be written before tmux starts, as its command line names them.
    std::ofstream(directory_ / "settings") << kServerSettings;
    std::ofstream(directory_ / "script") << kShellScript;

    const std::string notes = directory_.string();
    const std::string complaint = tmux("-f " + notes + "/settings new-session -d" + size_options(size) +
                                       "sh " + notes + "/script " + notes + " " + shell_word(command));
    // tmux prints nothing when the session starts, so any output counts as a failure.
    EXPECT_EQ(complaint, "");
    failed_ = !complaint.empty();
    await("the program to start", [&] { return !note("pid").empty(); });
    // The shell notes its number before exec, which keeps it, so it is also the number of the
    // program.
    program_ = std::atoi(note("pid").c_str());
}

TerminalSession::~TerminalSession() {
    // has_ended also covers a program_ of 0, left by a failed start: kill would then signal the
    // test's own process group.
    if (!has_ended()) kill(program_, SIGKILL);
    tmux("kill-server");
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
}

TerminalSession& TerminalSession::wait_for(std::string_view text) {
    return wait_until("\"" + std::string(text) + "\"",
                      [&] { return screen().find(text) != std::string::npos; });
}

TerminalSession& TerminalSession::wait_until(std::string_view description,
                                             const std::function<bool()>& condition) {
    await(description, condition);
    // The condition can come true while the program is still at work, so this waits until it
    // sleeps or has ended.
    await_rest();
    return *this;
}

TerminalSession& TerminalSession::type(std::string_view bytes) {
    std::string keys = "-H";
    // Each byte goes as two hex digits, A and a return as 41 0d. The cast keeps bytes from 0x80 up
    // from turning negative.
    for (const char byte : bytes) keys += txt_printf(" %02x", static_cast<unsigned char>(byte));
    return send_keys(keys);
}

TerminalSession& TerminalSession::press(std::string_view key_name) {
    return send_keys(shell_word(key_name));
}

TerminalSession& TerminalSession::resize(Size size) {
    tmux("resize-window" + size_options(size));
    return *this;
}

TerminalSession& TerminalSession::send_signal(int signal_number) {
    if (!has_ended()) kill(program_, signal_number);
    return *this;
}

void TerminalSession::hang_up() {
    tmux("kill-server");
    await("the program to end", [&] { return has_ended(); });
}

std::string TerminalSession::screen() const {
    return tmux("capture-pane -p");
}

std::string TerminalSession::coloured_screen() const {
    return tmux("capture-pane -p -e");
}

int TerminalSession::exit_status() {
    await("the program to end", [&] { return !note("status").empty(); });
    return failed_ ? -1 : std::atoi(note("status").c_str());
}

void TerminalSession::expect_terminal_restored() {
    // The script writes modes_after before status, so once the status is there the modes are too.
    exit_status();
    EXPECT_EQ(note("modes_after"), note("modes_before"));
    // tmux handles the program's last output in its own time, hence a wait rather than a single
    // look.
    await("the main screen and the cursor",
          [&] { return tmux("display-message -p '#{alternate_on} #{cursor_flag}'") == "0 1\n"; });
}

std::string TerminalSession::tmux(const std::string& arguments) const {
    return output_of("tmux -u -S " + (directory_ / "socket").string() + " " + arguments + " 2>&1");
}

// The line that the shell script has written to a file; empty until then.
std::string TerminalSession::note(std::string_view name) const {
    std::string line;
    std::getline(std::ifstream(directory_ / name), line);
    return line;
}

// A field of the system's report on the program; empty when the program is gone.
std::string TerminalSession::process_status(std::string_view field) const {
    std::ifstream report(txt_printf("/proc/%d/status", program_));
    for (std::string line; std::getline(report, line);) {
        if (line.starts_with(field)) return line.substr(line.find('\t') + 1);
    }
    return {};
}

bool TerminalSession::has_ended() const {
    const std::string state = process_status("State");
    // A zombie has ended too, though its entry stays until its parent collects it.
    return state.empty() || state.starts_with('Z');
}

void TerminalSession::await(std::string_view description, const std::function<bool()>& condition) {
    if (failed_ || comes_true(condition, kPatience)) return;
    failed_ = true;
    ADD_FAILURE() << "Waited in vain for " << description << ". The screen:\n" << screen();
}

void TerminalSession::await_rest() {
    await("the program to wait", [&] { return process_status("State").starts_with('S') || has_ended(); });
}

TerminalSession& TerminalSession::send_keys(const std::string& keys) {
    await_rest();
    if (failed_) return *this;
    // The count is read while the program rests. Once it changes, the program has woken and gone
    // to sleep again, so a later await_rest does not mistake the sleep before the keys for the one
    // after them.
    const auto sleeps = [&] { return process_status("voluntary_ctxt_switches"); };
    const std::string before = sleeps();
    EXPECT_EQ(tmux("send-keys " + keys), "");
    // The result is ignored: where sleeps are not counted, this is simply a pause of two seconds.
    comes_true([&] { return sleeps() != before; }, kWakeUpPatience);
    return *this;
}

}  // namespace zqr::test
