#pragma once
// The second yardstick of the chooser's first opening: the least Qt dialog that shows a
// folder's files as the chooser does, with the same list classes (a QListView over a model
// of the names for the files, a QListWidget of the folders from the root down), written as a
// plain Qt program would be, with nothing of Gridwerk in it.

#include <filesystem>
#include <string>
#include <vector>

namespace gw::bench {

/// The regular files of `dir` by one readdir pass, sorted byte by byte. Throws
/// std::runtime_error when the folder cannot be read.
std::vector<std::string> sortedFileNames(const std::filesystem::path& dir);

/// Builds the dialog at `dir` (one readdir pass, the names sorted), opens it modally and
/// returns once its file list has been painted; returns the number of files it listed.
/// Throws std::runtime_error when the folder cannot be read.
int openMinimalChooser(const std::filesystem::path& dir);

} // namespace gw::bench
