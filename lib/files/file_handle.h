#pragma once

// Reading a file from front to back, for formats without pages. These show no window.

#include <cstdint>
#include <string_view>

#include "lib/files/file_access.h"

namespace zqr {

struct FileHandle {
    File file;
    std::int64_t position = 0;
};

enum class SeekFrom { Start, Position, End };

SysError fil_handle_open(FileHandle& handle, std::string_view path, OpenMode mode);
SysError fil_handle_close(FileHandle& handle);
platform::ReadResult fil_handle_read(FileHandle& handle, Bytes bytes);
SysError fil_handle_seek(FileHandle& handle, std::int64_t offset, SeekFrom from);

}  // namespace zqr
