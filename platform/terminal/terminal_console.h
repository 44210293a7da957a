#pragma once

#include "platform/console.h"

namespace zqr::platform {

// The console on standard input and output. From the first call on, a signal to end waits for the
// program's next key wait or poll.
Console& terminal_console();

}  // namespace zqr::platform
