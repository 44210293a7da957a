#pragma once

// Which characters the pixels of the graphics screen spell, for terminals that cannot show pixels.

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/graphics_mode.h"

namespace zqr::platform {

// A character and the pixels that it takes up.
struct PlacedCharacter {
    char character = ' ';
    Box box;
};

struct Letter {
    char character = ' ';
    Box box;
    int pixel = 0;  // the value that its ink has in adapter memory
    int word = 0;   // shared by the letters that were drawn together without a blank between them
    Point cell;     // its place in 80 by 25, should that be free
};

class Lettering {
public:
    // Notes a text, in the order of drawing. It takes the place of the letters that it covers.
    void add(std::span<const PlacedCharacter> text, int pixel, const GraphicsMode& mode);

    // Forgets the letters, and the cursor, whose middle lies in an area that has been painted over.
    void erase(const Box& area);

    void set_cursor_line(std::optional<Box> line) { cursor_line_ = line; }

    const std::vector<Letter>& letters() const { return letters_; }
    const std::optional<Box>& cursor_line() const { return cursor_line_; }

private:
    void erase_letters(const Box& area);

    std::vector<Letter> letters_;
    std::optional<Box> cursor_line_;
    int words_ = 0;
};

}  // namespace zqr::platform
