#pragma once

// From a terminal's bytes to a PC's keys. All common dialects are understood at once, because TERM
// often names another terminal than the one that has the keyboard.

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/key.h"
#include "platform/terminal/control_sequence.h"

namespace zqr::platform {

// With neither a key nor a reply, the bytes are to be dropped.
struct DecodedInput {
    std::size_t length = 0;  // bytes used; 0 when more are needed
    std::optional<Key> key;
    std::optional<ControlSequence> reply;  // a sequence that is no key
};

// Decodes what stands at the front of the bytes. A lone escape character needs more: only time can tell
// the Esc key from the start of a sequence.
DecodedInput decode_input(std::string_view bytes);

}  // namespace zqr::platform
