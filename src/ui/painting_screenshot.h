#pragma once
// The README's picture of painting a car: the cars tab following a painting saved by another
// program (the watch bar shown, the painting in the car's picture as the game will get it),
// with the car picture's context menu open. Nothing is written into the game.

#include <QString>

namespace gw::ui {

class MainWindow;

/// Saves the picture to `file`; false when it could not be made or written.
bool savePaintingPicture(MainWindow& window, const QString& file);

} // namespace gw::ui
