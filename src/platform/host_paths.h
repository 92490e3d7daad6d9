#pragma once
// The mapping from the game's own path texts (C:\F1RS\f1datab\voitures\car03.bmp) to host
// paths. On Windows it is the identity. Elsewhere a drive letter maps to a root given with
// --drive X=DIR or to the Wine prefix's drive, backslashes become separators, and each
// existing component is matched without regard to letter case, as Windows and Wine do.

#include "platform/file_io.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

/// Where the game's Windows world lies on this host. Filled from the command line and the
/// environment by the front ends.
struct HostConfig {
    std::optional<std::filesystem::path> windowsDir; ///< --windows-dir, else GRIDWERK_WINDOWS_DIR
    std::map<char, std::filesystem::path> drives;    ///< --drive X=DIR, keys in upper case
    std::optional<std::filesystem::path> winePrefix; ///< WINEPREFIX, else ~/.wine
    std::optional<std::string> toolLauncher; ///< --tool-launcher, else GRIDWERK_TOOL_LAUNCHER

    /// The values the environment gives (GRIDWERK_WINDOWS_DIR, WINEPREFIX,
    /// GRIDWERK_TOOL_LAUNCHER); command-line values are set over them by the caller.
    static HostConfig fromEnvironment();

    /// Parses "X=DIR" into drives. Throws Failure 5 on any other form.
    void addDrive(std::string_view mapping);
};

class HostPaths {
  public:
    /// Relative folders of the configuration are made absolute here, against the current
    /// folder of this moment. Never fails.
    explicit HostPaths(HostConfig config = HostConfig::fromEnvironment());

    /// The host path of a game-form text. Never fails: a path that does not exist maps to
    /// where it would be, and the failure shows at the first access.
    std::filesystem::path toHost(std::string_view gamePath) const;

    /// A FileRef for a game-form text, shown to the user in its game form.
    FileRef file(std::string_view gamePath) const {
        return {toHost(gamePath), std::string(gamePath)};
    }

    /// The Windows directory as a game-form text: GetWindowsDirectoryA on Windows; elsewhere
    /// --windows-dir, GRIDWERK_WINDOWS_DIR, else the Wine prefix's drive_c/windows (a host path).
    std::string windowsDirectory() const;

    /// The Wine prefix in use (WINEPREFIX or ~/.wine).
    std::filesystem::path winePrefix() const;

    const HostConfig& config() const noexcept { return config_; }

  private:
    std::filesystem::path driveRoot(char letter) const;
    HostConfig config_;
};

} // namespace gw
