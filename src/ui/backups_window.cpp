/*
 * Runs the modal window that lists the originals kept of the game's files and puts the chosen
 * ones, or all of them, back. Refresh, restore and check each open the BackupStore anew; in
 * between, the window holds the rows, a table of their ids and names, and the ids the last check
 * found damaged. A restore takes ids from the rows, asks where more than the choice or another
 * program's change is at stake, restores one id after another into an Outcome, then signals,
 * refreshes and reports. Refresh replaces the status line, so the result of an action is put in
 * front of that text after it.
 */
#include "ui/backups_window.h"

#include "backup/backup_manifest.h"
#include "backup/backup_restore.h"
#include "backup/backup_store.h"
#include "cars/car_tool_steps.h"
#include "install/circuit_table.h"
#include "platform/failure.h"
#include "tracks/track_tool_steps.h"
#include "ui/button_busy.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/list_fit.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/mod_actions.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace gw::ui {

namespace {

namespace bk = names::backups;

// Numbers the columns in the order of the labels in setHeaders and of the cells in fillList; the
// three must change together, or tooltips and bold type land in the wrong column.
enum Column { kNameColumn, kStateColumn, kSizeColumn, kTakenAtColumn, kTakenByColumn };
// The role under which a row's first cell carries its backup id. Restoring works on this id, not
// on the visible name, which depends on the language.
constexpr int kIdRole = Qt::UserRole;

// Inside a QDialog a push button is auto-default unless told otherwise, so buttons of this window
// should be made here.
QPushButton* button(QWidget* parent, const names::Control& control) {
    auto* b = named(new QPushButton(captionOf(control), parent), control);
    // No button acts on Enter in the list: restoring is never a key pressed by the way.
    b->setAutoDefault(false);
    return b;
}

// Circuits count from 1 but the table's rows from 0, so circuit 10 takes its text from row 9.
// Whatever is not a circuit is named by its id.
QString displayName(const gw::BackupItem& item) {
    if (item.circuit) {
        return QCoreApplication::translate("BackupsWindow", "circuit %1 (%2), track and sky")
            .arg(*item.circuit)
            .arg(qs(gw::CircuitTable::text(*item.circuit - 1)));
    }
    return qs(item.id);
}

// No size means that there was no file to keep, which is not the same as an empty file: that one
// reads "0 bytes".
QString sizeText(const gw::BackupItem& item) {
    if (!item.size) {
        return QCoreApplication::translate("BackupsWindow", "absent (the editor made it)");
    }
    return QCoreApplication::translate("BackupsWindow", "%1 bytes").arg(*item.size);
}

// The manifest's time is UTC; the player reads the local time.
QString takenAtText(const std::string& takenAt) {
    // The shift to local time relies on the zone in the text: 10:00:00Z reads 12:00:00 where the
    // clock is two hours ahead, while a time without a zone is taken as local already. Text that
    // is no ISO date is shown as it stands.
    const QDateTime t = QDateTime::fromString(qs(takenAt), Qt::ISODate);
    return t.isValid() ? t.toLocalTime().toString("yyyy-MM-dd HH:mm:ss") : qs(takenAt);
}

// The switch has no default, so a compiler that checks enum switches can point here when a state
// is added. ChangedElsewhere leaves by the break and shares the last text with any unlisted value,
// which is the cautious answer.
QString stateExplanation(gw::BackupState s) {
    switch (s) {
    case gw::BackupState::Unchanged:
        return QCoreApplication::translate("BackupsWindow", "The game's file is its original.");
    case gw::BackupState::ChangedByEditor:
        return QCoreApplication::translate("BackupsWindow",
                                           "The game's file holds what the editor last wrote.");
    case gw::BackupState::ChangedElsewhere:
        break;
    }
    return QCoreApplication::translate("BackupsWindow",
                                       "Another program (or the game) changed the file since the "
                                       "editor's last write; restoring it puts the "
                                       "original back over that change.");
}

// The state of a kept original as the list names it.
QString stateName(gw::BackupState s) {
    // Built like stateExplanation and to be extended with it: this is the short form for the cell
    // and for screen readers, the other the tooltip.
    switch (s) {
    case gw::BackupState::Unchanged:
        return QCoreApplication::translate("BackupsWindow", "unchanged since kept");
    case gw::BackupState::ChangedByEditor:
        return QCoreApplication::translate("BackupsWindow", "changed by the editor");
    case gw::BackupState::ChangedElsewhere:
        break;
    }
    return QCoreApplication::translate("BackupsWindow", "changed elsewhere");
}

// Indents each name by two blanks, one to a line: A and B give "  A" above "  B". An empty list
// would still give the two blanks, so callers pass at least one name.
QString joinedNames(const QStringList& names) {
    return "  " + names.join("\n  ");
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// The controls must exist before refresh, which writes to the labels, the list and the buttons. If
// the originals cannot be read, its message box appears from here, before the window itself is
// shown.
BackupsWindow::BackupsWindow(EditorContext& context, QWidget* parent)
    : QDialog(parent), ctx_(context) {
    named(this, bk::kWindow);
    setWindowTitle(captionOf(bk::kWindow));
    setAccessibleName(captionOf(bk::kWindow));
    setModal(true);
    buildControls();
    refresh();
}

BackupsWindow::~BackupsWindow() = default;

void BackupsWindow::buildControls() {
    auto* intro = named(new QLabel(captionOf(bk::kIntroLabel), this), bk::kIntroLabel);
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    folderLabel_ = named(new QLabel(this), bk::kFolderLabel);
    // A QLabel left to itself takes text that looks like HTML for markup; a folder's name has to
    // appear letter for letter.
    folderLabel_->setTextFormat(Qt::PlainText);
    folderLabel_->setWordWrap(true);
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    list_ = named(new QTreeWidget(this), bk::kList);
    list_->setAccessibleName(
        followText(list_, "BackupsWindow", QT_TRANSLATE_NOOP("BackupsWindow", "Kept originals")));
    list_->setAccessibleDescription(captionOf(bk::kIntroLabel));
    // The intro is made before the list it introduces, so the two can be tied together only now.
    intro->setBuddy(list_);
    setHeaders();
    list_->setRootIsDecorated(false);
    // Lets the tree measure one row instead of all of them, which holds as long as no cell has
    // more than one line.
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);

    statusLabel_ = named(new QLabel(this), bk::kStatusLabel);
    statusLabel_->setTextFormat(Qt::PlainText);
    statusLabel_->setWordWrap(true);

    restoreButton_ = button(this, bk::kRestoreButton);
    restoreButton_->setToolTip(followText(
        restoreButton_, "BackupsWindow",
        QT_TRANSLATE_NOOP("BackupsWindow", "Put the chosen originals back into the game")));
    restoreAllButton_ = button(this, bk::kRestoreAllButton);
    restoreAllButton_->setToolTip(followText(
        restoreAllButton_, "BackupsWindow",
        QT_TRANSLATE_NOOP("BackupsWindow", "Put every kept original back into the game")));
    verifyButton_ = button(this, bk::kVerifyButton);
    verifyButton_->setToolTip(followText(
        verifyButton_, "BackupsWindow",
        QT_TRANSLATE_NOOP("BackupsWindow", "Check every kept copy against its SHA-256")));
    refreshButton_ = button(this, bk::kRefreshButton);
    refreshButton_->setToolTip(followText(
        refreshButton_, "BackupsWindow",
        QT_TRANSLATE_NOOP("BackupsWindow", "Read the states of the game's files again")));
    closeButton_ = button(this, bk::kCloseButton);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restoreButton_);
    buttons->addWidget(restoreAllButton_);
    buttons->addStretch(1);
    buttons->addWidget(verifyButton_);
    buttons->addWidget(refreshButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(folderLabel_);
    // The list alone has a stretch factor, so extra window height goes to its rows.
    layout->addWidget(list_, 1);
    layout->addWidget(statusLabel_);
    layout->addLayout(buttons);

    QWidget* order[] = {list_,         restoreButton_, restoreAllButton_,
                        verifyButton_, refreshButton_, closeButton_};
    // setTabOrder links two controls at a time, so the chain is built from neighbouring pairs and
    // starts at the second entry. A control added to the window belongs in the array at its place.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    // Connected after the buttons are made, because updateButtons writes to them on every change
    // of the selection.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &BackupsWindow::updateButtons);
    // The ids are read when the button is pressed, so the selection of that moment counts.
    connect(restoreButton_, &QPushButton::clicked, this,
            [this] { restore(chosenIds(), restoreButton_); });
    connect(restoreAllButton_, &QPushButton::clicked, this, &BackupsWindow::restoreAll);
    connect(verifyButton_, &QPushButton::clicked, this, &BackupsWindow::verify);
    connect(refreshButton_, &QPushButton::clicked, this, &BackupsWindow::refresh);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    list_->setFocus();
}

void BackupsWindow::setHeaders() {
    list_->setHeaderLabels(
        {tr("Original of"), tr("State"), tr("Size"), tr("Kept on"), tr("Kept before")});
}

// Cell texts, tooltips and the status line are translated when they are filled in, so a change of
// language needs a refresh as well as new headers. The null check is for an event that comes
// before buildControls has made the list. The base class gets the event in either case.
void BackupsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && list_ != nullptr) {
        setHeaders();
        refresh();
    }
    QDialog::changeEvent(event);
}

// A spontaneous show comes from the window system, as when a minimized window is brought back; the
// player's own size is kept then. A show by the program fits the window anew.
void BackupsWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        fitToList();
    }
    QDialog::showEvent(event);
}

void BackupsWindow::fitToList() {
    // Every opening at one height, whatever the rows kept and however the player sized it
    // before: the list as high as a fixed number of rows (a scroll bar for more), and the
    // window as high as at its first opening, when its wrapped lines took their places.
    constexpr int kOpenRows = 8;
    fitListToRows(*this, *list_, kOpenRows, kOpenRows);
    // A window is opened at most two thirds of the screen high: on a small screen (a large
    // scale) the list gives up rows rather than the lines below it their room.
    if (const QScreen* s = screen()) {
        const int room = s->availableGeometry().height() * 2 / 3;
        // With wrapped labels the height needed depends on the width, so the plain size hint
        // serves only a layout without that dependence.
        const int need = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
        if (need > room) {
            const int listHeight = list_->minimumHeight();
            // The list gives up what is missing, but keeps a third of its height. On a screen with
            // 900 pixels available, room is 600: a need of 700 cuts a list of 240 to 140, while a
            // need of 800 would leave 40 and stops at 80.
            list_->setMinimumHeight(std::max(listHeight - (need - room), listHeight / 3));
            adjustSize();
        }
    }
    // Small enough afterwards for the player to make it smaller again.
    list_->setMinimumSize(list_->minimumSize().boundedTo(QSize(480, 160)));
    // Zero stands for a window not opened yet. The first opening's height is recorded once and
    // serves the later ones.
    if (openHeight_ == 0) {
        openHeight_ = height();
    }
    // The recorded height gives way when the contents now need more, for instance after a change
    // to a language with longer lines. The width stays as it is.
    resize(width(), std::max(openHeight_, minimumSizeHint().height()));
    layout()->activate(); // the controls at their places before the window is first drawn
}

// Reads the store again and rebuilds list, status line and buttons. A Failure is caught here and
// never reaches the caller; the list is then emptied, since items is assigned only when
// listBackups returns. The findings in damaged_ stay, as they belong to the last check.
void BackupsWindow::refresh() {
    std::vector<gw::BackupItem> items;
    QString problem;
    try {
        const gw::BackupStore store = gw::BackupStore::forGame(ctx_.paths(), ctx_.state());
        folderLabel_->setText(tr("Kept in %1").arg(qsPath(store.folder())));
        items = gw::listBackups(store);
    } catch (const gw::Failure& f) {
        problem = failureReport(f);
    }
    fillList(items);
    // Asked before the test for an empty list: after a failure the list is empty too, and would
    // otherwise be reported as no original kept yet.
    if (!problem.isEmpty()) {
        statusLabel_->setText(tr("The kept originals could not be read.") + "\n" + problem);
        showMessage(this, tr("The list of the game's kept originals could not be read; nothing "
                             "was changed.") +
                              "\n\n" + problem);
    } else if (items.empty()) {
        statusLabel_->setText(tr("No original is kept yet: the editor keeps each file's original "
                                 "before it first changes the file."));
    } else {
        const auto elsewhere = std::count_if(items.begin(), items.end(), [](const auto& i) {
            return i.state == gw::BackupState::ChangedElsewhere;
        });
        QString text =
            items.size() == 1 ? tr("1 original kept") : tr("%1 originals kept").arg(items.size());
        // Wraps the count in a longer sentence: with 5 originals, 2 of them changed elsewhere, it
        // reads "5 originals kept, 2 changed elsewhere since the editor's last write."
        if (elsewhere > 0) {
            text = tr("%1, %2 changed elsewhere since the editor's last write")
                       .arg(text)
                       .arg(elsewhere);
        }
        statusLabel_->setText(text + ".");
    }
    // The selection signal is not enough: a list that was empty and stays empty changes no
    // selection, yet the buttons have to be turned off.
    updateButtons();
}

// Rebuilds the rows while keeping selection and current row. Both are noted by id before the
// clear, which deletes the row objects; an id that is no longer listed simply drops out.
void BackupsWindow::fillList(const std::vector<gw::BackupItem>& items) {
    std::set<std::string> chosen;
    for (const std::string& id : chosenIds()) {
        chosen.insert(id);
    }
    const QString current =
        list_->currentItem() != nullptr ? list_->currentItem()->data(0, kIdRole).toString() : "";
    // The rows and shown_ are emptied and filled together, so that shownOf knows what the list
    // shows.
    list_->clear();
    shown_.clear();
    for (const gw::BackupItem& i : items) {
        const QString name = displayName(i);
        const bool damaged = damaged_.contains(i.id);
        // VERIFY's finding stands in the row until the next check: such an original cannot
        // be restored, whatever the game file holds.
        const QString state = damaged ? tr("kept copy missing or damaged") : stateName(i.state);
        auto* row = new QTreeWidgetItem(
            list_, QStringList{name, state, sizeText(i), takenAtText(i.takenAt), qs(i.takenBy)});
        row->setData(0, kIdRole, qs(i.id));
        // A listener who hears only the row's first cell hears its state too.
        row->setData(kNameColumn, Qt::AccessibleTextRole, name + ", " + state);
        // An original can cover several game files, so the tooltip joins the host paths of them
        // all.
        QStringList onHost;
        for (const std::string& p : i.paths) {
            onHost << qsPath(ctx_.paths().toHost(p));
        }
        row->setToolTip(kNameColumn, tr("On this computer: %1").arg(onHost.join(", ")));
        row->setToolTip(kStateColumn,
                        damaged ? tr("VERIFY found the kept copy of this original missing "
                                     "or damaged, so it cannot be restored")
                                : stateExplanation(i.state));
        // The cell shows local time; the tooltip gives the manifest's own text, for comparing with
        // the file.
        row->setToolTip(kTakenAtColumn, tr("Kept at %1 (UTC)").arg(qs(i.takenAt)));
        if (damaged || i.state == gw::BackupState::ChangedElsewhere) {
            QFont bold = row->font(kStateColumn);
            bold.setBold(true);
            row->setFont(kStateColumn, bold);
        }
        row->setSelected(chosen.contains(i.id));
        if (qs(i.id) == current) {
            // NoUpdate moves only the keyboard's place. The usual call would select this row and
            // drop the others that were just selected again.
            list_->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
        }
        shown_.push_back({i.id, name, i.circuit.has_value()});
    }
    // The first row is the one chosen when none was: the keyboard's place in the list is
    // what RESTORE acts on.
    if (list_->selectedItems().isEmpty() && list_->topLevelItemCount() > 0) {
        // Without a selection flag this call selects the row too, which is what enables RESTORE.
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    // Done after the rows are in, as the widths follow their contents.
    for (int c = 0; c < list_->columnCount(); ++c) {
        list_->resizeColumnToContents(c);
    }
}

// RESTORE needs a selected row, while RESTORE ALL and VERIFY need any row at all. The refresh
// button is left alone, so a list that could not be read can be tried again.
void BackupsWindow::updateButtons() {
    const bool any = list_->topLevelItemCount() > 0;
    restoreButton_->setEnabled(!list_->selectedItems().isEmpty());
    restoreAllButton_->setEnabled(any);
    verifyButton_->setEnabled(any);
}

// Goes through the rows from the top instead of asking for the selected items, so originals are
// restored in list order, however they were clicked.
std::vector<std::string> BackupsWindow::chosenIds() const {
    std::vector<std::string> ids;
    for (int r = 0; r < list_->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = list_->topLevelItem(r);
        if (row->isSelected()) {
            ids.push_back(ss(row->data(0, kIdRole).toString()));
        }
    }
    return ids;
}

// Covers what the last refresh listed, not the store itself, so a caller that has changed the
// game's files refreshes first.
std::vector<std::string> BackupsWindow::allIds() const {
    std::vector<std::string> ids;
    for (int r = 0; r < list_->topLevelItemCount(); ++r) {
        ids.push_back(ss(list_->topLevelItem(r)->data(0, kIdRole).toString()));
    }
    return ids;
}

// The pointer leads into shown_ and is good only until the next fillList. Null means that the id
// is not in the list.
const BackupsWindow::Shown* BackupsWindow::shownOf(const std::string& id) const {
    const auto it =
        std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.id == id; });
    return it != shown_.end() ? &*it : nullptr;
}

// Falls back to the bare id, so a message can name an original that has no row.
QString BackupsWindow::nameOf(const std::string& id) const {
    const Shown* s = shownOf(id);
    return s != nullptr ? s->name : qs(id);
}

void BackupsWindow::restoreAll() {
    // The mods go first, so that no mod is left owning what the originals put back.
    try {
        // Lives only as long as the try block: the button is released before a failure is shown,
        // and before restore makes its own ButtonBusy for the same button.
        ButtonBusy busy(restoreAllButton_);
        // The backups window is the main window's; the tabs then show what the mods gave back.
        if (!removeEveryMod(qobject_cast<MainWindow*>(parentWidget()), ctx_, this, &busy)) {
            statusLabel_->setText(tr("Nothing was restored.") + "\n" + statusLabel_->text());
            list_->setFocus();
            return;
        }
    } catch (const gw::Failure& f) {
        // Some mods may be gone already when one fails, so the states are read again before the
        // message appears.
        refresh();
        showMessage(this, tr("Not every mod was removed, so no original was restored.") + "\n\n" +
                              qs(gw::errorReport(f)));
        list_->setFocus();
        return;
    }
    // Removing mods can change the game's files, so the list is brought up to date before allIds
    // reads the rows.
    refresh();
    restore(allIds(), restoreAllButton_);
}

// Settles the questions first, then puts back, then tells. Nothing is written before both
// questions are answered. `pressed` is the button shown as busy meanwhile.
void BackupsWindow::restore(const std::vector<std::string>& ids, QPushButton* pressed) {
    if (ids.empty()) {
        return;
    }
    // Declared outside the try and filled by reference, so the originals put back before a Failure
    // are still signalled and reported.
    Outcome outcome;
    try {
        gw::BackupStore store = gw::BackupStore::forGame(ctx_.paths(), ctx_.state());
        const std::vector<gw::BackupItem> items = gw::listBackups(store);
        // Files one action changed together go back together: asked first, as it puts back
        // more than was chosen.
        const std::vector<std::string> together = gw::withPartners(items, ids);
        // Asks only when partners were added: one original with one partner makes 2 against 1. A
        // no here ends the whole action.
        if (together.size() > ids.size() && !confirmPartners(together)) {
            statusLabel_->setText(tr("Nothing was restored.") + "\n" + statusLabel_->text());
            list_->setFocus();
            return;
        }
        // One question for every original asked for that another program changed, before
        // anything is put back; the core refuses the same ones unless forced.
        std::vector<std::string> elsewhere;
        for (const gw::BackupItem& i : items) {
            if (contains(together, i.id) && i.state == gw::BackupState::ChangedElsewhere) {
                elsewhere.push_back(i.id);
            }
        }
        // With 5 originals, 2 of them changed elsewhere, the question names the 2 and counts 3
        // others. A no is not a cancel: the 3 are restored and the 2 left. When none was changed
        // elsewhere, nothing is asked.
        const bool forceThem =
            !elsewhere.empty() && confirmOverwrite(elsewhere, together.size() - elsewhere.size());
        putBack(store, together, elsewhere, forceThem, pressed, outcome);
    } catch (const gw::Failure& f) {
        outcome.failure = failureReport(f);
    }
    // The tabs show what the game holds again, also after a restore cut short.
    emit gameFilesRestored(outcome.result);
    // Must come before report, which puts its lines in front of the status text that refresh
    // writes.
    refresh();
    report(outcome);
    list_->setFocus();
}

// Restores one id per call, so a refusal concerns that original alone and the loop can go on.
// Results add up in `outcome` as they come.
void BackupsWindow::putBack(gw::BackupStore& store, const std::vector<std::string>& together,
                            const std::vector<std::string>& elsewhere, bool forceThem,
                            QPushButton* pressed, Outcome& outcome) {
    // Made before `steps` and alive throughout the loop: the functions from circuitTools keep this
    // pointer and use it at each tool run.
    ButtonBusy busy(pressed);
    const gw::RestoreSteps steps{gw::carPicturesAfterRestore(ctx_.runner(), ctx_.state(), &busy),
                                 gw::circuitTools(ctx_.runner(), &busy)};
    auto restoreOne = [&](const std::string& id, bool force) {
        outcome.result.takeIn(gw::restoreBackups(store, steps, {id}, force));
    };
    for (const std::string& id : together) {
        // Restoring one original can bring back its partners too; doing them again would repeat
        // the work.
        if (contains(outcome.result.restored, id)) {
            continue; // put back with a partner
        }
        const bool changedElsewhere = contains(elsewhere, id);
        if (changedElsewhere && !forceThem) {
            outcome.left << nameOf(id);
            continue;
        }
        // Only a refusal is dealt with here. Another failure leaves the loop for the handler in
        // restore, so the ids after it are not attempted and appear neither as restored nor as
        // left.
        try {
            restoreOne(id, changedElsewhere);
        } catch (const gw::RestoreRefused&) {
            // Changed by another program while the earlier ones were put back.
            if (confirmOverwrite({id}, 0)) {
                restoreOne(id, true);
            } else {
                outcome.left << nameOf(id);
            }
        }
    }
}

// Tells the result in the status line, such as "Restored: A, B. Left as they are: C." A message
// box opens only for a failure, and then names what was put back before it.
void BackupsWindow::report(const Outcome& outcome) {
    QStringList done;
    for (const std::string& id : outcome.result.restored) {
        done << nameOf(id);
    }
    QString status =
        done.isEmpty() ? tr("Nothing was restored.") : tr("Restored: %1.").arg(done.join(", "));
    if (!outcome.left.isEmpty()) {
        status += " " + tr("Left as they are: %1.").arg(outcome.left.join(", "));
    }
    statusLabel_->setText(status + "\n" + statusLabel_->text());
    if (!outcome.failure.isEmpty()) {
        showMessage(this,
                    (done.isEmpty() ? tr("The original was not restored.")
                                    : tr("Not every original was restored. Restored before the "
                                         "failure:") +
                                          "\n\n" + joinedNames(done)) +
                        "\n\n" + outcome.failure);
    }
}

// Returns true when the listed originals may be forced over the other program's change. `others`
// counts those that are restored whatever the answer; with 0 the text speaks of the listed ones
// alone.
bool BackupsWindow::confirmOverwrite(const std::vector<std::string>& elsewhere,
                                     std::size_t others) {
    QStringList shown;
    for (const std::string& id : elsewhere) {
        shown << nameOf(id);
    }
    const bool one = elsewhere.size() == 1;
    const QString otherOnes = tr("the other %1").arg(others);
    QString text = tr("Changed elsewhere since the editor's last write (by another program, "
                      "or by the game):") +
                   "\n\n" + joinedNames(shown) + "\n\n" +
                   tr("Restoring puts the original back over that change, which is then lost.") +
                   "\n\n";
    if (others == 0) {
        text += one ? tr("Yes: restore it.\nNo: leave it as it is.")
                    : tr("Yes: restore them.\nNo: leave them as they are.");
    } else {
        // The marker %1 stands twice in each text, and a single arg call fills both places. With
        // one changed and 3 others, yes reads "restore it as well as the other 3".
        text += (one ? tr("Yes: restore it as well as %1.\nNo: leave it as it is and "
                          "restore %1.")
                     : tr("Yes: restore them as well as %1.\nNo: leave them as they "
                          "are and restore %1."))
                    .arg(otherOnes);
    }
    return askYesNo(this, text, "Gridwerk", MsgIcon::Warning);
}

// Lists the whole group, the chosen originals included. Unlike confirmOverwrite, a no here means
// that nothing at all is restored.
bool BackupsWindow::confirmPartners(const std::vector<std::string>& together) {
    QStringList names;
    for (const std::string& id : together) {
        names << nameOf(id);
    }
    const QString text =
        tr("The original chosen was changed together with another by one action (a wave "
           "and the bank record that describes it), and one is wrong without the other:") +
        "\n\n" + joinedNames(names) + "\n\n" +
        (together.size() == 2
             ? tr("Yes: restore both together.\nNo: restore nothing.")
             : tr("Yes: restore all %1 together.\nNo: restore nothing.").arg(together.size()));
    return askYesNo(this, text, "Gridwerk", MsgIcon::Question);
}

void BackupsWindow::verify() {
    try {
        const gw::BackupStore store = gw::BackupStore::forGame(ctx_.paths(), ctx_.state());
        const std::vector<gw::BackupProblem> problems = gw::verifyBackups(store);
        // Cleared only once the new check has returned, so a check that throws leaves the earlier
        // findings in place.
        damaged_.clear();
        QStringList names;
        QStringList lines;
        for (const gw::BackupProblem& p : problems) {
            // An original can have several problems: its name is taken at the first, while every
            // problem gets its line. Two problems of one original thus count as 1 in the summary.
            if (damaged_.insert(p.id).second) {
                // A player knows a file by its name; a circuit by its row.
                const Shown* shown = shownOf(p.id);
                const std::string& id = p.id;
                // Cuts the id after its last slash of either kind, so DIR\A.DAT gives A.DAT.
                // Without a slash, find_last_of returns npos, and adding 1 wraps to 0, which keeps
                // the whole id.
                names << (shown != nullptr && shown->circuit
                              ? shown->name
                              : qs(id.substr(id.find_last_of("\\/") + 1)));
            }
            lines << nameOf(p.id) + ": " + qs(p.what);
        }
        // Comes after damaged_ is filled, so the rows show the findings, and before the status
        // line is extended, because refresh replaces it.
        refresh();
        if (problems.empty()) {
            statusLabel_->setText(tr("All kept originals are intact.") + "\n" +
                                  statusLabel_->text());
            showMessage(this, tr("All kept originals are intact."), "Gridwerk",
                        MsgIcon::Information);
            return;
        }
        // The plural text is filled in two steps: the count takes %1, then the names take the %2
        // that remains, as in "2 kept originals are missing or damaged: A.DAT, B.DAT". The
        // singular has only %1, left for the names.
        const QString summary =
            (names.size() == 1
                 ? tr("1 kept original is missing or damaged: %1")
                 : tr("%1 kept originals are missing or damaged: %2").arg(names.size()))
                .arg(names.join(", "));
        statusLabel_->setText(summary + ".\n" + statusLabel_->text());
        showMessage(
            this,
            summary + ".\n\n" +
                tr("It cannot be restored. What was found (in %1):").arg(qsPath(store.folder())) +
                "\n\n" + joinedNames(lines),
            "Gridwerk", MsgIcon::Warning);
    } catch (const gw::Failure& f) {
        // No refresh here: when the store cannot be opened or checked, rows and status line keep
        // what they showed.
        showMessage(this, tr("The kept copies could not be checked.") + "\n\n" + failureReport(f));
    }
}

} // namespace gw::ui
