#include "platform/display.h"

namespace zqr::platform {

Display& display() {
    static Display the_display;
    return the_display;
}

void set_video_mode(int mode) {
    display() = Display{.mode = mode};
}

}  // namespace zqr::platform
