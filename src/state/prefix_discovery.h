#pragma once
// Finding the game in the Wine prefixes that the usual launchers keep: $WINEPREFIX, ~/.wine,
// Lutris, Bottles (native and Flatpak), Steam's Proton prefixes in every library, PlayOnLinux
// and Heroic. A prefix counts when drive_c/windows/ubisoft/Ubi.ini (any letter case) names a
// game folder that is there. Looking stays cheap: only the folders named here and the
// entries directly in them are looked at, never the whole home folder.

#include "platform/environment.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gw {

/// The game found in one prefix.
struct Installation {
    std::string launcher;           ///< "Lutris", "Steam", "Bottles (Flatpak)", "Wine", ...
    std::filesystem::path prefix;   ///< the Wine prefix, a host folder
    std::string gameDir;            ///< the game folder as Ubi.ini names it ("C:\...\F1RS\")
    std::filesystem::path gameHost; ///< the same folder on this host
};

/// One place that was looked at, for the message when nothing was found.
struct PlaceLooked {
    std::string launcher;
    std::filesystem::path path; ///< a host folder or file
    std::string what;           ///< what it is taken for ("a prefix", "a folder of prefixes", ...)
    std::string outcome;        ///< what was found there ("not there", "no Ubi.ini", ...)

    /// "Launcher: /path (what; outcome)".
    std::string text() const;
};

struct Discovery {
    std::vector<Installation> found; ///< each prefix once, in the order of the places
    std::vector<PlaceLooked> looked; ///< every place, in the order looked at
};

/// Looks in the launchers' places under `home` (and XDG_CONFIG_HOME, XDG_DATA_HOME and
/// WINEPREFIX of `env`), in this order: WINEPREFIX; ~/.wine; Lutris (the "prefix:" entries of
/// its game files in ~/.config/lutris/games and ~/.local/share/lutris/games, also of its
/// Flatpak, and every folder in ~/Games); Bottles (~/.local/share/bottles/bottles/* and the
/// Flatpak's ~/.var/app/com.usebottles.bottles/data/bottles/bottles/*); Steam (for
/// ~/.steam/steam, ~/.local/share/Steam, the Flatpak's and the Snap's Steam folder: that
/// library and each one its steamapps/libraryfolders.vdf lists, steamapps/compatdata/*/pfx);
/// PlayOnLinux (~/.PlayOnLinux/wineprefix/*); Heroic (~/Games/Heroic/Prefixes/* and
/// .../Prefixes/default/*, and the prefixes its config.json and GamesConfig/*.json name, also
/// of its Flatpak). Never fails: a place that cannot be read is noted and passed over.
Discovery discoverInstallations(const std::filesystem::path& home, const Environment& env);

/// The game in one prefix, found as a run with that prefix would find it; nothing when the
/// prefix holds none, with the reason in `why` (when given).
std::optional<Installation> installationInPrefix(const std::filesystem::path& prefix,
                                                 const std::string& launcher,
                                                 std::string* why = nullptr);

} // namespace gw
