#pragma once
// The one file chooser (frmfiles). A caller asks for an opening with a ChooserRequest and
// waits in open(); OPEN runs the request's procedure on the chosen file, then the chooser's
// after-open step (the main window selects its remembered team row), and hides the window. It
// is only hidden between openings, so folder, name and preview survive; its close box
// discards it, and its owner builds it afresh at the next use. Built, it has read no folder:
// the first opening starts in the process's folder as it is then, so the owner may build it
// ahead while the editor is idle. It knows nothing of its callers' windows.

#include "cars/car_set_file.h"
#include "platform/file_io.h"
#include "sounds/sound_replacement.h"
#include "ui/chooser_request.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QFrame;
class QLineEdit;
class QPushButton;

namespace gw::ui {

class ConversionPreview;
class DirListBox;
class DriveListBox;
class EditorContext;
class FileListBox;
class PictureBox;
class WaveDetailsBox;

class FileChooser : public QDialog {
    Q_OBJECT
  public:
    /// `afterEveryOpen` runs after the procedure of every OPEN; a gw::Failure it throws is
    /// reported in a box, and the chooser hides all the same (or stays open after a refusal).
    /// It may be empty.
    FileChooser(QWidget* parent, EditorContext& context, std::function<void()> afterEveryOpen);
    ~FileChooser() override;

    /// Shows the chooser modally for `request`; returns once it is hidden (OPEN, CANCEL) or
    /// closed by its close box.
    void open(ChooserRequest request);

    /// The mode of the last request (the design's picture mode before any).
    ChooserMode mode() const noexcept { return request_.mode; }

    /// The file list's folder + the host separator (none added at a root) + the name box's
    /// text, as typed; a typed whole path as it is.
    std::string chosenPath() const;
    /// chosenPath() as a file shown to the user under that path.
    gw::FileRef chosenFile() const;

    /// Reads the file list's folder again (a procedure that wrote a file there).
    void refreshFiles();

    /// The conversion panel of the picture modes (hidden in the others).
    ConversionPreview& conversionPreview() { return *conversion_; }

    /// The wave details as they stand (empty texts when no wave was clicked).
    gw::WaveDetailTexts waveDetails() const;

    /// The car set progress bar: shown at 130 twips, 260 twips wider after each record,
    /// hidden when done.
    gw::CarSetProgress& carSetProgress();

    /// Shows `caption` on the OPEN button, painted at once, while a long procedure works.
    void showWorking(const QString& caption);

    /// For a procedure of OPEN that refuses the choice or fails: shows `message`, and the
    /// chooser stays open with the name selected for the player to correct.
    void refuse(const QString& message);

    /// True once the close box has discarded the window (it is deleted soon after).
    bool discarded() const noexcept { return discarded_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    class ProgressBar;

    void buildControls();
    /// The conversion panel's views as large as the screen leaves room for.
    void fitToScreen();
    void startInCurrentFolder();
    void showModal();
    void startOnFile(const std::filesystem::path& file);
    void hideChooser();
    void onOpenClicked();
    /// True when `target` (a host path) holds no file, or the user agrees to replace it.
    bool confirmReplacing(const std::string& target);
    void onCancelClicked();
    /// The chooser stays open after a refusal: the name selected in its box, which has the
    /// focus.
    void keepChoice();
    /// A typed folder (a whole path, or one in the shown folder): the lists go there. True
    /// when the name was a folder.
    bool openTypedFolder();
    /// The question of the mode's table line about the chosen name: true when OPEN may run
    /// the procedure (nothing to ask, the user agreed, the wave is usable).
    bool passesQuestion();
    /// The sound mode: a wave not clicked since, or one that could not be read, is inspected
    /// now; false (refused, said) when it is no wave the editor can use.
    bool waveUsable();
    void onFileClicked(const QString& name);
    void onFolderChanged();
    void onDriveChosen();

    EditorContext& ctx_;
    std::function<void()> afterEveryOpen_;
    ChooserRequest request_;
    QLineEdit* fileNameBox_ = nullptr;
    FileListBox* fileList_ = nullptr;
    DirListBox* folderList_ = nullptr;
    DriveListBox* driveList_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    PictureBox* preview_ = nullptr;
    WaveDetailsBox* details_ = nullptr;
    ConversionPreview* conversion_ = nullptr;
    /// The bitmap clicked while the conversion panel is shown: the preview shows it once the
    /// panel's worker has read it, so the window's thread does not read it a second time.
    QString previewPending_;
    QFrame* progress_ = nullptr;
    std::unique_ptr<ProgressBar> progressBar_;
    bool discarded_ = false;
    bool shownOnce_ = false;
    bool building_ = false;
    bool refused_ = false; ///< by the procedure of the OPEN being run
    QString refusedName_;  ///< the name of the last refusal, not offered to the next opening
};

} // namespace gw::ui
