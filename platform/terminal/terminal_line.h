#pragma once

// The bytes to and from the terminal, on standard output and input.

#include <optional>
#include <string_view>

#include "platform/terminal/key_queue.h"

namespace zqr::platform {

// Whether both are a terminal.
bool has_terminal();

struct TerminalSize {
    int rows = 0;
    int cols = 0;
    int pixel_width = 0;  // 0 when not known
    int pixel_height = 0;
};

// That of the PC's screen when the terminal does not tell.
TerminalSize terminal_size();

// Writes past curses, unbuffered. Safe in a signal handler.
void send_to_terminal(std::string_view bytes);

// Waits until bytes come, a signal comes or the time is up, and adds what came to the queue.
void receive_from_terminal(KeyQueue& queue, std::optional<Instant> until);

// Sends a request and waits a moment for the reply that ends in this character. Keys typed meanwhile are
// kept.
std::optional<ControlSequence> ask_terminal(KeyQueue& queue, std::string_view request, char final);

}  // namespace zqr::platform
