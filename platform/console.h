#pragma once

#include <optional>

#include "platform/display.h"
#include "platform/key.h"

namespace zqr::platform {

// Where the display is shown and the keys come from: the terminal, or memory in the tests.
class Console {
public:
    virtual ~Console() = default;

    // False when nobody can see the display or press a key.
    virtual bool is_attended() const = 0;

    // Told after every drawing, so it must be cheap. The console shows the display when it sees fit.
    virtual void display_changed() = 0;

    // Shows the display and waits. Ends the program when no key can ever come.
    virtual Key wait_key() = 0;

    // The key that wait_key() would return at once, if any. It stays waiting.
    virtual std::optional<Key> peek_key() = 0;

    // Drops the keys typed ahead.
    virtual void drop_keys() = 0;

    virtual void ring_bell() = 0;

    // Leaves the terminal as it was found. The next drawing takes it again.
    virtual void release() = 0;
};

// The console in use: the terminal, unless a MemoryConsole exists.
Console& console();

// Puts another console in the terminal's place; nullptr brings the terminal back.
void replace_console(Console* replacement);

}  // namespace zqr::platform
