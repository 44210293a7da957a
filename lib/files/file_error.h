#pragma once

#include <string_view>

#include "platform/sys_error.h"

namespace zqr {

enum class FileErrorKind {
    None = 0,
    Seek = 1,
    DiskFull = 2,
    Write = 3,
    Read = 4,
    TooManyFiles = 5,
    NotFound = 6,
    AlreadyExists = 7,
    ReadOnly = 8,
    Open = 9,
    Close = 10,
};

// The file error window. It waits for a key and then restores the screen.
void fil_show_error_box(FileErrorKind kind, std::string_view title);

// The same under the title "FILE OPEN ERROR - " and the path.
void fil_show_open_error(FileErrorKind kind, std::string_view path);

// The windows for a read and a write that failed for this reason.
void fil_show_read_error(platform::SysError error);
void fil_show_write_error(platform::SysError error);

// The read error window, for a file whose content makes no sense.
void fil_show_damage_error();

}  // namespace zqr
