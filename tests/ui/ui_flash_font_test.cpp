// A tool button flashes its colour while its tool runs, painted on its face; its caption keeps
// the window's font before, during and after the run.

#include "tests/ui/ui_fixture.h"
#include "ui/button_busy.h"
#include "ui/widget_colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <string>
#include <vector>

namespace gw::uitest {
namespace {

// What the caption is drawn with: the font asked for and the face and size it resolves to.
struct CaptionFont {
    QString family;
    double pointSize = 0;
    int pixelSize = 0;
    bool bold = false;
    bool operator==(const CaptionFont&) const = default;
};

CaptionFont captionFont(const QWidget& w) {
    const QFontInfo info(w.font());
    return {info.family(), w.font().pointSizeF(), info.pixelSize(), w.font().bold()};
}

std::ostream& operator<<(std::ostream& os, const CaptionFont& f) {
    return os << f.family.toStdString() << " " << f.pointSize << "pt " << f.pixelSize << "px"
              << (f.bold ? " bold" : "");
}

struct FlashCase {
    const char* name;
    int tab;
    const char* button;
    bool convert;        ///< the 24-bit option ticked
    bool extractCircuit; ///< circuit 1 extracted first, so that it has pictures to insert
};

// The font and the face of the button at every paint: what the user sees while it flashes.
// Watched from the application, which sees each paint before any filter of the button's own.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QPushButton& w) : w_(w) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    std::vector<std::pair<CaptionFont, QString>> paints;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &w_ && event->type() == QEvent::Paint) {
            const gw::Rgb face = gw::ui::buttonFace(&w_);
            paints.emplace_back(captionFont(w_), QColor(face.r, face.g, face.b).name());
        }
        return false;
    }

  private:
    QPushButton& w_;
};

class FlashFont : public StartedUiTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(FlashFont, TheCaptionKeepsTheWindowsFontBeforeDuringAndAfterTheRun) {
    const FlashCase& c = GetParam();
    WindowDriver w = mainWindow();
    w.tabs(mw::kTabs).setCurrentIndex(c.tab);
    if (c.convert) {
        w.checkBox(mw::kConvertBox).setChecked(true);
    }
    if (c.extractCircuit) {
        click(mw::kExtractTrackButton);
    }
    QPushButton& button = w.button(c.button);
    const CaptionFont windowFont = captionFont(main());
    EXPECT_EQ(captionFont(button), windowFont) << "before the run";

    const QString faceBefore = button.styleSheet();
    {
        // Each paint while the tool runs (a quick tool may end before the first flash).
        PaintWatch watch(button);
        click(c.button);
        for (const auto& [font, face] : watch.paints) {
            EXPECT_EQ(font, windowFont) << "painted with the face " << face.toStdString();
        }
    }
    // Only the converter's "click OK once it is done".
    EXPECT_EQ(messages.records.size(), c.convert ? 1u : 0u)
        << messages.texts().join("|").toStdString();

    EXPECT_EQ(captionFont(button), windowFont) << "after the run";
    EXPECT_EQ(button.styleSheet(), faceBefore) << "the colour is back";
    // Every other button keeps it too (a button flashed before does not pass on its font).
    for (const char* other : {"Command2", "cmdInsertAll", "cmdExtract", "cmdInsertT", "cmdExtractt",
                              "cmdExtractAll", "Command1", "cmdNewTrack"}) {
        EXPECT_EQ(captionFont(w.button(other)), windowFont) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FlashFont,
    ::testing::Values(FlashCase{"CarsInsert", 0, "Command2", false, false},
                      FlashCase{"CarsInsert24Bit", 0, "Command2", true, false},
                      FlashCase{"CarsInsertAll", 0, "cmdInsertAll", false, false},
                      FlashCase{"CarsExtractAll", 0, "cmdExtract", false, false},
                      FlashCase{"TracksInsert", 1, "cmdInsertT", false, true},
                      FlashCase{"TracksExtract", 1, "cmdExtractt", false, false},
                      FlashCase{"TracksExtractAll", 1, "cmdExtractAll", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartedUiTest, EveryFlashOfAToolButtonIsPaintedAndKeepsItsFont) {
    // The flashes themselves, as many as a long tool run makes, on each tool button.
    WindowDriver w = mainWindow();
    const CaptionFont windowFont = captionFont(main());
    for (const char* name :
         {"Command2", "cmdInsertAll", "cmdExtract", "cmdInsertT", "cmdExtractt", "cmdExtractAll"}) {
        QPushButton& button = w.button(name);
        const gw::Rgb face = gw::ui::buttonFace(&button);
        gw::ui::ButtonBusy busy(&button);
        for (const gw::Rgb colour : {gw::Rgb{255, 0, 0}, gw::Rgb{0, 0, 128}, face}) {
            busy.setBackground(colour);
            EXPECT_EQ(gw::ui::buttonFace(&button), colour) << name;
            // Inside the border, left of the caption: the face as the user sees it.
            const QColor painted = button.grab().toImage().pixelColor(4, button.height() / 2);
            EXPECT_EQ(painted, QColor(colour.r, colour.g, colour.b)) << name;
            EXPECT_EQ(captionFont(button), windowFont) << name;
        }
    }
}

} // namespace
} // namespace gw::uitest
