#include "backup/file_lock.h"

#include "platform/failure.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#ifdef __linux__
#include <sys/sysmacros.h>
#endif
#include <unistd.h>
#endif

namespace gw {

namespace {

std::mutex policyMutex;
LockWaitPolicy& policy() {
    static LockWaitPolicy p;
    return p;
}

#ifdef _WIN32
using Handle = HANDLE;
const Handle kNoHandle = INVALID_HANDLE_VALUE;
#else
using Handle = int;
const Handle kNoHandle = -1;
#endif

// The locks this thread holds, by file: one open file and lock each, shared by nested holds.
struct Held {
    Handle handle = kNoHandle;
    int count = 0;
    bool exclusive = false;
};
thread_local std::map<std::filesystem::path, Held> heldLocks;

Handle openLockFile(const FileRef& file) {
#ifdef _WIN32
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
    return h;
#else
    int fd = ::open(file.host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) // a reader of a read-only folder
        fd = ::open(file.host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw fileFailureErrno(errno, "lock", file.shown, file.host);
    return fd;
#endif
}

void closeLockFile(Handle h) {
#ifdef _WIN32
    CloseHandle(h);
#else
    ::close(h); // closing drops the lock
#endif
}

// One try without waiting: true when locked, false when another process holds it.
bool tryLock(Handle h, bool exclusive, const FileRef& file) {
#ifdef _WIN32
    OVERLAPPED at{};
    const DWORD flags =
        LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : DWORD{0});
    if (LockFileEx(h, flags, 0, 1, 0, &at))
        return true;
    if (GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING)
        return false;
    throw fileFailureErrno(EIO, "lock", file.shown, file.host);
#else
    for (;;) {
        if (::flock(h, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return false;
        throw fileFailureErrno(errno, "lock", file.shown, file.host);
    }
#endif
}

void unlock([[maybe_unused]] Handle h) {
#ifdef _WIN32
    OVERLAPPED at{};
    UnlockFileEx(h, 0, 1, 0, &at);
#endif
}

// Who holds the lock, as far as the system tells: "gridwerk-cli sound-set (process 4242)"
// from the kernel's table of locks and the holder's command line; empty when it does not.
std::string holderOf([[maybe_unused]] Handle h) {
#ifdef __linux__
    struct stat st {};
    if (::fstat(h, &st) != 0)
        return {};
    char key[64];
    std::snprintf(key, sizeof key, " %02x:%02x:%llu ", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        const std::size_t at = line.find(key);
        if (at == std::string::npos || line.find("->") != std::string::npos)
            continue; // another file's lock, or a process waiting like this one
        const std::size_t pidStart = line.rfind(' ', at - 1);
        const std::string pid = line.substr(pidStart + 1, at - pidStart - 1);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
            return {};
        std::ifstream cmdline("/proc/" + pid + "/cmdline", std::ios::binary);
        std::string words;
        std::string arg;
        // The program's name and its first word (a command's subcommand): letters and
        // hyphens, not an option, a number or a path.
        auto wordLike = [](const std::string& a) {
            return !a.empty() && std::isalpha(static_cast<unsigned char>(a[0])) &&
                   a.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-") ==
                       std::string::npos;
        };
        if (std::getline(cmdline, arg, '\0'))
            words = std::filesystem::path(arg).filename().string();
        for (int i = 0; i < 16 && !words.empty() && std::getline(cmdline, arg, '\0'); ++i) {
            if (wordLike(arg)) {
                words += " " + arg;
                break;
            }
        }
        for (char& c : words)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                c = '?';
        if (words.size() > 60)
            words = words.substr(0, 60) + "...";
        return (words.empty() ? "a program" : words) + " (process " + pid + ")";
    }
#endif
    return {};
}

// Waits for the lock as the policy says: a notice after a second, a Failure at the limit or
// when the pump gives the wait up.
void lockWaiting(Handle h, bool exclusive, const FileRef& file) {
    if (tryLock(h, exclusive, file))
        return;
    LockWaitPolicy p;
    {
        const std::lock_guard<std::mutex> g(policyMutex);
        p = policy();
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    bool noticed = false;
    // Whoever was told of the wait hears of its end, by a return or a throw alike.
    struct EndNotice {
        const bool& noticed;
        const std::function<void()>& ended;
        ~EndNotice() {
            if (noticed && ended)
                ended();
        }
    } endNotice{noticed, p.ended};
    for (;;) {
        const auto waited = Clock::now() - start;
        if (!noticed && waited >= std::chrono::seconds(1)) {
            noticed = true;
            if (p.notice) {
                const std::string holder = holderOf(h);
                p.notice("waiting for another Gridwerk program" +
                         (holder.empty() ? std::string() : ", " + holder + ",") +
                         " to finish with this installation's backups (" + file.shown +
                         "), at most " + std::to_string(p.limitSeconds) + " seconds");
            }
        }
        if (waited >= std::chrono::seconds(p.limitSeconds)) {
            const std::string holder = holderOf(h);
            throw Failure(err::FileAlreadyOpen,
                          "File already open (another Gridwerk program" +
                              (holder.empty() ? std::string() : ", " + holder + ",") +
                              " is changing this installation's game files or backups and "
                              "still holds " +
                              file.shown + " after " + std::to_string(p.limitSeconds) +
                              " seconds; try again when it has finished)",
                          file.shown);
        }
        if (p.pump && !p.pump())
            throw Failure(err::FileAlreadyOpen,
                          "File already open (another Gridwerk program is changing this "
                          "installation's game files or backups and holds " +
                              file.shown +
                              "; the wait for it was cancelled and nothing was changed)",
                          file.shown);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (tryLock(h, exclusive, file))
            return;
    }
}

} // namespace

void setLockWaitPolicy(LockWaitPolicy p) {
    const std::lock_guard<std::mutex> g(policyMutex);
    policy() = std::move(p);
}

FileLock::FileLock(const FileRef& file, Mode mode) : key_(file.host) {
    const bool exclusive = mode == Mode::Exclusive;
    auto it = heldLocks.find(key_);
    if (it != heldLocks.end()) {
        Held& held = it->second;
        nested_ = true;
        if (exclusive && !held.exclusive) {
#ifdef _WIN32
            unlock(held.handle); // a handle cannot take its own range exclusively
#endif
            // A reader that goes on to write: the lock is converted, and back at the end.
            lockWaiting(held.handle, true, file);
            held.exclusive = true;
            upgraded_ = true;
        }
        ++held.count;
        return;
    }
    const Handle h = openLockFile(file);
    try {
        lockWaiting(h, exclusive, file);
    } catch (...) {
        closeLockFile(h);
        throw;
    }
    heldLocks[key_] = Held{h, 1, exclusive};
}

FileLock::~FileLock() {
    const auto it = heldLocks.find(key_);
    if (it == heldLocks.end())
        return;
    Held& held = it->second;
    if (--held.count > 0) {
        if (upgraded_) {
#ifdef _WIN32
            unlock(held.handle);
            OVERLAPPED at{};
            LockFileEx(held.handle, 0, 0, 1, 0, &at);
#else
            ::flock(held.handle, LOCK_SH);
#endif
            held.exclusive = false;
        }
        return;
    }
    unlock(held.handle);
    closeLockFile(held.handle);
    heldLocks.erase(it);
}

} // namespace gw
