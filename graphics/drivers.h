#pragma once

// The routines in which the adapters differ. Pixels, spans and glyphs need no entry: their writers go by the
// memory layout of the mode.

#include "graphics/images.h"
#include "graphics/modes.h"

namespace zqr {

struct DisplayDriver {
    void (*set_mode)(int mode, int option, int background);
    int (*read_pixel)(int x, int y);
    Image (*get_image)(const Box& area);
    void (*put_image)(Point at, ConstBytes image, RasterOperation operation);
};

// The driver that sets the next graphics mode.
const DisplayDriver& gr_selected_driver();

// The driver that set the last one, and so knows how to read the screen.
const DisplayDriver& gr_screen_driver();

}  // namespace zqr
