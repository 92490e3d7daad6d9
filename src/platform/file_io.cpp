/*
 * Opens, measures and reads regular files, reporting trouble as a Failure that carries the shown
 * name. The reading functions go through ReadHandle, which opens first and then checks the
 * descriptor it got, and through readUpTo, which sizes the buffer and detects the end. For plain
 * reading, openFile borrows the same check and then passes the descriptor to a C stream; for
 * writing or updating it inspects the path before opening. Callers turn a short result into an
 * error only where the exact size matters.
 */
#include "platform/file_io.h"

#include "platform/failure.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

#ifdef _WIN32
#include "platform/windows_text.h"

#include <io.h>
#else
#include <unistd.h>
#endif

namespace gw {

std::string pathText(const std::filesystem::path& p) {
#ifdef _WIN32
    const std::u8string text = p.u8string();
    return std::string(text.begin(), text.end());
#else
    return p.native();
#endif
}

std::filesystem::path textPath(std::string_view text) {
#ifdef _WIN32
    return std::filesystem::path(wideFromText(text));
#else
    return std::filesystem::path(text);
#endif
}

FileRef hostFile(const std::filesystem::path& p) {
    return {p, pathText(p)};
}

namespace {

#ifdef _WIN32
using StatBuf = struct _stat64;
int statFd(int fd, StatBuf& st) {
    return _fstat64(fd, &st);
}
bool isRegularMode(unsigned mode) {
    return (mode & _S_IFMT) == _S_IFREG;
}
// Called once a regular file has been ruled out, so whatever is not a folder can be named a
// device.
std::string kindOf(unsigned mode) {
    return (mode & _S_IFMT) == _S_IFDIR ? "a folder" : "a device";
}
#else
using StatBuf = struct stat;
int statFd(int fd, StatBuf& st) {
    return ::fstat(fd, &st);
}
bool isRegularMode(mode_t mode) {
    return S_ISREG(mode);
}
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a device";
}
#endif

void closeFd(int fd) noexcept {
#ifdef _WIN32
    _close(fd);
#else
    ::close(fd);
#endif
}

} // namespace

ReadHandle::ReadHandle(const FileRef& f, const std::string& action) : file_(f) {
#ifdef _WIN32
    fd_ = _wopen(f.host.c_str(), _O_RDONLY | _O_BINARY);
#else
    // O_NONBLOCK so that a named pipe in a file's place is opened at once instead of waiting
    // for a writer; it changes nothing for a regular file.
    fd_ = ::open(f.host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
#endif
    if (fd_ < 0) {
        // The error is saved before is_directory runs, since that call may overwrite errno. The
        // folder test is needed where opening a folder fails outright, as on Windows, and would
        // otherwise look like a permission problem.
        int e = errno ? errno : EIO;
        std::error_code ec;
        if (std::filesystem::is_directory(f.host, ec))
            throw notRegularFile(f.shown, "a folder");
        throw fileFailureErrno(e, action, f.shown, f.host);
    }
    StatBuf st{};
    if (statFd(fd_, st) != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand here and below. errno is copied first because closing may change it.
        const int e = errno;
        closeFd(fd_);
        throw fileFailureErrno(e, action, f.shown, f.host);
    }
    // The mode comes from the open descriptor, not from the path, so replacing the file after the
    // open cannot alter what was checked.
    if (!isRegularMode(st.st_mode)) {
        closeFd(fd_);
        throw notRegularFile(f.shown, kindOf(st.st_mode));
    }
    length_ = static_cast<std::uint64_t>(st.st_size);
}

ReadHandle::~ReadHandle() {
    if (fd_ >= 0)
        closeFd(fd_); // a read-only descriptor: nothing can be lost at its close
}

int ReadHandle::release() noexcept {
    const int fd = fd_;
    // The -1 makes the destructor leave the descriptor alone; from here the caller must close it.
    fd_ = -1;
    return fd;
}

std::size_t ReadHandle::read(std::byte* into, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        // One call may deliver less than asked, hence the loop. The 1 GiB cap keeps the request
        // within the unsigned count and the int result of _read; a 2.5 GiB read takes at least
        // three calls.
        const std::size_t want = std::min<std::size_t>(n - got, std::size_t{1} << 30);
#ifdef _WIN32
        const int r = _read(fd_, into + got, static_cast<unsigned>(want));
#else
        const ssize_t r = ::read(fd_, into + got, want);
#endif
        if (r < 0) {
            // A signal interrupted the call before any byte arrived, so the same request is
            // repeated with got unchanged.
            if (errno == EINTR)
                continue;
            throw fileFailureErrno(errno, "read", file_.shown, file_.host);
        }
        if (r == 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

void ReadHandle::seek(std::uint64_t offset) {
#ifdef _WIN32
    const long long at = _lseeki64(fd_, static_cast<long long>(offset), SEEK_SET);
#else
    // Moving beyond the end of a regular file is no error here; the next read simply returns 0
    // bytes.
    const off_t at = ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET);
#endif
    if (at < 0)
        throw fileFailureErrno(errno ? errno : EIO, "read", file_.shown, file_.host);
}

FilePtr openFile(const FileRef& f, const char* mode, const std::string& action) {
    const std::string m(mode);
    // A mode without w, a or + only reads. "r+b" contains a + and therefore takes the path check
    // further down.
    if (m.find_first_of("wa+") == std::string::npos) {
        ReadHandle handle(f, action); // refuses what is not a regular file, without blocking
#ifdef _WIN32
        std::FILE* raw = _fdopen(handle.fd(), "rb");
#else
        std::FILE* raw = ::fdopen(handle.fd(), "rb");
#endif
        // If no stream could be made, handle still owns the descriptor and closes it as the
        // exception leaves the block.
        if (!raw)
            throw fileFailureErrno(errno ? errno : EIO, action, f.shown, f.host);
        // The stream now owns the descriptor. Without this release both handle and fclose would
        // close it.
        handle.release();
        return FilePtr(raw);
    }
    // Opening a named pipe for writing would wait for a reader: look first.
    std::error_code ec;
    const auto st = std::filesystem::status(f.host, ec);
    // A missing file, or one whose status cannot be read, passes this test on purpose: the open
    // below then creates it or yields the real error.
    if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st))
        throw notRegularFile(f.shown, std::filesystem::is_directory(st) ? "a folder"
                                      : std::filesystem::is_fifo(st)    ? "a named pipe"
                                                                        : "a device");
    // Clears any older error, so a failed open that sets no errno is reported as EIO rather than
    // as something unrelated.
    errno = 0;
#ifdef _WIN32
    std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
    std::FILE* raw = _wfopen(f.host.c_str(), wmode.c_str());
#else
    std::FILE* raw = std::fopen(f.host.c_str(), mode);
#endif
    if (!raw)
        throw fileFailureErrno(errno ? errno : EIO, action, f.shown, f.host);
    return FilePtr(raw);
}

std::uint64_t fileLength(const FileRef& f) {
    std::error_code ec;
    const auto st = std::filesystem::status(f.host, ec);
    // status may report a missing file through its type without setting ec, so a no-such-file code
    // is supplied for fileFailure to choose between 53 and 76.
    if (ec || !std::filesystem::exists(st))
        throw fileFailure(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory),
                          "measure", f.shown, f.host);
    if (std::filesystem::is_directory(st))
        throw notRegularFile(f.shown, "a folder");
    if (!std::filesystem::is_regular_file(st))
        throw notRegularFile(f.shown, std::filesystem::is_fifo(st)     ? "a named pipe"
                                      : std::filesystem::is_socket(st) ? "a socket"
                                                                       : "a device");
    const auto n = std::filesystem::file_size(f.host, ec);
    if (ec)
        throw fileFailure(ec, "measure", f.shown, f.host);
    return n;
}

namespace {

// Reads up to `max` bytes at `offset`. The buffer is sized from the file's length, so a whole
// car set is read without copying it about; past that length one byte more is asked for, so
// that a file that grew meanwhile is still read to its end (or to `max`).
std::vector<std::byte> readUpTo(ReadHandle& file, std::uint64_t offset, std::size_t max) {
    // At offset 0 the position is left as it is, which lets readToEnd continue from wherever its
    // handle stands. The estimate below may then be too high, which is harmless because a short
    // read ends the loop.
    if (offset > 0)
        file.seek(offset);
    const std::uint64_t length = file.length();
    // An offset at or past the length gives 0 instead of letting the unsigned subtraction wrap
    // around.
    const std::size_t expect = static_cast<std::size_t>(
        std::min<std::uint64_t>(length > offset ? length - offset : 0, max));
    std::vector<std::byte> out;
    out.reserve(expect < max ? expect + 1 : expect);
    while (out.size() < max) {
        const std::size_t have = out.size();
        const std::size_t left = expect > have ? expect - have : 0;
        // For a 100-byte file and a large max, the first pass asks for 100 bytes and the second
        // for 1; getting 0 proves the end. If that byte does arrive, the file has grown and
        // reading goes on in 64 KiB steps. With max 10, a single pass of 10 fills the result and
        // no extra byte is requested.
        const std::size_t chunk = left > 0 ? left : (have == expect ? 1 : 65536);
        const std::size_t want = std::min(chunk, max - have);
        out.resize(have + want);
        const std::size_t got = file.read(out.data() + have, want);
        out.resize(have + got);
        // ReadHandle::read stops short only at the end of the file, so a partial chunk needs no
        // further call.
        if (got < want)
            break;
    }
    return out;
}

std::vector<std::byte> readUpTo(const FileRef& f, std::uint64_t offset, std::size_t max) {
    ReadHandle file(f, "read");
    return readUpTo(file, offset, max);
}

} // namespace

std::vector<std::byte> readToEnd(ReadHandle& file, std::size_t max) {
    return readUpTo(file, 0, max);
}

std::vector<std::byte> readWholeFile(const FileRef& f) {
    return readUpTo(f, 0, SIZE_MAX);
}

std::vector<std::byte> readSmallFile(const FileRef& f, std::size_t limit) {
    ReadHandle file(f, "read");
    // Refused on its length before anything is allocated for it.
    if (file.length() > limit)
        throw Failure(err::PathFileAccess,
                      failureWords(err::PathFileAccess) + " (" + f.shown + " is " +
                          std::to_string(file.length()) +
                          " bytes long; the game's file is never over " + std::to_string(limit) +
                          " bytes, so this one is not read)",
                      f.shown);
    // One byte over the limit tells a file that grew meanwhile.
    auto bytes = readUpTo(file, 0, limit + 1);
    // A file of exactly limit bytes is accepted; one that passed the length check but delivers
    // limit + 1 bytes is refused here.
    if (bytes.size() > limit)
        throw Failure(err::PathFileAccess,
                      failureWords(err::PathFileAccess) + " (" + f.shown + " is longer than " +
                          std::to_string(limit) +
                          " bytes; the game's file is never that long, so this one is not read)",
                      f.shown);
    return bytes;
}

std::vector<std::byte> readFilePrefix(const FileRef& f, std::size_t max) {
    return readUpTo(f, 0, max);
}

std::vector<std::byte> readFileRange(const FileRef& f, std::uint64_t offset, std::size_t n) {
    auto out = readUpTo(f, offset, n);
    // With offset 100, n 50 and a 120-byte file, 20 bytes come back and the message says the file
    // ends before byte 150.
    if (out.size() < n)
        throw Failure(err::PastEnd,
                      "Input past end of file (" + f.shown + " ends before byte " +
                          std::to_string(offset + n) + ")",
                      f.shown);
    return out;
}

bool isRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    // Passing ec keeps this from throwing: a path that cannot be examined counts as not regular.
    return std::filesystem::is_regular_file(p, ec);
}

} // namespace gw
