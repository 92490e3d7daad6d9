#pragma once
// Finding the game in the Wine prefixes that the usual launchers keep: $WINEPREFIX, ~/.wine,
// Lutris, Bottles (native and Flatpak), Steam's Proton prefixes in every library, PlayOnLinux
// and Heroic. A prefix counts when drive_c/windows/ubisoft/Ubi.ini (any letter case) names a
// game folder that is there. Looking stays cheap: only the folders named here and the
// entries directly in them are looked at, never the whole home folder.

#include "platform/environment.h"

#include <cstddef>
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
    std::vector<PlaceLooked> looked; ///< every place once, in the order looked at
    bool limitReached = false;       ///< the search stopped at its limit (the last place says so)
};

/// How many prefixes a search looks at, at most (a prefix named again counts again, so a
/// launcher file naming one folder in thousands of spellings cannot make the start slow).
inline constexpr std::size_t kDiscoveryPrefixLimit = 10000;

/// Looks in the launchers' places under `home` (and XDG_CONFIG_HOME, XDG_DATA_HOME and
/// WINEPREFIX of `env`), in this order: WINEPREFIX; ~/.wine; Lutris (the "prefix:" entries of
/// its game files in ~/.config/lutris/games and ~/.local/share/lutris/games, also of its
/// Flatpak, and every folder in ~/Games); Bottles (~/.local/share/bottles/bottles/* and the
/// Flatpak's ~/.var/app/com.usebottles.bottles/data/bottles/bottles/*); Steam (for
/// ~/.steam/steam, ~/.local/share/Steam, the Flatpak's and the Snap's Steam folder: that
/// library and each one its steamapps/libraryfolders.vdf lists, steamapps/compatdata/*/pfx);
/// PlayOnLinux (~/.PlayOnLinux/wineprefix/*); Heroic (~/Games/Heroic/Prefixes/* and
/// .../Prefixes/default/*, and the prefixes its config.json and GamesConfig/*.json name, also
/// of its Flatpak). A folder is looked at once however many spellings or links name it (told by
/// its device and inode), and every place is listed once. After `prefixLimit` prefixes the
/// search stops and its last place says where. Never fails: a place that cannot be read is
/// noted and passed over, with the reason (a file over the size limit is said to be so).
Discovery discoverInstallations(const std::filesystem::path& home, const Environment& env,
                                std::size_t prefixLimit = kDiscoveryPrefixLimit);

/// The game in one prefix, found as a run with that prefix would find it; nothing when the
/// prefix holds none, with the reason in `why` (when given).
std::optional<Installation> installationInPrefix(const std::filesystem::path& prefix,
                                                 const std::string& launcher,
                                                 std::string* why = nullptr);

} // namespace gw
