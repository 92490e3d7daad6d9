#pragma once
// One Windows world per run: the Windows directory, the drive letters and the environment the
// game's tools run in always come from the same place. On Linux that place is a Wine prefix,
// given with --prefix, by a --windows-dir inside it, by WINEPREFIX, or found among the
// launchers' prefixes; on Windows it is the system itself. Both front ends hand their options
// to resolveWorld and use the HostConfig it settles on.

#include "platform/environment.h"
#include "platform/failure.h"
#include "platform/host_paths.h"
#include "state/prefix_discovery.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gw {

/// What the command line says about the world, as given.
struct WorldOptions {
    std::optional<std::filesystem::path> prefix;     ///< --prefix DIR
    std::optional<std::filesystem::path> windowsDir; ///< --windows-dir DIR
    std::vector<std::string> drives;                 ///< --drive X=DIR, in their order
    std::optional<std::string> toolLauncher;         ///< --tool-launcher "PROGRAM ARGS..."
};

/// Where the world of a run came from.
enum class WorldSource {
    System,      ///< Windows: GetWindowsDirectoryA (or --windows-dir), drives as they are
    Prefix,      ///< --prefix DIR
    WindowsDir,  ///< --windows-dir or GRIDWERK_WINDOWS_DIR (its prefix when it lies in one)
    WinePrefix,  ///< WINEPREFIX of the environment
    Discovered,  ///< the one installation found among the launchers' prefixes
    NoneFound,   ///< nothing given and no installation found: not settled
    SeveralFound ///< nothing given and several installations found: not settled
};

struct World {
    WorldSource source = WorldSource::System;
    /// The configuration to run with; meaningful only when settled().
    HostConfig config;
    /// The search among the launchers' prefixes, when it ran.
    std::optional<Discovery> discovery;

    bool settled() const noexcept {
        return source != WorldSource::NoneFound && source != WorldSource::SeveralFound;
    }
};

/// The Wine prefix a Windows directory lies in: DIR for DIR/drive_c/windows and for
/// DIR/dosdevices/c:/windows (letter case of drive_c and c: ignored). Nothing for any other
/// folder. Looks at the names only.
std::optional<std::filesystem::path> prefixOfWindowsDir(const std::filesystem::path& windowsDir);

/// Checks the options that can be checked without looking at the disk: each --drive is X=DIR,
/// the tool launcher (given or GRIDWERK_TOOL_LAUNCHER) splits into words, --prefix is not
/// given on Windows. Throws Failure err::InvalidArgument naming the bad option.
void checkWorldOptions(const WorldOptions& given, const Environment& env);

/// Settles the world of this run.
/// - Windows: --windows-dir or GRIDWERK_WINDOWS_DIR, else the system's Windows directory.
/// - --prefix DIR: Windows directory DIR/drive_c/windows (or --windows-dir, which must then
///   lie in DIR or in no prefix), drives from DIR/dosdevices, tools with WINEPREFIX=DIR.
/// - --windows-dir (else GRIDWERK_WINDOWS_DIR) inside a prefix: that prefix, as above; outside
///   one: that directory, with the prefix of WINEPREFIX (else ~/.wine) for the drives.
/// - WINEPREFIX: that prefix, as --prefix.
/// - nothing given: discoverInstallations(HOME); one found is used, else the World is not
///   settled and carries the discovery for the front end to report or to offer.
/// --drive X=DIR replaces letter X in every case; the tool launcher is --tool-launcher, else
/// GRIDWERK_TOOL_LAUNCHER. Relative folders are made absolute against the current folder. Throws
/// Failure err::InvalidArgument as checkWorldOptions, or when --windows-dir lies in another prefix
/// than --prefix; err::PathNotFound when the --prefix folder does not exist.
World resolveWorld(const WorldOptions& given, const Environment& env);

/// The message for a World with NoneFound: every place looked at, one per line, and what to
/// pass. Failure err::FileNotFound.
Failure noInstallationFound(const Discovery& discovery);

/// The message for a World with SeveralFound: each installation (launcher, prefix, game
/// folder) on a line of its own, and how to choose one (--prefix).
std::string severalInstallationsFound(const Discovery& discovery);

} // namespace gw
