#include "platform/game_file_writer.h"

#include "platform/failure.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <ctime>
#include <dirent.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace gw {
namespace fs = std::filesystem;

namespace {

constexpr auto kWriteBits =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Links followed before a chain counts as a loop (the limit Linux itself uses).
constexpr int kMaxLinkHops = 40;

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool noWriteBits(const fs::file_status& st) {
    return fs::exists(st) && (st.permissions() & kWriteBits) == fs::perms::none;
}

void closeFd(int fd) noexcept {
#ifdef _WIN32
    _close(fd);
#else
    ::close(fd);
#endif
}

std::string kindOf(const fs::file_status& st) {
    if (fs::is_directory(st))
        return "a folder";
    if (fs::is_fifo(st))
        return "a named pipe";
    if (fs::is_socket(st))
        return "a socket";
    return "a device";
}

// The file a write to `target` lands in: `target` itself, or the file at the end of the
// links in its place (see the header). The result keeps the name the user knows.
FileRef writeDestination(const FileRef& target) {
    fs::path p = target.host;
    for (int hops = 0;; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            break;
        if (hops == kMaxLinkHops)
            throw fileFailureErrno(ELOOP, "write", target.shown, target.host);
        const fs::path to = fs::read_symlink(p, ec);
        if (ec)
            throw fileFailure(ec, "write", target.shown, target.host);
        p = to.is_absolute() ? to : folderOf(p) / to;
    }
    if (p != target.host) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(p, ec)) && !fs::is_directory(folderOf(p), ec))
            throw Failure(err::PathNotFound,
                          failureWords(err::PathNotFound) + " (" + target.shown +
                              " is a symbolic link to " + p.string() +
                              ", whose folder does not exist)",
                          target.shown);
    }
    return {p, target.shown};
}

// Refuse early when the target or its folder is marked read-only: a rename would replace a
// read-only file on POSIX, and an administrator's process ignores the marks altogether,
// though the user (or the game) marked the file as not to be changed. Only a regular file
// is ever replaced.
void requireWritable(const FileRef& target, bool needFolder) {
    std::error_code ec;
    if (needFolder && noWriteBits(fs::status(folderOf(target.host), ec)))
        throw fileFailureErrno(EACCES, "write", target.shown, target.host);
    const fs::file_status st = fs::status(target.host, ec);
    if (!fs::exists(st))
        return;
    if (!fs::is_regular_file(st))
        throw notRegularFile(target.shown, kindOf(st));
    if (noWriteBits(st))
        throw fileFailureErrno(EACCES, "write", target.shown, target.host);
#ifndef _WIN32
    if (::access(target.host.c_str(), W_OK) != 0)
        throw fileFailureErrno(errno, "write", target.shown, target.host);
#endif
}

std::string randomSuffix() {
    static std::mt19937_64 gen{std::random_device{}()};
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += digits[gen() % 36];
    return s;
}

struct TempFile {
    fs::path path;
    int fd = -1;
    bool keep = false;
    ~TempFile() {
        if (fd >= 0)
            closeFd(fd);
        if (!keep && !path.empty()) {
            std::error_code ec;
            fs::remove(path, ec);
        }
    }
};

void createTemp(TempFile& t, const FileRef& target) {
    const fs::path dir = folderOf(target.host);
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        throw fileFailureErrno(ENOENT, "write", target.shown, target.host);
    for (int attempt = 0; attempt < 20; ++attempt) {
        fs::path candidate =
            dir / ("." + target.host.filename().string() + ".gw-" + randomSuffix());
#ifdef _WIN32
        int fd = _wopen(candidate.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                        _S_IREAD | _S_IWRITE);
#else
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
        if (fd >= 0) {
            t.path = candidate;
            t.fd = fd;
            break;
        }
        if (errno != EEXIST)
            throw fileFailureErrno(errno, "write", target.shown, target.host);
    }
    if (t.fd < 0)
        throw fileFailureErrno(EEXIST, "write", target.shown, target.host);
#ifndef _WIN32
    // The new file keeps the permissions of the one it replaces.
    struct stat st {};
    if (::stat(target.host.c_str(), &st) == 0)
        ::fchmod(t.fd, st.st_mode & 07777);
#endif
}

void writeAll(int fd, std::span<const std::byte> data, const FileRef& target) {
    std::size_t done = 0;
    while (done < data.size()) {
        std::size_t chunk = std::min<std::size_t>(data.size() - done, 1 << 20);
#ifdef _WIN32
        int n = _write(fd, data.data() + done, static_cast<unsigned>(chunk));
#else
        ssize_t n = ::write(fd, data.data() + done, chunk);
#endif
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw fileFailureErrno(errno, "write", target.shown, target.host);
        }
        if (n == 0)
            throw fileFailureErrno(ENOSPC, "write", target.shown, target.host);
        done += static_cast<std::size_t>(n);
    }
}

// Flushes a file's content and length to the disk.
void flushFile(int fd, const std::string& action, const FileRef& file) {
#ifdef _WIN32
    if (_commit(fd) != 0)
#else
    if (::fsync(fd) != 0)
#endif
        throw fileFailureErrno(errno, action, file.shown, file.host);
}

// Flushes a file's content in place (its length does not change), for a record write.
int flushData(int fd) {
#ifdef _WIN32
    return _commit(fd);
#elif defined(__linux__)
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

// After a rename the new name is in the folder; flushing the folder puts it on the disk too.
// `others` files were renamed into the same folder after `target` and wait for this flush.
void syncFolderOf([[maybe_unused]] const FileRef& target, [[maybe_unused]] std::size_t others = 0) {
#ifndef _WIN32
    const auto fail = [&](int e) {
        const std::string named =
            others == 0 ? target.shown
                        : target.shown + " and " + std::to_string(others) + " more files";
        const Failure f = fileFailureErrno(e, "flush the folder of", named);
        return Failure(f.number(),
                       f.description() +
                           (others == 0 ? "; the new content is"
                                        : "; their new "
                                          "contents are") +
                           " in place but may not yet be on the disk",
                       target.shown);
    };
    const int fd = ::open(folderOf(target.host).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A folder that may be written but not listed cannot be opened to flush it; the
        // rename is done all the same and the file system's journal keeps it.
        if (errno == EACCES || errno == EPERM)
            return;
        throw fail(errno);
    }
    const int r = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    // EINVAL: a file system that cannot flush a folder (it has nothing to flush).
    if (r != 0 && e != EINVAL)
        throw fail(e);
#endif
}

// A writer killed between creating its temporary file and renaming it leaves the temporary
// behind. The next write of the same file clears those that are clearly abandoned (old
// enough that no other writer can still be working on them).
void removeAbandonedTemps(const FileRef& target) noexcept {
    // Best effort: every failure is swallowed. Listed through the C library, as the C++
    // library's folder iterator ends the program when memory runs out in it.
    try {
        const std::string prefix = "." + target.host.filename().string() + ".gw-";
#ifdef _WIN32
        const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(10);
        for (const fs::directory_entry& e : fs::directory_iterator(folderOf(target.host))) {
            const std::string name = e.path().filename().string();
            std::error_code ec;
            if (name.rfind(prefix, 0) == 0 && name.size() == prefix.size() + 10 &&
                e.is_regular_file(ec) && e.last_write_time(ec) < cutoff && !ec)
                fs::remove(e.path(), ec);
        }
#else
        DIR* dir = ::opendir(folderOf(target.host).c_str());
        if (dir == nullptr)
            return;
        const time_t cutoff = ::time(nullptr) - 10 * 60;
        while (const dirent* e = ::readdir(dir)) {
            const std::string_view name(e->d_name);
            struct stat st {};
            if (name.size() == prefix.size() + 10 && name.substr(0, prefix.size()) == prefix &&
                ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode) && st.st_mtime < cutoff)
                ::unlinkat(::dirfd(dir), e->d_name, 0);
        }
        ::closedir(dir);
#endif
    } catch (...) {
    }
}

// The written temporary file takes the target's place: flushed, closed, renamed over the
// target, and the folder flushed (unless the caller flushes it later, for several files).
void commitTemp(TempFile& temp, const FileRef& target, bool flushFolder = true) {
    flushFile(temp.fd, "write", target);
    const int fd = temp.fd;
    temp.fd = -1;
#ifdef _WIN32
    if (_close(fd) != 0)
#else
    if (::close(fd) != 0)
#endif
        throw fileFailureErrno(errno, "write", target.shown, target.host);
    std::error_code ec;
    fs::rename(temp.path, target.host, ec);
    if (ec)
        throw fileFailure(ec, "write", target.shown, target.host);
    temp.keep = true;
    if (flushFolder)
        syncFolderOf(target);
    removeAbandonedTemps(target);
}

long long readAt(int fd, std::byte* into, std::size_t n, std::uint64_t offset) {
#ifdef _WIN32
    if (_lseeki64(fd, static_cast<long long>(offset), SEEK_SET) < 0)
        return -1;
    return _read(fd, into, static_cast<unsigned>(n));
#else
    return ::pread(fd, into, n, static_cast<off_t>(offset));
#endif
}

long long writeAt(int fd, const std::byte* from, std::size_t n, std::uint64_t offset) {
#ifdef _WIN32
    if (_lseeki64(fd, static_cast<long long>(offset), SEEK_SET) < 0)
        return -1;
    return _write(fd, from, static_cast<unsigned>(n));
#else
    return ::pwrite(fd, from, n, static_cast<off_t>(offset));
#endif
}

// Writes the whole span at `offset` (a short write goes on with the rest) and flushes it.
// Returns 0, or the errno of the step that failed.
int writeSpanFlushed(int fd, std::span<const std::byte> span, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < span.size()) {
        const long long n = writeAt(fd, span.data() + done, span.size() - done, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno ? errno : EIO;
        if (n == 0)
            return ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return flushData(fd) == 0 ? 0 : (errno ? errno : EIO);
}

} // namespace

void writeWholeFile(const FileRef& target, std::span<const std::byte> data) {
    const FileRef dest = writeDestination(target);
    requireWritable(dest, true);
    TempFile temp;
    createTemp(temp, dest);
    writeAll(temp.fd, data, dest);
    commitTemp(temp, dest);
}

void writeWholeFiles(std::span<const WholeFile> files,
                     const std::function<void(std::size_t)>& written) {
    // The first file renamed into each folder, and how many followed it there: the renames
    // that wait for the folder's flush.
    std::vector<std::pair<FileRef, std::size_t>> folders;
    const auto flushFolders = [&] {
        while (!folders.empty()) {
            const auto [first, others] = folders.back();
            folders.pop_back();
            syncFolderOf(first, others);
        }
    };
    for (std::size_t k = 0; k < files.size(); ++k) {
        try {
            const FileRef dest = writeDestination(files[k].target);
            requireWritable(dest, true);
            TempFile temp;
            createTemp(temp, dest);
            writeAll(temp.fd, files[k].data, dest);
            commitTemp(temp, dest, false);
            const fs::path folder = folderOf(dest.host);
            const auto same = std::find_if(folders.begin(), folders.end(), [&](const auto& f) {
                return folderOf(f.first.host) == folder;
            });
            if (same == folders.end())
                folders.emplace_back(dest, 0);
            else
                ++same->second;
        } catch (const Failure& f) {
            // The files before this one are in place: they go to the disk before the failure
            // is told, as they would have with a flush after each.
            try {
                flushFolders();
            } catch (const Failure& flush) {
                throw Failure(f.number(),
                              f.description() + "; the files written before it may not yet be " +
                                  "on the disk (" + flush.description() + ")",
                              f.file());
            }
            throw;
        } catch (...) {
            try {
                flushFolders();
            } catch (...) {
            }
            throw;
        }
        if (written)
            written(k);
    }
    flushFolders();
}

void copyFileOver(const FileRef& source, const FileRef& target) {
    ReadHandle in(source, "read");
    const FileRef dest = writeDestination(target);
    requireWritable(dest, true);
    TempFile temp;
    createTemp(temp, dest);
    // In pieces, so that a large file is never held whole in memory.
    std::vector<std::byte> buffer(static_cast<std::size_t>(
        std::clamp<std::uint64_t>(in.length() + 1, 4096, std::uint64_t{1} << 20)));
    for (;;) {
        const std::size_t got = in.read(buffer.data(), buffer.size());
        writeAll(temp.fd, std::span(buffer.data(), got), dest);
        if (got < buffer.size())
            break;
    }
    commitTemp(temp, dest);
}

void patchFileSpan(const FileRef& target, std::uint64_t offset, std::size_t size,
                   const std::function<void(std::span<std::byte>)>& patch,
                   const SpanJournal& journal) {
    requireWritable(target, false);
    // One open for the read and the write: a record write is the editor's most frequent one.
#ifdef _WIN32
    const int fd = _wopen(target.host.c_str(), _O_RDWR | _O_BINARY);
#else
    // O_NONBLOCK: a named pipe in the bank's place is opened at once, then refused.
    const int fd = ::open(target.host.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
#endif
    if (fd < 0)
        throw fileFailureErrno(errno, "write", target.shown, target.host);
    TempFile guard; // only closes the descriptor
    guard.fd = fd;
#ifdef _WIN32
    struct _stat64 st {};
    const bool statted = _fstat64(fd, &st) == 0;
    const bool regular = statted && (st.st_mode & _S_IFMT) == _S_IFREG;
#else
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    const bool regular = statted && S_ISREG(st.st_mode);
#endif
    if (!statted)
        throw fileFailureErrno(errno, "read", target.shown, target.host);
    if (!regular)
        throw notRegularFile(target.shown, kindOf(fs::status(target.host)));
    const auto length = static_cast<std::uint64_t>(st.st_size);
    if (offset + size > length)
        throw Failure(err::PastEnd,
                      "Input past end of file (" + target.shown + " ends before byte " +
                          std::to_string(offset + size) + ")",
                      target.shown);
    std::vector<std::byte> old(size);
    std::size_t got = 0;
    while (got < size) {
        const long long n = readAt(fd, old.data() + got, size - got, offset + got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw fileFailureErrno(n < 0 ? errno : EIO, "read", target.shown, target.host);
        got += static_cast<std::size_t>(n);
    }
    std::vector<std::byte> span = old;
    patch(span);
    if (journal)
        journal(offset, old, span);

    // Flushed before success is reported, as a whole-file write is.
    if (const int e = writeSpanFlushed(fd, span, offset)) {
        const Failure failed = fileFailureErrno(e, "write", target.shown, target.host);
        // Part of the span may be new: put the old bytes back so that no record is left torn.
        const bool restored = writeSpanFlushed(fd, old, offset) == 0;
        throw Failure(failed.number(),
                      failed.description() +
                          (restored ? "; the file was left as it was"
                                    : "; putting the old bytes back failed too, so bytes " +
                                          std::to_string(offset) + " to " +
                                          std::to_string(offset + size - 1) +
                                          " may be part new and part old"),
                      target.shown);
    }
    // The flush has confirmed the write, so an error at the close cannot mean lost data.
    guard.fd = -1;
    closeFd(fd);
}

void writeFileSpan(const FileRef& target, std::uint64_t offset, std::span<const std::byte> data,
                   const SpanJournal& journal) {
    patchFileSpan(
        target, offset, data.size(),
        [&](std::span<std::byte> span) { std::copy(data.begin(), data.end(), span.begin()); },
        journal);
}

void renameFileOver(const FileRef& from, const FileRef& to) {
    const FileRef dest = writeDestination(to);
    requireWritable(dest, true);
    {
        // Whoever wrote `from` may not have flushed it; it must be on the disk before it
        // takes the target's place, or a power cut could leave the target empty.
#ifdef _WIN32
        const int fd = _wopen(from.host.c_str(), _O_RDWR | _O_BINARY);
#else
        const int fd = ::open(from.host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
#endif
        if (fd < 0)
            throw fileFailureErrno(errno, "rename", from.shown, from.host);
        TempFile guard; // only closes the descriptor
        guard.fd = fd;
        std::error_code ec;
        const fs::file_status st = fs::status(from.host, ec);
        if (!fs::is_regular_file(st))
            throw notRegularFile(from.shown, kindOf(st));
        flushFile(fd, "rename", from);
    }
    std::error_code ec;
    fs::rename(from.host, dest.host, ec);
    if (ec == std::errc::cross_device_link) {
        // A link at `to` names a file on another file system: copy, then drop `from`.
        copyFileOver(from, dest);
        fs::remove(from.host, ec);
        return;
    }
    if (ec)
        throw fileFailure(ec, "rename", from.shown, from.host);
    syncFolderOf(dest);
}

bool cloneFileOver(const FileRef& source, const FileRef& target) {
#ifdef __linux__
    {
        ReadHandle in(source, "read");
        const FileRef dest = writeDestination(target);
        requireWritable(dest, true);
        TempFile temp;
        createTemp(temp, dest);
        if (::ioctl(temp.fd, FICLONE, in.fd()) == 0) {
            commitTemp(temp, dest);
            return true;
        }
    }
    // Another file system, or one that cannot share blocks: an ordinary copy.
#endif
    copyFileOver(source, target);
    return false;
}

void removeFileIfPresent(const FileRef& target) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(target.host, ec);
    if (!fs::exists(st))
        return;
    if (fs::is_directory(st))
        throw fileFailureErrno(EISDIR, "remove", target.shown, target.host);
    requireWritable(target, true);
    fs::remove(target.host, ec);
    if (ec)
        throw fileFailure(ec, "remove", target.shown, target.host);
    syncFolderOf(target);
}

} // namespace gw
