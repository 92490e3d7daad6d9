#pragma once
// The window of the mods (frmMods), opened from the INFO tab: every mod installed in the
// game with its version, its author and what it owns now; INSTALL... of a mod file through
// its preview, REMOVE of the chosen mod (what it changed put back as it was before it), and
// MAKE MOD... of the editor's changes.
//
// Modal while it is open, so that no action of the tabs changes a file under the list; used
// from the keyboard as from the mouse: arrows choose the mod, the buttons' mnemonics act,
// Escape closes.

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace gw::ui {

class EditorContext;
class MainWindow;
struct ShownMod;

class ModsWindow : public QDialog {
    Q_OBJECT
  public:
    ModsWindow(EditorContext& context, MainWindow& main);
    ~ModsWindow() override;

    /// Reads the installed mods again into the list, keeping the chosen one. A list that
    /// cannot be read is said in the status line and in one box.
    void refresh();

  private:
    void buildControls();
    void updateButtons();
    std::string chosenId() const;
    QString chosenName() const;
    void onInstallClicked();
    void onRemoveClicked();
    void onMakeClicked();

    EditorContext& ctx_;
    MainWindow& main_;
    QTreeWidget* list_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* installButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* makeButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace gw::ui
