/*
 * Moves raw bytes between the program and the terminal. Input goes from receive_from_terminal()
 * into the key queue, which turns it into keys and replies; ask_terminal() sends a request and
 * runs that same input path until the queue holds the reply. Output goes straight to the
 * descriptor.
 */
#include "platform/terminal/terminal_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/display.h"
#include "platform/terminal/signals.h"

namespace zqr::platform {
namespace {

constexpr std::size_t kReadSize = 4096;  // all that the system holds for a terminal
constexpr std::chrono::milliseconds kReplyPatience{300};

}  // namespace

bool has_terminal() {
    return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
}

TerminalSize terminal_size() {
    winsize size{};
    // The call can succeed and still report zero rows or columns, so that counts as not knowing
    // too.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        return {kScreenRows, kScreenColumns};
    }
    return {size.ws_row, size.ws_col, size.ws_xpixel, size.ws_ypixel};
}

void send_to_terminal(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR && errno != EAGAIN) return;
        // A write may take part of the bytes; the loop goes on with the rest.
        if (count > 0) bytes.remove_prefix(count);
    }
}

void receive_from_terminal(KeyQueue& queue, std::optional<Instant> until) {
    // The earlier of the caller's limit and the queue's own deadline ends the wait; with neither,
    // it has no time limit.
    if (const auto deadline = queue.deadline(); deadline && (!until || *deadline < *until)) until = deadline;
    if (!wait_for_input(until ? std::optional(*until - SteadyClock::now()) : std::nullopt)) {
        queue.note_silence(SteadyClock::now());
        return;
    }

    std::array<char, kReadSize> bytes{};
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    // A count of 0 is the end of input, whereas EINTR and EAGAIN merely mean nothing was read this
    // time.
    if (count > 0) {
        queue.add_bytes(std::string_view(bytes.data(), count), SteadyClock::now());
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        note_hang_up();
    }
}

std::optional<ControlSequence> ask_terminal(KeyQueue& queue, std::string_view request, char final) {
    // A reply left from an earlier request must not answer this one.
    queue.last_reply.reset();
    send_to_terminal(request);
    const Instant until = SteadyClock::now() + kReplyPatience;
    do {
        receive_from_terminal(queue, until);
        if (queue.last_reply && queue.last_reply->final == final) return queue.last_reply;
    } while (SteadyClock::now() < until && !ending_signal());
    return std::nullopt;
}

}  // namespace zqr::platform
