/*
 * Shows a picture beside its converted form in a group box and gives the caller the conversion
 * plan when the file is opened. A chosen file becomes a numbered request to a worker; its result
 * returns to the windows' thread, is shown if its number is still the latest, and is kept in
 * shown_. Changing the fit or dithering stores the choice and converts the current file again,
 * while the checker and 1:1 boxes only redraw what is kept. setTarget fixes the slot and palette
 * that later requests carry and drops the current file, so it comes before preview.
 */
#include "ui/conversion_preview.h"

#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/failure_text.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <filesystem>
#include <optional>

namespace gw::ui {

namespace {

namespace ch = names::chooser;

// A car (256 x 256) shows whole at 1:1 in the largest views; smaller ones, for a screen with
// less room, scale it down like any other picture.
constexpr int kLargestViewSide = 280;
// fitInto walks from the largest side down to this one in steps of 10, and 280 - 120 is a multiple
// of 10, so 120 itself is tried as well.
constexpr int kSmallestViewSide = 120;

// Plain text, so that a file name or message containing characters such as < is shown literally
// and not taken for rich text.
QLabel* valueLabel(QWidget* parent, const names::Control& control) {
    auto* l = named(new QLabel(parent), control);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The scroll area takes ownership of the picture, which is why the picture boxes can be made
// without a parent. The picture keeps its own size inside the view, so one larger than the view
// gets scroll bars.
QScrollArea* viewOf(PictureBox* picture, QWidget* parent) {
    auto* view = new QScrollArea(parent);
    view->setFixedSize(kLargestViewSide, kLargestViewSide);
    view->setWidgetResizable(false);
    view->setAlignment(Qt::AlignCenter); // the original lines up with its place in the slot
    view->setWidget(picture);
    view->setFocusPolicy(Qt::NoFocus); // the keyboard's way through is the choices
    return view;
}

QString fileName(const gw::FileRef& f) {
    return qsPath(f.host.filename());
}

// Keeps two bars at the same share of their ranges, so that the original and the converted
// strip scroll together.
void followEachOther(QScrollBar* a, QScrollBar* b) {
    auto follow = [](QScrollBar* from, QScrollBar* to) {
        QObject::connect(from, &QScrollBar::valueChanged, to, [from, to](int v) {
            // A bar with nothing to scroll has a maximum of 0: as the source it would be a
            // division by zero, and as the target it has nowhere to go.
            if (from->maximum() > 0 && to->maximum() > 0) {
                const QSignalBlocker hold(to);
                // The product is taken in 64 bits, as position times range can pass what an int
                // holds for large pictures. With maxima of 200 and 100, position 50 becomes 50 *
                // 100 / 200 = 25.
                to->setValue(int(qint64(v) * to->maximum() / from->maximum()));
            }
        });
    };
    follow(a, b);
    follow(b, a);
}

// Side of a checker square in the picture's own pixels, before any scaling to the view.
constexpr int kCheckerSquare = 8;

// A picture with straight alpha over what shows where it is transparent: the transparent
// colour, as the game shows the slot's entry 0, or a light and dark grey checker.
QImage flattened(const QImage& withAlpha, const std::optional<QColor>& under) {
    // The result has no alpha, so later scaling cannot mix in transparency. The input lines are
    // read as QRgb, so the picture must have 32 bits a pixel with alpha that is not premultiplied.
    QImage out(withAlpha.size(), QImage::Format_RGB32);
    for (int y = 0; y < withAlpha.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(withAlpha.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < withAlpha.width(); ++x) {
            // Odd sums of the square's column and row are dark: pixel (8, 0) gives 1 + 0 and is
            // dark, pixel (8, 8) gives 1 + 1 and is light.
            QColor back = under.value_or(((x / kCheckerSquare + y / kCheckerSquare) % 2)
                                             ? QColor(0x99, 0x99, 0x99)
                                             : QColor(0xcc, 0xcc, 0xcc));
            const int a = qAlpha(in[x]);
            // Adding 127 rounds to the nearest value instead of down. Alpha 255 gives exactly c
            // and alpha 0 exactly b; c = 200 over b = 0 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            auto blend = [a](int c, int b) { return (c * a + b * (255 - a) + 127) / 255; };
            line[x] = qRgb(blend(qRed(in[x]), back.red()), blend(qGreen(in[x]), back.green()),
                           blend(qBlue(in[x]), back.blue()));
        }
    }
    return out;
}

} // namespace

// The callback touches no widget itself: it queues takeResult for the thread this object lives in.
// buildControls must come before showNothing, which writes to the labels and picture boxes made
// there.
ConversionPreview::ConversionPreview(QWidget* parent)
    : QGroupBox(captionOf(ch::kConvertFrame), parent), worker_([this] {
          // On the worker's thread: the windows' thread takes the result when it gets there.
          QMetaObject::invokeMethod(
              this, [this] { takeResult(); }, Qt::QueuedConnection);
      }) {
    named(this, ch::kConvertFrame);
    buildControls();
    showNothing(captionOf(ch::kConvertStatus));
}

ConversionPreview::~ConversionPreview() = default;

void ConversionPreview::buildControls() {
    auto* grid = new QGridLayout(this);
    original_ = named(new PictureBox(nullptr, PictureBox::Mode::AutoSize), ch::kOriginalPicture);
    original_->setAccessibleName(
        followText(original_, "ConversionPreview",
                   QT_TRANSLATE_NOOP("ConversionPreview", "Original picture")));
    converted_ = named(new PictureBox(nullptr, PictureBox::Mode::AutoSize), ch::kConvertedPicture);
    converted_->setAccessibleName(
        followText(converted_, "ConversionPreview",
                   QT_TRANSLATE_NOOP("ConversionPreview", "Picture as the game gets it")));
    originalView_ = viewOf(original_, this);
    convertedView_ = viewOf(converted_, this);
    followEachOther(originalView_->verticalScrollBar(), convertedView_->verticalScrollBar());
    followEachOther(originalView_->horizontalScrollBar(), convertedView_->horizontalScrollBar());

    auto* originalCaption =
        named(new QLabel(captionOf(ch::kOriginalCaption), this), ch::kOriginalCaption);
    auto* convertedCaption =
        named(new QLabel(captionOf(ch::kConvertedCaption), this), ch::kConvertedCaption);
    originalFacts_ = valueLabel(this, ch::kOriginalFacts);
    convertedFacts_ = valueLabel(this, ch::kConvertedFacts);
    for (QLabel* facts : {originalFacts_, convertedFacts_}) {
        facts->setWordWrap(true);
    }
    status_ = valueLabel(this, ch::kConvertStatus);
    status_->setWordWrap(true);
    // Room for three lines is held from the start, so that the choices below do not move when a
    // short status is replaced by one that wraps.
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 3);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    keepAspect_ =
        named(new QRadioButton(captionOf(ch::kKeepAspectOption), this), ch::kKeepAspectOption);
    stretch_ = named(new QRadioButton(captionOf(ch::kStretchOption), this), ch::kStretchOption);
    auto* fit = new QButtonGroup(this);
    fit->addButton(keepAspect_);
    fit->addButton(stretch_);
    dither_ = named(new QCheckBox(captionOf(ch::kDitherBox), this), ch::kDitherBox);
    // The defaults are set before the signals are connected below, so building the panel neither
    // stores a choice nor starts a conversion.
    keepAspect_->setChecked(true);
    dither_->setChecked(true);
    transparentFacts_ = valueLabel(this, ch::kTransparentFacts);
    transparentFacts_->setWordWrap(true);
    checker_ = named(new QCheckBox(captionOf(ch::kCheckerBox), this), ch::kCheckerBox);
    actualSize_ = named(new QCheckBox(captionOf(ch::kActualSizeBox), this), ch::kActualSizeBox);

    grid->addWidget(originalCaption, 0, 0);
    grid->addWidget(convertedCaption, 0, 1);
    grid->addWidget(originalView_, 1, 0);
    grid->addWidget(convertedView_, 1, 1);
    grid->addWidget(originalFacts_, 2, 0);
    grid->addWidget(convertedFacts_, 2, 1);
    grid->addWidget(status_, 3, 0, 1, 2);
    // Two to a row, so that the panel stays narrow beside the lists on a small screen.
    grid->addWidget(keepAspect_, 4, 0);
    grid->addWidget(stretch_, 4, 1);
    grid->addWidget(dither_, 5, 0);
    grid->addWidget(actualSize_, 5, 1);
    grid->addWidget(transparentFacts_, 6, 0, 1, 2);
    grid->addWidget(checker_, 7, 0, 1, 2);
    // The empty row below the last one takes any spare height, which keeps the controls together
    // at the top.
    grid->setRowStretch(8, 1);

    setFocusProxy(keepAspect_); // Tab into the panel lands on its first choice
    setTabOrder(keepAspect_, stretch_);
    setTabOrder(stretch_, dither_);
    setTabOrder(dither_, actualSize_);
    setTabOrder(actualSize_, checker_);
    // The two radio buttons exclude each other, so keepAspect_ toggles whenever the choice moves
    // either way. Connecting stretch_ as well would convert twice for one click.
    connect(keepAspect_, &QRadioButton::toggled, this, [this] { onChoiceChanged(); });
    connect(dither_, &QCheckBox::toggled, this, [this] { onChoiceChanged(); });
    // Only how the pictures are shown changes: nothing is converted again.
    connect(checker_, &QCheckBox::toggled, this, [this] { showPictures(); });
    connect(actualSize_, &QCheckBox::toggled, this, [this] { showPictures(); });
}

// Picks the largest side of the views at which the whole panel fits into the room, measuring the
// real size hint at each try. The pictures are drawn again afterwards, because their scaling
// depends on the size of the views.
void ConversionPreview::fitInto(const QSize& room) {
    auto setSide = [this](int side) {
        // Lifts the fixed width left by the try before, so that each side is measured without it.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        originalView_->setFixedSize(side, side);
        convertedView_->setFixedSize(side, side);
        // Drops the sizes the layout has cached; the size hint read next must be that of the new
        // views.
        layout()->invalidate();
        // Its texts wrap within this width rather than widen the panel once a preview shows.
        setFixedWidth(sizeHint().width());
    };
    for (int side = kLargestViewSide; side >= kSmallestViewSide; side -= 10) {
        setSide(side);
        const QSize wanted = sizeHint();
        if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
            refreshPictures();
            return;
        }
    }
    // A screen too small for the window at any size of the views: they keep the largest.
    setSide(kLargestViewSide);
    refreshPictures();
}

// Keeps the pointer for later writes, so the settings must outlive their use here; null is allowed
// and gives the defaults. No conversion is started: the choices read take effect with the next
// request.
void ConversionPreview::useSettings(QSettings* settings) {
    settings_ = settings;
    choices_ = readConversionChoices(settings_);
    // setChecked emits toggled at once. With stretching and no dithering stored, the change of fit
    // would otherwise run onChoiceChanged while dither_ is still ticked, and write that over the
    // stored value.
    updating_ = true;
    keepAspect_->setChecked(choices_.fit == gw::Fit::Keep);
    // An exclusive group does not let its checked button be unchecked, so the line above cannot
    // leave keeping the aspect by itself; checking the other button does.
    stretch_->setChecked(choices_.fit == gw::Fit::Stretch);
    dither_->setChecked(choices_.dither);
    updating_ = false;
}

// Whatever was shown was made for the old slot and palette, so it is dropped together with the
// chosen file. The caller has to ask for a preview again to see one.
void ConversionPreview::setTarget(const std::optional<gw::SlotFormat>& slot,
                                  const PaletteChoice& palette) {
    slot_ = slot;
    palette_ = palette;
    describeTransparent();
    clear();
}

// No value stands for the checkerboard, which flattened draws when it gets no colour.
std::optional<QColor> ConversionPreview::transparentShownAs() const {
    if (checker_->isChecked()) {
        return std::nullopt;
    }
    const gw::Rgb8 c = palette_.transparent;
    return QColor(c.r, c.g, c.b);
}

// Both views have the same size, so the original's room serves for either picture. A null picture
// gives a null pixmap.
QPixmap ConversionPreview::shownPixmap(const QImage& withAlpha, bool smooth) const {
    if (withAlpha.isNull()) {
        return {};
    }
    // Flattened at full size first, so the checker shrinks together with the picture.
    QImage image = flattened(withAlpha, transparentShownAs());
    // The whole picture in its view unless 1:1 is asked for; a small one is not enlarged.
    const QSize room = originalView_->maximumViewportSize();
    if (!actualSize_->isChecked() &&
        (image.width() > room.width() || image.height() > room.height())) {
        // The picture is fitted whole with its proportions: in a room of 270 x 270, one of 540 x
        // 270 becomes 270 x 135. Smooth scaling blends neighbouring pixels; fast scaling only
        // picks existing ones, so it brings in no colours the picture does not have.
        image = image.scaled(room, Qt::KeepAspectRatio,
                             smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    return QPixmap::fromImage(image);
}

void ConversionPreview::describeTransparent() {
    const gw::Rgb8 c = palette_.transparent;
    const QString colour = tr("transparent colour %1,%2,%3").arg(c.r).arg(c.g).arg(c.b);
    transparentFacts_->setText((checker_->isChecked()
                                    ? tr("Transparent parts show over a checkerboard; in the game "
                                         "they show in the %1.")
                                    : tr("Transparent parts show in the %1, as in the game."))
                                   .arg(colour));
}

// The picture at its full size, not scaled to the view as shownPixmap does it; a null image when
// no result is kept or the result has no original.
QImage ConversionPreview::originalOverTransparent() const {
    return shown_ && !shown_->original.isNull() ? flattened(shown_->original, transparentShownAs())
                                                : QImage();
}

void ConversionPreview::showPictures() {
    describeTransparent();
    refreshPictures();
}

// Draws from the kept result without a new request. After a refusal the views stay empty and the
// status keeps its reason. The signal goes out again because the checker box changes what lies
// under the transparent parts.
void ConversionPreview::refreshPictures() {
    if (!shown_ || shown_->refusal) {
        return;
    }
    original_->setPicture(shownPixmap(shown_->original, true));
    // Without a converted picture the slot gets the file as it is.
    const bool asItIs = shown_->converted.isNull();
    // An original is scaled smoothly, a converted picture is not, so that it shows only colours it
    // really has.
    converted_->setPicture(shownPixmap(asItIs ? shown_->original : shown_->converted, asItIs));
    emit originalShown(qsPath(shown_->request.file.host), originalOverTransparent());
}

gw::ConversionOptions ConversionPreview::options() const {
    return conversionOptions(palette_, choices_);
}

gw::TrueColour ConversionPreview::trueColour() const {
    return palette_.gameConverter ? gw::TrueColour::LeaveToGameConverter : gw::TrueColour::Convert;
}

// The choices are stored even when no file is chosen; they then apply to the next one.
void ConversionPreview::onChoiceChanged() {
    if (updating_) {
        return;
    }
    choices_.fit = stretch_->isChecked() ? gw::Fit::Stretch : gw::Fit::Keep;
    choices_.dither = dither_->isChecked();
    keepConversionChoices(settings_, choices_);
    if (file_) {
        preview(*file_);
    }
}

// The argument may be file_ itself, as onChoiceChanged passes it, so file_ must not be reset
// before the last use of the argument.
void ConversionPreview::preview(const gw::FileRef& file) {
    file_ = file;
    // Until the new result arrives there is none, which is what previewPending reports.
    shown_.reset();
    PreviewRequest r;
    // Only the latest number is accepted: if request 4 is still being made when 5 is posted,
    // takeResult drops the result of 4.
    r.serial = ++serial_;
    r.file = file;
    r.slot = slot_;
    r.options = options();
    r.trueColour = trueColour();
    worker_.post(std::move(r));
    showNothing(tr("Converting ") + fileName(file) + tr(" ..."));
}

void ConversionPreview::clear() {
    file_.reset();
    shown_.reset();
    ++serial_; // a preview still being made is not shown
    showNothing(captionOf(ch::kConvertStatus));
}

// Runs on the windows' thread, either queued by the worker's callback or called from
// waitForPreview. Whichever comes second may find nothing to take, and then nothing changes.
void ConversionPreview::takeResult() {
    std::optional<PreviewResult> r = worker_.take();
    if (r && r->request.serial == serial_) {
        showResult(*r);
        // Moved only after showResult has read it, and before the signal, whose picture is made
        // from shown_.
        shown_ = std::move(r);
        emit originalShown(qsPath(shown_->request.file.host), originalOverTransparent());
    }
}

// Blocks the windows' thread until the worker is idle, then takes the result directly, since the
// queued call cannot run while this thread waits.
void ConversionPreview::waitForPreview() {
    if (!worker_.busy()) {
        takeResult(); // one done but not yet taken
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    worker_.waitIdle();
    QApplication::restoreOverrideCursor();
    takeResult();
}

// A refusal counts as a result, so a file that cannot be used is not pending.
bool ConversionPreview::previewPending() const {
    return file_.has_value() && !shown_.has_value();
}

// Gives the plan for exactly this file, slot and set of options, reusing the shown result when it
// matches them. A refusal is thrown, so the caller gets a plan or an exception. The last value
// returned tells whether a result that matches was already on show when the call came.
ConversionPreview::ForOpen
ConversionPreview::planForOpen(const gw::FileRef& file, const std::optional<gw::SlotFormat>& slot) {
    // Read before the wait, because the wait itself can fill shown_; a preview that only appears
    // then does not count as shown before.
    const bool shownBefore = shown_.has_value();
    waitForPreview();
    const gw::ConversionOptions o = options();
    if (!shown_ || !shown_->matches(file, slot, o, trueColour())) {
        // Not what is shown (a typed name, a file written since): made now, and shown too.
        file_ = file;
        slot_ = slot;
        PreviewRequest r;
        // A new number here too, so that a result of an earlier request can no longer replace this
        // one.
        r.serial = ++serial_;
        r.file = file;
        r.slot = slot_;
        r.options = o;
        r.trueColour = trueColour();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Made on the calling thread, not by the worker, because the plan is needed before this
        // method returns.
        PreviewResult made = makePreview(r);
        QApplication::restoreOverrideCursor();
        showResult(made);
        shown_ = std::move(made);
        // Tested before the plan is read, and after showResult, so the panel already gives the
        // reason when the caller gets the exception.
        if (shown_->refusal) {
            throw *shown_->refusal;
        }
        return {*shown_->plan, shown_->sourceWidth, shown_->sourceHeight, false};
    }
    if (shown_->refusal) {
        throw *shown_->refusal;
    }
    return {*shown_->plan, shown_->sourceWidth, shown_->sourceHeight, shownBefore};
}

void ConversionPreview::showNothing(const QString& status) {
    original_->clear();
    converted_->clear();
    // At no size the boxes leave the scroll areas nothing to scroll.
    original_->resize(0, 0);
    converted_->resize(0, 0);
    originalFacts_->clear();
    convertedFacts_->clear();
    status_->setText(status);
    // The descriptions repeat the facts for screen readers and would otherwise still tell of the
    // picture before.
    original_->setAccessibleDescription(QString());
    converted_->setAccessibleDescription(QString());
}

// Works from its argument alone, as the callers set shown_ only afterwards. A result without a
// refusal must hold a plan, which is read unchecked. Each branch below fills in the converted
// view, its facts and the status, which are written to the labels together at the end.
void ConversionPreview::showResult(const PreviewResult& r) {
    if (r.refusal) {
        showNothing(tr("Cannot be used: ") + failureDescription(*r.refusal));
        return;
    }
    const gw::SlotPicturePlan& plan = *r.plan;
    original_->setPicture(shownPixmap(r.original, true));
    const QString originalFacts = qs(gw::pictureFormatName(plan.sourceFormat)) + ", " +
                                  qs(gw::sizeText(r.sourceWidth, r.sourceHeight));
    originalFacts_->setText(originalFacts);
    original_->setAccessibleDescription(originalFacts);

    QString convertedFacts;
    QString status;
    // Asked before the slot, so a bitmap left to the game's converter is described as such even if
    // the plan also names a slot.
    if (plan.forGameConverter) {
        // The game's converter makes the palette at INSERT; until then the file is as it is.
        converted_->setPicture(shownPixmap(r.original, true));
        convertedFacts = tr("as the file is, 24 bits");
        status = tr("The 24-bit option is ticked: OPEN copies this bitmap as it is, and INSERT "
                    "has f1rspal.exe convert it.");
    } else if (plan.slot) {
        converted_->setPicture(shownPixmap(r.converted, false));
        const int most = gw::conversionColours(*plan.slot, r.request.options);
        convertedFacts = tr("%1, %2 bits, %3 colours used")
                             .arg(qs(gw::sizeText(plan.slot->width, plan.slot->height)))
                             .arg(plan.slot->bits)
                             .arg(plan.coloursUsed);
        // The limit on colours is given only for a picture converted here; one copied as it is
        // shows just the number it uses.
        if (plan.action == gw::SlotAction::Convert) {
            convertedFacts += " " + tr("(at most %1)").arg(most);
            status = tr("OPEN puts this converted picture into the game's file.");
            // The note is left out when the options keep such pixels, as well as when there are
            // none.
            if (const int n = plan.transparentColourPixels;
                n > 0 && !r.request.options.keepTransparentColourPixels)
                status += " " + (n == 1 ? tr("1 pixel of the picture has the transparent colour "
                                             "and will be transparent.")
                                        : tr("%1 pixels of the picture have the transparent "
                                             "colour and will be transparent.")
                                              .arg(n));
        } else {
            status = tr("Already in the form the game takes: OPEN copies it as it is.");
        }
    } else {
        // The file goes in as it is, so the game gets what the original shows.
        converted_->setPicture(shownPixmap(r.original, true));
        convertedFacts = tr("as the file is");
        status = tr("The slot has no picture now to take its size from: OPEN copies this bitmap "
                    "as it is.");
    }
    convertedFacts_->setText(convertedFacts);
    converted_->setAccessibleDescription(convertedFacts);
    status_->setText(status);
}

} // namespace gw::ui
