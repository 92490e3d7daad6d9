/*
 * Holds an exclusive lock for as long as the object lives, with LockFileEx on Windows and flock
 * elsewhere. The open handle or descriptor carries the lock, so it stays open until the
 * destructor. A constructor that throws closes what it opened, because no destructor runs for an
 * object that was never completed.
 */
#include "backup/file_lock.h"

#include "platform/failure.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace gw {

#ifdef _WIN32

FileLock::FileLock(const FileRef& file) {
    HANDLE h = CreateFileW(file.host.c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        throw fileFailureErrno(e == ERROR_ACCESS_DENIED    ? EACCES
                               : e == ERROR_PATH_NOT_FOUND ? ENOENT
                                                           : EIO,
                               "lock", file.shown, file.host);
    }
    OVERLAPPED at{};
    // One byte at offset 0 stands for the whole file, even an empty one; the unlock must name the
    // same range.
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) {
        CloseHandle(h);
        throw fileFailureErrno(EIO, "lock", file.shown, file.host);
    }
    handle_ = h;
}

FileLock::~FileLock() {
    if (handle_) {
        OVERLAPPED at{};
        UnlockFileEx(static_cast<HANDLE>(handle_), 0, 1, 0, &at);
        CloseHandle(static_cast<HANDLE>(handle_));
    }
}

#else

FileLock::FileLock(const FileRef& file) {
    // Close-on-exec matters: a started program that inherited the descriptor would keep the lock
    // held after this object is gone.
    fd_ = ::open(file.host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
        throw fileFailureErrno(errno, "lock", file.shown, file.host);
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR)
            continue;
        // Saved first, since close may overwrite errno.
        const int e = errno;
        ::close(fd_);
        fd_ = -1;
        throw fileFailureErrno(e, "lock", file.shown, file.host);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_); // closing drops the lock
}

#endif

} // namespace gw
