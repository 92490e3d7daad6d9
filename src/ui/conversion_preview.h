#pragma once
// The chooser's conversion panel (fraConvert), shown while a car, track or sky picture is
// being chosen: the highlighted file beside what its slot would get (at the game's size,
// with the number of colours used), what OPEN will do with it (copy it as it is, convert
// it, or refuse it and why), and the choices of keeping the aspect ratio or stretching and of
// dithering, which are remembered. The preview is made on a worker thread, for the
// highlighted file only, and OPEN writes the very picture it shows.

#include "ui/conversion_choices.h"
#include "ui/picture_preview_job.h"

#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSettings;

namespace gw::ui {

class PictureBox;

class ConversionPreview : public QGroupBox {
    Q_OBJECT
  public:
    explicit ConversionPreview(QWidget* parent);
    ~ConversionPreview() override;

    /// Where the fit and dither choices are remembered (null: for this run only); they are
    /// read from there now.
    void useSettings(QSettings* settings);

    /// Makes the two views as large as they can be, up to 280 pixels a side, with the panel
    /// inside `room`, down to 120 pixels a side; where even that does not fit, the largest.
    void fitInto(const QSize& room);

    /// The slot the following previews are for (none: its form is not known) and the
    /// transparent colour and depth limit of this opening. Shows nothing until a file is
    /// previewed.
    void setTarget(const std::optional<gw::SlotFormat>& slot, const PaletteChoice& palette);

    /// Previews `file`, the one the user highlighted, on the worker thread; the panel says
    /// it is converting until the preview is there.
    void preview(const gw::FileRef& file);
    /// Shows no file.
    void clear();

    /// The options the previews use now.
    gw::ConversionOptions options() const;
    /// Who turns a 24-bit car bitmap into the game's form in this opening.
    gw::TrueColour trueColour() const;

    /// What OPEN writes for `file`.
    struct ForOpen {
        gw::SlotPicturePlan plan;
        int sourceWidth = 0;
        int sourceHeight = 0;
        /// The preview was on the screen before OPEN asked: the user has seen what is written.
        bool shownBefore = false;
    };
    /// The shown preview's plan when it is of `file` as the file is now, for `slot` with the
    /// options shown; the one being made is waited for. Otherwise the preview is made now
    /// (for `slot` from now on) and shown. Throws the refusal's gw::Failure when the file
    /// cannot go into the slot.
    ForOpen planForOpen(const gw::FileRef& file, const std::optional<gw::SlotFormat>& slot);

    /// Waits for the preview being made, if any, and shows it.
    void waitForPreview();
    /// True while a preview is being made.
    bool previewPending() const;

  signals:
    /// A preview made on the worker thread is shown: `original` is the file (host path) as the
    /// panel shows it, null when the file was refused.
    void originalShown(const QString& host, const QImage& original);

  private:
    void buildControls();
    void onChoiceChanged();
    void takeResult();
    void showResult(const PreviewResult& result);
    void showNothing(const QString& status);
    /// The shown pictures again, after a change of how they are shown (no new conversion).
    void showPictures();
    void refreshPictures();
    void describeTransparent();
    /// What shows where a picture is transparent: the transparent colour, or none for the
    /// checkerboard.
    std::optional<QColor> transparentShownAs() const;
    /// A picture of the preview as the view shows it: flattened, and scaled to fit the view
    /// unless the actual size is asked for (smooth for photographs, by pixel for the slot's).
    QPixmap shownPixmap(const QImage& withAlpha, bool smooth) const;
    QImage originalOverTransparent() const;

    PreviewWorker worker_;
    QSettings* settings_ = nullptr;
    std::optional<gw::SlotFormat> slot_;
    PaletteChoice palette_;
    ConversionChoices choices_;
    std::optional<gw::FileRef> file_; ///< the highlighted file
    std::uint64_t serial_ = 0;        ///< of the latest request
    std::optional<PreviewResult> shown_;
    bool updating_ = false;

    QLabel* originalFacts_ = nullptr;
    QLabel* convertedFacts_ = nullptr;
    QLabel* status_ = nullptr;
    PictureBox* original_ = nullptr;
    PictureBox* converted_ = nullptr;
    QScrollArea* originalView_ = nullptr;
    QScrollArea* convertedView_ = nullptr;
    QRadioButton* keepAspect_ = nullptr;
    QRadioButton* stretch_ = nullptr;
    QCheckBox* dither_ = nullptr;
    QLabel* transparentFacts_ = nullptr;
    QCheckBox* checker_ = nullptr;
    QCheckBox* actualSize_ = nullptr;
};

} // namespace gw::ui
