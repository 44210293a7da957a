#include "platform/terminal/key_queue.h"

#include "platform/terminal/key_decoder.h"

namespace zqr::platform {
namespace {

// Too short to notice, for Esc; long enough for a slow line, for the rest of a sequence.
constexpr std::chrono::milliseconds kEscapePatience{25};
constexpr std::chrono::milliseconds kSequencePatience{500};

}  // namespace

void KeyQueue::add_bytes(std::string_view bytes, Instant now) {
    // A key with Alt comes in one piece, so a character that comes after the escape is a key of its own.
    if (holds_lone_escape() && !bytes.starts_with(kControlIntroducer) && !bytes.starts_with(kSingleShift)) {
        give_up();
    }
    unfinished_ += bytes;
    last_arrival_ = now;

    for (auto input = decode_input(unfinished_); input.length > 0; input = decode_input(unfinished_)) {
        if (input.key) keys.push_back(*input.key);
        if (input.reply) last_reply = input.reply;
        unfinished_.erase(0, input.length);
    }
}

std::optional<Instant> KeyQueue::deadline() const {
    if (unfinished_.empty()) return std::nullopt;
    return last_arrival_ + (holds_lone_escape() ? kEscapePatience : kSequencePatience);
}

void KeyQueue::note_silence(Instant now) {
    if (const auto limit = deadline(); limit && now >= *limit) give_up();
}

void KeyQueue::give_up() {
    if (holds_lone_escape()) keys.push_back(Key::Esc);
    unfinished_.clear();
}

}  // namespace zqr::platform
