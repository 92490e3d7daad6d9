#pragma once
// The window of the game's originals (frmBackups), opened from the INFO tab: every original
// the editor kept before its first change of a game file, with its state now (unchanged since
// kept, changed by the editor, changed elsewhere since the editor's last write), and the
// restore of the chosen originals or of all of them. An original changed elsewhere is put
// back only once the player has said yes to a question naming it. After a restore the tabs
// show what the game now holds.
//
// Modal while it is open, so that no action of the tabs changes a file under the list; used
// from the keyboard as from the mouse: arrows and Shift or Ctrl choose rows, the buttons'
// mnemonics act, Escape closes.

#include <QDialog>
#include <QString>
#include <set>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace gw {
struct BackupItem;
class BackupStore;
} // namespace gw

namespace gw::ui {

class EditorContext;
class MainWindow;

class BackupsWindow : public QDialog {
    Q_OBJECT
  public:
    BackupsWindow(EditorContext& context, MainWindow& main);
    ~BackupsWindow() override;

    /// Reads the kept originals and their states again into the list, keeping the rows that
    /// were chosen. A list that cannot be read is said in the status line and in one box.
    void refresh();

  protected:
    /// A change of language: the list's headings and rows and the status line afresh.
    void changeEvent(QEvent* event) override;

  private:
    /// What each shown row stands for: its id, the name it is shown by (in the questions
    /// and the status line too), and whether it is a circuit's.
    struct Shown {
        std::string id;
        QString name;
        bool circuit = false;
    };

    void buildControls();
    void setHeaders();
    void fitToList();
    void fillList(const std::vector<gw::BackupItem>& items);
    void updateButtons();
    std::vector<std::string> chosenIds() const;
    std::vector<std::string> allIds() const;
    /// Puts back the originals `ids` (in list order), asking first about those changed
    /// elsewhere; `pressed` flashes while a tool works.
    void restore(const std::vector<std::string>& ids, QPushButton* pressed);
    /// The tabs after a restore: the car, circuit, sound and sound options shown again from
    /// the game's files that were put back.
    void showWhatTheGameHolds(const std::vector<std::string>& restored, bool carsExtracted,
                              bool circuitsExtracted);
    void verify();
    /// Asks whether to restore the chosen originals together with their partners.
    bool confirmPartners(const std::vector<std::string>& together);
    const Shown* shownOf(const std::string& id) const;
    QString nameOf(const std::string& id) const;

    EditorContext& ctx_;
    MainWindow& main_;
    QLabel* folderLabel_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
    QPushButton* restoreAllButton_ = nullptr;
    QPushButton* verifyButton_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    std::vector<Shown> shown_;
    std::set<std::string> damaged_; ///< the ids VERIFY last found without a sound copy
};

} // namespace gw::ui
