/*
 * Sorts the current errno into the few codes that callers tell apart, so it must run before
 * another call can overwrite errno.
 */
#include "platform/sys_error.h"

#include <cerrno>

namespace zqr::platform {

SysError last_sys_error() {
    switch (errno) {
    case ENOENT:
    case ENOTDIR: return SysError::NotFound;
    case ENOEXEC: return SysError::NotExecutable;
    case EBADF: return SysError::BadHandle;
    case ENOMEM: return SysError::NoMemory;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return SysError::AccessDenied;
    case EEXIST: return SysError::AlreadyExists;
    case EINVAL: return SysError::BadArgument;
    case EMFILE:
    case ENFILE: return SysError::TooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SysError::DiskFull;
    // An errno of 0 lands here too, so the result is never None.
    default: return SysError::Other;
    }
}

}  // namespace zqr::platform
