// The track and sky pictures' scroll bars as a user works them: the arrows, the groove, the
// wheel over the bar and over the picture, and the keys move the picture the way every
// scroll bar does (down shows the picture's lower part).

#include "tests/ui/ui_fixture.h"
#include "ui/twips.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

namespace gw::uitest {
namespace {

enum class Act {
    DownArrow,
    UpArrow,
    GrooveBelow,
    GrooveAbove,
    KeyDown,
    KeyUp,
    KeyPageDown,
    KeyPageUp,
    KeyEnd,
    KeyHome,
    WheelDownOnBar,
    WheelUpOnBar,
    WheelDownOnPicture,
    WheelUpOnPicture,
};

enum class From { Top, Middle, Bottom };

struct ScrollAction {
    const char* name;
    Act act;
    From from;
    int direction; ///< +1: the thumb goes down and the picture up; -1 the other way
};

QRect partOf(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar);
}

// Where the user sees it: the arrow or the stretch of groove nearer the bar's bottom or top,
// whatever the style calls it.
QPoint lowerOrUpper(const QScrollBar& bar, QStyle::SubControl a, QStyle::SubControl b, bool lower) {
    const QRect ra = partOf(bar, a);
    const QRect rb = partOf(bar, b);
    const bool aIsLower = ra.center().y() > rb.center().y();
    return (aIsLower == lower ? ra : rb).center();
}

QPoint arrow(const QScrollBar& bar, bool down) {
    return lowerOrUpper(bar, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, down);
}

QPoint groove(const QScrollBar& bar, bool below) {
    return lowerOrUpper(bar, QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage, below);
}

// A wheel turned by one notch over `target` (a spontaneous event, as the window system's).
void turnWheel(QWidget& target, int notches) {
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    QWheelEvent e(at, target.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::sendEvent(&target, &e);
}

class PictureScroll : public StartedUiTest,
                      public ::testing::WithParamInterface<std::tuple<const char*, ScrollAction>> {
};

TEST_P(PictureScroll, MovesThePictureTheWayTheBarIsWorked) {
    const auto& [barName, action] = GetParam();
    const bool track = std::string_view(barName) == "VScroll1";
    WindowDriver w = mainWindow();
    w.tabs(mw::kTabs).setCurrentIndex(1);
    QScrollBar& bar = w.scrollBar(barName);
    QWidget& picture = w.picture(track ? mw::kTrackPicture : mw::kSkyPicture);
    ASSERT_GT(bar.maximum(), 10 * bar.pageStep());
    const int start = action.from == From::Top      ? 0
                      : action.from == From::Middle ? bar.maximum() / 2
                                                    : bar.maximum();
    bar.setValue(start);
    const int topBefore = picture.y();
    const int thumbBefore = partOf(bar, QStyle::SC_ScrollBarSlider).y();
    bar.setFocus();

    switch (action.act) {
    case Act::DownArrow:
        QTest::mouseClick(&bar, Qt::LeftButton, {}, arrow(bar, true));
        break;
    case Act::UpArrow:
        QTest::mouseClick(&bar, Qt::LeftButton, {}, arrow(bar, false));
        break;
    case Act::GrooveBelow:
        QTest::mouseClick(&bar, Qt::LeftButton, {}, groove(bar, true));
        break;
    case Act::GrooveAbove:
        QTest::mouseClick(&bar, Qt::LeftButton, {}, groove(bar, false));
        break;
    case Act::KeyDown:
        QTest::keyClick(&bar, Qt::Key_Down);
        break;
    case Act::KeyUp:
        QTest::keyClick(&bar, Qt::Key_Up);
        break;
    case Act::KeyPageDown:
        QTest::keyClick(&bar, Qt::Key_PageDown);
        break;
    case Act::KeyPageUp:
        QTest::keyClick(&bar, Qt::Key_PageUp);
        break;
    case Act::KeyEnd:
        QTest::keyClick(&bar, Qt::Key_End);
        break;
    case Act::KeyHome:
        QTest::keyClick(&bar, Qt::Key_Home);
        break;
    case Act::WheelDownOnBar:
        turnWheel(bar, -1);
        break;
    case Act::WheelUpOnBar:
        turnWheel(bar, 1);
        break;
    case Act::WheelDownOnPicture:
        turnWheel(picture, -1);
        break;
    case Act::WheelUpOnPicture:
        turnWheel(picture, 1);
        break;
    }

    const int moved = bar.value() - start;
    switch (action.act) {
    case Act::DownArrow:
    case Act::UpArrow:
    case Act::KeyDown:
    case Act::KeyUp:
        EXPECT_EQ(moved, action.direction * bar.singleStep());
        break;
    case Act::GrooveBelow:
    case Act::GrooveAbove:
    case Act::KeyPageDown:
    case Act::KeyPageUp:
        EXPECT_EQ(moved, action.direction * bar.pageStep());
        break;
    case Act::KeyEnd:
        EXPECT_EQ(bar.value(), bar.maximum());
        break;
    case Act::KeyHome:
        EXPECT_EQ(bar.value(), 0);
        break;
    default: // the wheel: some lines in its direction
        EXPECT_GT(moved * action.direction, 0) << "moved " << moved;
        break;
    }
    // The thumb goes the way the bar was worked, and down lifts the picture in its viewport,
    // by the design's value over its divisor.
    const int thumbAfter = partOf(bar, QStyle::SC_ScrollBarSlider).y();
    EXPECT_EQ(thumbAfter == thumbBefore ? 0 : (thumbAfter > thumbBefore ? 1 : -1),
              action.direction);
    EXPECT_EQ(topBefore == picture.y() ? 0 : (picture.y() < topBefore ? 1 : -1), action.direction);
    const double divisor = track ? 2.46 : 6.5;
    EXPECT_EQ(picture.y(), std::lround(-bar.value() / divisor / gw::ui::devicePixelRatio()));
}

const ScrollAction kActions[] = {
    {"DownArrowAtTheTop", Act::DownArrow, From::Top, 1},
    {"DownArrowInTheMiddle", Act::DownArrow, From::Middle, 1},
    {"UpArrowInTheMiddle", Act::UpArrow, From::Middle, -1},
    {"UpArrowAtTheBottom", Act::UpArrow, From::Bottom, -1},
    {"GrooveBelowTheThumb", Act::GrooveBelow, From::Top, 1},
    {"GrooveAboveTheThumb", Act::GrooveAbove, From::Bottom, -1},
    {"KeyDown", Act::KeyDown, From::Top, 1},
    {"KeyUp", Act::KeyUp, From::Middle, -1},
    {"KeyPageDown", Act::KeyPageDown, From::Middle, 1},
    {"KeyPageUp", Act::KeyPageUp, From::Middle, -1},
    {"KeyEnd", Act::KeyEnd, From::Top, 1},
    {"KeyHome", Act::KeyHome, From::Middle, -1},
    {"WheelDownOverTheBar", Act::WheelDownOnBar, From::Top, 1},
    {"WheelUpOverTheBar", Act::WheelUpOnBar, From::Middle, -1},
    {"WheelDownOverThePicture", Act::WheelDownOnPicture, From::Top, 1},
    {"WheelUpOverThePicture", Act::WheelUpOnPicture, From::Middle, -1},
};

INSTANTIATE_TEST_SUITE_P(Bars, PictureScroll,
                         ::testing::Combine(::testing::Values("VScroll1", "VScroll2"),
                                            ::testing::ValuesIn(kActions)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_F(StartedUiTest, TheWheelOverThePictureAtTheBarsEndLeavesItThere) {
    // The bar passes a wheel it cannot follow back to the viewport, which gave it the wheel.
    WindowDriver w = mainWindow();
    w.tabs(mw::kTabs).setCurrentIndex(1);
    QScrollBar& bar = w.scrollBar(mw::kTrackScrollBar);
    turnWheel(w.picture(mw::kTrackPicture), 1);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(w.picture(mw::kTrackPicture).y(), 0);
}

} // namespace
} // namespace gw::uitest
