/*
 * Builds the window once in its constructor: labels, buttons and a list with one row for each
 * place given. fitToScreen() runs after the rows and the layout exist, because it measures column
 * widths, row height and the layout's minimum from them. The buttons just end the dialog as
 * accepted or rejected, and choose() runs the dialog and turns that result into an Outcome. Asking
 * for a folder or leaving the program is the caller's part.
 */
#include "ui/no_installation_window.h"

#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace gw::ui {

namespace {

namespace in = names::installations;

constexpr int kMostRowsShown = 8; // more scroll

// Plain text is set because a QLabel otherwise guesses the format, and a note holding something
// like <b> would be read as markup. Word wrap keeps a long line from forcing the window wide.
QLabel* label(QWidget* parent, const names::Control& control, const QString& text) {
    auto* l = named(new QLabel(text, parent), control);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

} // namespace

NoInstallationWindow::NoInstallationWindow(const std::vector<gw::PlaceLooked>& looked,
                                           const QString& note, QWidget* parent)
    : QDialog(parent) {
    named(this, in::kNoneWindow);
    setWindowTitle(captionOf(in::kNoneWindow));
    setAccessibleName(captionOf(in::kNoneWindow));
    setModal(true);

    QLabel* headline = label(this, in::kNoneLabel, captionOf(in::kNoneLabel));
    QFont bold = headline->font();
    bold.setBold(true);
    headline->setFont(bold);
    QLabel* next = label(this, in::kNoneNextLabel, captionOf(in::kNoneNextLabel));
    QLabel* chosenBefore = label(this, in::kNoneChosenBeforeLabel, note);
    // Without a note the label is hidden, so the layout gives it no space.
    chosenBefore->setVisible(!note.isEmpty());
    QLabel* placesLabel = label(this, in::kPlacesLabel, captionOf(in::kPlacesLabel));

    list_ = named(new QTreeWidget(this), in::kPlacesList);
    list_->setAccessibleName(
        followText(list_, "NoInstallationWindow",
                   QT_TRANSLATE_NOOP("NoInstallationWindow", "Places looked at")));
    placesLabel->setBuddy(list_);
    list_->setHeaderLabels({tr("Launcher"), tr("Place"), tr("What was there"), tr("Taken for")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const gw::PlaceLooked& p : looked) {
        auto* row = new QTreeWidgetItem(
            list_, QStringList{qs(p.launcher), qsPath(p.path), qs(p.outcome), qs(p.what)});
        // Column 1 holds the path, which may be cut off when the columns are wider than the list.
        row->setToolTip(1, qsPath(p.path));
        // A listener who hears only the row's first cell hears the whole place.
        row->setData(0, Qt::AccessibleTextRole, qs(p.text()));
    }
    // A current row gives the arrow keys a place to start from; an empty list has no row to
    // choose.
    if (list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
    }

    auto* choose =
        named(new QPushButton(captionOf(in::kChooseFolderButton), this), in::kChooseFolderButton);
    choose->setAccessibleName(
        followText(choose, "NoInstallationWindow",
                   QT_TRANSLATE_NOOP("NoInstallationWindow", "Choose Folder")));
    choose->setDefault(true);
    auto* quit = named(new QPushButton(captionOf(in::kNoneQuitButton), this), in::kNoneQuitButton);
    // Push buttons in a dialog are auto-default, so this one would take over as the default button
    // on getting the focus; switched off, the folder choice stays the default.
    quit->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(choose);
    buttons->addStretch(1);
    buttons->addWidget(quit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline);
    layout->addWidget(next);
    layout->addLayout(buttons);
    layout->addWidget(chosenBefore);
    layout->addWidget(placesLabel);
    layout->addWidget(list_, 1);
    // The list was created before the buttons and would come first by creation order; these two
    // calls make it choose, quit, list.
    setTabOrder(choose, quit);
    setTabOrder(quit, list_);

    connect(choose, &QPushButton::clicked, this, &QDialog::accept);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    fitToScreen();
    choose->setFocus();
}

NoInstallationWindow::~NoInstallationWindow() = default;

// Sizes the list first and lets the window follow: width from the columns, height from the number
// of rows, both held against nine tenths of the screen. The constructor calls it once, before the
// window is shown.
void NoInstallationWindow::fitToScreen() {
    for (int c = 0; c < list_->columnCount(); ++c) {
        list_->resizeColumnToContents(c);
    }
    // Used when there is no primary screen: 1024 x 768 leaves at most about 922 x 691 for the
    // window.
    QRect screen(0, 0, 1024, 768);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        screen = s->availableGeometry();
    }
    // A tenth of the screen is left for the window's frame and the desktop's panels.
    const QSize most = screen.size() * 9 / 10;
    int width = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < list_->columnCount(); ++c) {
        width += list_->columnWidth(c);
    }
    // An empty list answers -1 for the height of row 0, so the font's height stands in for it.
    const int rowHeight = std::max(list_->sizeHintForRow(0), fontMetrics().height());
    auto listHeight = [&](int rows) {
        return list_->header()->sizeHint().height() + rows * rowHeight + 2 * list_->frameWidth() +
               list_->horizontalScrollBar()->sizeHint().height();
    };
    // With the list at three rows, the window's minimum less those rows is what the labels,
    // buttons and margins need; the list may grow into what remains of the screen. The layout is
    // activated first so that this minimum is up to date.
    const int fewest = listHeight(3);
    list_->setMinimumSize(std::min(width, most.width() * 9 / 10), fewest);
    layout()->activate();
    const int rest = minimumSizeHint().height() - fewest;
    // One place still gets 3 rows, five get 5, and twenty get 8 and scroll. The inner max keeps
    // the upper bound from falling under the lower one on a low screen, which std::clamp does not
    // allow.
    const int rows = std::clamp(list_->topLevelItemCount(), 3, kMostRowsShown);
    list_->setMinimumHeight(
        std::clamp(listHeight(rows), fewest, std::max(fewest, most.height() - rest)));
    layout()->activate();
    resize(minimumSizeHint().boundedTo(most).expandedTo(minimumSizeHint()));
    // Small enough afterwards for the player to make it smaller again.
    list_->setMinimumHeight(fewest);
}

NoInstallationWindow::Outcome NoInstallationWindow::choose() {
    return exec() == QDialog::Accepted ? Outcome::ChooseFolder : Outcome::Quit;
}

} // namespace gw::ui
