#include "ui/conversion_preview.h"

#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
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

namespace gw::ui {

namespace {

namespace ch = names::chooser;

// A car (256 x 256) shows whole; a taller track or sky strip scrolls.
constexpr int kViewSide = 280;

QLabel* valueLabel(QWidget* parent, const names::Control& control) {
    auto* l = named(new QLabel(parent), control);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QScrollArea* viewOf(PictureBox* picture, QWidget* parent) {
    auto* view = new QScrollArea(parent);
    view->setFixedSize(kViewSide, kViewSide);
    view->setWidgetResizable(false);
    view->setAlignment(Qt::AlignCenter); // the original lines up with its place in the slot
    view->setWidget(picture);
    view->setFocusPolicy(Qt::NoFocus); // the keyboard's way through is the choices
    return view;
}

QString fileName(const gw::FileRef& f) {
    return qs(f.host.filename().string());
}

// Keeps two bars at the same share of their ranges, so that the original and the converted
// strip scroll together.
void followEachOther(QScrollBar* a, QScrollBar* b) {
    auto follow = [](QScrollBar* from, QScrollBar* to) {
        QObject::connect(from, &QScrollBar::valueChanged, to, [from, to](int v) {
            if (from->maximum() > 0 && to->maximum() > 0) {
                const QSignalBlocker hold(to);
                to->setValue(int(qint64(v) * to->maximum() / from->maximum()));
            }
        });
    };
    follow(a, b);
    follow(b, a);
}

} // namespace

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
    original_->setAccessibleName("Original picture");
    converted_ = named(new PictureBox(nullptr, PictureBox::Mode::AutoSize), ch::kConvertedPicture);
    converted_->setAccessibleName("Picture as the game gets it");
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
    status_ = valueLabel(this, ch::kConvertStatus);
    status_->setWordWrap(true);
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 3);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    keepAspect_ =
        named(new QRadioButton(captionOf(ch::kKeepAspectOption), this), ch::kKeepAspectOption);
    stretch_ = named(new QRadioButton(captionOf(ch::kStretchOption), this), ch::kStretchOption);
    auto* fit = new QButtonGroup(this);
    fit->addButton(keepAspect_);
    fit->addButton(stretch_);
    dither_ = named(new QCheckBox(captionOf(ch::kDitherBox), this), ch::kDitherBox);
    keepAspect_->setChecked(true);
    dither_->setChecked(true);

    grid->addWidget(originalCaption, 0, 0);
    grid->addWidget(convertedCaption, 0, 1);
    grid->addWidget(originalView_, 1, 0);
    grid->addWidget(convertedView_, 1, 1);
    grid->addWidget(originalFacts_, 2, 0);
    grid->addWidget(convertedFacts_, 2, 1);
    grid->addWidget(status_, 3, 0, 1, 2);
    auto* choices = new QHBoxLayout;
    choices->addWidget(keepAspect_);
    choices->addWidget(stretch_);
    choices->addSpacing(16);
    choices->addWidget(dither_);
    choices->addStretch(1);
    grid->addLayout(choices, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);

    setFocusProxy(keepAspect_); // Tab into the panel lands on its first choice
    setTabOrder(keepAspect_, stretch_);
    setTabOrder(stretch_, dither_);
    connect(keepAspect_, &QRadioButton::toggled, this, [this] { onChoiceChanged(); });
    connect(dither_, &QCheckBox::toggled, this, [this] { onChoiceChanged(); });
}

void ConversionPreview::useSettings(QSettings* settings) {
    settings_ = settings;
    choices_ = readConversionChoices(settings_);
    updating_ = true;
    keepAspect_->setChecked(choices_.fit == gw::Fit::Keep);
    stretch_->setChecked(choices_.fit == gw::Fit::Stretch);
    dither_->setChecked(choices_.dither);
    updating_ = false;
}

void ConversionPreview::setTarget(const std::optional<gw::SlotFormat>& slot,
                                  const PaletteChoice& palette) {
    slot_ = slot;
    palette_ = palette;
    clear();
}

gw::ConversionOptions ConversionPreview::options() const {
    return conversionOptions(palette_, choices_);
}

gw::TrueColour ConversionPreview::trueColour() const {
    return palette_.gameConverter ? gw::TrueColour::LeaveToGameConverter : gw::TrueColour::Convert;
}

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

void ConversionPreview::preview(const gw::FileRef& file) {
    file_ = file;
    shown_.reset();
    PreviewRequest r;
    r.serial = ++serial_;
    r.file = file;
    r.slot = slot_;
    r.options = options();
    r.trueColour = trueColour();
    worker_.post(std::move(r));
    showNothing("Converting " + fileName(file) + " ...");
}

void ConversionPreview::clear() {
    file_.reset();
    shown_.reset();
    ++serial_; // a preview still being made is not shown
    showNothing(captionOf(ch::kConvertStatus));
}

void ConversionPreview::takeResult() {
    std::optional<PreviewResult> r = worker_.take();
    if (r && r->request.serial == serial_) {
        showResult(*r);
        shown_ = std::move(r);
        emit originalShown(QString::fromStdString(shown_->request.file.host.string()),
                           shown_->original);
    }
}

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

bool ConversionPreview::previewPending() const {
    return file_.has_value() && !shown_.has_value();
}

ConversionPreview::ForOpen
ConversionPreview::planForOpen(const gw::FileRef& file, const std::optional<gw::SlotFormat>& slot) {
    const bool shownBefore = shown_.has_value();
    waitForPreview();
    const gw::ConversionOptions o = options();
    if (!shown_ || !shown_->matches(file, slot, o, trueColour())) {
        // Not what is shown (a typed name, a file written since): made now, and shown too.
        file_ = file;
        slot_ = slot;
        PreviewRequest r;
        r.serial = ++serial_;
        r.file = file;
        r.slot = slot_;
        r.options = o;
        r.trueColour = trueColour();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        PreviewResult made = makePreview(r);
        QApplication::restoreOverrideCursor();
        showResult(made);
        shown_ = std::move(made);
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
    original_->resize(0, 0);
    converted_->resize(0, 0);
    originalFacts_->clear();
    convertedFacts_->clear();
    status_->setText(status);
    original_->setAccessibleDescription(QString());
    converted_->setAccessibleDescription(QString());
}

void ConversionPreview::showResult(const PreviewResult& r) {
    if (r.refusal) {
        showNothing("Cannot be used: " + qs(r.refusal->description()));
        return;
    }
    const gw::SlotPicturePlan& plan = *r.plan;
    original_->setPicture(QPixmap::fromImage(r.original));
    const QString originalFacts = qs(gw::pictureFormatName(plan.sourceFormat)) + ", " +
                                  qs(gw::sizeText(r.sourceWidth, r.sourceHeight));
    originalFacts_->setText(originalFacts);
    original_->setAccessibleDescription(originalFacts);

    QString convertedFacts;
    QString status;
    if (plan.forGameConverter) {
        // The game's converter makes the palette at INSERT; until then the file is as it is.
        converted_->setPicture(QPixmap::fromImage(r.original));
        convertedFacts = "as the file is, 24 bits";
        status = "The 24-bit option is ticked: OPEN copies this bitmap as it is, and INSERT has "
                 "f1rspal.exe convert it.";
    } else if (plan.slot) {
        converted_->setPicture(QPixmap::fromImage(r.converted));
        const int most = gw::conversionColours(*plan.slot, r.request.options);
        convertedFacts = qs(gw::sizeText(plan.slot->width, plan.slot->height)) + ", " +
                         QString::number(plan.slot->bits) + " bits, " +
                         QString::number(plan.coloursUsed) + " colours used";
        if (plan.action == gw::SlotAction::Convert) {
            convertedFacts += " (at most " + QString::number(most) + ")";
            status = "OPEN puts this converted picture into the game's file.";
            if (const int n = plan.transparentColourPixels;
                n > 0 && !r.request.options.keepTransparentColourPixels)
                status += " " + QString::number(n) +
                          (n == 1 ? " pixel of the picture has" : " pixels of the picture have") +
                          " the transparent colour and will be transparent.";
        } else {
            status = "Already in the form the game takes: OPEN copies it as it is.";
        }
    } else {
        // The file goes in as it is, so the game gets what the original shows.
        converted_->setPicture(QPixmap::fromImage(r.original));
        convertedFacts = "as the file is";
        status = "The slot has no picture now to take its size from: OPEN copies this bitmap "
                 "as it is.";
    }
    convertedFacts_->setText(convertedFacts);
    converted_->setAccessibleDescription(convertedFacts);
    status_->setText(status);
}

} // namespace gw::ui
