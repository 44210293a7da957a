/*
 * Keeps the program's one text display and resets it along with the graphics adapter's mode.
 */
#include "platform/display.h"

#include "platform/graphics/adapter.h"

namespace zqr::platform {

Display& display() {
    static Display the_display;
    return the_display;
}

void set_video_mode(int mode) {
    display() = Display{.mode = mode};
    graphics_adapter().set_mode(mode);
}

}  // namespace zqr::platform
