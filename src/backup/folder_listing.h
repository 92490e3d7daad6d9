#pragma once
// The names in a folder, read with the system's own calls: the standard library's folder
// iterators end the program when memory runs out while they are made (libstdc++ 12), and an
// action must instead fail with its message.

#include <filesystem>
#include <string>
#include <vector>

namespace gw {

struct FolderEntry {
    std::string name;
    bool folder = false;  ///< a folder (not followed when it is a link)
    bool regular = false; ///< a regular file (not a link)
};

/// The entries of `dir` but "." and "..", in no set order; none when it cannot be read.
/// Throws only std::bad_alloc.
std::vector<FolderEntry> folderEntries(const std::filesystem::path& dir);

} // namespace gw
