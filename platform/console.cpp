/*
 * Hands out the replacement console while one is set, and the terminal otherwise.
 */
#include "platform/console.h"

#include "platform/terminal/terminal_console.h"

namespace zqr::platform {
namespace {

// Not owned, so it must be reset before the replacement is destroyed.
Console* console_in_use = nullptr;

}  // namespace

Console& console() {
    return console_in_use != nullptr ? *console_in_use : terminal_console();
}

void replace_console(Console* replacement) {
    console_in_use = replacement;
}

}  // namespace zqr::platform
