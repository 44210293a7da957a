#pragma once

// Rectangles: outlines, filled bars and hatching.

#include <optional>
#include <vector>

namespace zqr {

enum class Filled : bool { No, Yes };

// The colour that stands for none.
inline constexpr int kNoColour = -1;

// An outline or a bar, corners included. With a pattern it is gr_fill_pattern() with an outline in the
// colour, or without one for kNoColour.
bool gr_draw_rect(int x1, int y1, int x2, int y2, int colour, Filled filled,
                  std::optional<int> pattern = std::nullopt);

// Fills the whole device, whatever the settings are.
void gr_clear_device(int colour);

enum class Hatch { Rising = 0, Falling = 1, Horizontal = 2, Vertical = 3, Solid };

struct Pen {
    int colour = 0;
    int width = 1;  // pixels
};

struct FillPattern {
    Hatch hatch = Hatch::Solid;
    std::vector<Pen> pens;  // used in turn: the first five at most
};

// No pattern is defined at the start.
void gr_define_pattern(int number, FillPattern pattern);

// Hatching draws only every n-th line.
void gr_set_fill_step(int n);

// False for an undefined pattern.
bool gr_fill_pattern(int x1, int y1, int x2, int y2, std::optional<int> outline_colour, int pattern);

}  // namespace zqr
