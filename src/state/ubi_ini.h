#pragma once
// Finding the game: the "Directory=" item of Ubi.ini in the Windows directory's ubisoft folder.

#include "platform/host_paths.h"

#include <string>
#include <string_view>

namespace gw {

/// The value after the first item whose first 10 characters are exactly "Directory=".
/// Items are separated by commas and line ends (CR, LF); leading blanks of an item are
/// dropped and surrounding double quotes removed; the whole text is searched.
/// Throws Failure err::PastEnd (naming `shown`) when there is no such item.
std::string findDirectoryItem(std::string_view text, const std::string& shown);

/// GetLocation's work: reads windowsDir + "\ubisoft\Ubi.ini" and returns CarDir (the value +
/// "f1datab\voitures\"), in UTF-8 (on Windows read from the ANSI code page). Throws Failure
/// err::FileNotFound when Ubi.ini is missing, err::PathNotFound when its folder is missing,
/// err::PastEnd when it has no "Directory=" item, err::PathFileAccess when it is not a regular file
/// or is longer than kSmallTextFileLimit (refused before it is read).
std::string locateCarDir(const HostPaths& paths);

/// The game-form path of Ubi.ini for a Windows directory.
std::string ubiIniPath(const std::string& windowsDir);

} // namespace gw
