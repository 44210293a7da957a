#pragma once

#include <string_view>
#include <vector>

#include "lib/screen/screen.h"

namespace zqr {

// The numbers are those of the message files.
enum class FrameStyle {
    None = 0,
    Single = 1,
    Double = 2,
    DoubleAcross = 3,  // double at the top and the bottom, single at the sides
    Blank = 4,
    Corners = 5,
};

// Code page 437's line characters, for dividers inside a frame. A tee is named for where its stem points.
namespace glyph {
inline constexpr char kHorizontal = '\xC4', kVertical = '\xB3', kCross = '\xC5';
inline constexpr char kTeeRight = '\xC3', kTeeLeft = '\xB4', kTeeDown = '\xC2', kTeeUp = '\xC1';
}  // namespace glyph

struct FrameColours {
    ColourPair frame;
    int title = 0;  // on the frame's background
};

// The frame colours of the programs' own windows, from the settings.
FrameColours scr_program_frame();

// Draws a frame with its title in the middle of the top edge. A title that begins with '&' is not drawn.
void scr_draw_box(const Rect& area, FrameStyle style, FrameColours colours, std::string_view title = {});

// Hides the cursor, draws a frame and clears its inside. What was under it is the caller's to keep.
void scr_open_window(const Rect& area, FrameStyle style, FrameColours colours, std::string_view title = {});

// A line from col to col + width whose ends join the sides of a frame.
void scr_draw_separator(int row, int col, int width, ColourPair colours);

// Such a line across one of the programs' own windows.
void scr_draw_divider(const Rect& window, int row);

// What the library's windows say while they wait for a key.
inline constexpr std::string_view kAnyKeyPrompt = "Press any key to exit help message.";

// A fixed text of a screen.
struct Label {
    int row = 0;
    int col = 0;
    std::string_view text;
};

void scr_print_labels(std::span<const Label> labels, ColourPair colours);

// Write and clear in the screen text colours.
void scr_print(int row, int col, std::string_view text);
void scr_print(const Label& label);
void scr_blank(const Rect& area);

// Keeps what a rectangle of the screen shows and puts it back when it goes out of scope.
class SavedRect {
public:
    explicit SavedRect(const Rect& area);
    ~SavedRect();
    SavedRect(const SavedRect&) = delete;
    SavedRect& operator=(const SavedRect&) = delete;

private:
    Rect area_;
    std::vector<Cell> cells_;  // empty when nothing could be saved
};

}  // namespace zqr
