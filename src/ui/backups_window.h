#pragma once
// The window of the game's originals (frmBackups), opened from the INFO tab: every original
// the editor kept before its first change of a game file, with its state now (unchanged since
// kept, changed by the editor, changed elsewhere since the editor's last write), and the
// restore of the chosen originals or of all of them. An original changed elsewhere is put
// back only once the player has said yes to a question naming it. After a restore it tells
// what was put back (gameFilesRestored), so that the tabs show what the game now holds. RESTORE ALL
// removes every installed mod first, after a question that says so.
//
// Modal while it is open, so that no action of the tabs changes a file under the list; used
// from the keyboard as from the mouse: arrows and Shift or Ctrl choose rows, the buttons'
// mnemonics act, Escape closes.

#include "backup/backup_restore.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <set>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace gw::ui {

class EditorContext;

class BackupsWindow : public QDialog {
    Q_OBJECT
  public:
    BackupsWindow(EditorContext& context, QWidget* parent);
    ~BackupsWindow() override;

    /// Reads the kept originals and their states again into the list, keeping the rows that
    /// were chosen. A list that cannot be read is said in the status line and in one box.
    void refresh();

  signals:
    /// After a restore, also one cut short by a failure: what it changed in the game.
    void gameFilesRestored(const gw::RestoreResult& result);

  protected:
    /// A change of language: the list's headings and rows and the status line afresh.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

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
    /// What a restore did: what it changed, the names left as they were, its failure.
    struct Outcome {
        gw::RestoreResult result;
        QStringList left;
        QString failure;
    };

    /// RESTORE ALL: every installed mod removed first (asked), then every original put back.
    void restoreAll();
    /// Puts back the originals `ids` (in list order), asking first about those changed
    /// elsewhere; `pressed` flashes while a tool works.
    void restore(const std::vector<std::string>& ids, QPushButton* pressed);
    /// Puts back each of `together` in turn, those of `elsewhere` only when `forceThem`;
    /// one changed elsewhere meanwhile is asked about alone. Throws the restore's Failure,
    /// what was put back before it being in `outcome`.
    void putBack(gw::BackupStore& store, const std::vector<std::string>& together,
                 const std::vector<std::string>& elsewhere, bool forceThem, QPushButton* pressed,
                 Outcome& outcome);
    /// The status line and, after a failure, the box saying what was put back before it.
    void report(const Outcome& outcome);
    /// Asks whether to put back `elsewhere`, changed by another program, as well as `others`.
    bool confirmOverwrite(const std::vector<std::string>& elsewhere, std::size_t others);
    void verify();
    /// Asks whether to restore the chosen originals together with their partners.
    bool confirmPartners(const std::vector<std::string>& together);
    const Shown* shownOf(const std::string& id) const;
    QString nameOf(const std::string& id) const;

    EditorContext& ctx_;
    QLabel* folderLabel_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
    QPushButton* restoreAllButton_ = nullptr;
    QPushButton* verifyButton_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    int openHeight_ = 0; ///< the height of every opening: that of the first
    std::vector<Shown> shown_;
    std::set<std::string> damaged_; ///< the ids VERIFY last found without a sound copy
};

} // namespace gw::ui
