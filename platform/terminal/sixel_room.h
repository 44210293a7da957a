#pragma once

#include "platform/terminal/key_queue.h"
#include "platform/terminal/sixel.h"

namespace zqr::platform {

// Asks the terminal how large a sixel image it can show at its top left: 0 by 0 when it shows none. Keys
// typed meanwhile go to the queue.
PixelSize ask_sixel_room(KeyQueue& queue);

}  // namespace zqr::platform
