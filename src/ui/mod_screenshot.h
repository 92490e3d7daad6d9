#pragma once
// The README's picture of the install preview of a mod: the preview of the mod file shown
// with its first row chosen, as the player sees it before anything is written. Nothing is
// written into the game.

#include <QString>
#include <filesystem>

namespace gw::ui {

class EditorContext;
class MainWindow;

/// Saves the picture of the preview of `mod` to `file`; false (said on standard error) when
/// the mod is refused or the picture could not be written.
bool saveModInstallPicture(MainWindow& window, EditorContext& context,
                           const std::filesystem::path& mod, const QString& file);

} // namespace gw::ui
