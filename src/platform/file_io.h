#pragma once
// Reading files of the game and of the user. Every function names the file in its failure
// with the text the user knows (FileRef::shown), never leaving a handle open. Only regular
// files are read: a folder, a named pipe, a device or a socket in a file's place is refused
// before a byte is read, and opening a named pipe never waits for a writer.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

/// A file as the host sees it, with the name it is shown under in messages.
struct FileRef {
    std::filesystem::path host;
    std::string shown;
};

/// A host path as the core's texts hold it, UTF-8: on Windows converted from the path's own
/// UTF-16 (path::string() would give the ANSI code page there), elsewhere the name's bytes as
/// they are. Never fails.
std::string pathText(const std::filesystem::path& p);

/// The host path a core text names, the way back of pathText: on Windows the text read as
/// UTF-8 into the path's UTF-16 (a text that is not UTF-8, a name in the ANSI code page as the
/// game's files hold it, read in that code page), never through the ANSI code page alone, which
/// loses every name outside it; elsewhere the text's bytes as they are. Never fails.
std::filesystem::path textPath(std::string_view text);

/// A FileRef for a host path that the user chose: shown as the path itself (pathText).
FileRef hostFile(const std::filesystem::path& p);

/// The most the game's small text files (Ubi.ini, Snd_cpa.ini) are read to: 1 MiB. A longer
/// file is not the game's.
inline constexpr std::size_t kSmallTextFileLimit = std::size_t{1} << 20;

struct FileCloser {
    void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

/// Opens a regular file as a C stream with a C mode string ("rb", "r+b", ...). Throws Failure
/// (err::FileNotFound, err::PathNotFound, err::PermissionDenied, ...) naming the file,
/// err::PathFileAccess when it is not a regular file.
FilePtr openFile(const FileRef& f, const char* mode, const std::string& action);

/// The file's length in bytes. Throws Failure err::FileNotFound/err::PathNotFound when it does not
/// exist, err::PathFileAccess when it is not a regular file.
std::uint64_t fileLength(const FileRef& f);

/// The whole file. Throws Failure when it cannot be opened or read, err::PathFileAccess when it is
/// not a regular file, std::bad_alloc when it does not fit in memory.
std::vector<std::byte> readWholeFile(const FileRef& f);

/// The whole of a file that is expected to be small: at most `limit` bytes. Throws as
/// readWholeFile, and Failure err::PathFileAccess for a longer file, without allocating its length.
std::vector<std::byte> readSmallFile(const FileRef& f, std::size_t limit = kSmallTextFileLimit);

/// Up to `max` bytes from the start (fewer when the file is shorter). Throws as readWholeFile.
std::vector<std::byte> readFilePrefix(const FileRef& f, std::size_t max);

/// Exactly `n` bytes at `offset`. Throws as readWholeFile, and Failure err::PastEnd when the file
/// ends before them.
std::vector<std::byte> readFileRange(const FileRef& f, std::uint64_t offset, std::size_t n);

/// True when the path names an existing regular file (following symbolic links).
bool isRegularFile(const std::filesystem::path& p);

/// A descriptor of a regular file opened for reading, closed at the end of its life.
class ReadHandle {
  public:
    /// Opens `f` for reading without waiting on a named pipe, then refuses anything but a regular
    /// file. Throws Failure (err::FileNotFound, err::PathNotFound, err::PermissionDenied, ...) for
    /// `action`, err::PathFileAccess when not regular.
    ReadHandle(const FileRef& f, const std::string& action);
    ~ReadHandle();
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;

    int fd() const noexcept { return fd_; }
    /// The length the file had when it was opened.
    std::uint64_t length() const noexcept { return length_; }
    /// Reads up to `n` bytes at the current position; fewer only at the end of the file.
    /// Throws Failure naming the file when the read fails.
    std::size_t read(std::byte* into, std::size_t n);
    /// Moves the read position to `offset`. Throws Failure when it cannot.
    void seek(std::uint64_t offset);
    /// Hands the descriptor over (it is then not closed here).
    int release() noexcept;

  private:
    FileRef file_;
    int fd_ = -1;
    std::uint64_t length_ = 0;
};

/// Up to `max` bytes from the handle's position to the end of its file, one read or two for a
/// file whose length the handle knows. Throws Failure naming the file when a read fails.
std::vector<std::byte> readToEnd(ReadHandle& file, std::size_t max);

} // namespace gw
