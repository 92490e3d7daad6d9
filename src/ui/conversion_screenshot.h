#pragma once
// The README's picture of the chooser converting a painting for a car: NEW CAR opened on a
// painting made here, its row highlighted, the preview waited for, the chooser grabbed and
// cancelled (nothing is written into the game).

#include <QString>

namespace gw::ui {

class MainWindow;

/// Saves the picture to `file`; false when it could not be made or written.
bool saveConversionPicture(MainWindow& window, const QString& file);

} // namespace gw::ui
