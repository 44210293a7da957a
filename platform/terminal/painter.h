#pragma once

#include <optional>

#include "platform/graphics/raster.h"
#include "platform/terminal/palette.h"
#include "platform/terminal/picture.h"
#include "platform/terminal/sixel.h"
#include "platform/terminal/taken_terminal.h"
#include "platform/terminal/terminal_line.h"

namespace zqr::platform {

// Shows pictures at the top left of the taken terminal. Only what has changed is sent.
class Painter {
public:
    explicit Painter(TakenTerminal& terminal);

    // Shows a notice instead while the terminal is too small.
    void show(const Picture& picture);

    // Shows a graphics screen: its very pixels where the terminal has room for them, else in characters.
    // The terminal may be asked about that room; keys typed meanwhile go to the queue.
    void show_graphics(const GraphicsAdapter& adapter, KeyQueue& queue);

    // Takes the terminal's size anew, and has the next picture sent whole.
    void start_afresh();

    bool terminal_is_too_small() const;

private:
    void show_pixels(Raster raster, PixelSize pixel);
    void paint_picture(const Picture& picture);
    void paint_notice() const;
    void paint_glyph(int row, int col, Glyph glyph) const;
    int terminal_row(int picture_row) const;

    TakenTerminal* terminal_;
    Palette palette_;
    TerminalSize size_;
    std::optional<int> left_out_row_;
    std::optional<PixelSize> sixel_room_;  // once asked
    std::optional<Raster> shown_pixels_;
};

}  // namespace zqr::platform
