#pragma once
// An exclusive lock on a file, held while it lives, so that the editor and gridwerk-cli (or
// two of either) never read and rewrite one backup manifest at the same time. The system
// drops the lock of a process that dies, so a killed process never leaves it held.

#include "platform/file_io.h"

namespace gw {

class FileLock {
  public:
    /// Opens (creating) `file` and waits until the lock is this process's. Throws Failure
    /// (70, 76, ...) naming the file when it cannot be created or locked.
    explicit FileLock(const FileRef& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

} // namespace gw
