/*
 * Builds a frame with a tick box, three colour lists and a depth list, and reads them back in two
 * forms. The constructor leaves the lists empty and fill gives them their rows and starting
 * choices. After that, convertOptions hands on the texts as they stand, while paletteChoice turns
 * them into checked numbers and also works before fill.
 */
#include "ui/insert_options_box.h"

#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStringListModel>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// The places of the design, in twips, each in its parent's coordinates: the frame in the
// cars tab, its controls in the frame.
constexpr struct {
    // Each side line sits at the middle of its label: red 630 + 240 / 2 = 750, green 1080, blue
    // 1410. The upright line runs from 750 for 660, down to 1410 where the blue one starts. Moving
    // a row means changing its label, list and line, and for red or blue the upright too.
    TwipsRect frame{5580, 540, 3300, 1980};
    // In the frame.
    struct {
        TwipsRect convertBox{60, 210, 3210, 330};
        TwipsRect transparentLabel{90, 840, 1300, 480};
        TwipsRect redLabel{1680, 630, 480, 240};
        TwipsRect greenLabel{1680, 960, 480, 240};
        TwipsRect blueLabel{1680, 1290, 480, 240};
        TwipsRect redList{2280, 600, 900, 300};
        TwipsRect greenList{2280, 930, 900, 300};
        TwipsRect blueList{2280, 1260, 900, 300};
        // The lines that join the three colour lists to their common label.
        TwipsRect joinDown{1440, 750, 30, 660};
        TwipsRect joinRed{1440, 750, 210, 30};
        TwipsRect joinGreen{1440, 1080, 210, 30};
        TwipsRect joinBlue{1440, 1410, 210, 30};
        TwipsRect depthLabel{90, 1620, 1400, 240};
        TwipsRect depthList{2280, 1590, 900, 300};
    } inFrame;
} kLayout;

} // namespace

InsertOptionsBox::InsertOptionsBox(QWidget* parent)
    : QGroupBox(captionOf(mw::kInsertOptionsFrame), parent) {
    named(this, mw::kInsertOptionsFrame);
    place(this, kLayout.frame);

    convertBox_ = named(new QCheckBox(captionOf(mw::kConvertBox), this), mw::kConvertBox);
    convertBox_->setToolTip(followText(
        convertBox_, "InsertOptionsBox",
        QT_TRANSLATE_NOOP(
            "InsertOptionsBox",
            "Only select this option if the image you wish to insert is in 16bit colour")));
    place(convertBox_, kLayout.inFrame.convertBox);

    QLabel* transparent = makeLabel(this, mw::kTransparentLabel, kLayout.inFrame.transparentLabel);
    transparent->setWordWrap(true);
    makeLabel(this, mw::kRedLabel, kLayout.inFrame.redLabel);
    makeLabel(this, mw::kGreenLabel, kLayout.inFrame.greenLabel);
    makeLabel(this, mw::kBlueLabel, kLayout.inFrame.blueLabel);
    redList_ = makeDropDown(this, mw::kRedList, mw::kRedLabel, kLayout.inFrame.redList);
    greenList_ = makeDropDown(this, mw::kGreenList, mw::kGreenLabel, kLayout.inFrame.greenList);
    blueList_ = makeDropDown(this, mw::kBlueList, mw::kBlueLabel, kLayout.inFrame.blueList);
    for (const TwipsRect& line : {kLayout.inFrame.joinDown, kLayout.inFrame.joinRed,
                                  kLayout.inFrame.joinGreen, kLayout.inFrame.joinBlue}) {
        makeLine(this, line);
    }
    makeLabel(this, mw::kDepthLabel, kLayout.inFrame.depthLabel);
    depthList_ = makeDropDown(this, mw::kDepthList, mw::kDepthLabel, kLayout.inFrame.depthList);
}

// Meant to run once: addItems appends, so a second call would list the depths twice.
void InsertOptionsBox::fill() {
    // The three lists show one list of the 256 levels: a list item each would be 150 KiB.
    auto* levels = new QStringListModel(numberTexts(0, 255), this);
    // Sharing the model shares the rows only; each list keeps its own current row.
    for (QComboBox* c : {redList_, greenList_, blueList_}) {
        c->setModel(levels);
    }
    // The levels start at 0, so row and level are the same number here: row 255 is level 255.
    redList_->setCurrentIndex(255);
    greenList_->setCurrentIndex(0);
    blueList_->setCurrentIndex(255);
    depthList_->addItems(numberTexts(4, 8));
    // The depths start at 4, so row 2 is 4 + 2 = 6.
    depthList_->setCurrentIndex(2);
}

// The frame still owns these controls; the caller gets plain pointers for ordering them.
std::vector<QWidget*> InsertOptionsBox::focusOrder() {
    return {convertBox_, redList_, greenList_, blueList_, depthList_};
}

bool InsertOptionsBox::convertFirst() const {
    return convertBox_->isChecked();
}

// The texts are passed on unchecked, so before fill the three colours and the depth are empty
// strings.
gw::ConvertOptions InsertOptionsBox::convertOptions() const {
    return {ss(redList_->currentText()), ss(greenList_->currentText()),
            ss(blueList_->currentText()), ss(depthList_->currentText())};
}

PaletteChoice InsertOptionsBox::paletteChoice() const {
    // Before start-up fills the lists they hold nothing: the design's values then.
    PaletteChoice p;
    // Empty text fails the conversion and gives the fallback. The range check keeps the casts to
    // std::uint8_t below from changing a value.
    auto level = [](const QComboBox* list, int fallback) {
        bool ok = false;
        const int v = list->currentText().toInt(&ok);
        return ok && v >= 0 && v <= 255 ? v : fallback;
    };
    // The right side is worked out in full before the assignment, so p.transparent still holds its
    // defaults while they serve as fallbacks.
    p.transparent = {std::uint8_t(level(redList_, p.transparent.r)),
                     std::uint8_t(level(greenList_, p.transparent.g)),
                     std::uint8_t(level(blueList_, p.transparent.b))};
    // The check here is the same 0 to 255; it is the list's own rows that keep the depth within 4
    // to 8.
    p.depth = level(depthList_, p.depth);
    return p;
}

} // namespace gw::ui
