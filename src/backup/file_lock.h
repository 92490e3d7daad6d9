#pragma once
// A lock on a file, held while it lives, so that the editor and gridwerk-cli (or two of
// either) never read and rewrite one installation's backups, or change the game files they
// describe, at the same time. Writers take it exclusively, readers shared. The system drops
// the lock of a process that dies, so a killed process never leaves it held.
//
// A thread that holds a lock may take it again (an action that keeps, changes and notes
// holds it across all three, and each step takes it too); the inner hold reuses the outer.

#include "platform/file_io.h"

#include <filesystem>
#include <functional>
#include <string>

namespace gw {

/// How long a lock is waited for, and who is told when the wait is longer than a second.
/// The functions are called on the waiting thread.
struct LockWaitPolicy {
    /// Then the wait is given up (Failure err::FileAlreadyOpen); 0: no wait at all.
    int limitSeconds = 120;
    /// Told once, after a second of waiting, what is waited for (may be empty).
    std::function<void(const std::string&)> notice;
    /// Called between two tries (about every 20 ms) from the start of a wait, so that a
    /// window stays painted; false gives the wait up at once (Failure err::FileAlreadyOpen, nothing
    /// locked). May be empty.
    std::function<bool()> pump;
    /// Called once when a wait that was noticed ends, however it ends (may be empty).
    std::function<void()> ended;
};

/// The policy of every lock taken in this process from now on (the front ends set it once at
/// start: the command line from its options, the editor with its status line). Never fails.
void setLockWaitPolicy(LockWaitPolicy policy);

class FileLock {
  public:
    enum class Mode { Shared, Exclusive };

    /// Opens (creating) `file` and waits until the lock is this process's, as the policy says.
    /// Throws Failure err::FileAlreadyOpen naming the file when another process still holds it at
    /// the time limit, or (err::PermissionDenied, err::PathNotFound, ...) when it cannot be created
    /// or locked.
    explicit FileLock(const FileRef& file, Mode mode = Mode::Exclusive);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// True when this thread held the lock already, so this hold reuses the outer one.
    bool nested() const noexcept { return nested_; }

  private:
    std::filesystem::path key_;
    bool nested_ = false;
    bool upgraded_ = false;
};

} // namespace gw
