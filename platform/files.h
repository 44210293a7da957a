#pragma once

// Files under DOS rules. The current directory is the root of the drive, so C:\DATA\, \DATA\ and DATA\ are
// one directory. Names are cut to 8.3, created as spelled and found in any letter case. A path that would
// leave the root, or holds a character that DOS refuses, names no file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/sys_error.h"

namespace zqr::platform {

enum class OpenMode {
    Read,
    Update,          // read and write an existing file
    UpdateOrCreate,  // the same, creating a missing file
    Replace,         // read and write a file that starts empty
};

// Handles below this one belong to the standard devices.
inline constexpr int kFirstFileHandle = 5;

// How many bytes a read brought: fewer than asked for at the end of the file.
struct ReadResult {
    std::size_t count = 0;
    SysError error = SysError::None;
};

// An open file, closed when it goes out of scope. Nothing is buffered and nothing is shown on errors.
class File {
public:
    File() = default;
    File(std::string_view path, OpenMode mode);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    bool is_open() const { return descriptor_ >= 0; }
    SysError open_error() const { return open_error_; }

    // At least kFirstFileHandle; -1 when not open.
    int handle() const { return is_open() ? descriptor_ + kFirstFileHandle : -1; }

    ReadResult read_at(std::int64_t offset, std::span<std::byte> bytes) const;

    // Writes every byte or fails. A write that stops short counts as a full disk.
    [[nodiscard]] SysError write_at(std::int64_t offset, std::span<const std::byte> bytes);

    std::int64_t size() const;
    [[nodiscard]] SysError resize(std::int64_t size);
    SysError close();

private:
    int descriptor_ = -1;
    SysError open_error_ = SysError::None;
};

struct FileInfo {
    std::int64_t size = 0;
};

// Finds a file, never a directory.
std::optional<FileInfo> find_file(std::string_view path);

// Refuses to replace an existing file.
SysError rename_file(std::string_view old_path, std::string_view new_path);

SysError delete_file(std::string_view path);

// Creates a directory and the missing ones above it.
SysError make_directory(std::string_view path);

}  // namespace zqr::platform
