#pragma once

#include "graphics/fonts.h"

namespace zqr {

// Code page 437, put together from the sheets and from the rules for accents, frames and blocks.
FontSlot gr_make_builtin_font(BuiltinFont kind);

}  // namespace zqr
