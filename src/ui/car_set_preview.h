#pragma once
// A car set opened for installing (dropped on the main window): the install preview with the
// set's twelve pictures beside the cars they replace, and the car set load once the player
// confirms. Nothing is written before that.

#include <filesystem>

namespace gw::ui {

class EditorContext;
class MainWindow;

/// Shows the preview of loading `set` and loads it when the player confirms; the CARS tab
/// then shows the chosen car from the loaded set. A file that is no car set is refused in a
/// box before any preview. True when the set was loaded.
bool installCarSet(MainWindow& main, EditorContext& context, const std::filesystem::path& set);

} // namespace gw::ui
