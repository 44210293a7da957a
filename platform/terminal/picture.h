#pragma once

#include <array>
#include <cstdint>

#include "platform/display.h"

namespace zqr::platform {

inline constexpr char32_t kFirstBraille = U'\u2800',
                          kLastBraille = U'\u28FF';  // without dots, and with all eight

constexpr bool is_braille(char32_t shape) {
    return shape >= kFirstBraille && shape <= kLastBraille;
}

// One place of a picture: a printable Unicode character, one column wide, and a text cell's attribute.
struct Glyph {
    char32_t shape = U' ';
    std::uint8_t attribute = Cell{}.attribute;
};

// What a terminal is to show, whichever video mode it was made from.
struct Picture {
    using Row = std::array<Glyph, kScreenColumns>;

    std::array<Row, kScreenRows> rows{};
    Cursor cursor{.shape = CursorShape::Hidden};  // on the screen, or hidden
};

// The picture of a display in text mode.
Picture text_picture(const Display& source);

}  // namespace zqr::platform
