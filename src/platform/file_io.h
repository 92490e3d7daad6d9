#pragma once
// Reading files of the game and of the user. Every function names the file in its failure
// with the text the user knows (FileRef::shown), never leaving a handle open.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gw {

/// A file as the host sees it, with the name it is shown under in messages.
struct FileRef {
    std::filesystem::path host;
    std::string shown;
};

/// A FileRef for a host path that the user chose: shown as the path itself.
FileRef hostFile(const std::filesystem::path& p);

struct FileCloser {
    void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

/// Opens with a C mode string ("rb", "r+b", ...); throws Failure (53, 76, 70, ...) naming the file.
FilePtr openFile(const FileRef& f, const char* mode, const std::string& action);

/// The file's length in bytes. Throws Failure 53/76 when it does not exist.
std::uint64_t fileLength(const FileRef& f);

/// The whole file. Throws Failure when it cannot be opened or read.
std::vector<std::byte> readWholeFile(const FileRef& f);

/// Up to `max` bytes from the start (fewer when the file is shorter).
std::vector<std::byte> readFilePrefix(const FileRef& f, std::size_t max);

/// Exactly `n` bytes at `offset`. Throws Failure 62 when the file ends before them.
std::vector<std::byte> readFileRange(const FileRef& f, std::uint64_t offset, std::size_t n);

/// True when the path names an existing regular file.
bool isRegularFile(const std::filesystem::path& p);

} // namespace gw
