#pragma once

#include <curses.h>

#include <cstdint>

namespace zqr::platform {

// How curses shows a cell's attribute.
struct Look {
    attr_t effects = A_NORMAL;
    short pair = 0;
};

// The PC's colours on the taken terminal, whether that has sixteen, eight or none.
class Palette {
public:
    Palette();

    Look look_of(std::uint8_t attribute) const;

private:
    short pair_of(int foreground, int background) const;

    int foregrounds_ = 0;
};

}  // namespace zqr::platform
