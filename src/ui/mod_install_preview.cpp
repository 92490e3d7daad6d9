/*
 * Builds a modal dialog from an InstallPreviewModel and runs the model's install action at most
 * once per confirmation. The constructor copies the model's rows into a table, counts the rows in
 * conflict and sets up the tick box and buttons. From then on the stored model_ is read again
 * whenever the chosen row or the tick box changes, so table rows and model_.rows must keep the
 * same order. run() blocks until a button or Escape ends the dialog, and the outcome travels back
 * through succeeded_, not through the dialog's result code.
 */
#include "ui/mod_install_preview.h"

#include "platform/failure.h"
#include "ui/button_busy.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/failure_text.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace gw::ui {

namespace {

namespace mi = names::mod_install;

// The preview picture's side: room for a car's 256 pixels at half size and a circuit's strip,
// small enough for the window to fit 1280 x 800 at a scale of 1.5.
constexpr int kPictureSide = 192;

// kColumns comes last so that it equals the number of real columns; it sizes both the table and
// the array of cell texts, and a new column has to go before it.
enum Column { kWhatColumn, kChangeColumn, kOwnerColumn, kColumns };

// Scales to the largest size that fits the square with the proportions kept: 256 x 256 becomes 192
// x 192, and 512 x 128 becomes 192 x 48. Smaller images are enlarged the same way.
QPixmap fitted(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    return QPixmap::fromImage(
        image.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

// The argument is moved into model_ first, so the body may read only model_, never the emptied
// parameter.
ModInstallPreview::ModInstallPreview(InstallPreviewModel model, QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
    named(this, mi::kWindow);
    setWindowTitle(model_.caption.isEmpty() ? captionOf(mi::kWindow) : model_.caption);
    setAccessibleName(windowTitle());
    setModal(true);

    auto* title = named(new QLabel(model_.title, this), mi::kTitleLabel);
    // Plain text keeps QLabel from guessing at rich text: angle brackets in a mod's own words
    // appear as typed instead of being taken as markup.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* facts = named(new QLabel(model_.facts, this), mi::kFactsLabel);
    facts->setTextFormat(Qt::PlainText);
    facts->setWordWrap(true);
    facts->setTextInteractionFlags(Qt::TextSelectableByMouse);

    picture_ = named(new PictureBox(this, PictureBox::Mode::Fixed), mi::kPicture);
    picture_->setFixedSize(kPictureSide, kPictureSide);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setAccessibleName(tr("Preview picture"));

    // The row count is fixed here because setItem() below fills existing cells and does not add
    // rows. The table takes ownership of the items.
    table_ = named(new QTableWidget(int(model_.rows.size()), kColumns, this), mi::kTable);
    table_->setAccessibleName(tr("What the installation changes"));
    table_->setHorizontalHeaderLabels({tr("Changes"), tr("To"), tr("Now owned by")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    int conflicts = 0;
    QStringList owners;
    for (int r = 0; r < int(model_.rows.size()); ++r) {
        const InstallPreviewRow& row = model_.rows[std::size_t(r)];
        const QString owner = row.owner.isEmpty() ? tr("no mod") : row.owner;
        const QString cells[kColumns] = {row.what, row.change, owner};
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (row.conflict) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            table_->setItem(r, c, item);
        }
        // A listener who hears only the row's first cell hears whose it is too.
        table_->item(r, kWhatColumn)
            ->setData(Qt::AccessibleTextRole,
                      row.conflict ? tr("%1, owned by %2").arg(row.what, row.owner) : row.what);
        if (row.conflict) {
            ++conflicts;
            // Each owner is named once however many rows it holds, while conflicts counts rows:
            // three rows owned by A, B and A give 3 conflicts and the owners A, B.
            if (!owners.contains(row.owner)) {
                owners << row.owner;
            }
        }
    }
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->resizeColumnsToContents();

    conflictLabel_ = named(new QLabel(this), mi::kConflictLabel);
    conflictLabel_->setTextFormat(Qt::PlainText);
    conflictLabel_->setWordWrap(true);
    replaceBox_ = named(new QCheckBox(captionOf(mi::kReplaceBox), this), mi::kReplaceBox);
    if (conflicts > 0) {
        // tr() puts the count in for %n first, then arg() puts the joined owner names in for %1.
        conflictLabel_->setText(
            tr("%n of these another installed mod owns (%1): installing replaces its part "
               "there, and removing this mod later gives it back. Tick the box to install over "
               "it, or cancel.",
               nullptr, conflicts)
                .arg(owners.join(", ")));
    } else {
        conflictLabel_->setText(tr("No installed mod owns any of these."));
        // The hidden box stays unticked, so an installation without conflicts is run with replace
        // as false.
        replaceBox_->hide();
    }

    installButton_ =
        named(new QPushButton(model_.actionCaption.isEmpty() ? captionOf(mi::kInstallButton)
                                                             : model_.actionCaption,
                              this),
              mi::kInstallButton);
    // Push buttons in a QDialog are auto-default unless told otherwise, and one that has the focus
    // would then take Enter over from the default button.
    installButton_->setAutoDefault(false);
    cancelButton_ = named(new QPushButton(captionOf(mi::kCancelButton), this), mi::kCancelButton);
    // The safe answer is the default: Enter alone installs nothing.
    cancelButton_->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(picture_, 0, Qt::AlignTop);
    auto* words = new QVBoxLayout;
    words->addWidget(title);
    words->addWidget(facts);
    words->addStretch(1);
    top->addLayout(words, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(replaceBox_);
    buttons->addStretch(1);
    buttons->addWidget(installButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(conflictLabel_);
    layout->addLayout(buttons);

    // Each call links just one pair, so the chain has to be built in sequence. Qt passes over the
    // tick box while it is hidden.
    QWidget* order[] = {table_, replaceBox_, installButton_, cancelButton_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    connect(table_, &QTableWidget::itemSelectionChanged, this, &ModInstallPreview::showRowPicture);
    connect(replaceBox_, &QCheckBox::toggled, this, &ModInstallPreview::updateInstallButton);
    connect(installButton_, &QPushButton::clicked, this, &ModInstallPreview::onInstallClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // Selecting the first row already triggers showRowPicture() through the connection above; the
    // direct call after it covers a table without rows, where no selection signal comes.
    if (table_->rowCount() > 0) {
        table_->selectRow(0);
    }
    showRowPicture();
    updateInstallButton();
    table_->setFocus();
    // Adds 200 pixels to the hinted width but stops at 760: a hint of 500 opens at 700, a hint of
    // 600 at 760.
    resize(std::min(760, sizeHint().width() + 200), 460);
}

ModInstallPreview::~ModInstallPreview() = default;

// exec()'s result is not used because onInstallClicked() accepts the dialog after a failure too;
// only succeeded_ tells the two apart.
bool ModInstallPreview::run() {
    exec();
    return succeeded_;
}

// The chosen row's own picture where it brings one; else the installation's preview.
void ModInstallPreview::showRowPicture() {
    const int r = table_->currentRow();
    QImage shown = model_.picture;
    // currentRow() is -1 when no cell is current, so the range is checked before the row indexes
    // the model.
    if (r >= 0 && r < int(model_.rows.size()) && !model_.rows[std::size_t(r)].picture.isNull()) {
        shown = model_.rows[std::size_t(r)].picture;
    }
    if (shown.isNull()) {
        picture_->clear();
        picture_->setText(tr("No preview picture"));
    } else {
        picture_->setPicture(fitted(shown));
    }
}

void ModInstallPreview::updateInstallButton() {
    const bool conflicts = std::any_of(model_.rows.begin(), model_.rows.end(),
                                       [](const InstallPreviewRow& r) { return r.conflict; });
    // An empty install function keeps the button disabled, since calling an empty std::function
    // throws. With one row in conflict the button is off until the box is ticked, and off again
    // when it is unticked; without conflicts the box plays no part.
    installButton_->setEnabled(model_.install && (!conflicts || replaceBox_->isChecked()));
}

// ran_ is set before the action starts, so installRan() is true even if it throws, whereas
// succeeded_ is set only once the action has returned. Both buttons are disabled first so that
// neither can be clicked during the installation.
void ModInstallPreview::onInstallClicked() {
    ran_ = true;
    installButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    try {
        // Lives only inside the try block: it is destroyed before the handler opens the failure
        // box.
        ButtonBusy busy(installButton_);
        model_.install(replaceBox_->isChecked(), &busy);
        succeeded_ = true;
    } catch (const gw::Failure& f) {
        showMessage(this, model_.failureIntro + "\n\n" + failureReport(f));
    }
    accept();
}

} // namespace gw::ui
