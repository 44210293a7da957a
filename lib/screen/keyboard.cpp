/*
 * Polling takes its key through kbd_get_key(), so a Ctrl+C reaches either kind of caller as
 * Key::CtrlBreak.
 */
#include "lib/screen/keyboard.h"

#include "platform/console.h"

namespace zqr {

Key kbd_get_key() {
    constexpr Key kCtrlC = key_for('\x03');
    const Key key = platform::console().wait_key();
    return key == kCtrlC ? Key::CtrlBreak : key;
}

std::optional<Key> kbd_poll_key() {
    if (!kbd_key_waiting()) return std::nullopt;
    return kbd_get_key();
}

bool kbd_key_waiting() {
    return platform::console().peek_key().has_value();
}

void kbd_flush() {
    platform::console().drop_keys();
}

bool kbd_escape_pressed() {
    // An empty optional equals no key, so with nothing waiting this is false.
    return kbd_poll_key() == Key::Esc;
}

}  // namespace zqr
