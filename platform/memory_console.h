#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <variant>

#include "platform/console.h"

namespace zqr::platform {

// A console for tests, in use for as long as it exists. It plays a script: each key is delivered
// when the program waits for one, and the actions between the keys run at that moment too.
class MemoryConsole final : public Console {
public:
    MemoryConsole();
    ~MemoryConsole() override;
    MemoryConsole(const MemoryConsole&) = delete;
    MemoryConsole& operator=(const MemoryConsole&) = delete;

    // One key for each character: "\r" is Enter.
    MemoryConsole& type(std::string_view characters);
    MemoryConsole& press(Key key, int times = 1);

    // Runs when the program waits for the next key: the place to look at the screen.
    MemoryConsole& then(std::function<void()> action);

    // A key pressed while the program computes, which it finds after polling this often in vain.
    MemoryConsole& interrupt(Key key, int vain_polls = 0);

    // Supplies the keys once the script has run out. Without a source the program is aborted.
    void set_key_source(std::function<Key()> source) { key_source_ = std::move(source); }

    bool script_finished() const { return script_.empty(); }
    int bells() const { return bells_; }

    bool is_attended() const override { return true; }
    void display_changed() override {}
    Key wait_key() override;
    std::optional<Key> peek_key() override;
    void drop_keys() override {}
    void ring_bell() override { ++bells_; }
    void release() override {}

private:
    struct Interruption {
        Key key;
        int vain_polls;
    };
    using Step = std::variant<Key, Interruption, std::function<void()>>;

    std::deque<Step> script_;
    std::function<Key()> key_source_;
    int bells_ = 0;
};

}  // namespace zqr::platform
