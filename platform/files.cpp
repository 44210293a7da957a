/*
 * Opens, reads, writes, renames and deletes files through system calls, for callers that give DOS
 * paths. The paths go through resolve_path(), and one that names no file fails before the system
 * is asked. A File owns one descriptor and reads and writes at given offsets, so no file position
 * is shared between calls. Failures come back as SysError values, except that a failed open is
 * kept in open_error_.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/dos_path.h"

namespace zqr::platform {
namespace {

constexpr mode_t kReadWriteForAll = 0666;

int flags_of(OpenMode mode) {
    switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    case OpenMode::Update: return O_RDWR;
    case OpenMode::UpdateOrCreate: return O_RDWR | O_CREAT;
    case OpenMode::Replace: return O_RDWR | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

SysError outcome_of(int call_result) {
    return call_result == 0 ? SysError::None : last_sys_error();
}

}  // namespace

File::File(std::string_view path, OpenMode mode) {
    const std::optional<std::string> host_path = resolve_path(path);
    if (!host_path) {
        open_error_ = SysError::NotFound;
        return;
    }
    // The permissions matter only when a file is created, and the process's umask narrows them.
    // O_CLOEXEC keeps the descriptor from programs that this one executes.
    descriptor_ = ::open(host_path->c_str(), flags_of(mode) | O_CLOEXEC, kReadWriteForAll);
    if (descriptor_ < 0) open_error_ = last_sys_error();
}

File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), open_error_(other.open_error_) {}

File& File::operator=(File&& other) noexcept {
    // Without this test, assigning a File to itself would close its descriptor.
    if (this != &other) {
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        open_error_ = other.open_error_;
    }
    return *this;
}

File::~File() {
    close();
}

ReadResult File::read_at(std::int64_t offset, std::span<std::byte> bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One call may return fewer bytes than asked for, so the loop goes on until the span is
        // full or the file ends. Asking for 108 bytes with 50 left gives 50 and no error; callers
        // must compare the count.
        const ssize_t count = ::pread(descriptor_, &bytes[done], bytes.size() - done, offset + done);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return {done, last_sys_error()};
        if (count > 0) done += count;
    }
    return {done, SysError::None};
}

SysError File::write_at(std::int64_t offset, std::span<const std::byte> bytes) {
    ssize_t count = 0;
    do {
        count = ::pwrite(descriptor_, bytes.data(), bytes.size(), offset);
    } while (count < 0 && errno == EINTR);
    if (count < 0) return last_sys_error();
    // A write that is cut short is reported as a full disk, and the bytes that did go out stay in
    // the file.
    return std::cmp_equal(count, bytes.size()) ? SysError::None : SysError::DiskFull;
}

std::int64_t File::size() const {
    struct stat status {};
    return ::fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

SysError File::resize(std::int64_t size) {
    return outcome_of(::ftruncate(descriptor_, size));
}

SysError File::close() {
    if (!is_open()) return SysError::BadHandle;
    // The descriptor is set to -1 before the call, so even after a failed close the destructor
    // cannot close the same number again, which may by then belong to another file.
    return outcome_of(::close(std::exchange(descriptor_, -1)));
}

std::optional<FileInfo> find_file(std::string_view path) {
    const std::optional<std::string> host_path = resolve_path(path);
    struct stat status {};
    if (!host_path || ::stat(host_path->c_str(), &status) != 0 || S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return FileInfo{.size = status.st_size};
}

SysError rename_file(std::string_view old_path, std::string_view new_path) {
    const std::optional<std::string> from = resolve_path(old_path);
    const std::optional<std::string> to = resolve_path(new_path);
    if (!from || !to) return SysError::NotFound;
    // rename() would silently replace an existing file. A new name that differs from the old only
    // in case resolves to the old file, and so ends here too.
    if (find_file(new_path)) return SysError::AlreadyExists;
    return outcome_of(::rename(from->c_str(), to->c_str()));
}

SysError delete_file(std::string_view path) {
    const std::optional<std::string> host_path = resolve_path(path);
    return host_path ? outcome_of(::unlink(host_path->c_str())) : SysError::NotFound;
}

SysError make_directory(std::string_view path) {
    const bool is_root = path.find_first_not_of("\\/") == std::string_view::npos;
    // The root has no names, so resolve_path() would give nothing and the result would be
    // NotFound.
    if (is_root) return SysError::None;
    const std::optional<std::string> host_path = resolve_path(path);
    if (!host_path) return SysError::NotFound;
    std::error_code error;
    std::filesystem::create_directories(*host_path, error);
    // outcome_of() takes its error from last_sys_error(), so the library's code is put into errno
    // first. A directory that already exists is no error.
    errno = error.value();
    return outcome_of(error.value());
}

}  // namespace zqr::platform
