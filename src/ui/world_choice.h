#pragma once
// The editor's start when nothing names the game's Wine prefix (no --prefix, --windows-dir,
// GRIDWERK_WINDOWS_DIR or WINEPREFIX): the prefix chosen at an earlier start when it still
// holds the game, else the one installation found, else the player's choice among several
// (a window listing them) or, when none is found, the folder the player names. A choice is
// remembered in the editor's settings for the next start. It runs before the game is located,
// since it decides where the game is.

#include "platform/environment.h"
#include "state/windows_world.h"

#include <optional>

class QSettings;
class QString;
class QWidget;

namespace gw::ui {

/// The key under which the chosen prefix (a folder of this computer) is kept.
inline constexpr const char* kChosenPrefixKey = "wine/prefix";

struct WorldChoice {
    /// The world to start with; nothing when the player quit or cancelled.
    std::optional<gw::World> world;
    /// The program's exit status when there is no world: 0 when the player quit the list of
    /// installations, 1 when none was found and the player chose none.
    int exitCode = 0;
};

/// Settles `world`, the result of gw::resolveWorld(given, env), for the start of the editor.
/// A world that the options or the environment named comes back as it is. Otherwise (the
/// launchers' places were searched):
/// - the prefix kept under kChosenPrefixKey of `settings` is used when it still holds the game
///   (unless `askAgain`);
/// - else one installation found is used (with `askAgain`, it is listed like several);
/// - else several are listed in an InstallationListWindow: the row opened, or a folder chosen
///   through its "Other Folder..." button, is used and kept in `settings`;
/// - else a NoInstallationWindow shows the places looked at and offers the folder choice; the
///   folder dialog comes until a folder with the game is chosen (kept in `settings`), a
///   cancelled dialog brings the window back, and its Quit ends the choice.
/// The chosen prefix is resolved as --prefix would be, with the rest of `given`. Never throws;
/// a failure is shown in a box and ends the choice without a world.
WorldChoice chooseWorld(const gw::WorldOptions& given, const gw::Environment& env, gw::World world,
                        QSettings& settings, bool askAgain, QWidget* parent = nullptr);

/// Shows the list of `discovery`'s installations as the choice at start-up shows it, saves a
/// picture of it into `file` and closes it (the README's picture). False when the picture
/// cannot be written.
bool saveInstallationListPicture(const gw::Discovery& discovery, const QString& file);

} // namespace gw::ui
