/*
 * Shows a wave's facts as rows of caption and value, with a comparison line below them. The labels
 * themselves hold the values: showFacts and clearFacts write them through setValue, which keeps
 * the accessible name in step, and texts and verdict read them back. What a caller gets is
 * therefore exactly what the user sees.
 */
#include "ui/wave_details_box.h"

#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace gw::ui {

namespace ch = names::chooser;

WaveDetailsBox::WaveDetailsBox(QWidget* parent) : QGroupBox(captionOf(ch::kDetailsFrame), parent) {
    named(this, ch::kDetailsFrame);
    auto* grid = new QGridLayout(this);
    const struct {
        Row row;
        const names::Control& control;
        const char* caption;
    } rows[] = {
        {Rate, ch::kRateValue, QT_TRANSLATE_NOOP("WaveDetailsBox", "Sample Rate:")},
        {Channels, ch::kChannelsValue, QT_TRANSLATE_NOOP("WaveDetailsBox", "Channels:")},
        {Resolution, ch::kResolutionValue, QT_TRANSLATE_NOOP("WaveDetailsBox", "Resolution:")},
        {Size, ch::kSizeValue, QT_TRANSLATE_NOOP("WaveDetailsBox", "File Size (-hdr):")},
        {Verdict, ch::kVerdictValue, QT_TRANSLATE_NOOP("WaveDetailsBox", "Can be Used:")}};
    for (const auto& r : rows) {
        // The row number is both the index into details_ and the grid row, so the order of the Row
        // enum decides the order on screen, not the order of this table.
        Detail& d = details_[r.row];
        d.caption = tr(r.caption);
        d.value = named(new QLabel(this), r.control);
        auto* caption = new QLabel(d.caption, this);
        caption->setBuddy(d.value);
        grid->addWidget(caption, r.row, 0);
        grid->addWidget(d.value, r.row, 1);
    }
    comparison_ = named(new QLabel(this), ch::kCompareValue);
    comparison_->setWordWrap(true);
    // RowCount is 5, one past the last value row (0 to 4): the comparison spans both columns of
    // grid row 5, and the empty row 6 takes the spare height.
    grid->addWidget(comparison_, RowCount, 0, 1, 2);
    grid->setRowStretch(RowCount + 1, 1);
    // Needs all the labels made above; it gives the still empty values their accessible names.
    clearFacts();
}

void WaveDetailsBox::setValue(Row row, const QString& value) {
    Detail& d = details_[row];
    d.value->setText(value);
    // A value alone would tell a listener nothing: "Sample Rate: 22050", or the caption alone
    // while there is no value.
    d.value->setAccessibleName(value.isEmpty() ? QString(d.caption).remove(':')
                                               : d.caption + " " + value);
}

QString WaveDetailsBox::value(Row row) const {
    return details_[row].value->text();
}

// Leaves the comparison as it was; only showComparison and clearFacts change it.
void WaveDetailsBox::showFacts(const gw::WaveFacts& facts) {
    const gw::WaveDetailTexts t = gw::detailTextsFor(facts);
    setValue(Rate, qs(t.rate));
    setValue(Resolution, qs(t.resolution));
    setValue(Channels, qs(t.channels));
    setValue(Size, qs(t.size));
    setValue(Verdict, qs(t.status));
}

void WaveDetailsBox::clearFacts() {
    for (Row row : {Rate, Channels, Resolution, Size, Verdict}) {
        setValue(row, QString());
    }
    showComparison(QString());
}

void WaveDetailsBox::showComparison(const QString& text) {
    // Shown whole, so that a screen reader hears the label's own text.
    comparison_->setText(text.isEmpty() ? QString()
                                        : tr("Compared with the current wave: ") + text);
}

gw::WaveDetailTexts WaveDetailsBox::texts() const {
    // Filled by position with size first, unlike the Row order; all five are texts, so a swapped
    // pair would still compile.
    return {ss(value(Size)), ss(value(Rate)), ss(value(Channels)), ss(value(Resolution)),
            ss(value(Verdict))};
}

QString WaveDetailsBox::verdict() const {
    return value(Verdict);
}

} // namespace gw::ui
