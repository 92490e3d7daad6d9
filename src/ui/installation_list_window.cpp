#include "ui/installation_list_window.h"

#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/list_fit.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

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
                                               const QString& note, QWidget* parent, int chosen)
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
    chosenBefore->setVisible(!note.isEmpty());

    list_ = named(new QTreeWidget(this), in::kList);
    list_->setAccessibleName(
        followText(list_, "InstallationListWindow",
                   QT_TRANSLATE_NOOP("InstallationListWindow", "Installations found")));
    list_->setAccessibleDescription(captionOf(in::kIntroLabel));
    intro->setBuddy(list_);
    // The game folder is the game's own text (C:\...), the prefix a folder of this computer:
    // the headers say which is which.
    list_->setHeaderLabels(
        {tr("Launcher"), tr("Wine prefix"), tr("Game folder (as Ubi.ini names it)")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const gw::Installation& i : found) {
        // Two rows of one launcher (two Lutris games) are told apart by their prefix's name.
        const bool shared = std::count_if(found.begin(), found.end(), [&](const auto& o) {
                                return o.launcher == i.launcher;
                            }) > 1;
        const QString launcher =
            shared ? QString("%1: %2").arg(qs(i.launcher), qsPath(i.prefix.filename()))
                   : qs(i.launcher);
        auto* item =
            new QTreeWidgetItem(list_, QStringList{launcher, qsPath(i.prefix), qs(i.gameDir)});
        item->setToolTip(1, tr("Wine prefix on this computer: ") + qsPath(i.prefix));
        item->setToolTip(2, tr("On this computer: ") + qsPath(i.gameHost));
    }

    openButton_ = button(this, in::kOpenButton);
    openButton_->setDefault(true); // Enter in the list opens the chosen row
    QPushButton* otherFolder = button(this, in::kOtherFolderButton);
    QPushButton* quit = button(this, in::kQuitButton);

    // In the order Tab takes: the list's own Open, the other choice, then leaving.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openButton_);
    buttons->addWidget(otherFolder);
    buttons->addStretch(1);
    buttons->addWidget(quit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(chosenBefore);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    setTabOrder(list_, openButton_);
    setTabOrder(openButton_, otherFolder);
    setTabOrder(otherFolder, quit);
    // Away from the list, its row stays chosen but is no longer the focused cell: a screen
    // reader would otherwise hear a cell focused while a button has the focus.
    list_->installEventFilter(this);

    connect(openButton_, &QPushButton::clicked, this, [this] {
        if (chosenRow() >= 0) {
            accept();
        }
    });
    connect(otherFolder, &QPushButton::clicked, this, [this] { done(kOtherFolderCode); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    // A double click opens; a single click only chooses, whatever the desktop's style says of
    // activation.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this] { openButton_->setEnabled(chosenRow() >= 0); });

    if (list_->topLevelItemCount() > 0) {
        const int first = chosen >= 0 && chosen < list_->topLevelItemCount() ? chosen : 0;
        list_->setCurrentItem(list_->topLevelItem(first));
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
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    return chosen.isEmpty() ? -1 : list_->indexOfTopLevelItem(chosen.front());
}

bool InstallationListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && list_->selectionModel() != nullptr) {
        QItemSelectionModel* model = list_->selectionModel();
        if (event->type() == QEvent::FocusOut) {
            model->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        } else if (event->type() == QEvent::FocusIn && !model->currentIndex().isValid() &&
                   !model->selectedRows().isEmpty()) {
            model->setCurrentIndex(model->selectedRows().front(), QItemSelectionModel::NoUpdate);
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace gw::ui
