#include "ui/wave_details_box.h"

#include "ui/control_caption.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"

#include <QGridLayout>
#include <QLabel>

namespace gw::ui {

namespace ch = names::chooser;

WaveDetailsBox::WaveDetailsBox(QWidget* parent) : QGroupBox(captionOf(ch::kDetailsFrame), parent) {
    setObjectName(qs(ch::kDetailsFrame.objectName));
    setAccessibleName("Details");
    auto* grid = new QGridLayout(this);
    const struct {
        QLabel*& value;
        const names::Control& control;
        const char* caption;
    } rows[] = {{rate_, ch::kRateValue, "Sample Rate:"},
                {channels_, ch::kChannelsValue, "Channels:"},
                {resolution_, ch::kResolutionValue, "Resolution:"},
                {size_, ch::kSizeValue, "File Size (-hdr):"},
                {verdict_, ch::kVerdictValue, "Can be Used:"}};
    int row = 0;
    for (const auto& r : rows) {
        r.value = new QLabel(this);
        r.value->setObjectName(qs(r.control.objectName));
        r.value->setAccessibleName(QString(r.caption).remove(':'));
        auto* caption = new QLabel(r.caption, this);
        caption->setBuddy(r.value);
        grid->addWidget(caption, row, 0);
        grid->addWidget(r.value, row, 1);
        ++row;
    }
    grid->setRowStretch(row, 1);
}

void WaveDetailsBox::showFacts(const gw::WaveFacts& facts) {
    const gw::WaveDetailTexts t = gw::detailTextsFor(facts);
    rate_->setText(qs(t.rate));
    resolution_->setText(qs(t.resolution));
    channels_->setText(qs(t.channels));
    size_->setText(qs(t.size));
    verdict_->setText(qs(t.status));
}

void WaveDetailsBox::clearFacts() {
    for (QLabel* l : {rate_, channels_, resolution_, size_, verdict_}) {
        l->clear();
    }
}

gw::WaveDetailTexts WaveDetailsBox::texts() const {
    return {ss(size_->text()), ss(rate_->text()), ss(channels_->text()), ss(resolution_->text()),
            ss(verdict_->text())};
}

QString WaveDetailsBox::verdict() const {
    return verdict_->text();
}

} // namespace gw::ui
