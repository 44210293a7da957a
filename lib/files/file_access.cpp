/*
 * Turns platform file calls into plain results for the caller, with an error window where one is
 * due. Record and page calls compute a byte offset and end in fil_read_at() or fil_write_at(),
 * which show the error. fil_write_start() replaces the start of a file and restores the old state
 * when the write fails. The directory calls pass the platform's answer on without a window, apart
 * from fil_delete_checked().
 */
#include "lib/files/file_access.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "lib/text/text.h"

namespace zqr {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Codes without a text of their own become the general Open error.
FileErrorKind open_error_kind(SysError error) {
    switch (error) {
    case SysError::TooManyFiles: return FileErrorKind::TooManyFiles;
    case SysError::NotFound: return FileErrorKind::NotFound;
    case SysError::AccessDenied: return FileErrorKind::ReadOnly;
    case SysError::AlreadyExists: return FileErrorKind::AlreadyExists;
    default: return FileErrorKind::Open;
    }
}

// Quiet covers a missing file only; other kinds are shown even when it is set.
OpenStatus report_open_error(FileErrorKind kind, std::string_view path, Quiet quiet) {
    if (kind == FileErrorKind::NotFound && quiet == Quiet::Yes) return OpenStatus::NotFound;
    fil_show_open_error(kind, path);
    return OpenStatus::Failed;
}

// Widened to 64 bits before the multiplication, so that a far record does not overflow an int.
// Page 1 lies at 0 and page 3 at 1024.
std::int64_t record_offset(int n, std::size_t size) {
    return (std::int64_t{n} - 1) * static_cast<std::int64_t>(size);
}

// Lines of text have window titles of their own, and an error without a case here shows its number
// in the title.
void show_line_error(SysError error) {
    switch (error) {
    case SysError::BadHandle:
    case SysError::BadArgument: fil_show_error_box(FileErrorKind::Seek, "FILE WRITE ERROR"); break;
    case SysError::DiskFull:
        fil_show_error_box(FileErrorKind::DiskFull, "FILE WRITE ERROR - OUT OF DISK SPACE");
        break;
    default:
        fil_show_error_box(FileErrorKind::Write,
                           txt_printf("FILE WRITE ERROR = %d", static_cast<int>(error)));
        break;
    }
}

// Puts the old start back when the new one cannot be written.
SysError overwrite_start(File& file, ConstBytes bytes, OldTail tail) {
    const std::int64_t old_size = file.size();
    std::vector<std::byte> old_start(bytes.size());
    // Shrinks to the bytes really read, so a file shorter than the new start gets back just what
    // it had.
    old_start.resize(file.read_at(0, old_start).count);

    SysError error = file.write_at(0, bytes);
    // The cut waits for a successful write, because a tail once cut off could not be restored:
    // only the start is saved.
    if (error == SysError::None && tail == OldTail::Cut) error = file.resize(std::ssize(bytes));
    if (error != SysError::None) {
        std::ignore = file.write_at(0, old_start);
        // Takes off whatever a partial write added. The results of both undo steps are ignored,
        // and the caller gets the first error.
        std::ignore = file.resize(old_size);
    }
    return error;
}

}  // namespace

OpenStatus fil_check_open(const File& file, std::string_view path, Quiet quiet) {
    return file.is_open() ? OpenStatus::Open
                          : report_open_error(open_error_kind(file.open_error()), path, quiet);
}

// Passing NotFound whatever the cause means that Quiet::Yes silences all failures here, a denied
// access too.
OpenStatus fil_check_fopen(const File& file, std::string_view path, Quiet quiet) {
    return file.is_open() ? OpenStatus::Open : report_open_error(FileErrorKind::NotFound, path, quiet);
}

File fil_open_checked(std::string_view path, OpenMode mode, Quiet quiet) {
    File file(path, mode);
    // The status can be dropped, as the caller learns the outcome from is_open().
    fil_check_open(file, path, quiet);
    return file;
}

bool fil_close_checked(File& file) {
    // Read before close(), as the message names the handle the file had while open.
    const int handle = file.handle();
    if (file.close() == SysError::None) return true;
    fil_show_error_box(FileErrorKind::Close, txt_printf("File close error - File handle = %d", handle));
    return false;
}

bool fil_read_record(const File& file, int n, Bytes record) {
    // An empty optional is unequal to any size, so an error and a short read both give false.
    return fil_read_at(file, record_offset(n, record.size()), record) == record.size();
}

bool fil_read_page(const File& file, int n, Page& page) {
    return fil_read_record(file, n, page);
}

bool fil_write_record(File& file, int n, ConstBytes record) {
    return fil_write_at(file, record_offset(n, record.size()), record);
}

bool fil_write_page(File& file, int n, const Page& page) {
    return fil_write_record(file, n, page);
}

std::optional<std::size_t> fil_read_at(const File& file, std::int64_t offset, Bytes bytes) {
    const auto [count, error] = file.read_at(offset, bytes);
    // Done before the error is looked at, so the caller finds no stale bytes after a failure
    // either. If a page read gets 100 bytes, the other 412 become zero.
    std::ranges::fill(bytes.subspan(count), std::byte{0});
    if (error == SysError::None) return count;
    fil_show_read_error(error);
    return std::nullopt;
}

bool fil_write_at(File& file, std::int64_t offset, ConstBytes bytes) {
    const SysError error = file.write_at(offset, bytes);
    if (error != SysError::None) fil_show_write_error(error);
    return error == SysError::None;
}

bool fil_write_line_checked(File& file, std::string_view text, Newline newline) {
    const std::string line = std::string(text).append(newline == Newline::Yes ? kLineEnd : "");
    const std::int64_t old_size = file.size();
    // Writing at the current size makes this an append, whatever was read or written before.
    const SysError error = file.write_at(old_size, fil_bytes_of(line));
    if (error == SysError::None) return true;
    // A file that grew although the write failed holds part of the line, which is reported as a
    // full disk whatever the error code.
    if (file.size() > old_size) {
        fil_show_error_box(FileErrorKind::DiskFull, "FILE WRITE ERROR - INCOMPLETE WRITE");
    } else {
        show_line_error(error);
    }
    return false;
}

std::optional<std::size_t> fil_read_start(std::string_view path, Bytes bytes) {
    std::ranges::fill(bytes, std::byte{0});
    const auto [count, error] = File(path, OpenMode::Read).read_at(0, bytes);
    if (error != SysError::None) return std::nullopt;
    return count;
}

bool fil_write_start(std::string_view path, ConstBytes bytes, OldTail tail) {
    // Must be asked before the open, which creates a missing file. The answer decides whether a
    // failure deletes the file again.
    const bool existed = fil_exists(path);
    File file = fil_open_checked(path, OpenMode::UpdateOrCreate);
    if (!file.is_open()) return false;
    const SysError error = overwrite_start(file, bytes, tail);
    if (error == SysError::None) return fil_close_checked(file);
    if (!existed) fil_delete(path);
    // Comes last because the window waits for a key, and the old state should be back by then.
    fil_show_write_error(error);
    return false;
}

std::optional<platform::FileInfo> fil_find_first(std::string_view path) {
    return platform::find_file(path);
}

bool fil_exists(std::string_view path) {
    return fil_find_first(path).has_value();
}

// A missing file gives nothing rather than 0, which tells it from an empty one.
std::optional<std::int64_t> fil_get_file_size(std::string_view path) {
    const std::optional<platform::FileInfo> found = fil_find_first(path);
    if (!found) return std::nullopt;
    return found->size;
}

SysError fil_rename(std::string_view old_path, std::string_view new_path) {
    return platform::rename_file(old_path, new_path);
}

SysError fil_delete(std::string_view path) {
    return platform::delete_file(path);
}

bool fil_delete_checked(std::string_view path) {
    const SysError error = fil_delete(path);
    if (error == SysError::None || error == SysError::NotFound) return true;
    fil_show_write_error(error);
    return false;
}

}  // namespace zqr
