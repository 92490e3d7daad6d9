#pragma once
// What a file looked like at one moment: enough to tell afterwards whether anything wrote it,
// whatever the coarseness of the file system's clock. A rewrite shows as a new size, a new
// modification or status-change time, or (for a file replaced by a rename) a new inode.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace gw {

struct FileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; ///< last write, nanoseconds of the file system's clock
    std::int64_t changedNs = 0;  ///< last status change (POSIX), creation (Windows)
    std::uint64_t inode = 0;     ///< the inode (POSIX), the file index (Windows)
    std::uint64_t device = 0;    ///< the device (POSIX), the volume's serial number (Windows)

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// The stamp of a regular file now; a file that is not there, is no regular file or cannot
/// be looked at gives a stamp with exists false. Never fails.
FileStamp fileStamp(const std::filesystem::path& file);

/// The stamps of the regular files directly in a folder, by file name; empty when the folder
/// is not there. Never fails.
std::map<std::string, FileStamp> folderStamps(const std::filesystem::path& folder);

} // namespace gw
