// A library preloaded into one run of a program (LD_PRELOAD) that fails its Nth file-system
// call, or its Nth allocation, and can write a trace of the calls it sees.
//
//   GW_FAULT_AT=N        the Nth counted file-system call fails (1 is the first)
//   GW_FAULT_MODE=M      eio or enospc: the call fails with that error without doing
//                        anything (a close still closes, as Linux's does); short: the call,
//                        a write, writes half of its bytes, and the next write or flush fails
//                        with ENOSPC, as on a disk that has just filled up; full: the same,
//                        but every later write and flush fails too, as on a full
//                        copy-on-write disk, where even an overwrite needs free space;
//                        kill: the process is killed (SIGKILL) before the call is made
//   GW_FAULT_NEW_AT=N    the Nth operator new in main throws std::bad_alloc (once)
//   GW_FAULT_TRACE=FILE  one tab-separated line per counted call appended to FILE:
//                        index, call, descriptor, path, second path, result, "injected" or "-";
//                        at the end a line "allocations" and their count
//
// Only the process that loaded it counts and fails calls: it takes its settings out of the
// environment at start, so the programs that process starts run untouched. The counted calls
// are those the game-file writer and the readers make: open, openat, read, pread, write,
// pwrite, lseek, fstat, fsync, fdatasync, ftruncate, rename, renameat, close.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

enum class Mode { None, Eio, Enospc, Short, Full, Kill };

struct Settings {
    long failAt = 0;
    Mode mode = Mode::None;
    long newAt = 0;
    int traceFd = -1;
    pid_t pid = 0;
};

Settings settings;
std::atomic<long> calls{0};
std::atomic<long> allocations{0};
std::atomic<bool> diskFull{false};  // after a short write: the next write or flush fails
std::atomic<bool> staysFull{false}; // in mode full: and every one after it
// Allocations are counted (and failed) only while main runs: nothing can catch a failure in
// the static initialisation before it.
std::atomic<bool> inMain{false};

// Paths of the descriptors opened so far, for the trace.
constexpr int kMaxFd = 4096;
char* fdPaths[kMaxFd];

template <class F> F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Written with the system call itself, so that the trace never counts or fails.
void rawWrite(int fd, const char* text, std::size_t n) {
    while (n > 0) {
        const long w = syscall(SYS_write, fd, text, n);
        if (w <= 0)
            return;
        text += w;
        n -= static_cast<std::size_t>(w);
    }
}

void traceLine(const char* fmt, ...) {
    if (settings.traceFd < 0)
        return;
    char line[8192];
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    if (n > 0)
        rawWrite(settings.traceFd, line,
                 std::min<std::size_t>(static_cast<std::size_t>(n), sizeof line - 1));
}

const char* pathOf(int fd) {
    return fd >= 0 && fd < kMaxFd && fdPaths[fd] != nullptr ? fdPaths[fd] : "";
}

void rememberPath(int fd, const char* path) {
    if (fd < 0 || fd >= kMaxFd)
        return;
    std::free(fdPaths[fd]);
    fdPaths[fd] = path != nullptr ? strdup(path) : nullptr;
}

bool ours() {
    return settings.pid != 0 && getpid() == settings.pid;
}

// What a counted call is to do.
struct Verdict {
    long index = 0;
    bool fail = false;  // return -1 with `error`
    bool halve = false; // a write: write half of it
    int error = 0;
};

Verdict judge(bool isWrite, bool isFlush) {
    Verdict v;
    if (!ours())
        return v;
    v.index = ++calls;
    if ((isWrite || isFlush) && (staysFull ? diskFull.load() : diskFull.exchange(false))) {
        v.fail = true;
        v.error = ENOSPC;
        return v;
    }
    if (v.index != settings.failAt)
        return v;
    switch (settings.mode) {
    case Mode::Eio:
        v.fail = true;
        v.error = EIO;
        break;
    case Mode::Enospc:
        v.fail = true;
        v.error = ENOSPC;
        break;
    case Mode::Short:
        v.halve = isWrite;
        break;
    case Mode::Full:
        v.halve = isWrite;
        staysFull = isWrite;
        break;
    case Mode::Kill:
        // The trace says where the kill fell, then nothing of the call happens.
        traceLine("%ld\tkill\t-1\t\t\t0\tinjected\n", v.index);
        raise(SIGKILL);
        break;
    case Mode::None:
        break;
    }
    return v;
}

void trace(const Verdict& v, const char* call, int fd, const char* path, const char* path2,
           long result) {
    if (v.index == 0)
        return;
    traceLine("%ld\t%s\t%d\t%s\t%s\t%ld\t%s\n", v.index, call, fd, path ? path : "",
              path2 ? path2 : "", result, v.fail || v.halve ? "injected" : "-");
}

template <class T> T failWith(const Verdict& v) {
    errno = v.error;
    return static_cast<T>(-1);
}

__attribute__((constructor)) void start() {
    const char* at = std::getenv("GW_FAULT_AT");
    const char* mode = std::getenv("GW_FAULT_MODE");
    const char* newAt = std::getenv("GW_FAULT_NEW_AT");
    const char* tracePath = std::getenv("GW_FAULT_TRACE");
    settings.failAt = at ? std::atol(at) : 0;
    if (mode && std::strcmp(mode, "eio") == 0)
        settings.mode = Mode::Eio;
    else if (mode && std::strcmp(mode, "enospc") == 0)
        settings.mode = Mode::Enospc;
    else if (mode && std::strcmp(mode, "short") == 0)
        settings.mode = Mode::Short;
    else if (mode && std::strcmp(mode, "full") == 0)
        settings.mode = Mode::Full;
    else if (mode && std::strcmp(mode, "kill") == 0)
        settings.mode = Mode::Kill;
    settings.newAt = newAt ? std::atol(newAt) : 0;
    if (tracePath && *tracePath)
        settings.traceFd = static_cast<int>(syscall(
            SYS_openat, AT_FDCWD, tracePath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    settings.pid = getpid();
    // The programs this one starts run without the faults.
    for (const char* name :
         {"LD_PRELOAD", "GW_FAULT_AT", "GW_FAULT_MODE", "GW_FAULT_NEW_AT", "GW_FAULT_TRACE"})
        unsetenv(name);
}

__attribute__((destructor)) void finish() {
    if (ours())
        traceLine("0\tallocations\t-1\t\t\t%ld\t-\n", allocations.load());
}

int openImpl(const char* call, int dirfd, const char* path, int flags, mode_t mode) {
    using OpenAt = int (*)(int, const char*, int, ...);
    static const auto realOpenAt = real<OpenAt>("openat");
    const Verdict v = judge(false, false);
    if (v.fail) {
        trace(v, call, -1, path, nullptr, -1);
        return failWith<int>(v);
    }
    const int fd = realOpenAt(dirfd, path, flags, mode);
    const int saved = errno;
    if (v.index != 0) {
        if (fd >= 0)
            rememberPath(fd, path);
        trace(v, call, fd, path, nullptr, fd);
    }
    errno = saved;
    return fd;
}

mode_t modeArg(int flags, va_list ap) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(ap, int)) : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openImpl("open", AT_FDCWD, path, flags, mode);
}
int open64(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openImpl("open", AT_FDCWD, path, flags, mode);
}
int openat(int dirfd, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openImpl("open", dirfd, path, flags, mode);
}
int openat64(int dirfd, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openImpl("open", dirfd, path, flags, mode);
}
int __open_2(const char* path, int flags) {
    return openImpl("open", AT_FDCWD, path, flags, 0);
}
int __open64_2(const char* path, int flags) {
    return openImpl("open", AT_FDCWD, path, flags, 0);
}

ssize_t read(int fd, void* buf, size_t n) {
    static const auto realRead = real<ssize_t (*)(int, void*, size_t)>("read");
    const Verdict v = judge(false, false);
    if (v.fail) {
        trace(v, "read", fd, pathOf(fd), nullptr, -1);
        return failWith<ssize_t>(v);
    }
    const ssize_t r = realRead(fd, buf, n);
    const int saved = errno;
    trace(v, "read", fd, pathOf(fd), nullptr, r);
    errno = saved;
    return r;
}

ssize_t pread(int fd, void* buf, size_t n, off_t offset) {
    static const auto realPread = real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    const Verdict v = judge(false, false);
    if (v.fail) {
        trace(v, "pread", fd, pathOf(fd), nullptr, -1);
        return failWith<ssize_t>(v);
    }
    const ssize_t r = realPread(fd, buf, n, offset);
    const int saved = errno;
    trace(v, "pread", fd, pathOf(fd), nullptr, r);
    errno = saved;
    return r;
}
ssize_t pread64(int fd, void* buf, size_t n, off_t offset) {
    return pread(fd, buf, n, offset);
}

ssize_t write(int fd, const void* buf, size_t n) {
    static const auto realWrite = real<ssize_t (*)(int, const void*, size_t)>("write");
    const Verdict v = judge(true, false);
    if (v.fail) {
        trace(v, "write", fd, pathOf(fd), nullptr, -1);
        return failWith<ssize_t>(v);
    }
    const bool halve = v.halve && n > 1;
    const ssize_t r = realWrite(fd, buf, halve ? n / 2 : n);
    const int saved = errno;
    if (halve && r > 0)
        diskFull = true;
    trace(v, "write", fd, pathOf(fd), nullptr, r);
    errno = saved;
    return r;
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
    static const auto realPwrite = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const Verdict v = judge(true, false);
    if (v.fail) {
        trace(v, "pwrite", fd, pathOf(fd), nullptr, -1);
        return failWith<ssize_t>(v);
    }
    const bool halve = v.halve && n > 1;
    const ssize_t r = realPwrite(fd, buf, halve ? n / 2 : n, offset);
    const int saved = errno;
    if (halve && r > 0)
        diskFull = true;
    trace(v, "pwrite", fd, pathOf(fd), nullptr, r);
    errno = saved;
    return r;
}
ssize_t pwrite64(int fd, const void* buf, size_t n, off_t offset) {
    return pwrite(fd, buf, n, offset);
}

off_t lseek(int fd, off_t offset, int whence) {
    static const auto realLseek = real<off_t (*)(int, off_t, int)>("lseek");
    const Verdict v = judge(false, false);
    if (v.fail) {
        trace(v, "lseek", fd, pathOf(fd), nullptr, -1);
        return failWith<off_t>(v);
    }
    const off_t r = realLseek(fd, offset, whence);
    const int saved = errno;
    trace(v, "lseek", fd, pathOf(fd), nullptr, static_cast<long>(r));
    errno = saved;
    return r;
}
off_t lseek64(int fd, off_t offset, int whence) {
    return lseek(fd, offset, whence);
}

int fstat(int fd, struct stat* st) {
    static const auto realFstat = real<int (*)(int, struct stat*)>("fstat");
    const Verdict v = judge(false, false);
    if (v.fail) {
        trace(v, "fstat", fd, pathOf(fd), nullptr, -1);
        return failWith<int>(v);
    }
    const int r = realFstat(fd, st);
    const int saved = errno;
    trace(v, "fstat", fd, pathOf(fd), nullptr, r);
    errno = saved;
    return r;
}
int fstat64(int fd, struct stat64* st) {
    return fstat(fd, reinterpret_cast<struct stat*>(st));
}

int fsync(int fd) {
    static const auto realFsync = real<int (*)(int)>("fsync");
    const Verdict v = judge(false, true);
    if (v.fail) {
        trace(v, "fsync", fd, pathOf(fd), nullptr, -1);
        return failWith<int>(v);
    }
    const int r = realFsync(fd);
    const int saved = errno;
    trace(v, "fsync", fd, pathOf(fd), nullptr, r);
    errno = saved;
    return r;
}

int fdatasync(int fd) {
    static const auto realFdatasync = real<int (*)(int)>("fdatasync");
    const Verdict v = judge(false, true);
    if (v.fail) {
        trace(v, "fdatasync", fd, pathOf(fd), nullptr, -1);
        return failWith<int>(v);
    }
    const int r = realFdatasync(fd);
    const int saved = errno;
    trace(v, "fdatasync", fd, pathOf(fd), nullptr, r);
    errno = saved;
    return r;
}

int ftruncate(int fd, off_t length) {
    static const auto realFtruncate = real<int (*)(int, off_t)>("ftruncate");
    const Verdict v = judge(true, false);
    if (v.fail) {
        trace(v, "ftruncate", fd, pathOf(fd), nullptr, -1);
        return failWith<int>(v);
    }
    const int r = realFtruncate(fd, length);
    const int saved = errno;
    trace(v, "ftruncate", fd, pathOf(fd), nullptr, r);
    errno = saved;
    return r;
}
int ftruncate64(int fd, off_t length) {
    return ftruncate(fd, length);
}

int rename(const char* from, const char* to) {
    static const auto realRename = real<int (*)(const char*, const char*)>("rename");
    const Verdict v = judge(false, false);
    if (v.fail) {
        trace(v, "rename", -1, from, to, -1);
        return failWith<int>(v);
    }
    const int r = realRename(from, to);
    const int saved = errno;
    trace(v, "rename", -1, from, to, r);
    errno = saved;
    return r;
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    static const auto realRenameat = real<int (*)(int, const char*, int, const char*)>("renameat");
    const Verdict v = judge(false, false);
    if (v.fail) {
        trace(v, "rename", -1, from, to, -1);
        return failWith<int>(v);
    }
    const int r = realRenameat(fromDir, from, toDir, to);
    const int saved = errno;
    trace(v, "rename", -1, from, to, r);
    errno = saved;
    return r;
}

int close(int fd) {
    static const auto realClose = real<int (*)(int)>("close");
    const Verdict v = judge(false, false);
    char path[4096];
    std::snprintf(path, sizeof path, "%s", pathOf(fd));
    rememberPath(fd, nullptr);
    const int r = realClose(fd); // Linux frees the descriptor even when close fails
    const int saved = errno;
    trace(v, "close", fd, path, nullptr, v.fail ? -1 : r);
    if (v.fail)
        return failWith<int>(v);
    errno = saved;
    return r;
}

// The program's main, run between two marks so that allocations are counted inside it only.
using MainFunction = int (*)(int, char**, char**);
MainFunction programMain = nullptr;

static int markedMain(int argc, char** argv, char** envp) {
    inMain = true;
    const int status = programMain(argc, argv, envp);
    inMain = false;
    return status;
}

int __libc_start_main(MainFunction main, int argc, char** argv, void (*init)(), void (*fini)(),
                      void (*rtldFini)(), void* stackEnd) {
    using Start = int (*)(MainFunction, int, char**, void (*)(), void (*)(), void (*)(), void*);
    programMain = main;
    return real<Start>("__libc_start_main")(markedMain, argc, argv, init, fini, rtldFini, stackEnd);
}

} // extern "C"

// Allocations: the Nth one fails, once.
namespace {
void* allocate(std::size_t n, bool nothrow) {
    if (inMain && ours() && ++allocations == settings.newAt) {
        if (nothrow)
            return nullptr;
        throw std::bad_alloc();
    }
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr && !nothrow)
        throw std::bad_alloc();
    return p;
}
} // namespace

void* operator new(std::size_t n) {
    return allocate(n, false);
}
void* operator new[](std::size_t n) {
    return allocate(n, false);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return allocate(n, true);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return allocate(n, true);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
