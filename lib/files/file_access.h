#pragma once

// Files by pages and records, both numbered from 1. A failure is shown in the file error window and
// then returned, so callers decide only whether to go on.

#include <cstdint>
#include <optional>
#include <string_view>

#include "lib/files/bytes.h"
#include "lib/files/file_error.h"
#include "platform/files.h"

namespace zqr {

using platform::File;
using platform::OpenMode;
using platform::SysError;

// --- Opening and closing

// Whether a missing file is passed over without a window.
enum class Quiet : bool { No, Yes };

enum class OpenStatus {
    Open = 0,
    Failed = 1,     // and shown
    NotFound = -1,  // and not shown, as asked
};

OpenStatus fil_check_open(const File& file, std::string_view path, Quiet quiet = Quiet::No);

// The same for a text file, whose every failure counts as not found.
OpenStatus fil_check_fopen(const File& file, std::string_view path, Quiet quiet = Quiet::No);

// Opens a file and checks it. The result is not open after a failure.
File fil_open_checked(std::string_view path, OpenMode mode, Quiet quiet = Quiet::No);

bool fil_close_checked(File& file);

// --- Reading and writing

// Record n lies at (n - 1) times the record's size. True when all of it was read; what lies beyond the end
// of the file is no error and reads as zeros.
bool fil_read_record(const File& file, int n, Bytes record);
bool fil_read_page(const File& file, int n, Page& page);

[[nodiscard]] bool fil_write_record(File& file, int n, ConstBytes record);
[[nodiscard]] bool fil_write_page(File& file, int n, const Page& page);

// The same two at a byte offset. fil_read_at() returns how many bytes there were, or nothing on an error.
std::optional<std::size_t> fil_read_at(const File& file, std::int64_t offset, Bytes bytes);
[[nodiscard]] bool fil_write_at(File& file, std::int64_t offset, ConstBytes bytes);

// Adds a text to the end of a text file, with a DOS line end when asked.
enum class Newline : bool { No, Yes };
[[nodiscard]] bool fil_write_line_checked(File& file, std::string_view text, Newline newline = Newline::Yes);

// --- Small files, as a whole

// Reads the start of a file and returns how many bytes there were. Nothing, and no window, when the file
// cannot be opened.
std::optional<std::size_t> fil_read_start(std::string_view path, Bytes bytes);

// What becomes of an older, longer content.
enum class OldTail { Keep, Cut };

// Writes the start of a file, which is created when missing. After a failure the file is as it was.
[[nodiscard]] bool fil_write_start(std::string_view path, ConstBytes bytes, OldTail tail);

// --- The directory. These show no window.

std::optional<platform::FileInfo> fil_find_first(std::string_view path);
bool fil_exists(std::string_view path);
std::optional<std::int64_t> fil_get_file_size(std::string_view path);
SysError fil_rename(std::string_view old_path, std::string_view new_path);
SysError fil_delete(std::string_view path);

// Deletes a file and shows a failure. A missing file is none.
[[nodiscard]] bool fil_delete_checked(std::string_view path);

}  // namespace zqr
