#pragma once
// The INFO tab: the program's own pictures with the version line and the acknowledgements
// over them, the Wine prefix the editor works on with the launcher of its tools, and the
// button that opens the window of the game's kept originals.

#include <QWidget>

class QLabel;

namespace gw::ui {

class InfoPage : public QWidget {
    Q_OBJECT
  public:
    explicit InfoPage(QWidget* parent);

    /// Names the open Wine prefix and the command line that runs the game's tools in it.
    void showInstallation(const QString& prefix, const QString& launcher);

  signals:
    /// BACKUPS... was pressed.
    void backupsRequested();

  private:
    QLabel* installation_ = nullptr;
};

} // namespace gw::ui
