#pragma once

// Adapters, video modes and palettes. A program selects the driver of its adapter, sets a graphics mode,
// draws, and sets a text mode again.

#include "platform/graphics/graphics_mode.h"

namespace zqr {

using platform::AdapterKind;
using platform::Box;
using platform::Point;
namespace video_mode = platform::video_mode;

inline constexpr int kEgaPlanes = 4;

// What a Hercules card is allowed to do.
enum class HerculesConfiguration { TextOnly = 0, OnePage = 1, TwoPages = 3 };

// Each of these also makes the screen the output device again.
void gr_select_ega_vga();
void gr_select_hercules(HerculesConfiguration configuration);
void gr_select_cga();

// Sets a text mode, or a graphics mode through the selected driver. False, with nothing changed, for a
// number that no adapter knows. `option` is the border colour in mode 13, the foreground colour in mode 6
// (0 for grey) and the palette type in modes 4 and 5.
bool gr_set_mode(int mode, int option, int background);

// The drivers' own mode routines. Each passes over the graphics modes of the other adapters.
void gr_set_mode_ega_vga(int mode, int border, int background);
void gr_set_mode_cga(int mode, int palette_type, int background);
void gr_set_mode_hercules(int mode);

// The mode last set with gr_set_mode(); before that, the display's.
int gr_current_mode();

// Gives a colour number, 0 to 15, one of the EGA's 64 colours. False for anything else.
bool gr_set_palette_register(int colour, int value);

// False outside mode 13.
bool gr_set_border_color(int colour);

}  // namespace zqr
