#pragma once

#include "platform/terminal/key_queue.h"

namespace zqr::platform {

enum class CharacterSet {
    Unicode,      // in UTF-8
    LineDrawing,  // ASCII and the VT100's lines
};

// Finds out what the terminal shows and sets the locale that curses needs for it. The terminal must not
// be echoing. Keys typed meanwhile go to the queue.
CharacterSet choose_character_set(KeyQueue& queue);

// What stands for a shape where there is no Unicode.
struct PlainShape {
    char character = ' ';
    bool line_drawing = false;  // the character is one of the VT100's second set
};

PlainShape plain_shape(char32_t shape);

}  // namespace zqr::platform
