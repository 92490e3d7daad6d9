#pragma once
// The INFO tab: the program's own pictures with the version line and the acknowledgements
// over them, the Wine prefix the editor works on with the launcher of its tools, and the
// button that opens the window of the game's kept originals, and the choice of the windows'
// language, and the
// button that opens the window of the mods.

#include <QWidget>

class QComboBox;
class QLabel;

namespace gw::ui {

class InfoPage : public QWidget {
    Q_OBJECT
  public:
    explicit InfoPage(QWidget* parent);

    /// Names the open Wine prefix and the command line that runs the game's tools in it.
    void showInstallation(const QString& prefix, const QString& launcher);

    /// Shows `code` ("en", "fr", ...) as the language chosen, without announcing it.
    void showLanguage(const QString& code);

  signals:
    /// BACKUPS... was pressed.
    void backupsRequested();
    /// MODS... was pressed.
    void modsRequested();
    /// The player chose the windows' language `code` on the tab.
    void languageChosen(const QString& code);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QLabel* installation_ = nullptr;
    QComboBox* language_ = nullptr;
    QString prefix_;
    QString launcher_;
};

} // namespace gw::ui
