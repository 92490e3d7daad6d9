/*
 * Builds a form of ten label-and-control rows and carries its contents to and from a
 * gw::SoundPanel. The constructor creates each control, stores it in its member and places it by
 * one running offset, so the order of the calls is the order on screen. fillLists must run before
 * a list row can be selected. After that showPanel and readPanel mirror each other field by field,
 * while the actual size stands outside the SoundPanel and has its own setter. Text passes through
 * unchecked in both directions.
 */
#include "ui/sound_settings_panel.h"

#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/drop_down_list.h"
#include "ui/qt_text.h"
#include "ui/widget_colours.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// The design, in twips, each in its parent's coordinates: the frame in the sound tab, its rows
// in the frame.
constexpr struct {
    // The rows must fit this height: the tenth starts at 180 + 9 * 375 = 3555 and its label ends
    // at 3885, inside 3975. An eleventh row would start at 3930 and need a taller frame.
    TwipsRect frame{2040, 360, 4440, 3975};
    // In the frame: ten rows from the first row's top, each a label at the left and its
    // control at the right.
    struct {
        int firstTop = 180;
        int rowPitch = 375;
        // Across, a label ends at 120 + 2880 = 3000, 60 twips before the control at 3060, which
        // ends at 4320 inside the 4440 wide frame.
        int labelLeft = 120;
        int labelWidth = 2880;
        int labelHeight = 330;
        int controlLeft = 3060;
        int controlWidth = 1260;
        int controlHeight = 315;
    } rows;
} kLayout;

const QColor kGreen(0, 255, 0);

} // namespace

SoundSettingsPanel::SoundSettingsPanel(QWidget* parent) : QGroupBox(parent) {
    named(this, mw::kSettingsFrame);
    setAccessibleName(followText(this, "SoundSettingsPanel",
                                 QT_TRANSLATE_NOOP("SoundSettingsPanel", "Settings")));
    place(this, kLayout.frame);

    // Shared by reference with the row lambda, which moves it down one pitch per call: 180, 555,
    // 930 and so on. Inserting or swapping a call below therefore shifts the rows after it without
    // further edits.
    int top = kLayout.rows.firstTop;
    auto row = [&](QWidget* control, const names::Control& labelControl, const char* tip) {
        place(control, {kLayout.rows.controlLeft, top, kLayout.rows.controlWidth,
                        kLayout.rows.controlHeight});
        setFieldColours(control, kGreen, Qt::black);
        const QString caption = captionOf(labelControl);
        auto* label = named(new QLabel(caption, this), labelControl);
        label->setWordWrap(true);
        place(label,
              {kLayout.rows.labelLeft, top, kLayout.rows.labelWidth, kLayout.rows.labelHeight});
        // Rate and channels pass nullptr and get no tip.
        if (tip != nullptr) {
            label->setToolTip(followText(label, "SoundSettingsPanel", tip));
        }
        label->setBuddy(control);
        control->setAccessibleName(caption); // the label names its control
        markCaption(control, labelControl);
        top += kLayout.rows.rowPitch;
    };
    // The member pointer is taken by reference and set before the control is handed to row, so one
    // expression both creates the control and fills the member the other methods use.
    auto box = [this](QLineEdit*& edit, const names::Control& control, bool readOnly) {
        edit = named(new QLineEdit(this), control);
        edit->setReadOnly(readOnly);
        return edit;
    };
    auto list = [this](QComboBox*& combo, const names::Control& control) {
        combo = named(new DropDownList(this), control);
        combo->setEditable(false);
        return combo;
    };
    row(box(sizeBox_, mw::kSoundSizeBox, false), mw::kSoundSizeLabel,
        QT_TRANSLATE_NOOP("SoundSettingsPanel", "This is the size that F1RS thinks the sound is"));
    row(box(loopStartBox_, mw::kLoopStartBox, false), mw::kLoopStartLabel,
        QT_TRANSLATE_NOOP("SoundSettingsPanel",
                          "F1RS will begin playing a looped sound from here "));
    row(box(loopEndBox_, mw::kLoopEndBox, false), mw::kLoopEndLabel,
        QT_TRANSLATE_NOOP("SoundSettingsPanel", "Will  stop here and go back to the start"));
    // Read-only to the user, yet part of the SoundPanel: readPanel returns whatever text showPanel
    // last put here.
    row(box(loopedBox_, mw::kLoopedBox, true), mw::kLoopedLabel,
        QT_TRANSLATE_NOOP("SoundSettingsPanel", "1 = Yes , 0 = No"));
    row(box(volumeBox_, mw::kVolumeBox, false), mw::kVolumeLabel,
        QT_TRANSLATE_NOOP("SoundSettingsPanel", "Serious?"));
    row(list(storedList_, mw::kStoredList), mw::kStoredLabel,
        QT_TRANSLATE_NOOP(
            "SoundSettingsPanel",
            "Externally means F1RS gets the sound from the wav file stored in the "
            "f1datab\\resson\\ directory. Internally means it gets it from the Bnm_0.bnm file"));
    row(list(rateList_, mw::kRateList), mw::kRateLabel, nullptr);
    row(list(channelsList_, mw::kChannelsList), mw::kChannelsLabel, nullptr);
    row(list(resolutionList_, mw::kResolutionList), mw::kResolutionLabel,
        QT_TRANSLATE_NOOP("SoundSettingsPanel", "16bit or 8bit Sound"));
    row(box(actualSizeBox_, mw::kActualSizeBox, true), mw::kActualSizeLabel,
        QT_TRANSLATE_NOOP(
            "SoundSettingsPanel",
            "This is what the actual size of the wave file not what F1RS thinks. Sound size "
            "above should be made to match this"));
    // textEdited fires for the user's typing but not for setText, so showPanel and showLoop don't
    // emit loopEdited. With textChanged, a marker moved on the waveform would come back as an
    // edit.
    connect(loopStartBox_, &QLineEdit::textEdited, this, &SoundSettingsPanel::loopEdited);
    connect(loopEndBox_, &QLineEdit::textEdited, this, &SoundSettingsPanel::loopEdited);
}

// addItems appends, so a second call would double the entries. The row numbers in SoundPanel are
// positions in these four entry tables, which makes the order of the tables matter.
void SoundSettingsPanel::fillLists() {
    auto fill = [](QComboBox* combo, const auto& entries) {
        combo->addItems(qsList(entries));
        // A drop-down list selects its first entry by itself; the panel starts empty.
        combo->setCurrentIndex(-1);
    };
    fill(storedList_, gw::kStoredEntries);
    fill(rateList_, gw::kRateEntries);
    fill(channelsList_, gw::kChannelEntries);
    fill(resolutionList_, gw::kResolutionEntries);
}

// A list without a selection gives row -1, and an empty box an empty string; the caller must
// expect both. The actual size is left out because it describes the wave, not the record.
gw::SoundPanel SoundSettingsPanel::readPanel() const {
    gw::SoundPanel p;
    p.size = ss(sizeBox_->text());
    p.loopStart = ss(loopStartBox_->text());
    p.loopEnd = ss(loopEndBox_->text());
    p.looped = ss(loopedBox_->text());
    p.volume = ss(volumeBox_->text());
    p.storedRow = storedList_->currentIndex();
    p.rateRow = rateList_->currentIndex();
    p.channelsRow = channelsList_->currentIndex();
    p.bitsRow = resolutionList_->currentIndex();
    return p;
}

// Leaves the actual size box untouched, so a caller that changes sounds has to call showActualSize
// as well or the old number stays.
void SoundSettingsPanel::showPanel(const gw::SoundPanel& p) {
    sizeBox_->setText(qs(p.size));
    loopStartBox_->setText(qs(p.loopStart));
    loopEndBox_->setText(qs(p.loopEnd));
    loopedBox_->setText(qs(p.looped));
    volumeBox_->setText(qs(p.volume));
    storedList_->setCurrentIndex(p.storedRow);
    rateList_->setCurrentIndex(p.rateRow);
    channelsList_->setCurrentIndex(p.channelsRow);
    resolutionList_->setCurrentIndex(p.bitsRow);
}

void SoundSettingsPanel::showActualSize(std::int64_t bytes) {
    actualSizeBox_->setText(QString::number(bytes));
}

void SoundSettingsPanel::showLoop(std::int64_t loopStart, std::int64_t loopEnd) {
    loopStartBox_->setText(QString::number(loopStart));
    loopEndBox_->setText(QString::number(loopEnd));
}

// Repeats the order of the rows in the constructor; a row added or moved there has to be changed
// here too, or Tab will jump.
std::vector<QWidget*> SoundSettingsPanel::focusOrder() {
    return {sizeBox_,    loopStartBox_, loopEndBox_,   loopedBox_,      volumeBox_,
            storedList_, rateList_,     channelsList_, resolutionList_, actualSizeBox_};
}

} // namespace gw::ui
