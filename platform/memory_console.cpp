#include "platform/memory_console.h"

#include <cstdio>
#include <cstdlib>

namespace zqr::platform {

MemoryConsole::MemoryConsole() {
    replace_console(this);
    set_video_mode(kColourTextMode);
}

MemoryConsole::~MemoryConsole() {
    replace_console(nullptr);
}

MemoryConsole& MemoryConsole::type(std::string_view characters) {
    for (const char character : characters) press(key_for(character));
    return *this;
}

MemoryConsole& MemoryConsole::press(Key key, int times) {
    for (int i = 0; i < times; ++i) script_.emplace_back(key);
    return *this;
}

MemoryConsole& MemoryConsole::then(std::function<void()> action) {
    script_.emplace_back(std::move(action));
    return *this;
}

MemoryConsole& MemoryConsole::interrupt(Key key, int vain_polls) {
    script_.emplace_back(Interruption{key, vain_polls});
    return *this;
}

Key MemoryConsole::wait_key() {
    while (!script_.empty()) {
        const Step step = std::move(script_.front());
        script_.pop_front();
        if (const auto* key = std::get_if<Key>(&step)) return *key;
        if (const auto* interruption = std::get_if<Interruption>(&step)) return interruption->key;
        (*std::get_if<std::function<void()>>(&step))();
    }
    if (key_source_) return key_source_();
    std::fputs("The program waits for a key beyond its script.\n", stderr);
    std::abort();
}

std::optional<Key> MemoryConsole::peek_key() {
    auto* interruption = script_.empty() ? nullptr : std::get_if<Interruption>(&script_.front());
    if (interruption == nullptr) return std::nullopt;
    if (interruption->vain_polls == 0) return interruption->key;
    --interruption->vain_polls;
    return std::nullopt;
}

}  // namespace zqr::platform
