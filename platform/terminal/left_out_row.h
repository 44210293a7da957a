#pragma once

#include <optional>

#include "platform/terminal/picture.h"

namespace zqr::platform {

// The row that a terminal of 24 rows does without: the one that says least, and never the prompt line or
// the cursor's. The previous choice stays while no other is plainly better, so that the screen keeps still.
int choose_left_out_row(const Picture& picture, std::optional<int> previous);

}  // namespace zqr::platform
