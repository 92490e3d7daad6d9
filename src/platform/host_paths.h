#pragma once
// The mapping from the game's own path texts (C:\F1RS\f1datab\voitures\car03.bmp) to host
// paths. On Windows it is the identity. Elsewhere a drive letter maps to a root given with
// --drive X=DIR or to the Wine prefix's drive, backslashes become separators, and each
// existing component is matched without regard to letter case, as Windows and Wine do. The
// folders matched so are remembered by the mapping for the rest of the run (folder_matches.h).

#include "platform/file_io.h"
#include "platform/folder_matches.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gw {

/// Where the game's Windows world lies on this host. The front ends have it settled by
/// resolveWorld (state/windows_world.h) from the command line and the environment.
struct HostConfig {
    /// The Windows directory; none: the Wine prefix's drive_c/windows.
    std::optional<std::filesystem::path> windowsDir;
    std::map<char, std::filesystem::path> drives; ///< --drive X=DIR, keys in upper case
    /// The Wine prefix of the world: its drives, and WINEPREFIX of every tool run. None: ~/.wine
    /// for the drives, and the tools get the environment as it is.
    std::optional<std::filesystem::path> winePrefix;
    /// The command line that runs the game's Windows tools ("flatpak-spawn --host wine"),
    /// split into words as a shell would; none: wine.
    std::optional<std::string> toolLauncher;

    /// The values the environment gives (GRIDWERK_WINDOWS_DIR, WINEPREFIX,
    /// GRIDWERK_TOOL_LAUNCHER); command-line values are set over them by the caller.
    static HostConfig fromEnvironment();

    /// Parses "X=DIR" into drives. Throws Failure err::InvalidArgument on any other form.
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

    /// A FileRef for a game-form text. It is shown in its game form when it names a drive
    /// (C:\...) or on Windows; elsewhere a text that is no drive path is shown as the host
    /// path it maps to, so that no message mixes "/" and "\".
    FileRef file(std::string_view gamePath) const;

    /// The Windows directory as a game-form text: GetWindowsDirectoryA on Windows; elsewhere
    /// --windows-dir, GRIDWERK_WINDOWS_DIR, else the Wine prefix's drive_c/windows (a host path).
    std::string windowsDirectory() const;

    /// The Wine prefix in use (the configured one, else ~/.wine).
    std::filesystem::path winePrefix() const;

    /// The words of the tool launcher ({"wine"} unless configured). Throws Failure
    /// err::InvalidArgument when the configured text does not split into words.
    std::vector<std::string> toolLauncherWords() const;

    /// What a tool's environment gets beside the program's own: WINEPREFIX of the configured
    /// prefix (nothing when none is configured, or on Windows).
    std::vector<std::pair<std::string, std::string>> toolEnvironment() const;

    const HostConfig& config() const noexcept { return config_; }

  private:
    std::filesystem::path driveRoot(char letter) const;
    HostConfig config_;
    /// drive_c of the prefix once its dosdevices/c: was seen to be the usual link to it, so
    /// that paths are shown the way the user knows them. Looked for again until seen.
    mutable std::optional<std::filesystem::path> driveC_;
    /// The folders matched without regard to case so far in the run.
    mutable FolderMatches matches_;
};

} // namespace gw
