#include "tests/support/file_fault.h"

#include <sys/types.h>

#include <cerrno>

namespace zqr::test {
namespace {

const FileFault* planned_fault = nullptr;

bool call_fails() {
    if (planned_fault == nullptr || !planned_fault->strikes()) return false;
    errno = ENOSPC;
    return true;
}

}  // namespace

FileFault::FileFault(int n) : failing_call_(n) {
    planned_fault = this;
}

FileFault::~FileFault() {
    planned_fault = nullptr;
}

}  // namespace zqr::test

// The linker routes the test programs' calls of pwrite and rename through these.
extern "C" {

ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t offset);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    return zqr::test::call_fails() ? -1 : __real_pwrite(descriptor, bytes, count, offset);
}

int __wrap_rename(const char* from, const char* to) {
    return zqr::test::call_fails() ? -1 : __real_rename(from, to);
}
}
