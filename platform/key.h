#pragma once

#include <cstdint>

namespace zqr::platform {

inline constexpr std::uint16_t kExtendedKey = 0x100;

// A key press as a PC reports it: an ASCII character, or kExtendedKey plus a scan code.
// The printable characters have no names here; key_for() makes them.
enum class Key : std::uint16_t {
    CtrlD = 4,
    Backspace = 8,
    Tab = 9,
    CtrlEnter = 10,
    CtrlK = 11,
    Enter = 13,
    CtrlP = 16,
    CtrlS = 19,
    Esc = 27,
    Space = ' ',
    Plus = '+',
    Minus = '-',
    CtrlBackspace = 127,

    CtrlBreak = kExtendedKey + 3,  // also Ctrl-C
    F1 = kExtendedKey + 59,
    Home = kExtendedKey + 71,
    Up = kExtendedKey + 72,
    PgUp = kExtendedKey + 73,
    Left = kExtendedKey + 75,
    Right = kExtendedKey + 77,
    End = kExtendedKey + 79,
    Down = kExtendedKey + 80,
    PgDn = kExtendedKey + 81,
    Ins = kExtendedKey + 82,
    Del = kExtendedKey + 83,
    CtrlLeft = kExtendedKey + 115,
    CtrlRight = kExtendedKey + 116,
    CtrlEnd = kExtendedKey + 117,
    CtrlPgDn = kExtendedKey + 118,
    CtrlHome = kExtendedKey + 119,
    CtrlPgUp = kExtendedKey + 132,
};

constexpr Key key_for(char character) {
    return static_cast<Key>(static_cast<unsigned char>(character));
}

constexpr bool is_extended(Key key) {
    return static_cast<std::uint16_t>(key) >= kExtendedKey;
}

// The character of an ASCII key; NUL for an extended key.
constexpr char key_char(Key key) {
    return is_extended(key) ? '\0' : static_cast<char>(key);
}

constexpr bool is_printable(Key key) {
    return key >= Key::Space && key < Key::CtrlBackspace;
}

}  // namespace zqr::platform
