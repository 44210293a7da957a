#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>

namespace zqr::platform {
namespace {

constexpr int kCtrlC = 3, kDelete = 0x7F;
constexpr int kControlBits = 0x1F;

// The first parameter of xterm's report of a modified key: ESC [ 27 ; modifiers ; character ~
constexpr int kModifiedKeyReport = 27;

// A keypad in application mode sends ESC O and its character moved up by this much.
constexpr int kKeypadOffset = 0x40;

constexpr Key function_key(int number) {
    return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
}

// A key that is sent as a sequence: ESC [ letter, ESC O letter or ESC [ number ~
struct SpecialKey {
    char letter = '\0';
    std::array<int, 2> numbers{};
    Key plain;
    std::optional<Key> with_ctrl;
};

constexpr auto kSpecialKeys = std::to_array<SpecialKey>({
    {.letter = 'A', .plain = Key::Up},
    {.letter = 'B', .plain = Key::Down},
    {.letter = 'C', .plain = Key::Right, .with_ctrl = Key::CtrlRight},
    {.letter = 'D', .plain = Key::Left, .with_ctrl = Key::CtrlLeft},
    {.letter = 'H', .numbers = {1, 7}, .plain = Key::Home, .with_ctrl = Key::CtrlHome},
    {.letter = 'F', .numbers = {4, 8}, .plain = Key::End, .with_ctrl = Key::CtrlEnd},
    {.numbers = {2}, .plain = Key::Ins},
    {.numbers = {3}, .plain = Key::Del},
    {.numbers = {5}, .plain = Key::PgUp, .with_ctrl = Key::CtrlPgUp},
    {.numbers = {6}, .plain = Key::PgDn, .with_ctrl = Key::CtrlPgDn},
    {.letter = 'P', .numbers = {11}, .plain = Key::F1},
    {.letter = 'Q', .numbers = {12}, .plain = function_key(2)},
    {.letter = 'R', .numbers = {13}, .plain = function_key(3)},
    {.letter = 'S', .numbers = {14}, .plain = function_key(4)},
    {.numbers = {15}, .plain = function_key(5)},
    {.numbers = {17}, .plain = function_key(6)},
    {.numbers = {18}, .plain = function_key(7)},
    {.numbers = {19}, .plain = Key::CtrlBackspace},  // F8 stands in for it
    {.numbers = {20}, .plain = function_key(9)},
    {.numbers = {21}, .plain = function_key(10)},
});

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool other = false;  // Alt and its like
};

// The parameter is one more than a set of bits. Those of the lock keys make no difference.
Modifiers modifiers_of(int parameter) {
    constexpr int kShift = 0x01, kCtrl = 0x04, kOthers = 0x3A;
    const int bits = std::max(parameter - 1, 0);
    return {.shift = (bits & kShift) != 0, .ctrl = (bits & kCtrl) != 0, .other = (bits & kOthers) != 0};
}

// Terminals disagree on whether Backspace sends 08h or 7Fh, so neither can be Ctrl-Backspace, which deletes
// records without asking.
std::optional<Key> plain_key(int code) {
    if (code <= 0 || code > kDelete) return std::nullopt;
    if (code == kDelete) return Key::Backspace;
    if (code == kCtrlC) return Key::CtrlBreak;
    return static_cast<Key>(code);
}

// A report names the key's own character and its modifiers, and so leaves no doubt.
std::optional<Key> reported_key(int code, Modifiers modifiers) {
    if (modifiers.other) return std::nullopt;
    if (!modifiers.ctrl) {
        return plain_key(modifiers.shift && code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code);
    }
    if (code >= '@' && code <= 'z') return plain_key(code & kControlBits);
    if (plain_key(code) == Key::Backspace) return Key::CtrlBackspace;
    if (plain_key(code) == Key::Enter) return Key::CtrlEnter;
    return std::nullopt;
}

template <typename Predicate>
std::optional<Key> special_key(Predicate matches, Modifiers modifiers) {
    const auto found = std::find_if(kSpecialKeys.begin(), kSpecialKeys.end(), matches);
    if (found == kSpecialKeys.end() || modifiers.other) return std::nullopt;
    if (modifiers.ctrl) return found->with_ctrl;
    if (modifiers.shift && found->plain == Key::CtrlBackspace) return std::nullopt;
    return found->plain;
}

std::optional<Key> numbered_key(int number, Modifiers modifiers) {
    if (number == 0) return std::nullopt;
    return special_key(
        [number](const SpecialKey& key) { return key.numbers[0] == number || key.numbers[1] == number; },
        modifiers);
}

std::optional<Key> lettered_key(char letter, Modifiers modifiers) {
    return special_key([letter](const SpecialKey& key) { return key.letter == letter; }, modifiers);
}

std::optional<Key> single_shift_key(const ControlSequence& sequence) {
    const char letter = sequence.final;
    if (letter == 'c') return Key::CtrlRight;  // these two are rxvt's
    if (letter == 'd') return Key::CtrlLeft;
    if (letter == 'M' || (letter >= 'j' && letter <= 'y')) return plain_key(letter - kKeypadOffset);
    return lettered_key(letter, modifiers_of(sequence.parameters.empty() ? 0 : sequence.parameters.back()));
}

std::optional<Key> linux_function_key(char letter) {
    if (letter < 'A' || letter > 'E') return std::nullopt;
    return function_key(letter - 'A' + 1);
}

std::optional<Key> sequence_key(const ControlSequence& sequence) {
    if (sequence.marker == '[') return linux_function_key(sequence.final);
    if (sequence.marker != '\0') return std::nullopt;
    if (sequence.introducer == kSingleShift) return single_shift_key(sequence);

    const int number = sequence.parameter(0);
    const Modifiers modifiers = modifiers_of(sequence.parameter(1));
    switch (sequence.final) {
    case '~':
        if (number == kModifiedKeyReport) return reported_key(sequence.parameter(2), modifiers);
        return numbered_key(number, modifiers);
    case 'u': return reported_key(number, modifiers);
    case '^': return numbered_key(number, {.ctrl = true});  // rxvt
    case 'R': return std::nullopt;                          // a report of the cursor's position
    default: return number <= 1 ? lettered_key(sequence.final, modifiers) : std::nullopt;
    }
}

}  // namespace

DecodedInput decode_input(std::string_view bytes) {
    if (bytes.empty()) return {};
    if (bytes[0] != kEscape) return {.length = 1, .key = plain_key(static_cast<unsigned char>(bytes[0]))};
    if (bytes.size() > 1 && bytes[1] == kEscape) return {.length = 1, .key = Key::Esc};

    const auto [length, sequence] = scan_sequence(bytes);
    if (!sequence) return {.length = length};
    if (const auto key = sequence_key(*sequence)) return {.length = length, .key = key};
    return {.length = length, .reply = sequence};
}

}  // namespace zqr::platform
