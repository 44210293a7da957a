#pragma once

#include "platform/graphics/adapter.h"
#include "platform/terminal/picture.h"

namespace zqr::platform {

// A graphics screen in characters: its texts as real characters, its bars as backgrounds, its cursor line
// as the cursor, and all else as braille dots. Blank in a text mode.
Picture braille_picture(const GraphicsAdapter& adapter);

}  // namespace zqr::platform
