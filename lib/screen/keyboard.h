#pragma once

#include <optional>

#include "platform/key.h"

namespace zqr {

using platform::is_extended;
using platform::is_printable;
using platform::Key;
using platform::key_char;
using platform::key_for;

// Waits for a key.
Key kbd_get_key();

// Takes a key if one is waiting.
std::optional<Key> kbd_poll_key();

bool kbd_key_waiting();

// Drops the keys typed ahead.
void kbd_flush();

// Takes a waiting key, whichever it is, and tells whether it was Esc: how long work asks whether to stop.
bool kbd_escape_pressed();

}  // namespace zqr
