#pragma once

namespace zqr::platform {

// The system error codes that callers tell apart. The numbers appear in error windows.
enum class SysError {
    None = 0,
    NotFound = 2,
    Other = 5,
    NotExecutable = 8,
    BadHandle = 9,
    NoMemory = 12,
    AccessDenied = 13,
    AlreadyExists = 17,
    BadArgument = 22,
    TooManyFiles = 24,
    DiskFull = 28,
};

// Why the last system call failed.
SysError last_sys_error();

}  // namespace zqr::platform
