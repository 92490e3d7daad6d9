/*
 * Runs a modal choice among the installations and reports it as an outcome and a row number. The
 * buttons and the double click end the dialog with a result code, which choose() maps to an
 * Outcome. The row is not stored: chosenRow() reads it from the list's current item, so it can
 * still be asked after the dialog has closed, while the window object lives. Rows are added in the
 * order of the vector and are not sorted, so the number is also the index into that vector.
 */
#include "ui/installation_list_window.h"

#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/list_fit.h"
#include "ui/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace gw::ui {

namespace {

namespace in = names::installations;

// done() codes beyond Accepted for the outcomes other than a chosen row.
constexpr int kOtherFolderCode = 2;

// The accessible name drops the shortcut mark and the dots, so a caption such as "&Browse..." is
// read out as "Browse".
QPushButton* button(QWidget* parent, const names::Control& control) {
    auto* b = named(new QPushButton(captionOf(control), parent), control);
    b->setAccessibleName(captionOf(control).remove('&').remove("..."));
    // Push buttons in a dialog are auto-default unless told otherwise, and one that had the focus
    // would take Enter away from the default button.
    b->setAutoDefault(false);
    return b;
}

} // namespace

InstallationListWindow::InstallationListWindow(const std::vector<gw::Installation>& found,
                                               const QString& note, QWidget* parent)
    : QDialog(parent) {
    named(this, in::kWindow);
    setWindowTitle(captionOf(in::kWindow));
    setAccessibleName(captionOf(in::kWindow));
    setModal(true);

    auto* intro = named(new QLabel(captionOf(in::kIntroLabel), this), in::kIntroLabel);
    intro->setWordWrap(true);
    auto* chosenBefore = named(new QLabel(note, this), in::kChosenBeforeLabel);
    chosenBefore->setWordWrap(true);
    chosenBefore->setAccessibleName(note);
    // A hidden label takes no room in the layout, so an empty note leaves no gap above the list.
    chosenBefore->setVisible(!note.isEmpty());

    list_ = named(new QTreeWidget(this), in::kList);
    list_->setAccessibleName("Installations found");
    list_->setAccessibleDescription(captionOf(in::kIntroLabel));
    intro->setBuddy(list_);
    // The game folder is the game's own text (C:\...), the prefix a folder of this computer:
    // the headers say which is which.
    list_->setHeaderLabels({"Launcher", "Wine prefix", "Game folder (as Ubi.ini names it)"});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const gw::Installation& i : found) {
        auto* item = new QTreeWidgetItem(
            list_, QStringList{qs(i.launcher), qs(i.prefix.string()), qs(i.gameDir)});
        item->setToolTip(1, "Wine prefix on this computer: " + qs(i.prefix.string()));
        item->setToolTip(2, "On this computer: " + qs(i.gameHost.string()));
    }

    openButton_ = button(this, in::kOpenButton);
    openButton_->setDefault(true); // Enter in the list opens the chosen row
    QPushButton* otherFolder = button(this, in::kOtherFolderButton);
    QPushButton* quit = button(this, in::kQuitButton);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(otherFolder);
    buttons->addStretch(1);
    buttons->addWidget(openButton_);
    buttons->addWidget(quit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(chosenBefore);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    // The Tab key goes from the list to OPEN and QUIT first and reaches the other folder's button
    // last, although that one stands leftmost.
    setTabOrder(list_, openButton_);
    setTabOrder(openButton_, quit);
    setTabOrder(quit, otherFolder);

    connect(openButton_, &QPushButton::clicked, this, [this] {
        // OPEN accepts only with a current row; otherwise the window stays open.
        if (chosenRow() >= 0) {
            accept();
        }
    });
    connect(otherFolder, &QPushButton::clicked, this, [this] { done(kOtherFolderCode); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    // A double click opens; a single click only chooses, whatever the desktop's style says of
    // activation.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    // Connected before the first row is made current below, so that step already reaches this
    // handler. An empty list causes no change of current item, which is why the button is then
    // disabled by hand.
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { openButton_->setEnabled(current != nullptr); });

    if (list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
    } else {
        openButton_->setEnabled(false);
    }
    list_->setFocus();
    fitColumns();
}

InstallationListWindow::~InstallationListWindow() = default;

// The columns are fitted to their contents first, because fitListToRows() adds up the widths they
// have at that moment.
void InstallationListWindow::fitColumns() {
    for (int c = 0; c < list_->columnCount(); ++c) {
        list_->resizeColumnToContents(c);
    }
    // Room for at least three rows is kept, even when the list has one or none.
    fitListToRows(*this, *list_, 3);
    // No taller than that at first; the player may make it larger.
    resize(size().width(), minimumSizeHint().height());
}

// Accepted without a row falls through to Quit, so Chosen comes only with a chosenRow() of 0 or
// more. Escape and the close box give the rejected code, which also ends as Quit.
InstallationListWindow::Outcome InstallationListWindow::choose() {
    const int code = exec();
    if (code == QDialog::Accepted && chosenRow() >= 0) {
        return Outcome::Chosen;
    }
    return code == kOtherFolderCode ? Outcome::OtherFolder : Outcome::Quit;
}

int InstallationListWindow::chosenRow() const {
    QTreeWidgetItem* item = list_->currentItem();
    return item != nullptr ? list_->indexOfTopLevelItem(item) : -1;
}

} // namespace gw::ui
