/*
 * Adds a running position to a file that is read by offset, so that it can be read from front to
 * back. Reads advance the position by the bytes they got, and seeks change only the number.
 */
#include "lib/files/file_handle.h"

namespace zqr {

SysError fil_handle_open(FileHandle& handle, std::string_view path, OpenMode mode) {
    // Replacing the whole handle also sets the position back to 0.
    handle = {.file = File(path, mode)};
    return handle.file.open_error();
}

SysError fil_handle_close(FileHandle& handle) {
    return handle.file.close();
}

platform::ReadResult fil_handle_read(FileHandle& handle, Bytes bytes) {
    const platform::ReadResult result = handle.file.read_at(handle.position, bytes);
    handle.position += static_cast<std::int64_t>(result.count);
    return result;
}

SysError fil_handle_seek(FileHandle& handle, std::int64_t offset, SeekFrom from) {
    if (!handle.file.is_open()) return SysError::BadHandle;
    if (from == SeekFrom::Position) offset += handle.position;
    if (from == SeekFrom::End) offset += handle.file.size();
    // An offset before the start is refused and the old position kept; one beyond the end is
    // accepted.
    if (offset < 0) return SysError::BadArgument;
    handle.position = offset;
    return SysError::None;
}

}  // namespace zqr
