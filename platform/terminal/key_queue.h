#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "platform/terminal/control_sequence.h"

namespace zqr::platform {

using SteadyClock = std::chrono::steady_clock;
using Instant = SteadyClock::time_point;

// Collects the keys in a terminal's bytes, however these are cut into pieces on their way.
class KeyQueue {
public:
    void add_bytes(std::string_view bytes, Instant now);

    // When an unfinished sequence is given up, if there is one.
    std::optional<Instant> deadline() const;

    // Tells that nothing has come until now. Past the deadline a lone escape character is the Esc key, and
    // any other unfinished sequence is dropped.
    void note_silence(Instant now);

    std::deque<Key> keys;
    std::optional<ControlSequence> last_reply;

private:
    bool holds_lone_escape() const { return unfinished_.size() == 1; }
    void give_up();

    std::string unfinished_;
    Instant last_arrival_;
};

}  // namespace zqr::platform
