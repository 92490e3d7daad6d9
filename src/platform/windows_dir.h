#pragma once
// The Windows directory as the system reports it (GetWindowsDirectoryA). Windows only.

#include <string>

namespace gw {

/// GetWindowsDirectoryA into a zeroed 145-character buffer, the first n characters kept.
/// Returns an empty text when the call fails.
std::string systemWindowsDirectory();

} // namespace gw
