/*
 * Shows the installed mods in a list and starts their installation, removal and making through the
 * functions of mod_actions. The list is never patched row by row: after an installation or a
 * removal refresh() reads the installed mods anew and rebuilds it. Each row carries its mod's id
 * as hidden data, which is how a selection is turned into a mod to remove and found again after a
 * rebuild. refresh() also rewrites the status line, so a handler with something to report adds its
 * line after that call.
 */
#include "ui/mods_window.h"

#include "platform/failure.h"
#include "ui/button_busy.h"
#include "ui/chooser_procedures.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/file_chooser.h"
#include "ui/list_fit.h"
#include "ui/main_window.h"
#include "ui/make_mod_dialog.h"
#include "ui/message_box.h"
#include "ui/mod_actions.h"
#include "ui/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace gw::ui {

namespace {

namespace md = names::mods;

enum Column { kNameColumn, kVersionColumn, kAuthorColumn, kOwnsColumn };
// The id is kept under this role in column 0, apart from the displayed texts; refresh() writes it
// and chosenId() reads it back.
constexpr int kIdRole = Qt::UserRole;

QPushButton* button(QWidget* parent, const names::Control& control) {
    auto* b = named(new QPushButton(captionOf(control), parent), control);
    // No button acts on Enter in the list: removing is never a key pressed by the way.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// buildControls() has to come before refresh(), which fills the list, the status label and the
// remove button's state.
ModsWindow::ModsWindow(EditorContext& context, MainWindow& main)
    : QDialog(&main), ctx_(context), main_(main) {
    named(this, md::kWindow);
    setWindowTitle(captionOf(md::kWindow));
    setAccessibleName(captionOf(md::kWindow));
    setModal(true);
    buildControls();
    refresh();
    fitListToRows(*this, *list_, 4);
    // boundedTo() takes the smaller value of each dimension: a minimum of 600 x 120 becomes 480 x
    // 120, so the fitted size cannot keep the window from being made smaller.
    list_->setMinimumSize(list_->minimumSize().boundedTo(QSize(480, 140)));
    // Room for what a mod owns beside its name, on the smallest screen the editor fits.
    resize(std::max(width(), 640), height());
}

ModsWindow::~ModsWindow() = default;

void ModsWindow::buildControls() {
    auto* intro = named(new QLabel(captionOf(md::kIntroLabel), this), md::kIntroLabel);
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    list_ = named(new QTreeWidget(this), md::kList);
    list_->setAccessibleName(tr("Installed mods"));
    list_->setAccessibleDescription(captionOf(md::kIntroLabel));
    intro->setBuddy(list_);
    list_->setHeaderLabels({tr("Mod"), tr("Version"), tr("Author"), tr("Owns")});
    list_->setRootIsDecorated(false);
    // Lets the view assume one height for all rows instead of measuring each; it holds because the
    // cells are single lines, with the owned things joined by commas.
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);

    statusLabel_ = named(new QLabel(this), md::kStatusLabel);
    statusLabel_->setTextFormat(Qt::PlainText);
    statusLabel_->setWordWrap(true);

    installButton_ = button(this, md::kInstallButton);
    installButton_->setToolTip(tr("Choose a mod file, see what it changes, then install it"));
    removeButton_ = button(this, md::kRemoveButton);
    removeButton_->setToolTip(tr("Put back what the chosen mod changed"));
    makeButton_ = button(this, md::kMakeButton);
    makeButton_->setToolTip(tr("Make a mod file of what the editor changed in the game"));
    closeButton_ = button(this, md::kCloseButton);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(installButton_);
    buttons->addWidget(removeButton_);
    buttons->addStretch(1);
    buttons->addWidget(makeButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list_, 1);
    layout->addWidget(statusLabel_);
    layout->addLayout(buttons);

    QWidget* order[] = {list_, installButton_, removeButton_, makeButton_, closeButton_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // Connected before the constructor's first refresh(), so the remove button follows the
    // selection from the start.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &ModsWindow::updateButtons);
    connect(installButton_, &QPushButton::clicked, this, &ModsWindow::onInstallClicked);
    connect(removeButton_, &QPushButton::clicked, this, &ModsWindow::onRemoveClicked);
    connect(makeButton_, &QPushButton::clicked, this, &ModsWindow::onMakeClicked);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    list_->setFocus();
}

// Rebuilds the list, keeping the same mod chosen by its id. With A, B and C listed and B chosen,
// installing D leaves B chosen; removing B leaves no match, and the last row, C, is chosen
// instead. As installedMods() gives the oldest first, that fallback is the newest mod.
void ModsWindow::refresh() {
    // Must be read before clear(), which deletes the row that holds the id.
    const std::string chosen = chosenId();
    std::vector<ShownMod> mods;
    QString problem;
    try {
        mods = installedMods(ctx_);
    } catch (const gw::Failure& f) {
        problem = failureReport(f);
    }
    list_->clear();
    for (const ShownMod& m : mods) {
        const QString owns = m.owns.join(", ");
        // Constructing the item with the list as its parent appends it as the last row and gives
        // the list ownership.
        auto* row = new QTreeWidgetItem(list_, QStringList{m.name, m.version, m.author, owns});
        row->setData(0, kIdRole, qs(m.id));
        row->setData(kNameColumn, Qt::AccessibleTextRole,
                     tr("%1 %2 by %3").arg(m.name, m.version, m.author));
        row->setToolTip(kNameColumn, tr("Id: %1").arg(qs(m.id)));
        row->setToolTip(kOwnsColumn, m.owns.join("\n"));
        if (m.id == chosen) {
            list_->setCurrentItem(row);
        }
    }
    if (list_->currentItem() == nullptr && list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(list_->topLevelItemCount() - 1));
    }
    // Stops before the last column, which takes whatever width the first three leave.
    for (int c = 0; c < kOwnsColumn; ++c) {
        list_->resizeColumnToContents(c);
    }
    // Tested before mods.empty(), because a failed read leaves mods empty as well and would
    // otherwise be reported as no mod being installed.
    if (!problem.isEmpty()) {
        statusLabel_->setText(tr("The installed mods could not be read.") + "\n" + problem);
        showMessage(this, tr("The list of the installed mods could not be read; nothing was "
                             "changed.") +
                              "\n\n" + problem);
    } else if (mods.empty()) {
        statusLabel_->setText(tr("No mod is installed: the game is as the editor's changes and "
                                 "the game's own files make it."));
    } else {
        statusLabel_->setText(mods.size() == 1 ? tr("1 mod installed.")
                                               : tr("%1 mods installed.").arg(mods.size()));
    }
    updateButtons();
}

void ModsWindow::updateButtons() {
    // Both tests are needed: Ctrl+click can deselect a row that stays the current one, and then
    // there is nothing chosen to remove.
    removeButton_->setEnabled(list_->currentItem() != nullptr && !list_->selectedItems().isEmpty());
}

// Gives an empty string when no row is both current and selected, which onRemoveClicked() takes as
// nothing to do.
std::string ModsWindow::chosenId() const {
    const QTreeWidgetItem* row = list_->currentItem();
    return row != nullptr && row->isSelected() ? ss(row->data(0, kIdRole).toString())
                                               : std::string();
}

// Looks at the current row without asking whether it is selected; onRemoveClicked() calls it only
// after chosenId() has returned an id.
QString ModsWindow::chosenName() const {
    const QTreeWidgetItem* row = list_->currentItem();
    return row != nullptr ? row->text(kNameColumn) : QString();
}

void ModsWindow::onInstallClicked() {
    ChooserRequest r;
    r.mode = ChooserMode::OpenMod;
    r.caption = tr("Install a mod");
    std::filesystem::path chosen;
    // The callback writes into the local variable, which is read as soon as open() returns. If it
    // was not called, the path stays empty and no installation starts.
    r.onOpen = [&chosen](FileChooser& c) { chosen = c.chosenFile().host; };
    main_.chooser().open(r);
    if (!chosen.empty()) {
        installMod(main_, ctx_, chosen);
    }
    // Runs whether or not something was installed, so installMod()'s result is not needed here.
    refresh();
    list_->setFocus();
}

void ModsWindow::onRemoveClicked() {
    const std::string id = chosenId();
    if (id.empty()) {
        return;
    }
    // Taken before the removal because refresh() deletes the row, and the failure box still has to
    // name the mod.
    const QString name = chosenName();
    try {
        ButtonBusy busy(removeButton_);
        const QString done = removeMod(main_, ctx_, id, &busy);
        // Has to come before the status is set, since it overwrites the label. The result is the
        // removal's line with the fresh count under it, such as "2 mods installed."
        refresh();
        statusLabel_->setText(done + "\n" + statusLabel_->text());
    } catch (const gw::Failure& f) {
        // The list is read again after a failure too, so that it shows what is installed now and
        // not what was there before the attempt.
        refresh();
        showMessage(this,
                    tr("The mod %1 was not removed whole.").arg(name) + "\n\n" + failureReport(f));
    }
    list_->setFocus();
}

void ModsWindow::onMakeClicked() {
    // Declared outside the try block so that the changes outlive it and can be moved into the
    // dialog, which opens once the busy object is gone.
    std::vector<ShownChange> changes;
    try {
        // The game's archives are read against the kept originals with its tools.
        ButtonBusy busy(makeButton_);
        changes = changesForMod(ctx_, &busy);
    } catch (const gw::Failure& f) {
        showMessage(this, tr("What the editor changed could not be read; no mod was made.") +
                              "\n\n" + failureReport(f));
        list_->setFocus();
        return;
    }
    MakeModDialog dialog(ctx_, main_, std::move(changes), this);
    dialog.exec();
    // An empty path means that no mod was saved, and the status stays as it was. Otherwise the new
    // line goes on top of the present text, so a second mod made is told above the first until
    // refresh() replaces it all.
    if (!dialog.savedTo().isEmpty()) {
        statusLabel_->setText(tr("Mod saved as %1.").arg(dialog.savedTo()) + "\n" +
                              statusLabel_->text());
    }
    list_->setFocus();
}

} // namespace gw::ui
