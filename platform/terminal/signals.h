#pragma once

// Signals only leave a note, which the console acts on when the program waits or polls for a key.
// So none of them can stop the program in the middle of a file change.

#include <chrono>
#include <optional>

namespace zqr::platform {

void catch_signals();

// From here on a signal to end acts at once, as it will in a program started in this one's place.
void stop_catching_signals();

// The hang-up or termination signal that has come, if any.
std::optional<int> ending_signal();

// Notes a hang-up that showed as the end of the input.
void note_hang_up();

// Each tells of its signal once.
bool take_resize_signal();
bool take_suspend_signal();

[[noreturn]] void end_by_signal(int signal_number);

// Stops the program until the shell lets it go on.
void suspend_program();

// Waits until standard input can be read. False when the time runs out or a signal has left a note.
bool wait_for_input(std::optional<std::chrono::nanoseconds> timeout);

}  // namespace zqr::platform
