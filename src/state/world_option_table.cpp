/*
 * Holds the world options as constant data and stores a value given for one of them in
 * WorldOptions. A front end can walk the table for names and help, then pass a row's option back
 * with the user's text. Nothing is validated here, so a bad value surfaces only when
 * checkWorldOptions or resolveWorld runs.
 */
#include "state/world_option_table.h"

#include "platform/file_io.h"

#include <array>

namespace gw {

namespace {

// A new option needs the array size raised, a WorldOption value and a case in giveWorldOption. The
// two flags ending each row are repeatable, then onWindows.
constexpr std::array<WorldOptionLine, 4> kWorldOptions{{
    {WorldOption::Prefix, "prefix", "DIR",
     "The game's Wine prefix: the Windows directory is DIR/drive_c/windows, the drives those of "
     "DIR/dosdevices, and every tool runs with WINEPREFIX=DIR",
     false, false},
#ifdef _WIN32
    {WorldOption::WindowsDir, "windows-dir", "DIR",
     "The Windows directory that holds ubisoft\\Ubi.ini (default: the system's)", false, true},
#else
    {WorldOption::WindowsDir, "windows-dir", "DIR",
     "The Windows directory that holds ubisoft/Ubi.ini; one inside a Wine prefix "
     "(PREFIX/drive_c/windows) means that prefix",
     false, true},
#endif
    {WorldOption::Drive, "drive", "X=DIR", "Map a drive letter to a host folder (repeatable)", true,
     true},
    {WorldOption::ToolLauncher, "tool-launcher", "COMMAND",
     "Command line that runs the game's Windows tools (default: wine), split into words as a "
     "shell would but run without one, e.g. \"flatpak-spawn --host wine\"; it gets WINEPREFIX "
     "of the game's prefix",
     false, false},
}};

} // namespace

// The span stays valid for the whole run because the array has static storage.
std::span<const WorldOptionLine> worldOptionTable() noexcept {
    return kWorldOptions;
}

void giveWorldOption(WorldOptions& given, WorldOption option, const std::string& value) {
    switch (option) {
    case WorldOption::Prefix:
        given.prefix = textPath(value);
        break;
    case WorldOption::WindowsDir:
        given.windowsDir = textPath(value);
        break;
    // Drives add up: D=/a followed by E=/b keeps both, in that order.
    case WorldOption::Drive:
        given.drives.push_back(value);
        break;
    case WorldOption::ToolLauncher:
        given.toolLauncher = value;
        break;
    }
}

} // namespace gw
