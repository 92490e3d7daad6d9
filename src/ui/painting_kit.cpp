/*
 * Adds painting tools to a page's picture boxes: a context menu, file drops, and a watch that
 * follows a picture file while it is edited elsewhere. The menu's actions work on the number the
 * page shows when they start, and reach the page through the PaintingHost callbacks. A watch is
 * tied to the slot and number it began with. PictureWatch reports each settled version to
 * onTaken(), which repaints the box and may ask for an insert; insertPending() carries that out at
 * once or at a later look, when nothing else is running.
 */
#include "ui/painting_kit.h"

#include "install/circuit_table.h"
#include "install/team_table.h"
#include "pictures/game_bitmap.h"
#include "pictures/paint_template.h"
#include "pictures/palette_file.h"
#include "pictures/picture_file.h"
#include "pictures/png_writer.h"
#include "pictures/slot_picture_plan.h"
#include "platform/failure.h"
#include "ui/chooser_mode.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/conversion_preview.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/file_chooser.h"
#include "ui/file_drop.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/picture_watch.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace gw::ui {

namespace {

// The menu's actions, by objectName, in the order the menu shows them.
constexpr const char* kSavePalette = "mnuSavePalette";
constexpr const char* kSaveOptionsPalette = "mnuSaveOptionsPalette";
constexpr const char* kSaveTemplate = "mnuSaveTemplate";
constexpr const char* kSaveGridPicture = "mnuSaveGridPicture";
constexpr const char* kInsertTestPattern = "mnuInsertTestPattern";
constexpr const char* kWatchFile = "mnuWatchFile";
constexpr const char* kStopWatching = "mnuStopWatching";
constexpr const char* kInsertOnSave = "mnuInsertOnSave";

// For example "car 7". None gives an empty text.
QString slotText(gw::ImageSlot slot, int number) {
    switch (slot) {
    case gw::ImageSlot::Car:
        return QCoreApplication::translate("PaintingKit", "car %1").arg(number);
    case gw::ImageSlot::Track:
        return QCoreApplication::translate("PaintingKit", "track %1").arg(number);
    case gw::ImageSlot::Sky:
        return QCoreApplication::translate("PaintingKit", "sky %1").arg(number);
    case gw::ImageSlot::None:
        break;
    }
    return {};
}

// The QImage constructor merely points into the picture's bytes, so copy() is needed for the image
// to outlive them. A row takes four bytes a pixel: 100 pixels make a stride of 400.
QImage imageOf(const gw::Picture& p) {
    return QImage(p.rgba.data(), p.width, p.height, p.width * 4, QImage::Format_RGBA8888).copy();
}

// The chooser selects the remembered team row after every OPEN: for a car, the row shown.
void rememberRow(gw::EditorState& st, gw::ImageSlot slot, int number) {
    // Tracks and skies leave the remembered row alone, as does a negative number, which means that
    // no number is shown.
    if (slot == gw::ImageSlot::Car && number >= 0)
        st.rememberChooserTeam(number);
}

void report(QWidget* parent, const gw::Failure& f) {
    showMessage(parent, failureReport(f));
}

} // namespace

// The bar's widgets are children of the page, the watch a child of the kit. The bar stays hidden
// until a watch begins, but its check box exists from the start because it holds the
// insert-on-save choice for the menu as well.
PaintingKit::PaintingKit(QWidget* page, EditorContext& context, ChooserAccess chooser,
                         PaintingHost host, std::vector<PaintedSlot> pictures,
                         const WatchBarDesign& bar)
    : QObject(page), page_(page), ctx_(context), chooser_(std::move(chooser)),
      host_(std::move(host)), slots_(std::move(pictures)), watch_(new PictureWatch(this)) {
    setObjectName("kitPainting");
    watchLabel_ = makeLabel(page, bar.label, bar.labelAt);
    insertOnSave_ = named(new QCheckBox(captionOf(bar.insertOnSave), page), bar.insertOnSave);
    place(insertOnSave_, bar.insertOnSaveAt);
    stopButton_ = makeButton(page, bar.stop, bar.stopAt);
    for (QWidget* w : std::initializer_list<QWidget*>{watchLabel_, insertOnSave_, stopButton_})
        w->hide();
    connect(stopButton_, &QPushButton::clicked, this, &PaintingKit::stopWatching);
    connect(watch_, &PictureWatch::taken, this, &PaintingKit::onTaken);
    connect(watch_, &PictureWatch::looked, this, [this](int state) {
        // Added to watchText_ afresh at each look, so the remark does not pile up; onTaken() puts
        // the plain text back.
        if (state == int(gw::SettledState::Unreadable))
            watchLabel_->setText(watchText_ + tr(" (waiting for a complete picture)"));
        if (insertWaiting_)
            insertPending(); // a version held back while something else ran
    });

    for (const PaintedSlot& s : slots_) {
        s.box->setFocusPolicy(Qt::StrongFocus); // the context menu key reaches it
        s.box->setAccessibleDescription(followText(
            s.box, "PaintingKit",
            QT_TRANSLATE_NOOP("PaintingKit", "Context menu (Shift+F10): palette, paint template, "
                                             "test pattern, watching a file. Drop a picture file "
                                             "here to open it for this slot.")));
        s.box->installEventFilter(this);
        // Copied for the drop handler, which runs long after this loop and so must not hold a
        // reference to the loop's variable.
        const gw::ImageSlot slot = s.slot;
        new FileDrop(
            s.box, filePattern(ChooserMode::OpenPicture), tr("BMP, PNG or JPEG pictures"),
            [this, slot](const std::filesystem::path& file) { host_.openChooserOn(slot, file); });
    }
}

PaintingKit::~PaintingKit() = default;

// Null when the page has no box for that slot. The menu actions and onTaken() return early on it.
const PaintedSlot* PaintingKit::slotOf(gw::ImageSlot slot) const {
    for (const PaintedSlot& s : slots_)
        if (s.slot == slot)
            return &s;
    return nullptr;
}

// The path of the picture in the game's folders. Whatever is neither car nor track is taken as a
// sky, so callers make sure of the slot first.
gw::FileRef PaintingKit::slotFile(gw::ImageSlot slot, int number) const {
    const gw::EditorState& st = ctx_.state();
    if (slot == gw::ImageSlot::Car)
        return ctx_.paths().file(
            gw::carPicturePath(st.gamePaths().CarDir, gw::carFileName(number)));
    return ctx_.paths().file(gw::circuitPicturePath(
        st.gamePaths().CircuitsDir,
        slot == gw::ImageSlot::Track ? gw::trackFileName(number) : gw::skyFileName(number)));
}

// Returning true stops the event at the box, so it neither reaches the box nor opens a second
// menu. Opened from the keyboard, the menu appears at the middle of the box, as the mouse may be
// anywhere.
bool PaintingKit::eventFilter(QObject* watched, QEvent* event) {
    for (const PaintedSlot& s : slots_) {
        if (watched != s.box)
            continue;
        if (event->type() == QEvent::ContextMenu) {
            auto* e = static_cast<QContextMenuEvent*>(event);
            const QPoint at = e->reason() == QContextMenuEvent::Mouse
                                  ? e->globalPos()
                                  : s.box->mapToGlobal(s.box->rect().center());
            openMenu(s.slot, at);
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            // Shift+F10, and the menu key where the platform does not make it a menu event.
            if ((k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier) ||
                (k->key() == Qt::Key_Menu && k->modifiers() == Qt::NoModifier)) {
                openMenu(s.slot, s.box->mapToGlobal(s.box->rect().center()));
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// The menu outlives its closing: it stays until the next openMenu() deletes it or the page is
// destroyed.
QMenu* PaintingKit::lastMenu() {
    return menu_;
}

// Built anew each time, so that the enabled and ticked entries match the state of the watch at
// this moment.
void PaintingKit::openMenu(gw::ImageSlot slot, const QPoint& globalPos) {
    const PaintedSlot* s = slotOf(slot);
    if (!s)
        return;
    delete menu_;
    menu_ = new QMenu(page_);
    menu_->setObjectName("mnuPainting");
    menu_->setAccessibleName(tr("Painting: %1").arg(s->subject));
    // Each action runs once the menu has closed, so that a chooser or a box it opens is the
    // only window that takes the input.
    const auto add = [this](const char* name, const QString& text, auto run) {
        QAction* a = menu_->addAction(text);
        a->setObjectName(name);
        // With the kit as context, the delayed call is dropped if the kit is destroyed in between.
        connect(a, &QAction::triggered, this, [this, run] { QTimer::singleShot(0, this, run); });
        return a;
    };
    add(kSavePalette, tr("Save &palette..."), [this, slot] { savePalette(slot, false); });
    add(kSaveOptionsPalette, tr("Save Insert &Options palette..."),
        [this, slot] { savePalette(slot, true); });
    add(kSaveTemplate, tr("Save paint &template..."), [this, slot] { saveTemplate(slot, false); });
    add(kSaveGridPicture, tr("Save picture with &grid..."),
        [this, slot] { saveTemplate(slot, true); });
    menu_->addSeparator();
    add(kInsertTestPattern, tr("Insert test p&attern"), [this, slot] { insertTestPattern(slot); });
    menu_->addSeparator();
    add(kWatchFile, tr("&Watch file..."), [this, slot] { chooseWatchedFile(slot); });
    add(kStopWatching, tr("&Stop watching"), [this] { stopWatching(); })->setEnabled(watching());
    // Not added through add(), since it opens nothing and only passes its tick on to the check
    // box, the one place where the choice is kept. The tick is set before the connection, so
    // showing the menu does not itself count as a toggle.
    QAction* onSave = menu_->addAction(tr("&Insert on save"));
    onSave->setObjectName(kInsertOnSave);
    onSave->setCheckable(true);
    onSave->setChecked(insertOnSave_->isChecked());
    connect(onSave, &QAction::toggled, insertOnSave_, &QCheckBox::setChecked);
    menu_->popup(globalPos);
}

// ---------------------------------------------------------------- palettes and templates

void PaintingKit::savePalette(gw::ImageSlot slot, bool insertOptions) {
    const PaintedSlot* s = slotOf(slot);
    const int number = host_.shownNumber();
    if (!s || number < 0)
        return;
    // The picture and the options are fixed when the chooser is opened; the file itself is read
    // when the player confirms. The handlers capture copies, so they do not depend on this call's
    // variables.
    const gw::FileRef picture = slotFile(slot, number);
    const gw::ConversionOptions options =
        conversionOptions(host_.palette(), readConversionChoices(ctx_.settings()));
    ChooserRequest r;
    r.mode = ChooserMode::SavePalette;
    r.caption = (insertOptions ? tr("Save Insert Options palette of %1") : tr("Save palette of %1"))
                    .arg(slotText(slot, number));
    // Tells the chooser which file would be written. onOpen derives its target by the same
    // function, so the file named and the file written agree.
    r.writes = [](const FileChooser& c) { return gw::paletteFileTarget(c.chosenPath()).path; };
    const QString name = "Gridwerk " + slotText(slot, number);
    r.onOpen = [picture, options, insertOptions, slot, name](FileChooser& c) {
        try {
            const gw::PaletteFileTarget target = gw::paletteFileTarget(c.chosenPath());
            std::vector<gw::Rgb8> colours;
            // With insertOptions the colours are worked out from the picture under the current
            // insert options; otherwise they are the colours the slot's picture has now. A car's
            // format is fixed, while a track's or sky's is read from its file.
            if (insertOptions) {
                const gw::SlotFormat form =
                    slot == gw::ImageSlot::Car ? gw::carSlotFormat() : gw::slotFormatOf(picture);
                colours = gw::insertOptionsPalette(picture, form, options);
            } else {
                colours = gw::slotPicturePalette(picture);
            }
            gw::writePaletteFile(colours, target.format, ss(name),
                                 gw::hostFile(fsPath(qs(target.path))));
            c.refreshFiles();
        } catch (const gw::Failure& f) {
            report(&c, f);
        }
    };
    // Comes before open(), because the chooser takes its team row from the remembered one.
    rememberRow(ctx_.state(), slot, number);
    chooser_().open(std::move(r));
}

void PaintingKit::saveTemplate(gw::ImageSlot slot, bool overPicture) {
    const int number = host_.shownNumber();
    if (!slotOf(slot) || number < 0)
        return;
    const gw::FileRef picture = slotFile(slot, number);
    ChooserRequest r;
    r.mode = ChooserMode::SaveTemplate;
    r.caption = (overPicture ? tr("Save picture with grid of %1") : tr("Save paint template of %1"))
                    .arg(slotText(slot, number));
    r.writes = [](const FileChooser& c) { return gw::pngFileTarget(c.chosenPath()); };
    r.onOpen = [picture, overPicture](FileChooser& c) {
        try {
            // Read on confirming, so the template follows the file as it is then, and a failure to
            // read it is reported over the chooser.
            const gw::IndexedPicture now =
                gw::decodeGameBitmap(gw::readPictureBytes(picture), picture.shown);
            // The grid goes either over the present picture or into a template of the same width,
            // height and bit depth, so the result still fits the slot.
            const gw::IndexedPicture made =
                overPicture
                    ? gw::gridOverPicture(now)
                    : gw::paintTemplate({now.width, now.height, now.bits}, now.palette.at(0), &now);
            gw::writePng(gw::opaqueRgba(made), false,
                         gw::hostFile(fsPath(qs(gw::pngFileTarget(c.chosenPath())))));
            c.refreshFiles();
        } catch (const gw::Failure& f) {
            report(&c, f);
        }
    };
    rememberRow(ctx_.state(), slot, number);
    chooser_().open(std::move(r));
}

// Overwrites the slot's picture file with the pattern, then has the page load it and insert it.
// The order matters: the page must show the new file before the insert, and a failure while
// reading or writing returns before anything is inserted.
void PaintingKit::insertTestPattern(gw::ImageSlot slot) {
    const PaintedSlot* s = slotOf(slot);
    const int number = host_.shownNumber();
    if (!s || number < 0)
        return;
    const QString question =
        tr("Insert test pattern puts a paint template of numbered cells into the game in place of "
           "the %1 (%2), so that you see in the game which cell lands where. The picture shown "
           "now is replaced; the game's original is kept in the backups before the insert.\n\n"
           "Go on?")
            .arg(s->subject, slotText(slot, number));
    if (!askYesNo(page_->window(), question))
        return;
    const gw::FileRef picture = slotFile(slot, number);
    try {
        // The present picture supplies the size, depth and palette, so the pattern has the form
        // the slot already uses.
        const gw::IndexedPicture now =
            gw::decodeGameBitmap(gw::readPictureBytes(picture), picture.shown);
        gw::writeGameBitmap(
            gw::paintTemplate({now.width, now.height, now.bits}, now.palette.at(0), &now), picture);
    } catch (const gw::Failure& f) {
        report(page_->window(), f);
        return;
    }
    host_.showNumber(number); // shows the pattern
    host_.insert(slot);
}

// ---------------------------------------------------------------- watching a file

void PaintingKit::chooseWatchedFile(gw::ImageSlot slot) {
    const PaintedSlot* s = slotOf(slot);
    const int number = host_.shownNumber();
    if (!s || number < 0)
        return;
    ChooserRequest r;
    r.mode = ChooserMode::WatchPicture;
    r.caption = tr("Watch a picture file for %1").arg(slotText(slot, number));
    // The format lets the chooser preview the conversion for this slot. For a track or sky it is
    // looked up and may be absent.
    r.picture = PictureTarget{slot == gw::ImageSlot::Car
                                  ? std::optional<gw::SlotFormat>(gw::carSlotFormat())
                                  : gw::slotFormatFor(slot, slotFile(slot, number)),
                              host_.palette()};
    r.onOpen = [this, slot](FileChooser& c) {
        const gw::FileRef file = c.chosenFile();
        // With the error code the test does not throw: a missing file or a folder just gives
        // false, and the watch is not started.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file.host, ec)) {
            showMessage(&c, tr("%1 is not a file that can be watched.").arg(qs(file.shown)));
            return;
        }
        startWatching(slot, file);
    };
    rememberRow(ctx_.state(), slot, number);
    chooser_().open(std::move(r));
}

bool PaintingKit::watching() const {
    return watch_->watching();
}

// Sets the whole state before watch(), since the handlers of the watch's signals read it. The
// number is taken once: if the player turns from car 7 to car 9, the watch still belongs to car 7.
// An insert still waiting from an earlier watch is dropped, so it cannot land in the new slot.
// showBar() comes after watch() because it asks whether a watch is running.
void PaintingKit::startWatching(gw::ImageSlot slot, const gw::FileRef& file) {
    watchedSlot_ = slot;
    watchedNumber_ = host_.shownNumber();
    insertWaiting_ = false;
    initialVersion_ = true;
    const QString name = qsPath(file.host.filename());
    watchText_ = tr("WATCHING %1 for %2").arg(name, slotText(slot, watchedNumber_));
    watchLabel_->setText(watchText_);
    watchLabel_->setToolTip(qs(file.shown));
    watch_->watch(file);
    showBar();
    emit watchingChanged(true);
}

// The watch is stopped before showBar() asks for its state. Any held-back insert is given up, and
// with the slot at None a late onTaken() finds no box and returns.
void PaintingKit::stopWatching() {
    watch_->stop();
    insertWaiting_ = false;
    watchedSlot_ = gw::ImageSlot::None;
    showBar();
    emit watchingChanged(false);
    // The stop button or the check box may have had the focus and has just been hidden, so the
    // window takes it.
    if (const PaintedSlot* s = slots_.empty() ? nullptr : &slots_.front())
        s->box->window()->setFocus();
}

void PaintingKit::showBar() {
    const bool on = watching();
    for (QWidget* w : std::initializer_list<QWidget*>{watchLabel_, insertOnSave_, stopButton_})
        w->setVisible(on);
}

// The boxes in the page's order, then the bar's check box and stop button, for the page to chain
// its Tab order.
std::vector<QWidget*> PaintingKit::focusOrder() {
    std::vector<QWidget*> order;
    for (const PaintedSlot& s : slots_)
        order.push_back(s.box);
    order.push_back(insertOnSave_);
    order.push_back(stopButton_);
    return order;
}

// A settled version: shown as the slot would get it, and inserted when asked for.
void PaintingKit::onTaken() {
    const PaintedSlot* s = slotOf(watchedSlot_);
    if (!s)
        return;
    const gw::SettledLook& look = watch_->lastTaken();
    // Clears a remark about waiting or a failure left by an earlier version.
    watchLabel_->setText(watchText_);
    // The chooser's conversion panel, when it is open on the watched file, shows it again too.
    if (auto* chooser = qobject_cast<FileChooser*>(QApplication::activeModalWidget())) {
        ConversionPreview& panel = chooser->conversionPreview();
        if (panel.isVisible() && chooser->chosenFile().host == watch_->file().host)
            panel.preview(watch_->file());
    }
    // Repaints only while the page shows the watched number; otherwise the box belongs to another
    // picture. The insert further down does not depend on this: a watch on car 7 still inserts
    // into car 7 while car 9 is shown.
    if (host_.shownNumber() == watchedNumber_) {
        try {
            const std::optional<gw::SlotFormat> form =
                watchedSlot_ == gw::ImageSlot::Car
                    ? std::optional<gw::SlotFormat>(gw::carSlotFormat())
                    : gw::slotFormatFor(watchedSlot_, slotFile(watchedSlot_, watchedNumber_));
            const gw::SlotPicturePlan plan = gw::planSlotPicture(
                look.bytes, watch_->file().shown, form,
                conversionOptions(host_.palette(), readConversionChoices(ctx_.settings())));
            // A plan without converted pixels shows the original; otherwise the box gets the
            // converted picture, as the game would have it.
            s->box->setPicture(QPixmap::fromImage(imageOf(
                plan.converted.indices.empty() ? plan.original : gw::toRgba(plan.converted))));
            ++refreshes_;
            emit refreshed();
        } catch (const gw::Failure& f) {
            // A version that cannot be converted is told in the bar instead of a box, and the
            // watch goes on.
            watchLabel_->setText(watchText_ + " (" + failureDescription(f) + ")");
        }
    }
    // The file as it was when the watch began is no saved change: it is shown, not inserted.
    const bool saved = !initialVersion_;
    // Cleared even when the first version could not be shown, so the next one counts as a save.
    initialVersion_ = false;
    if (saved && insertOnSave_->isChecked()) {
        // A flag, not a queue: three saves during one long tool run lead to one insert, of the
        // newest version. It is set only if the box is ticked when the version arrives, so ticking
        // it later does not insert a version already taken.
        insertWaiting_ = true;
        insertPending();
    }
}

// A tool run handles events while it waits, so a look can arrive in the middle of another action.
// An insert then, or under an open box or menu, would run inside that action; inserting_ keeps an
// insert from starting within itself.
bool PaintingKit::mayInsertNow() const {
    return !inserting_ && !ctx_.toolWait().pumping() &&
           QApplication::activeModalWidget() == nullptr &&
           QApplication::activePopupWidget() == nullptr;
}

void PaintingKit::insertPending() {
    // When the moment is wrong the flag stays set, and the next look tries again. Unticking the
    // box holds the insert back too, and ticking it again lets it go.
    if (!insertWaiting_ || !watching() || !insertOnSave_->isChecked() || !mayInsertNow())
        return;
    // Cleared before the work, for two reasons: a failed insert is not repeated at each look, and
    // a version saved during the insert can set the flag again and get its own turn.
    insertWaiting_ = false;
    inserting_ = true;
    // Copied because the watch may be stopped or moved to another slot while the insert runs.
    const gw::ImageSlot slot = watchedSlot_;
    const int number = watchedNumber_;
    try {
        const gw::FileRef target = slotFile(slot, number);
        const std::optional<gw::SlotFormat> form =
            slot == gw::ImageSlot::Car ? std::optional<gw::SlotFormat>(gw::carSlotFormat())
                                       : gw::slotFormatFor(slot, target);
        // Planned again rather than taken from the preview, since the palette or the options may
        // have changed while the insert waited.
        const gw::SlotPicturePlan plan = gw::planSlotPicture(
            watch_->lastTaken().bytes, watch_->file().shown, form,
            conversionOptions(host_.palette(), readConversionChoices(ctx_.settings())));
        gw::writeSlotPicture(plan, target);
        // insert() is given a slot but no number, so the page is first brought back to the watched
        // number.
        if (host_.shownNumber() != number)
            host_.showNumber(number);
        host_.insert(slot);
        ++inserts_;
    } catch (const gw::Failure& f) {
        report(page_->window(), f);
        // The guard is released on this path as well; left set, it would block every later insert.
        // inserted() is not emitted after a failure.
        inserting_ = false;
        return;
    }
    inserting_ = false;
    emit inserted();
}

} // namespace gw::ui
