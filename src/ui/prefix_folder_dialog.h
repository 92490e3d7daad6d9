#pragma once
// The folder dialog through which the player names the game's Wine prefix when the launchers'
// places hold none (or none of those found is the one): it is offered again after a folder
// that holds no game, until the player chooses one that does or cancels.

#include "state/prefix_discovery.h"

#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

namespace gw::ui {

/// Shows the folder dialog, starting in `startIn`, with `places` (those that are folders) in
/// its list of places. A chosen folder counts when it is a prefix with the game in it, or the
/// drive_c or drive_c/windows of one; any other is refused with a box saying why, and the
/// dialog comes again. Nothing when the player cancels. Never throws.
std::optional<gw::Installation>
askForPrefixFolder(QWidget* parent, const std::filesystem::path& startIn,
                   const std::vector<std::filesystem::path>& places);

} // namespace gw::ui
