#pragma once
// The INFO tab: the program's own pictures with the version line and the acknowledgements
// over them, and the button that opens the window of the game's kept originals.

#include <QWidget>

namespace gw::ui {

class InfoPage : public QWidget {
    Q_OBJECT
  public:
    explicit InfoPage(QWidget* parent);

  signals:
    /// BACKUPS... was pressed.
    void backupsRequested();
};

} // namespace gw::ui
