/*
 * Lets the user pick a drive, folder and file in a modal window, then carries out the load, save
 * or replacement named by the caption of cmd1. The constructor builds the controls and settles on
 * a folder it can open; showModal() then holds its caller until the window is hidden or closed. A
 * choice travels down a chain: Drive1 sets the path of Dir1, a change in Dir1 moves File1 and
 * rewrites the name box, and File1's folder joined with the name box gives the chosen path. The
 * caption of cmd1 doubles as the mode, so its exact text, ampersand included, decides what OPEN
 * does.
 */
#include "ui/frm_files.h"

#include "platform/failure.h"
#include "state/chosen_path.h"
#include "ui/design_font.h"
#include "ui/editor_context.h"
#include "ui/frm_files_lists.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

namespace {

using gw::ui::tw;

// A twip is 1/1440 inch, so 3180 is about 2.2 inches. Dir1 and Drive1 have this width too, which
// keeps the right column even.
constexpr int kCarsetBarTwips = 3180;
constexpr int kPreviewWidthTwips = 3015;
constexpr int kPreviewHeightTwips = 2655;

QFont listFont() {
    QFont f = gw::ui::designFont("Arial");
    // The size is fractional, so it needs setPointSizeF; setPointSize takes whole points.
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

// Black lists and name box with cyan text, as the game's tools look.
void paintBlackCyan(QWidget* w) {
    QPalette p = w->palette();
    // Several roles are set because a line edit, a list and a drop-down do not fill themselves
    // from the same one.
    for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
        p.setColor(role, Qt::black);
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(role, Qt::cyan);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The new label belongs to `parent`, but the caller must still place it in a layout. The buddy's
// accessible name loses the colon: "Files:" is announced as "Files".
QLabel* captionFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    QString name = text;
    name.remove(':');
    buddy->setAccessibleName(name.trimmed());
    return l;
}

} // namespace

// `main` may be null, and each use of main_ checks for that; `context` is kept by reference and
// must outlive the window.
frmfiles::frmfiles(frmMain* main, gw::ui::EditorContext& context)
    : QDialog(main), main_(main), ctx_(context) {
    setObjectName("frmfiles");
    // A fixed single border: close box only, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("F1RS");
    setModal(true);
    buildControls();

    // The first opening starts where the process is: after start-up, the car folder. Every
    // caller sets the pattern before showing, so File1 reads the folder only then.
    building_ = true;
    // With the error code overload, a current folder that no longer exists sets `ec` instead of
    // throwing out of the constructor.
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    Drive1->fillRoots();
    // Tried in order until one opens: the current folder (an empty path if `ec` is set), home,
    // root. If all three fail, the window is still built.
    for (const std::filesystem::path& start :
         {ec ? std::filesystem::path() : cwd, std::filesystem::path(gw::ui::ss(QDir::homePath())),
          std::filesystem::path(gw::ui::ss(QDir::rootPath()))}) {
        try {
            // A folder that vanished under us: start from the home folder or the root instead.
            Dir1->setPath(start);
            break;
        } catch (const gw::Failure&) {
        }
    }
    // From here on a folder change makes File1 read at once.
    building_ = false;
    File1->setCurrentRow(-1);
    imgPreview->clear();
}

frmfiles::~frmfiles() = default;

// Must run before the constructor touches any control. Signals are connected last, so setting up
// the controls does not call the handlers.
void frmfiles::buildControls() {
    auto* grid = new QGridLayout(this);
    // The window takes the size its layout asks for, and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName("txtFileName");
    File1 = new gw::ui::FileListBox(this);
    File1->setObjectName("File1");
    File1->setPattern("*.f1c");
    Dir1 = new gw::ui::DirListBox(this);
    Dir1->setObjectName("Dir1");
    Drive1 = new gw::ui::DriveListBox(this);
    Drive1->setObjectName("Drive1");
    for (QWidget* w : std::initializer_list<QWidget*>{txtFileName, File1, Dir1, Drive1}) {
        paintBlackCyan(w);
        w->setFont(listFont());
    }
    File1->setFixedSize(tw(3015), tw(2175));
    Dir1->setFixedSize(tw(3180), tw(3315));
    txtFileName->setFixedWidth(tw(3015));
    Drive1->setFixedWidth(tw(3180));

    cmd1 = new QPushButton("&OPEN", this);
    cmd1->setObjectName("cmd1");
    cmd1->setDefault(true); // Enter in the name box is OPEN
    Command2 = new QPushButton("&CANCEL", this);
    Command2->setObjectName("Command2");

    // A holder of fixed size without a layout: the picture and the details frame share the same
    // rectangle, and hiding either one does not move the rest of the grid.
    auto* previewArea = new QWidget(this);
    previewArea->setFixedSize(tw(kPreviewWidthTwips), tw(kPreviewHeightTwips));
    imgPreview = new gw::ui::PictureBox(previewArea, gw::ui::PictureBox::Mode::Stretch);
    imgPreview->setObjectName("imgPreview");
    imgPreview->setAccessibleName("Preview");
    imgPreview->setGeometry(0, 0, previewArea->width(), previewArea->height());

    // The details frame lies over the preview; only the sound chooser shows it.
    fraDetails = new QGroupBox("Details", previewArea);
    fraDetails->setObjectName("fraDetails");
    fraDetails->setAccessibleName("Details");
    fraDetails->setGeometry(0, 0, previewArea->width(), previewArea->height());
    auto* details = new QGridLayout(fraDetails);
    // Each row holds the address of a label member, so the loop can create the label and store it
    // in that member.
    const struct {
        QLabel** label;
        const char* name;
        const char* caption;
    } rows[] = {{&lblSndRate, "lblSndRate", "Sample Rate:"},
                {&lblSndChan, "lblSndChan", "Channels:"},
                {&lblSndReso, "lblSndReso", "Resolution:"},
                {&lblSndSize, "lblSndSize", "File Size (-hdr):"},
                {&lblStatus, "lblStatus", "Can be Used:"}};
    int r = 0;
    for (const auto& row : rows) {
        *row.label = new QLabel(fraDetails);
        (*row.label)->setObjectName(row.name);
        auto* caption = new QLabel(row.caption, fraDetails);
        caption->setBuddy(*row.label);
        (*row.label)->setAccessibleName(QString(row.caption).remove(':'));
        details->addWidget(caption, r, 0);
        details->addWidget(*row.label, r, 1);
        ++r;
    }
    // After the loop r is 5, one past the last row; this empty row takes the spare height and
    // keeps the five rows together at the top.
    details->setRowStretch(r, 1);
    fraDetails->hide();

    // Keeps the bar's place in the column while the bar itself is hidden or changes width.
    auto* barArea = new QWidget(this);
    barArea->setFixedSize(tw(kCarsetBarTwips), tw(255));
    speCarset = new QFrame(barArea);
    speCarset->setObjectName("speCarset");
    speCarset->setAccessibleName("Car set progress");
    speCarset->setAutoFillBackground(true);
    QPalette bar = speCarset->palette();
    bar.setColor(QPalette::Window, QColor(0, 0, 128));
    speCarset->setPalette(bar);
    speCarset->setGeometry(0, 0, tw(kCarsetBarTwips), barArea->height());
    speCarset->hide();

    grid->addWidget(captionFor("Filename:", txtFileName, this), 0, 0);
    grid->addWidget(txtFileName, 1, 0);
    grid->addWidget(captionFor("Files:", File1, this), 2, 0);
    grid->addWidget(File1, 3, 0);
    grid->addWidget(previewArea, 4, 0, 2, 1);
    grid->addWidget(captionFor("Directory:", Dir1, this), 0, 1);
    grid->addWidget(Dir1, 1, 1, 3, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(captionFor("Drive:", Drive1, this));
    right->addWidget(Drive1);
    right->addSpacing(tw(120));
    right->addWidget(cmd1);
    right->addWidget(Command2);
    right->addWidget(barArea);
    right->addStretch(1);
    grid->addLayout(right, 4, 1);

    // Each call puts its second control right after its first, so the calls must follow the chain
    // from start to end.
    setTabOrder(txtFileName, File1);
    setTabOrder(File1, Dir1);
    setTabOrder(Dir1, Drive1);
    setTabOrder(Drive1, cmd1);
    setTabOrder(cmd1, Command2);

    connect(cmd1, &QPushButton::clicked, this, &frmfiles::cmd1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmfiles::Command2_Click);
    connect(File1, &gw::ui::FileListBox::fileClicked, this, &frmfiles::File1_Click);
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { cmd1_Click(); });
    connect(Dir1, &gw::ui::DirListBox::changed, this, &frmfiles::Dir1_Change);
    connect(Dir1, &gw::ui::DirListBox::failed, this,
            [this](const QString& report) { gw::ui::showMessage(this, report); });
    connect(Drive1, &gw::ui::DriveListBox::driveChosen, this, &frmfiles::Drive1_Change);
}

// Relabelling cmd1 changes the mode, so the strings compared in cmd1_Click() must match the
// captions exactly.
QString frmfiles::ChooserMode() const {
    return cmd1->text();
}

std::string frmfiles::ChosenPath() const {
    return gw::chosenPath(File1->path().string(), gw::ui::ss(txtFileName->text()),
                          gw::hostSeparator());
}

gw::FileRef frmfiles::ChosenFile() const {
    return gw::hostFile(ChosenPath());
}

void frmfiles::showModal() {
    if (!shownOnce_) {
        // Centred on the screen at its first showing; later openings keep its place.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), sizeHint());
            // For example, a 400 by 500 window on a free area of 1920 by 1040 at the origin gets
            // its top left corner at 760, 270.
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        shownOnce_ = true;
    }
    // The constructor left the folder unread; it is read here, once the caller's pattern is in
    // place.
    if (File1->unread())
        File1->refresh();
    exec();
}

void frmfiles::hideChooser() {
    hide(); // ends the caller's modal wait
    // Comes after hide(), so the main window paints the area just uncovered at once, without
    // waiting for the event loop.
    if (main_)
        main_->repaint();
}

// An empty name or an unusable sound returns early and leaves the chooser open. Otherwise at most
// one procedure runs, the team row is selected and the window hides, even when no caption matched.
void frmfiles::cmd1_Click() {
    File1->refresh();
    imgPreview->clear();
    if (txtFileName->text().isEmpty()) {
        gw::ui::showMessage(this, "No file has been selected", "Error", gw::ui::MsgIcon::Warning);
        return;
    }
    // Both tests are needed: the label may still say "NO" from an earlier sound while the chooser
    // is open for something else.
    if (lblStatus->text() == "NO" && ChooserMode() == "&OPEN SOUND") {
        gw::ui::showMessage(
            this, "This sound will not work with the editor as its not the correct format ");
        return;
    }
    // The car set procedures relabel cmd1 while they work, so at most one of these runs.
    if (ChooserMode() == "&SAVE CARSET")
        SaveCarSet();
    else if (ChooserMode() == "&OPEN CARSET")
        LoadCarSet();
    else if (ChooserMode() == "&OPEN SOUND")
        ReplaceSound();
    else if (ChooserMode() == "&OPEN")
        OpenSlotPicture();
    else if (ChooserMode() == "&SAVE")
        SaveSlotPicture();

    if (main_) {
        // A Failure here is reported and goes no further, so the window is still hidden and the
        // caller resumes.
        try {
            main_->selectTeamRow(ctx_.state().ChooserTeamIndex);
        } catch (const gw::Failure& f) {
            gw::ui::showMessage(this, gw::ui::qs(gw::errorReport(f)));
        }
    }
    hideChooser();
}

void frmfiles::Command2_Click() {
    hideChooser();
}

void frmfiles::reject() {
    // Escape is CANCEL.
    Command2_Click();
}

void frmfiles::closeEvent(QCloseEvent* event) {
    // The close box discards the window; the caller resumes as after CANCEL.
    event->accept();
    // Set before the caller's wait ends, so the caller can tell a discarded window from a hidden
    // one.
    discarded_ = true;
    hide();
    emit windowDiscarded();
    // The object is still inside its own event handler, so deletion is left to the event loop.
    deleteLater();
}

void frmfiles::Dir1_Change() {
    if (building_)
        File1->setPathUnread(Dir1->path());
    else
        File1->setPath(Dir1->path());
    // Replaces whatever was typed with File1's selection, since a name meant for the old folder
    // need not exist in the new one.
    txtFileName->setText(File1->selectedName());
    Drive1->showDriveOf(Dir1->path());
}

void frmfiles::Drive1_Change() {
    try {
        Dir1->setPath(Drive1->drive());
    } catch (const gw::Failure&) {
        gw::ui::showMessage(this, "An Error occured whilst trying to access this Drive",
                            "Drive Error", gw::ui::MsgIcon::Warning);
        // Puts the drive box back on the drive of the folder Dir1 still reports, so the two agree
        // after a failed change.
        Drive1->showDriveOf(Dir1->path());
    }
}

// Only the width changes. At 3180 the bar fills its holder; anything wider is clipped by it.
void frmfiles::setCarsetProgressTwips(int twips) {
    speCarset->resize(tw(twips), speCarset->height());
}
