#pragma once

#include <array>
#include <cstdint>

namespace zqr::platform {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// An attribute byte holds the foreground's hue and brightness, the background's hue, and blinking.
inline constexpr int kHueBits = 0x07, kBrightBit = 0x08, kBackgroundShift = 4, kBlinkBit = 0x80;

// One place of the text screen.
struct Cell {
    char character = ' ';  // code page 437
    std::uint8_t attribute = 0x07;

    bool operator==(const Cell&) const = default;
};

enum class CursorShape { Hidden, Underline, Block };

// The cursor may stand outside the screen; it is then not shown.
struct Cursor {
    int row = 0;
    int col = 0;
    CursorShape shape = CursorShape::Underline;

    bool operator==(const Cursor&) const = default;
};

inline constexpr int kColourTextMode = 3;

// The text side of the display adapter. Drawing changes it in memory; a Console shows it.
struct Display {
    int mode = kColourTextMode;                              // the video mode number
    std::array<Cell, kScreenRows * kScreenColumns> cells{};  // row by row
    Cursor cursor;

    Cell& at(int row, int col) { return cells[row * kScreenColumns + col]; }
    const Cell& at(int row, int col) const { return cells[row * kScreenColumns + col]; }
};

Display& display();

// Switches to a video mode, which clears the screen and puts the cursor at the top left.
void set_video_mode(int mode);

}  // namespace zqr::platform
