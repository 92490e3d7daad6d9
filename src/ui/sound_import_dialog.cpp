/*
 * Puts an import plan before the user as a yes-or-no question. The constructor copies the plan's
 * texts into an introduction and a table with one row per planned sound, and keeps no reference to
 * the plan afterwards. confirm() runs such a dialog and reduces its outcome to a bool; no sound is
 * changed here, so acting on a true is left to the caller.
 */
#include "ui/sound_import_dialog.h"

#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace gw::ui {

namespace si = names::sound_import;

SoundImportDialog::SoundImportDialog(const gw::SoundImportPlan& plan, QWidget* parent)
    : QDialog(parent) {
    named(this, si::kWindow);
    setWindowTitle(captionOf(si::kWindow));
    auto* layout = new QVBoxLayout(this);
    QString intro = QString(tr("IMPORT ALL from %1 would change %2 sounds, as below. Each wave's "
                               "original and the bank's are kept first."))
                        .arg(qsPath(plan.folder))
                        .arg(plan.items.size());
    if (!plan.unmatched.empty()) {
        QStringList files;
        for (const std::string& f : plan.unmatched)
            files << qs(f);
        intro += " " + tr("Left out, as they name no sound: %1.").arg(files.join(", "));
    }
    auto* introLabel = named(new QLabel(intro, this), si::kIntroLabel);
    introLabel->setWordWrap(true);
    layout->addWidget(introLabel);

    // The five columns are fixed in three places that must agree: this count, the header labels
    // and the cells array below.
    auto* table = named(new QTableWidget(static_cast<int>(plan.items.size()), 5, this), si::kTable);
    table->setAccessibleName(followText(
        table, "SoundImportDialog", QT_TRANSLATE_NOOP("SoundImportDialog", "What would change")));
    table->setHorizontalHeaderLabels(
        {tr("Row"), tr("Name"), tr("File"), tr("Changes"), tr("Warning")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->setWordWrap(true);
    for (int r = 0; r < static_cast<int>(plan.items.size()); ++r) {
        const gw::SoundImportItem& item = plan.items[static_cast<std::size_t>(r)];
        QStringList changes;
        for (const std::string& c : item.changes)
            changes << qs(c);
        // Cells follow the header's order. Changes are joined by line breaks, so a sound with two
        // changes gets a cell of two lines; one without a warning gets an empty cell.
        const QString cells[5] = {QString::number(item.row), qs(item.name),
                                  qsPath(item.wave.filename()), changes.join("\n"),
                                  qs(item.warning.value_or(""))};
        for (int c = 0; c < 5; ++c)
            table->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // Column 3, Changes, takes the width the others leave. Rows are measured after columns because
    // the height of wrapped text depends on its width.
    table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    layout->addWidget(table, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* importButton =
        named(new QPushButton(captionOf(si::kImportButton), this), si::kImportButton);
    auto* cancelButton =
        named(new QPushButton(captionOf(si::kCancelButton), this), si::kCancelButton);
    buttons->addWidget(importButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(importButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The safe answer is the default: Enter alone does not import.
    cancelButton->setDefault(true);
    // Focus starts in the table because a push button in a dialog acts as the default while
    // focused: with the focus on IMPORT, Enter would import.
    table->setFocus();
    resize(760, 360);
}

bool SoundImportDialog::confirm(const gw::SoundImportPlan& plan, QWidget* parent) {
    SoundImportDialog d(plan, parent);
    // Closing the window counts as a refusal too.
    return d.exec() == QDialog::Accepted;
}

} // namespace gw::ui
