/*
 * Makes chosen file calls of the test programs fail. The __wrap_ functions ask the planned fault,
 * if there is one, and otherwise hand the call to its __real_ counterpart. A FileFault or
 * ReadFault is in force from its construction to its destruction through one global pointer for
 * each type, so two of the same type must not overlap.
 */
#include "tests/support/file_fault.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>

namespace zqr::test {
namespace {

const FileFault* planned_fault = nullptr;
const ReadFault* planned_read_fault = nullptr;

// Writes and renames share one count. Asking is what counts the call, so each wrapper asks exactly
// once.
bool call_fails() {
    if (planned_fault == nullptr || !planned_fault->strikes()) return false;
    errno = ENOSPC;
    return true;
}

bool read_fails() {
    if (planned_read_fault == nullptr || !planned_read_fault->strikes()) return false;
    errno = EIO;
    return true;
}

// How many bytes of a write there is room for.
size_t room_for(int descriptor, size_t count, off_t offset) {
    struct stat status {};
    if (planned_fault == nullptr || !planned_fault->disk_is_full() || fstat(descriptor, &status) != 0)
        return count;
    // In a file of 100 bytes, 50 bytes at offset 80 have room for 20, and at offset 120 for none.
    // Overwriting still works.
    return std::clamp<off_t>(status.st_size - offset, 0, static_cast<off_t>(count));
}

}  // namespace

FileFault::FileFault(int n, Kind kind) : failing_call_(n), kind_(kind) {
    planned_fault = this;
}

FileFault::~FileFault() {
    planned_fault = nullptr;
}

ReadFault::ReadFault(int n) : failing_call_(n) {
    planned_read_fault = this;
}

ReadFault::~ReadFault() {
    planned_read_fault = nullptr;
}

}  // namespace zqr::test

// The linker routes the test programs' calls of pwrite, pread and rename through these.
extern "C" {

ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t offset);
ssize_t __real_pread(int descriptor, void* bytes, size_t count, off_t offset);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (zqr::test::call_fails()) return -1;
    // Must follow call_fails(), whose count decides whether the disk is full by now.
    const size_t room = zqr::test::room_for(descriptor, count, offset);
    if (room > 0 || count == 0) return __real_pwrite(descriptor, bytes, room, offset);
    errno = ENOSPC;
    return -1;
}

ssize_t __wrap_pread(int descriptor, void* bytes, size_t count, off_t offset) {
    return zqr::test::read_fails() ? -1 : __real_pread(descriptor, bytes, count, offset);
}

int __wrap_rename(const char* from, const char* to) {
    return zqr::test::call_fails() ? -1 : __real_rename(from, to);
}
}
