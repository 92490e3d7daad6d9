#pragma once
// frmfiles: the one file chooser. A caller sets the OPEN button's caption (the ChooserMode),
// the file pattern and the window caption, then waits in showModal(); OPEN runs the mode's
// procedure on the chosen file, selects the remembered team row and hides the window. It is
// only hidden between openings, so folder, name and preview survive; its close box
// discards it and the next use builds it afresh.

#include "platform/file_io.h"

#include <QDialog>
#include <QString>
#include <string>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmMain;

namespace gw::ui {
class EditorContext;
}

namespace gw::ui {
class DirListBox;
class DriveListBox;
class FileListBox;
class PictureBox;
} // namespace gw::ui

class frmfiles : public QDialog {
    Q_OBJECT
  public:
    frmfiles(frmMain* main, gw::ui::EditorContext& context);
    ~frmfiles() override;

    QPushButton* cmd1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLineEdit* txtFileName = nullptr;
    gw::ui::FileListBox* File1 = nullptr;
    gw::ui::DirListBox* Dir1 = nullptr;
    gw::ui::DriveListBox* Drive1 = nullptr;
    gw::ui::PictureBox* imgPreview = nullptr;
    QGroupBox* fraDetails = nullptr;
    QLabel* lblSndRate = nullptr;
    QLabel* lblSndChan = nullptr;
    QLabel* lblSndReso = nullptr;
    QLabel* lblSndSize = nullptr;
    QLabel* lblStatus = nullptr;
    QFrame* speCarset = nullptr;

    /// The caption of cmd1, which says what OPEN does.
    QString ChooserMode() const;

    /// File1's folder + the host separator (none added at a root) + txtFileName, as typed.
    std::string ChosenPath() const;

    /// ChosenPath as a file shown to the user under that path.
    gw::FileRef ChosenFile() const;

    /// Shows the window modally; returns once it is hidden (OPEN, CANCEL) or closed.
    void showModal();

    /// True once the close box has discarded the window (it is deleted soon after).
    bool discarded() const noexcept { return discarded_; }

    // The procedures OPEN runs for its modes. Each reports its own failure and returns.
    void OpenSlotPicture();
    void SaveSlotPicture();
    void LoadCarSet();
    void SaveCarSet();
    void ReplaceSound();

    // Handlers.
    void cmd1_Click();
    void Command2_Click();
    void File1_Click(const QString& name);
    void Dir1_Change();
    void Drive1_Change();

    /// Sets speCarset's width in twips (the car set progress).
    void setCarsetProgressTwips(int twips);

  signals:
    /// The close box discarded the window; its owner forgets it.
    void windowDiscarded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void buildControls();
    void hideChooser();

    frmMain* main_;
    gw::ui::EditorContext& ctx_;
    bool discarded_ = false;
    bool shownOnce_ = false;
    bool building_ = false;
};
