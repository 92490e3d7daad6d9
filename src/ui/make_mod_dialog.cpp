/*
 * Builds the window in which the player ticks the editor's changes, fills in the mod's details,
 * picks a preview picture and saves the mod. The constructor creates and connects the controls
 * first, then fills the list, then works out whether saving is possible. Edits to the ticks or to
 * the required boxes lead to updateSaveButton, which takes its verdict from missing(). A save
 * copies the ticked changes and trimmed texts, lets the main window's chooser name the file, and
 * writes through makeMod inside the chooser's callback. Rows of the list and of the preview choice
 * are used directly as indexes into shown_ and sources_, so neither may be sorted or filtered
 * apart from its vector.
 */
#include "ui/make_mod_dialog.h"

#include "platform/failure.h"
#include "ui/chooser_procedures.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/drop_down_list.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/mod_actions.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace gw::ui {

namespace {

namespace mm = names::make_mod;

// The side in pixels of the square preview, used both for the fixed size of the box and for the
// scaling of the picture.
constexpr int kPictureSide = 160;

// Takes the accessible name separately, because a line edit has no caption of its own for a screen
// reader to say.
QLineEdit* box(QWidget* parent, const names::Control& control, const QString& accessible) {
    auto* b = named(new QLineEdit(parent), control);
    b->setAccessibleName(accessible);
    return b;
}

// The buddy is what makes the caption's mnemonic work: Alt with the marked letter moves the focus
// to that control, so the buddy must be created before its label.
QLabel* label(QWidget* parent, const names::Control& control, QWidget* buddy) {
    auto* l = named(new QLabel(captionOf(control), parent), control);
    l->setBuddy(buddy);
    return l;
}

// The name without its mnemonic and colon, as a screen reader says a box's label.
QString spoken(const names::Control& control) {
    // A caption written as "&Name:" would be spoken as "Name".
    return captionOf(control).remove('&').remove(':').trimmed();
}

} // namespace

// The order of the three calls matters: fillChanges and updateSaveButton use controls that
// buildControls creates. The last call is needed even after filling, since an empty list of
// changes sends no itemChanged and the button would stay enabled.
MakeModDialog::MakeModDialog(EditorContext& context, MainWindow& main,
                             std::vector<ShownChange> changes, QWidget* parent)
    : QDialog(parent), ctx_(context), main_(main), shown_(std::move(changes)) {
    named(this, mm::kWindow);
    setWindowTitle(captionOf(mm::kWindow));
    setAccessibleName(captionOf(mm::kWindow));
    setModal(true);
    buildControls();
    fillChanges();
    updateSaveButton();
}

MakeModDialog::~MakeModDialog() = default;

// Creates the controls, lays them out and connects them last. The default texts for version and
// licence are set before any connection, so updateSaveButton cannot run before the status label
// and the save button exist.
void MakeModDialog::buildControls() {
    changes_ = named(new QListWidget(this), mm::kChangesList);
    changes_->setAccessibleName(tr("What the editor changed"));
    auto* changesLabel = label(this, mm::kChangesLabel, changes_);

    name_ = box(this, mm::kNameBox, spoken(mm::kNameLabel));
    id_ = box(this, mm::kIdBox, spoken(mm::kIdLabel));
    id_->setPlaceholderText(tr("made from the name"));
    version_ = box(this, mm::kVersionBox, spoken(mm::kVersionLabel));
    version_->setText("1.0.0");
    author_ = box(this, mm::kAuthorBox, spoken(mm::kAuthorLabel));
    description_ = box(this, mm::kDescriptionBox, spoken(mm::kDescriptionLabel));
    licence_ = box(this, mm::kLicenceBox, spoken(mm::kLicenceLabel));
    licence_->setText("CC-BY-4.0");
    licence_->setToolTip(tr("An SPDX licence name, such as CC-BY-4.0 or CC0-1.0"));
    url_ = box(this, mm::kUrlBox, spoken(mm::kUrlLabel));
    url_->setPlaceholderText(tr("optional"));

    previewList_ = named(new DropDownList(this), mm::kPreviewList);
    previewList_->setAccessibleName(spoken(mm::kPreviewLabel));
    // Entry i of the drop-down list is sources_[i]; the two are filled together here and read by
    // index in showPreview, fillChanges and onSaveClicked.
    sources_ = previewSources();
    for (const PreviewSource& s : sources_) {
        previewList_->addItem(s.text);
    }
    preview_ = named(new PictureBox(this, PictureBox::Mode::Fixed), mm::kPreviewPicture);
    preview_->setFixedSize(kPictureSide, kPictureSide);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setAccessibleName(tr("Preview picture of the mod"));

    auto* form = new QFormLayout;
    form->addRow(label(this, mm::kNameLabel, name_), name_);
    form->addRow(label(this, mm::kIdLabel, id_), id_);
    form->addRow(label(this, mm::kVersionLabel, version_), version_);
    form->addRow(label(this, mm::kAuthorLabel, author_), author_);
    form->addRow(label(this, mm::kDescriptionLabel, description_), description_);
    form->addRow(label(this, mm::kLicenceLabel, licence_), licence_);
    form->addRow(label(this, mm::kUrlLabel, url_), url_);
    form->addRow(label(this, mm::kPreviewLabel, previewList_), previewList_);

    statusLabel_ = named(new QLabel(this), mm::kStatusLabel);
    statusLabel_->setTextFormat(Qt::PlainText);
    statusLabel_->setWordWrap(true);
    saveButton_ = named(new QPushButton(captionOf(mm::kSaveButton), this), mm::kSaveButton);
    // In a dialog Qt makes push buttons automatic defaults, so Enter in one of the text boxes
    // would press one. Switching this off for both buttons keeps Enter from saving or closing.
    saveButton_->setAutoDefault(false);
    cancelButton_ = named(new QPushButton(captionOf(mm::kCancelButton), this), mm::kCancelButton);
    cancelButton_->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(changesLabel);
    left->addWidget(changes_, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(preview_, 0, Qt::AlignHCenter);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(statusLabel_, 1);
    buttons->addWidget(saveButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    QWidget* order[] = {changes_, name_, id_,          version_,    author_,      description_,
                        licence_, url_,  previewList_, saveButton_, cancelButton_};
    // Each call links one control to the one before it, so the eleven entries make ten links, and
    // the calls have to go from front to back.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    connect(changes_, &QListWidget::itemChanged, this, &MakeModDialog::updateSaveButton);
    // textEdited fires for typing only, not for setText. The id written here therefore does not
    // count as typed, and the button has to be updated by hand.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (!idTyped_) {
            id_->setText(modIdFor(name));
        }
        updateSaveButton();
    });
    connect(id_, &QLineEdit::textEdited, this, [this] {
        // Emptying the id box hands the id back to the name: the next edit of the name fills it
        // again.
        idTyped_ = !id_->text().isEmpty();
        updateSaveButton();
    });
    // Description and web page are left out because missing() does not ask for them.
    for (QLineEdit* b : {version_, author_, licence_}) {
        connect(b, &QLineEdit::textChanged, this, &MakeModDialog::updateSaveButton);
    }
    connect(previewList_, &QComboBox::currentIndexChanged, this, &MakeModDialog::showPreview);
    connect(saveButton_, &QPushButton::clicked, this, &MakeModDialog::onSaveClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    showPreview();
    changes_->setFocus();
}

// Adds one row for each entry of shown_, in the same order, ticked. Setting the flags and the tick
// already sends itemChanged, so updateSaveButton runs while the list is still growing; it reads
// only the rows present.
void MakeModDialog::fillChanges() {
    changes_->clear();
    for (const ShownChange& c : shown_) {
        auto* item = new QListWidgetItem(c.text, changes_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    if (changes_->count() > 0) {
        changes_->setCurrentRow(0);
    }
    // The first car or circuit that goes into the mod shows it, until the player chooses.
    for (const ShownChange& c : shown_) {
        if (c.kind != ShownChange::Kind::Car && c.kind != ShownChange::Kind::Circuit) {
            continue;
        }
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            if (sources_[i].kind == c.kind && sources_[i].number == c.number) {
                previewList_->setCurrentIndex(int(i));
                return;
            }
        }
    }
}

// The "(none)" entry and a picture that cannot be read both give a null image, and so the same
// text in place of a picture.
void MakeModDialog::showPreview() {
    const int i = previewList_->currentIndex();
    QImage image;
    if (i >= 0 && i < int(sources_.size())) {
        image = previewPicture(ctx_, sources_[std::size_t(i)]);
    }
    if (image.isNull()) {
        preview_->clear();
        preview_->setText(tr("No preview picture"));
        return;
    }
    // Keeps the proportions: a picture of 320 by 240 is shown as 160 by 120, centred in the box.
    preview_->setPicture(QPixmap::fromImage(
        image.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Collects everything that is lacking into one sentence, so a new window with changes says that a
// mod needs a name, an id, an author. The texts are trimmed as in onSaveClicked, so a box of
// blanks counts as empty.
QString MakeModDialog::missing() const {
    QStringList wanted;
    bool anyTicked = false;
    for (int r = 0; r < changes_->count(); ++r) {
        anyTicked = anyTicked || changes_->item(r)->checkState() == Qt::Checked;
    }
    if (!anyTicked) {
        wanted << (shown_.empty() ? tr("a change of the editor (there is none yet)")
                                  : tr("at least one ticked change"));
    }
    if (name_->text().trimmed().isEmpty()) {
        wanted << tr("a name");
    }
    if (id_->text().trimmed().isEmpty()) {
        wanted << tr("an id");
    }
    if (version_->text().trimmed().isEmpty()) {
        wanted << tr("a version");
    }
    if (author_->text().trimmed().isEmpty()) {
        wanted << tr("an author");
    }
    if (licence_->text().trimmed().isEmpty()) {
        wanted << tr("a licence");
    }
    return wanted.isEmpty() ? QString() : tr("A mod needs %1.").arg(wanted.join(", "));
}

// The status line gives either what is lacking or the number of ticked changes, so a disabled
// button has its reason beside it.
void MakeModDialog::updateSaveButton() {
    const QString lacking = missing();
    saveButton_->setEnabled(lacking.isEmpty());
    int ticked = 0;
    for (int r = 0; r < changes_->count(); ++r) {
        ticked += changes_->item(r)->checkState() == Qt::Checked ? 1 : 0;
    }
    statusLabel_->setText(lacking.isEmpty()
                              ? (ticked == 1 ? tr("1 change goes into the mod.")
                                             : tr("%1 changes go into the mod.").arg(ticked))
                              : lacking);
}

void MakeModDialog::onSaveClicked() {
    std::vector<ShownChange> chosen;
    for (int r = 0; r < changes_->count(); ++r) {
        if (changes_->item(r)->checkState() == Qt::Checked) {
            // Row r stands for shown_[r], because fillChanges added the rows in that order.
            chosen.push_back(shown_[std::size_t(r)]);
        }
    }
    const ModFields fields{name_->text().trimmed(),        id_->text().trimmed(),
                           version_->text().trimmed(),     author_->text().trimmed(),
                           description_->text().trimmed(), licence_->text().trimmed(),
                           url_->text().trimmed()};
    const int p = previewList_->currentIndex();
    const PreviewSource preview = p >= 0 ? sources_[std::size_t(p)] : PreviewSource{};
    ChooserRequest r;
    r.mode = ChooserMode::SaveMod;
    r.caption = tr("Save the mod");
    // Tells the chooser the path with the mod ending added, the same one makeMod arrives at from
    // the chosen file.
    r.writes = [](const FileChooser& c) { return modFileName(c.chosenFile().host).string(); };
    // Borrows this method's locals by reference, so it may run only while open() below has not
    // returned. A failure is shown in the chooser and leaves savedTo_ as it was.
    r.onOpen = [&](FileChooser& c) {
        try {
            const std::filesystem::path written =
                makeMod(ctx_, fields, chosen, preview, c.chosenFile().host);
            savedTo_ = qs(written.string());
            c.refreshFiles();
        } catch (const gw::Failure& f) {
            c.refuse(qs(gw::errorReport(f)));
        }
    };
    main_.chooser().open(r);
    // Closes the dialog only when a file was written; after a cancelled chooser the player is back
    // here with ticks and texts unchanged.
    if (!savedTo_.isEmpty()) {
        accept();
    }
}

} // namespace gw::ui
