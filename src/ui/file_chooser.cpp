#include "ui/file_chooser.h"

#include "platform/failure.h"
#include "sounds/wave_facts.h"
#include "state/chosen_path.h"
#include "ui/chooser_lists.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/conversion_preview.h"
#include "ui/design_font.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "ui/wave_details_box.h"
#include "ui/widget_colours.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

namespace gw::ui {

namespace {

namespace ch = names::chooser;

// The sizes of the design, in twips; the grid places the controls.
constexpr struct {
    int nameBoxWidth = 3015;
    int fileListWidth = 3015;
    int fileListHeight = 2175;
    int folderListWidth = 3180;
    int folderListHeight = 3315;
    int driveListWidth = 3180;
    int previewWidth = 3015;
    int previewHeight = 2655;
    int progressWidth = 3180;
    int progressHeight = 255;
    int gapAboveButtons = 120;
    int progressStart = 130;     ///< the car set bar as a set begins
    int progressPerRecord = 260; ///< and after each of its records
} kLayout;

QFont listFont() {
    QFont f = designFont("Arial");
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

// A caption above a control; it names the control to a screen reader too.
QLabel* captionFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    QString name = text;
    name.remove(':');
    buddy->setAccessibleName(name.trimmed());
    return l;
}

} // namespace

// The car set procedures' progress: the bar below the buttons.
class FileChooser::ProgressBar : public gw::CarSetProgress {
  public:
    explicit ProgressBar(QFrame* bar) : bar_(bar) {}
    void started() override {
        setWidth(kLayout.progressStart);
        bar_->show();
    }
    void recordDone(int k) override { setWidth(kLayout.progressPerRecord * (k + 1)); }
    void finished() override { bar_->hide(); }

  private:
    void setWidth(int twips) { bar_->resize(tw(twips), bar_->height()); }
    QFrame* bar_;
};

FileChooser::FileChooser(QWidget* parent, EditorContext& context,
                         std::function<void()> afterEveryOpen)
    : QDialog(parent), ctx_(context), afterEveryOpen_(std::move(afterEveryOpen)) {
    named(this, ch::kWindow);
    // A fixed single border: close box only, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(captionOf(ch::kWindow));
    setModal(true);
    buildControls();
    progressBar_ = std::make_unique<ProgressBar>(progress_);
    conversion_->useSettings(ctx_.settings());
    fitToScreen();
    // The folder is read at the first opening, where the process is then: a window built
    // ahead while the editor was idle lists what the folder holds when it is opened.
    driveList_->fillRoots();
    fileList_->setCurrentRow(-1);
    preview_->clear();
    // Styled, laid out and given its window now, so that an opening only fills and shows it.
    ensurePolished();
    layout()->activate();
    create();
}

FileChooser::~FileChooser() = default;

void FileChooser::fitToScreen() {
    QRect screen(0, 0, 1024, 768);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        screen = s->availableGeometry();
    }
    // Room for a title bar and borders, which the desktop adds around the window.
    const QSize room = screen.size() - QSize(16, 40);
    // The lists and buttons keep the design's sizes; the conversion panel beside them takes
    // what is left (the panel is hidden now, so the layout measures the rest alone).
    const QSize rest = layout()->sizeHint();
    const int spacing = std::max(0, static_cast<QGridLayout*>(layout())->horizontalSpacing());
    // A little to spare: the panel, polished once shown, may ask for a few pixels more.
    conversion_->fitInto(QSize(room.width() - rest.width() - spacing - 24, room.height() - 24));
}

void FileChooser::buildControls() {
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    fileNameBox_ = named(new QLineEdit(this), ch::kFileNameBox);
    fileList_ = named(new FileListBox(this), ch::kFileList);
    fileList_->setPattern("*.f1c");
    folderList_ = named(new DirListBox(this), ch::kFolderList);
    driveList_ = named(new DriveListBox(this), ch::kDriveList);
    for (QWidget* w :
         std::initializer_list<QWidget*>{fileNameBox_, fileList_, folderList_, driveList_}) {
        setFieldColours(w, Qt::cyan, Qt::black); // as the game's tools look
        w->setFont(listFont());
    }
    fileList_->setFixedSize(tw(kLayout.fileListWidth), tw(kLayout.fileListHeight));
    folderList_->setFixedSize(tw(kLayout.folderListWidth), tw(kLayout.folderListHeight));
    fileNameBox_->setFixedWidth(tw(kLayout.nameBoxWidth));
    driveList_->setFixedWidth(tw(kLayout.driveListWidth));

    openButton_ = named(new QPushButton(captionOf(ch::kOpenButton), this), ch::kOpenButton);
    openButton_->setDefault(true); // Enter in the name box is OPEN
    cancelButton_ = named(new QPushButton(captionOf(ch::kCancelButton), this), ch::kCancelButton);

    auto* previewArea = new QWidget(this);
    previewArea->setFixedSize(tw(kLayout.previewWidth), tw(kLayout.previewHeight));
    preview_ = named(new PictureBox(previewArea, PictureBox::Mode::Stretch), ch::kPreview);
    preview_->setAccessibleName(
        followText(preview_, "FileChooser", QT_TRANSLATE_NOOP("FileChooser", "Preview")));
    preview_->hide(); // shown with a picture only: an empty box is nothing to hear
    preview_->setGeometry(0, 0, previewArea->width(), previewArea->height());
    // The details lie over the preview; only the sound mode shows them.
    details_ = new WaveDetailsBox(previewArea);
    details_->setGeometry(0, 0, previewArea->width(), previewArea->height());
    details_->hide();

    auto* barArea = new QWidget(this);
    barArea->setFixedSize(tw(kLayout.progressWidth), tw(kLayout.progressHeight));
    progress_ = named(new QFrame(barArea), ch::kCarSetProgress);
    progress_->setAccessibleName(
        followText(progress_, "FileChooser", QT_TRANSLATE_NOOP("FileChooser", "Car set progress")));
    setBackgroundColour(progress_, QColor(0, 0, 128));
    progress_->setGeometry(0, 0, tw(kLayout.progressWidth), barArea->height());
    progress_->hide();

    grid->addWidget(captionFor(tr("Filename:"), fileNameBox_, this), 0, 0);
    grid->addWidget(fileNameBox_, 1, 0);
    grid->addWidget(captionFor(tr("Files:"), fileList_, this), 2, 0);
    grid->addWidget(fileList_, 3, 0);
    grid->addWidget(previewArea, 4, 0, 2, 1);
    grid->addWidget(captionFor(tr("Directory:"), folderList_, this), 0, 1);
    grid->addWidget(folderList_, 1, 1, 3, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(captionFor(tr("Drive:"), driveList_, this));
    right->addWidget(driveList_);
    right->addSpacing(tw(kLayout.gapAboveButtons));
    right->addWidget(openButton_);
    right->addWidget(cancelButton_);
    right->addWidget(barArea);
    right->addStretch(1);
    grid->addLayout(right, 4, 1);
    // Beside the lists, while a picture is chosen to go into the game.
    conversion_ = new ConversionPreview(this);
    conversion_->hide();
    // The clicked bitmap, as the panel's worker read it; a refused one leaves no stale picture.
    connect(conversion_, &ConversionPreview::originalShown, this,
            [this](const QString& host, const QImage& original) {
                if (previewPending_.isEmpty() || host != previewPending_)
                    return;
                previewPending_.clear();
                if (original.isNull())
                    preview_->clear();
                else
                    preview_->setPicture(QPixmap::fromImage(original));
                preview_->setVisible(preview_->hasPicture());
            });
    grid->addWidget(conversion_, 0, 2, 6, 1);

    setTabOrder(fileNameBox_, fileList_);
    setTabOrder(fileList_, folderList_);
    setTabOrder(folderList_, driveList_);
    setTabOrder(driveList_, openButton_);
    setTabOrder(openButton_, cancelButton_);
    setTabOrder(cancelButton_, conversion_);

    connect(openButton_, &QPushButton::clicked, this, &FileChooser::onOpenClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &FileChooser::onCancelClicked);
    connect(fileList_, &FileListBox::fileClicked, this, &FileChooser::onFileClicked);
    connect(fileList_, &FileListBox::fileDoubleClicked, this, [this] { onOpenClicked(); });
    connect(folderList_, &DirListBox::changed, this, &FileChooser::onFolderChanged);
    connect(folderList_, &DirListBox::failed, this,
            [this](const QString& report) { showMessage(this, report); });
    connect(driveList_, &DriveListBox::driveChosen, this, &FileChooser::onDriveChosen);
}

void FileChooser::startInCurrentFolder() {
    // The first opening starts where the process is: after start-up, the car folder. The
    // folder is read once here, for both lists; the file list shows its files when the
    // request has set the pattern.
    building_ = true;
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    for (const std::filesystem::path& start :
         {ec ? std::filesystem::path() : cwd, fsPath(QDir::homePath()), fsPath(QDir::rootPath())}) {
        try {
            // A folder that vanished under us: start from the home folder or the root instead.
            folderList_->setPath(start);
            break;
        } catch (const gw::Failure&) {
        }
    }
    building_ = false;
}

void FileChooser::open(ChooserRequest request) {
    request_ = std::move(request);
    const bool sound = request_.mode == ChooserMode::OpenSound;
    if (sound) {
        details_->clearFacts(); // nothing left from an earlier opening
    }
    details_->setVisible(sound);
    conversion_->setVisible(request_.picture.has_value());
    if (request_.picture) {
        conversion_->setTarget(request_.picture->format, request_.picture->palette);
    }
    openButton_->setText(openCaption(request_.mode));
    std::optional<QStringList> files;
    if (folderList_->path().empty()) {
        startInCurrentFolder(); // the first opening, unless a folder was chosen before it
    } else if (shownOnce_) {
        folderList_->refresh();           // folders made or removed since the last opening
        files = folderList_->takeFiles(); // and the files, read with them
    }
    const QString pattern = filePattern(request_.mode);
    if (files) {
        fileList_->setPattern(pattern, std::move(*files));
    } else {
        fileList_->setPattern(pattern);
    }
    setWindowTitle(request_.caption);
    if (request_.slot != gw::ImageSlot::None) {
        ctx_.state().chooseSlot(request_.slot);
    }
    if (!request_.startWith.empty()) {
        startOnFile(request_.startWith);
    }
    showModal();
    if (sound && !discarded_) {
        details_->hide();
    }
}

// The folder of `file` shown and its row chosen as a click chooses it (the preview, the wave's
// details), also when it was the row chosen at the last opening.
void FileChooser::startOnFile(const std::filesystem::path& file) {
    folderList_->setPath(file.parent_path());
    fileList_->showUnread();
    const QString name = qsPath(file.filename());
    fileList_->setCurrentRow(-1);
    const int row = fileList_->findRow(name);
    if (row >= 0) {
        fileList_->setCurrentRow(row);
    } else {
        fileNameBox_->setText(name);
    }
}

void FileChooser::showModal() {
    if (!shownOnce_) {
        // Centred on the screen at its first showing; later openings keep its place.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), sizeHint());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        shownOnce_ = true;
    }
    fileList_->showUnread();
    // A name of this opening's own kind, or none: what an earlier opening left in the box is
    // kept only when this opening takes files of its kind and it was not refused (a car's
    // picture is no name for a sound); else the highlighted file's name, if any.
    const QString left = fileNameBox_->text();
    const bool keep = !left.isEmpty() && left != refusedName_ &&
                      matchesPattern(QString(left).remove(QRegularExpression(".*[/\\\\]")),
                                     filePattern(request_.mode));
    const QString highlighted = fileList_->selectedName();
    fileNameBox_->setText(keep ? left : highlighted);
    refusedName_.clear();
    if (!highlighted.isEmpty() && fileNameBox_->text() == highlighted) {
        onFileClicked(highlighted); // its preview or details, as a click shows them
    }
    exec();
}

std::string FileChooser::chosenPath() const {
    return gw::chosenPath(ss(qsPath(fileList_->path())), ss(fileNameBox_->text()),
                          gw::hostSeparator());
}

gw::FileRef FileChooser::chosenFile() const {
    return gw::hostFile(fsPath(qs(chosenPath())));
}

void FileChooser::refreshFiles() {
    fileList_->refresh();
}

gw::WaveDetailTexts FileChooser::waveDetails() const {
    return details_->texts();
}

gw::CarSetProgress& FileChooser::carSetProgress() {
    return *progressBar_;
}

void FileChooser::showWorking(const QString& caption) {
    openButton_->setText(caption);
    openButton_->repaint();
}

void FileChooser::hideChooser() {
    hide(); // ends the caller's modal wait
    if (QWidget* owner = parentWidget()) {
        owner->repaint();
    }
}

void FileChooser::onOpenClicked() {
    fileList_->refresh();
    preview_->clear();
    preview_->hide();
    previewPending_.clear();
    refused_ = false;
    if (fileNameBox_->text().isEmpty()) {
        showMessage(this, tr("No file has been selected"), tr("Error"), MsgIcon::Warning);
        keepChoice();
        return;
    }
    if (openTypedFolder()) {
        return;
    }
    if (!passesQuestion()) {
        keepChoice();
        return; // refused, or the user declined: nothing is done, and the chooser stays
    }
    if (request_.onOpen) {
        request_.onOpen(*this);
    }
    if (request_.picture && !refused_) {
        conversion_->clear(); // as the preview: OPEN clears it
    }
    // Also after a refusal: a procedure that failed half way (a car set) may have written.
    if (afterEveryOpen_) {
        try {
            afterEveryOpen_();
        } catch (const gw::Failure& f) {
            showMessage(this, failureReport(f));
        }
    }
    if (refused_) {
        keepChoice();
        return;
    }
    hideChooser();
}

void FileChooser::refuse(const QString& message) {
    showMessage(this, message);
    refused_ = true;
}

void FileChooser::keepChoice() {
    if (discarded_) {
        return;
    }
    refusedName_ = fileNameBox_->text();
    fileNameBox_->setFocus();
    fileNameBox_->selectAll();
}

bool FileChooser::openTypedFolder() {
    std::error_code ec;
    const std::filesystem::path typed = fsPath(qs(chosenPath()));
    if (!std::filesystem::is_directory(typed, ec)) {
        return false;
    }
    try {
        folderList_->setPath(typed);
        fileNameBox_->setText(fileList_->selectedName());
    } catch (const gw::Failure& f) {
        showMessage(this, failureReport(f));
        keepChoice();
    }
    return true;
}

bool FileChooser::passesQuestion() {
    switch (chooserMode(request_.mode).question) {
    case ChooserQuestion::None:
        return true;
    case ChooserQuestion::ReplaceFile:
        return !request_.writes || confirmReplacing(request_.writes(*this));
    case ChooserQuestion::ConvertPicture:
        return !request_.confirm || request_.confirm(*this);
    case ChooserQuestion::UsableWave:
        return waveUsable();
    }
    return true;
}

bool FileChooser::waveUsable() {
    // A clicked wave was inspected then; a typed or a changed one is inspected now.
    const gw::FileRef wave = chosenFile();
    const QString refusal =
        tr("%1 is not a wave the editor can read, so it cannot replace the sound.")
            .arg(qsPath(wave.host.filename()));
    try {
        if (!gw::hasWaveHeader(wave)) {
            details_->clearFacts();
            showMessage(this,
                        refusal + tr("\n\nIt does not begin as a wave does (RIFF ... WAVE)."));
            return false;
        }
        details_->showFacts(gw::inspectWave(wave));
    } catch (const gw::Failure& f) {
        details_->clearFacts();
        showMessage(this, refusal + "\n\n" + failureReport(f));
        return false;
    }
    if (details_->verdict() == "NO") {
        showMessage(this,
                    tr("This sound will not work with the editor as its not the correct format "));
        return false;
    }
    return true;
}

bool FileChooser::confirmReplacing(const std::string& target) {
    std::error_code ec;
    const std::filesystem::path path(target);
    if (!std::filesystem::exists(path, ec) || std::filesystem::is_directory(path, ec)) {
        return true; // nothing of the user's is replaced (a folder is refused by the write)
    }
    return askYesNo(this, tr("%1 already exists.\nDo you want to replace it?").arg(qs(target)),
                    "Gridwerk", MsgIcon::Warning);
}

void FileChooser::onCancelClicked() {
    hideChooser();
}

void FileChooser::reject() {
    // Escape is CANCEL.
    onCancelClicked();
}

void FileChooser::closeEvent(QCloseEvent* event) {
    // The close box discards the window; the caller resumes as after CANCEL.
    event->accept();
    discarded_ = true;
    hide();
    deleteLater();
}

void FileChooser::onFileClicked(const QString& name) {
    fileNameBox_->setText(name);
    const gw::FileRef clicked = gw::hostFile(
        fsPath(qs(gw::chosenPath(ss(qsPath(fileList_->path())), ss(name), gw::hostSeparator()))));

    // Only these two spellings are previewed, although the list shows every mix of cases.
    const bool bitmap =
        name.endsWith("bmp", Qt::CaseSensitive) || name.endsWith("BMP", Qt::CaseSensitive);
    previewPending_.clear();
    if (bitmap && request_.picture) {
        previewPending_ = qsPath(clicked.host); // see onOriginalShown
    } else if (bitmap) {
        try {
            preview_->load(clicked);
            preview_->show();
        } catch (const gw::Failure&) {
            preview_->clear(); // no stale picture beside a name it does not show
            preview_->hide();
        }
    }
    if (request_.picture) {
        conversion_->preview(clicked); // on its own thread; only the latest is shown
    }
    if (request_.mode != ChooserMode::OpenSound) {
        return;
    }
    try {
        const gw::WaveFacts facts = gw::inspectWave(clicked);
        details_->showFacts(facts);
        if (request_.compareWave) {
            details_->showComparison(qs(request_.compareWave(facts)));
        }
    } catch (const gw::Failure&) {
        // A wave that cannot be read: no facts and no verdict, so OPEN does not refuse it
        // and the replacement meets the failure and reports it.
        details_->clearFacts();
    }
}

void FileChooser::onFolderChanged() {
    // The folder list has just read the folder: its files go to File1 without a second reading.
    std::optional<QStringList> files = folderList_->takeFiles();
    if (!files) {
        fileList_->setPath(folderList_->path());
    } else if (building_) {
        fileList_->setPathUnread(folderList_->path(), std::move(*files));
    } else {
        fileList_->setPath(folderList_->path(), std::move(*files));
    }
    fileNameBox_->setText(fileList_->selectedName());
    driveList_->showDriveOf(folderList_->path());
    if (request_.picture && !building_) {
        conversion_->clear(); // the highlighted file was in the folder left
    }
}

void FileChooser::onDriveChosen() {
    try {
        folderList_->setPath(driveList_->drive());
    } catch (const gw::Failure&) {
        showMessage(this, tr("An Error occured whilst trying to access this Drive"),
                    tr("Drive Error"), MsgIcon::Warning);
        driveList_->showDriveOf(folderList_->path());
    }
}

} // namespace gw::ui
