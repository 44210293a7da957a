#pragma once

// A copy of the graphics screen, for while a help message covers it.

#include "lib/files/file_access.h"

namespace zqr::analysis {

// The copy lies in adapter memory behind the screen. The CGA has none to spare, and uses a file.
struct SavedGraphics {
    bool saved = false;
    File file;
};

// False in a mode that the graph does not use, and when the file cannot be written.
bool pgr_save_graphics_screen(SavedGraphics& copy);

// Uses the copy up. False when there is none, or it cannot be read.
bool pgr_restore_graphics_screen(SavedGraphics& copy);

}  // namespace zqr::analysis
