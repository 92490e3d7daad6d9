#include "platform/game_file_writer.h"

#include "platform/failure.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gw {
namespace fs = std::filesystem;

namespace {

constexpr auto kWriteBits =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

bool noWriteBits(const fs::file_status& st) {
    return fs::exists(st) && (st.permissions() & kWriteBits) == fs::perms::none;
}

// Refuse early when the target or its folder is marked read-only: a rename would replace a
// read-only file on POSIX, and an administrator's process ignores the marks altogether,
// though the user (or the game) marked the file as not to be changed.
void requireWritable(const FileRef& target, bool needFolder) {
    std::error_code ec;
    if (needFolder) {
        const fs::path dir =
            target.host.has_parent_path() ? target.host.parent_path() : fs::path(".");
        if (noWriteBits(fs::status(dir, ec)))
            throw fileFailureErrno(EACCES, "write", target.shown, target.host);
    }
    const fs::file_status st = fs::status(target.host, ec);
    if (!fs::exists(st))
        return;
    if (fs::is_directory(st))
        throw fileFailureErrno(EISDIR, "write", target.shown, target.host);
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
        if (fd >= 0) {
#ifdef _WIN32
            _close(fd);
#else
            ::close(fd);
#endif
        }
        if (!keep && !path.empty()) {
            std::error_code ec;
            fs::remove(path, ec);
        }
    }
};

void createTemp(TempFile& t, const FileRef& target) {
    fs::path dir = target.host.has_parent_path() ? target.host.parent_path() : fs::path(".");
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
            return;
        }
        if (errno != EEXIST)
            throw fileFailureErrno(errno, "write", target.shown, target.host);
    }
    throw fileFailureErrno(EEXIST, "write", target.shown, target.host);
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

void flushFd(int fd, const FileRef& target) {
#ifdef _WIN32
    if (_commit(fd) != 0)
        throw fileFailureErrno(errno, "write", target.shown, target.host);
#else
    if (::fsync(fd) != 0)
        throw fileFailureErrno(errno, "write", target.shown, target.host);
#endif
}

void syncDirectory([[maybe_unused]] const fs::path& file) {
#ifndef _WIN32
    fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

// A writer killed between creating its temporary file and renaming it leaves the temporary
// behind. The next write of the same file clears those that are clearly abandoned (old
// enough that no other writer can still be working on them).
void removeAbandonedTemps(const FileRef& target) {
    const fs::path dir = target.host.has_parent_path() ? target.host.parent_path() : fs::path(".");
    const std::string prefix = "." + target.host.filename().string() + ".gw-";
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code tec;
        if (name.rfind(prefix, 0) == 0 && name.size() == prefix.size() + 10 &&
            it->is_regular_file(tec) && it->last_write_time(tec) < cutoff && !tec)
            fs::remove(it->path(), tec);
    }
}

} // namespace

void writeWholeFile(const FileRef& target, std::span<const std::byte> data) {
    requireWritable(target, true);
    TempFile temp;
    createTemp(temp, target);
#ifndef _WIN32
    struct stat st {};
    if (::stat(target.host.c_str(), &st) == 0)
        ::fchmod(temp.fd, st.st_mode & 07777);
#endif
    writeAll(temp.fd, data, target);
    flushFd(temp.fd, target);
#ifdef _WIN32
    _close(temp.fd);
#else
    if (::close(temp.fd) != 0) {
        temp.fd = -1;
        throw fileFailureErrno(errno, "write", target.shown, target.host);
    }
#endif
    temp.fd = -1;
    std::error_code ec;
    fs::rename(temp.path, target.host, ec);
    if (ec)
        throw fileFailure(ec, "write", target.shown, target.host);
    temp.keep = true;
    syncDirectory(target.host);
    removeAbandonedTemps(target);
}

void copyFileOver(const FileRef& source, const FileRef& target) {
    auto bytes = readWholeFile(source);
    writeWholeFile(target, bytes);
}

void patchFileSpan(const FileRef& target, std::uint64_t offset, std::size_t size,
                   const std::function<void(std::span<std::byte>)>& patch) {
    requireWritable(target, false);
    // One open for the read and the write: a record write is the editor's most frequent one.
#ifdef _WIN32
    int fd = _wopen(target.host.c_str(), _O_RDWR | _O_BINARY);
#else
    int fd = ::open(target.host.c_str(), O_RDWR | O_CLOEXEC);
#endif
    if (fd < 0)
        throw fileFailureErrno(errno, "write", target.shown, target.host);
    TempFile guard; // only closes the descriptor
    guard.fd = fd;
#ifdef _WIN32
    const long long length = _lseeki64(fd, 0, SEEK_END);
#else
    struct stat st {};
    const long long length = ::fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
#endif
    if (length < 0)
        throw fileFailureErrno(errno, "read", target.shown, target.host);
    if (offset + size > static_cast<std::uint64_t>(length))
        throw Failure(err::PastEnd, "Input past end of file (" + target.shown +
                                        " ends before byte " + std::to_string(offset + size) + ")");
    std::vector<std::byte> span(size);
#ifdef _WIN32
    if (_lseeki64(fd, static_cast<long long>(offset), SEEK_SET) < 0 ||
        _read(fd, span.data(), static_cast<unsigned>(size)) != static_cast<int>(size))
        throw fileFailureErrno(errno ? errno : EIO, "read", target.shown, target.host);
    patch(span);
    if (_lseeki64(fd, static_cast<long long>(offset), SEEK_SET) < 0)
        throw fileFailureErrno(errno, "write", target.shown, target.host);
    writeAll(fd, span, target);
#else
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = ::pread(fd, span.data() + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw fileFailureErrno(n < 0 ? errno : EIO, "read", target.shown, target.host);
        got += static_cast<std::size_t>(n);
    }
    patch(span);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n =
            ::pwrite(fd, span.data() + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw fileFailureErrno(errno, "write", target.shown, target.host);
        }
        done += static_cast<std::size_t>(n);
    }
#endif
    // No flush: the span is one write into the system's cache, so a killed editor cannot tear
    // it, and an in-place write cannot be made atomic against a power cut by flushing either.
    // Close is checked, as some file systems report a failed write only there.
    guard.fd = -1;
#ifdef _WIN32
    if (_close(fd) != 0)
#else
    if (::close(fd) != 0)
#endif
        throw fileFailureErrno(errno, "write", target.shown, target.host);
}

void writeFileSpan(const FileRef& target, std::uint64_t offset, std::span<const std::byte> data) {
    patchFileSpan(target, offset, data.size(), [&](std::span<std::byte> span) {
        std::copy(data.begin(), data.end(), span.begin());
    });
}

void renameFileOver(const FileRef& from, const FileRef& to) {
    requireWritable(to, true);
    std::error_code ec;
    fs::rename(from.host, to.host, ec);
    if (ec)
        throw fileFailure(ec, "rename", from.shown, from.host);
    syncDirectory(to.host);
}

} // namespace gw
