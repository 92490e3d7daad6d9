// The keyboard's place is seen on every control: the windows are tabbed through as the player
// does, and each control that takes the focus is drawn with and without it; with it, a frame at
// least two pixels wide of 3:1 contrast runs along its sides, in the light and the dark palette.

#include "tests/ui/ui_backup_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "ui/focus_ring.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>

namespace gw::uitest {
namespace {

// Relative luminance: each sRGB channel is made linear, then weighted. The weights add up to 1, so
// black gives 0 and white gives 1; alpha is not looked at.
double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        // Near black the curve is a straight line: 10 / 255 = 0.039 gives about 0.003. Brighter
        // values follow the power curve, and 255 gives exactly 1.
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The order of the colours does not matter, as the lighter one is always divided by the darker.
// The 0.05 keeps the divisor above zero: equal colours give 1, black against white 1.05 / 0.05 =
// 21.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many whole lines along each side of `control` (at most four pixels in or out of its
// edge) differ by 3:1 between the two pictures of the area around it, for the sides that lie
// in view; -1 for a side out of view.
struct Sides {
    // 0 and -1 mean different things: 0 is a side in view where no line changed, which fails the
    // test, while -1 is left out of the judgement.
    int top = -1, bottom = -1, left = -1, right = -1;
};

// Serves both as the depth searched on either side of an edge (nine lines, -4 to 4) and as the
// length cut from both ends of a side.
constexpr int kAround = 4;

// The kinds of control the windows are tabbed through must include.
constexpr const char* kKinds[] = {"QPushButton", "QCheckBox",         "QRadioButton", "QLineEdit",
                                  "QComboBox",   "QAbstractItemView", "QTabBar",      "QScrollBar"};

// Both pictures must have the same size and scale, and both rectangles must be in their pixels,
// not in widget coordinates.
Sides framedSides(const QImage& focused, const QImage& plain, const QRect& control,
                  const QRect& inView) {
    // Compares each pixel with the same pixel of the other picture, not with its neighbours, so a
    // border that is there without the focus counts for nothing.
    auto lineChanged = [&](QPoint from, QPoint step, int length) {
        int changed = 0;
        int counted = 0;
        for (int i = 0; i < length; ++i) {
            const QPoint p = from + step * i;
            if (!inView.contains(p)) {
                // Pixels out of view are left out of the total too, so a partly hidden control is
                // judged by the part that shows.
                continue;
            }
            ++counted;
            if (contrast(focused.pixel(p), plain.pixel(p)) >= 3.0) {
                ++changed;
            }
        }
        // Four fifths in whole numbers: of 100 pixels counted, 80 must have changed. Without the
        // test for zero, a line wholly out of view would pass as 0 >= 0.
        return counted > 0 && changed * 10 >= counted * 8;
    };
    auto side = [&](auto lineAt, bool inSight) {
        if (!inSight) {
            return -1;
        }
        int lines = 0;
        for (int d = -kAround; d <= kAround; ++d) {
            lines += lineAt(d) ? 1 : 0;
        }
        return lines;
    };
    // The corners stay out of the count: a control 100 pixels wide is read over 92, starting 4 in.
    // At 8 pixels or fewer nothing is left to read, and its lines count as unchanged.
    const int w = control.width() - 2 * kAround;
    const int h = control.height() - 2 * kAround;
    Sides s;
    // A side is measured only if two pixels beyond it are in view as well: with the view starting
    // at 0, a control at 2 is measured and one at 1 gives -1.
    s.top = side(
        [&](int d) {
            return lineChanged(control.topLeft() + QPoint(kAround, d), {1, 0}, w);
        },
        control.top() - 2 >= inView.top());
    s.bottom = side(
        [&](int d) {
            return lineChanged(control.bottomLeft() + QPoint(kAround, d), {1, 0}, w);
        },
        control.bottom() + 2 <= inView.bottom());
    s.left = side(
        [&](int d) {
            return lineChanged(control.topLeft() + QPoint(d, kAround), {0, 1}, h);
        },
        control.left() - 2 >= inView.left());
    s.right = side(
        [&](int d) {
            return lineChanged(control.topRight() + QPoint(d, kAround), {0, 1}, h);
        },
        control.right() + 2 <= inView.right());
    return s;
}

// The next control after `from` that Tab would give the focus to; null when none.
QWidget* nextFocusable(QWidget* from) {
    // The focus chain is a ring, so coming back to `from` means that nothing else qualified.
    // Widgets with a focus proxy are passed over because the focus would land on the proxy.
    for (QWidget* w = from->nextInFocusChain(); w != nullptr && w != from;
         w = w->nextInFocusChain()) {
        if (w->window() == from->window() && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr) {
            return w;
        }
    }
    return nullptr;
}

// The parameter picks the palette: true for dark, false for the one the application already has.
class FocusFrameTest : public BackupUiTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        if (GetParam()) {
            // A dark palette as a desktop's dark theme gives it.
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(45, 45, 48));
            dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
            dark.setColor(QPalette::Base, QColor(30, 30, 30));
            dark.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
            dark.setColor(QPalette::Text, QColor(230, 230, 230));
            dark.setColor(QPalette::Button, QColor(60, 60, 64));
            dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
            dark.setColor(QPalette::Highlight, QColor(38, 79, 120));
            dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
            QApplication::setPalette(dark);
        }
        // Runs after the palette is set, so that whatever the base class builds starts out in it.
        BackupUiTest::SetUp();
    }
    void TearDown() override {
        BackupUiTest::TearDown();
        QApplication::setPalette(saved_);
    }

    /// Tabs through `window` from its focused control until the focus comes back, checking
    /// each control on the way; returns the class names of those met.
    std::set<std::string> tabThrough(QWidget& window) {
        QApplication::setActiveWindow(&window);
        std::set<std::string> kinds;
        QWidget* first = QApplication::focusWidget();
        // The focus may be nowhere or still in another window; the walk then starts at the
        // window's first control that Tab can reach.
        if (first == nullptr || first->window() != &window) {
            first = nextFocusable(&window);
            if (first != nullptr) {
                first->setFocus(Qt::TabFocusReason);
            }
        }
        if (first == nullptr) {
            ADD_FAILURE() << window.objectName().toStdString() << ": nothing takes the focus";
            return kinds;
        }
        QWidget* at = first;
        // The limit ends a walk that never returns to `first`, for instance when the focus circles
        // among other controls.
        for (int step = 0; step < 200; ++step) {
            expectFramed(window, *at);
            for (const char* kind : kKinds) {
                // Subclasses count as well, so a QListWidget is met as a QAbstractItemView.
                if (at->inherits(kind)) {
                    kinds.insert(kind);
                }
            }
            QTest::keyClick(at, Qt::Key_Tab);
            QWidget* next = QApplication::focusWidget();
            if (next == at) {
                next = nextFocusable(at); // a control that takes Tab itself
                if (next != nullptr) {
                    next->setFocus(Qt::TabFocusReason);
                }
            }
            if (next == nullptr || next == first || next == at) {
                break;
            }
            at = next;
        }
        return kinds;
    }

    // Leaves the focus where it found it, as the next Tab goes on from there. A failed ASSERT
    // leaves only this method, and the walk continues.
    void expectFramed(QWidget& window, QWidget& focused) {
        // Asked for while the focus is still in place. The frame may belong to a widget other than
        // `focused`, so the geometry below is taken from `control`.
        QWidget* control = gw::ui::focusRingTarget();
        const std::string name =
            (focused.objectName().isEmpty() ? QString(focused.metaObject()->className())
                                            : focused.objectName())
                .toStdString();
        ASSERT_NE(control, nullptr) << name << " has the focus and no frame";
        const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
        QRect inView = window.rect();
        // A parent, such as a scrolled viewport, cuts its children off at its own edges.
        if (QWidget* parent = control->parentWidget()) {
            inView &= QRect(parent->mapTo(&window, QPoint(0, 0)), parent->size());
        }
        const QImage withFocus =
            window.grab(window.rect()).toImage().convertToFormat(QImage::Format_RGB32);
        focused.clearFocus();
        // Lets the events of the focus change be handled before the second picture is taken.
        QApplication::processEvents();
        const QImage without =
            window.grab(window.rect()).toImage().convertToFormat(QImage::Format_RGB32);
        focused.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // The pictures are in device pixels, the widget rectangles in logical ones. At a ratio of
        // 2, a control at 10 and 50 wide is looked for at 20 and 100 wide, and its frame must be 4
        // lines thick.
        const qreal ratio = withFocus.devicePixelRatio();
        auto scaled = [&](const QRect& r) {
            return QRect(QPoint(int(r.left() * ratio), int(r.top() * ratio)),
                         QSize(int(r.width() * ratio), int(r.height() * ratio)));
        };
        const Sides s = framedSides(withFocus, without, scaled(at), scaled(inView));
        int shown = 0;
        for (int lines : {s.top, s.bottom, s.left, s.right}) {
            if (lines >= 0) {
                ++shown;
                EXPECT_GE(lines, int(2 * ratio))
                    << name << " (" << control->metaObject()->className()
                    << "): a side of its frame is thinner than 2 px or fainter than 3:1 (" << s.top
                    << " " << s.bottom << " " << s.left << " " << s.right << ")";
            }
        }
        // Without this, a control with every side out of view would pass unmeasured.
        EXPECT_GE(shown, 2) << name << ": too little of its frame is in view";
    }

  private:
    QPalette saved_;
};

TEST_P(FocusFrameTest, EveryControlThatTakesTheFocusShowsAFrameOfEnoughContrast) {
    std::set<std::string> kinds;
    QTabWidget& tabs = mainWindow().tabs(mw::kTabs);
    QApplication::setActiveWindow(&main());
    for (int page = 0; page < tabs.count(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        tabs.setCurrentIndex(page);
        // tabThrough() starts from the focused control, so each page's walk begins at the tab bar.
        tabs.tabBar()->setFocus(Qt::TabFocusReason);
        kinds.merge(tabThrough(main()));
    }
    {
        SCOPED_TRACE("backups");
        (void)store().keepOriginal(bankId(), "test");
        openBackups();
        kinds.merge(tabThrough(*main().existingBackups()));
        main().existingBackups()->close();
    }
    // Queued before the click on the new car button that opens the chooser. The walk adds to
    // `kinds`, so it has to be over before the kinds are checked.
    queueChooser([&](ChooserDriver& d) {
        SCOPED_TRACE("chooser");
        kinds.merge(tabThrough(d.chooser));
        d.click(gw::ui::names::chooser::kCancelButton);
    });
    // The loop above left the last page current.
    tabs.setCurrentIndex(0);
    click(mw::kNewCarButton);
    // Checked over all the windows together, since no single one has to hold every kind. This also
    // shows up a walk that ended too early to meet one.
    for (const char* kind : kKinds) {
        EXPECT_EQ(kinds.count(kind), 1u) << "no " << kind << " was met";
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, FocusFrameTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace gw::uitest
