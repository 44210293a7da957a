#pragma once

// Screen image files: the video memory of the current mode as it is, without a header, plane after plane.

#include <string_view>

#include "platform/sys_error.h"

namespace zqr {

enum class ScreenFileStatus {
    Ok = 0,
    SystemError = 1,
    BadPage = -2,        // also a mode that has no such files
    ShortTransfer = -3,  // a full disk, or a file too short for the mode
};

struct ScreenFileResult {
    ScreenFileStatus status = ScreenFileStatus::Ok;
    platform::SysError error = platform::SysError::None;
};

// `page` counts in the colour text modes only. A load that fails leaves the screen as it was.
ScreenFileResult gr_save_screen_file(std::string_view path, int page);
ScreenFileResult gr_load_screen_file(std::string_view path, int page);

}  // namespace zqr
