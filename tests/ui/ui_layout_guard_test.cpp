// The windows' fixed places kept sound: every control of a window's table lies inside its
// parent and inside the window, and no two visible controls that share a parent overlap unless
// the design lays one over the other on purpose (the pairs below). A control added where the
// next free place has run out shows here, not in a player's screenshot.

#include "tests/ui/ui_fixture.h"
#include "ui/backups_window.h"
#include "ui/file_chooser.h"
#include "ui/mods_window.h"
#include "ui/picture_viewport.h"

#include <QAbstractScrollArea>
#include <QTabWidget>
#include <algorithm>
#include <set>
#include <span>
#include <utility>

namespace gw::uitest {
namespace {

using gw::ui::names::Control;

// The design lays its captions and buttons over these pictures: each is the backdrop of its page
// or window, and anything may lie on it.
const std::set<std::string_view> kBackdrops{
    ui::names::main_window::kInfoPicture.objectName,
    ui::names::main_window::kBanner.objectName,
    ui::names::splash::kBackground.objectName,
};

// The pairs of other siblings that the design lays over one another: each one is named here, so
// that an overlap nobody meant fails. The chooser's wave details lie over its picture preview.
const std::set<std::pair<std::string_view, std::string_view>> kAllowedPairs{
    {ui::names::chooser::kPreview.objectName, ui::names::chooser::kDetailsFrame.objectName},
};

bool overlapAllowed(const QWidget& a, const QWidget& b) {
    const std::string an = a.objectName().toStdString();
    const std::string bn = b.objectName().toStdString();
    return kBackdrops.contains(an) || kBackdrops.contains(bn) || kAllowedPairs.contains({an, bn}) ||
           kAllowedPairs.contains({bn, an});
}

// The widgets of the table that the window has, by their names.
std::vector<QWidget*> tableWidgets(QWidget& window, std::span<const Control> table) {
    const WindowDriver driver(window);
    std::vector<QWidget*> found;
    for (const Control& c : table) {
        try {
            QWidget& w = driver.widget(c);
            if (&w != &window) {
                found.push_back(&w);
            }
        } catch (const gw::ui::ControlMissing&) {
            // The names test reports a missing control; here only placed ones count.
        }
    }
    return found;
}

// A child's rectangle in its parent's coordinates reaches outside the parent's.
void expectInsideParent(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    if (parent == nullptr) {
        return;
    }
    EXPECT_TRUE(parent->rect().contains(w.geometry()))
        << w.objectName().toStdString() << " at " << w.geometry().x() << "," << w.geometry().y()
        << " " << w.width() << "x" << w.height() << " reaches outside "
        << parent->objectName().toStdString() << " (" << parent->width() << "x" << parent->height()
        << ")";
}

void expectInsideWindow(const QWidget& w, const QWidget& window) {
    const QRect inWindow(w.mapTo(&window, QPoint(0, 0)), w.size());
    EXPECT_TRUE(window.rect().contains(inWindow))
        << w.objectName().toStdString() << " reaches outside the window";
}

// A picture larger than its viewport is scrolled through it, and an empty picture has no place.
bool placedOnItsOwn(const QWidget& w) {
    if (w.width() == 0 || w.height() == 0) {
        return false;
    }
    const bool scrolled = qobject_cast<const QAbstractScrollArea*>(w.parentWidget()) != nullptr ||
                          qobject_cast<const gw::ui::PictureViewport*>(w.parentWidget()) != nullptr;
    return qobject_cast<const gw::ui::PictureBox*>(&w) == nullptr || !scrolled;
}

// Checks the controls the window shows now: those of other tab pages and hidden panels have no
// place on the screen until they are shown.
void expectSoundLayout(QWidget& window, std::span<const Control> table) {
    SCOPED_TRACE(window.objectName().toStdString());
    ASSERT_TRUE(window.isVisible());
    std::vector<QWidget*> widgets = tableWidgets(window, table);
    std::erase_if(widgets, [](const QWidget* w) { return !w->isVisible(); });
    ASSERT_FALSE(widgets.empty());
    for (const QWidget* w : widgets) {
        if (placedOnItsOwn(*w)) {
            expectInsideParent(*w);
            expectInsideWindow(*w, window);
        }
    }
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const QWidget& a = *widgets[i];
            const QWidget& b = *widgets[j];
            if (a.parentWidget() != b.parentWidget()) {
                continue;
            }
            if (a.geometry().intersects(b.geometry()) && !overlapAllowed(a, b)) {
                ADD_FAILURE() << a.objectName().toStdString() << " and "
                              << b.objectName().toStdString() << " overlap";
            }
        }
    }
}

using LayoutGuardTest = UiTest;

TEST_F(LayoutGuardTest, EveryControlOfTheMainWindowSitsInsideItsParentAndOverlapsNoSibling) {
    gw::ui::MainWindow built(context());
    built.show();
    QTabWidget& tabs = WindowDriver(built).tabs(mw::kTabs);
    // Each page laid out as it is when shown: hidden pages still have their children's places.
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        expectSoundLayout(built, ui::names::main_window::kAll);
    }
}

TEST_F(LayoutGuardTest, EveryControlOfTheOtherWindowsSitsInsideItsParentAndOverlapsNoSibling) {
    gw::ui::SplashWindow splashWindow(context());
    splashWindow.show();
    expectSoundLayout(splashWindow, ui::names::splash::kAll);
    splashWindow.hide();
    start();
    ASSERT_TRUE(started());
    // The chooser as each kind of opening shows it: with the conversion panel, and with the
    // wave details.
    const auto checkOpenChooser = [this](ChooserDriver& d) {
        expectSoundLayout(d.chooser, ui::names::chooser::kAll);
        d.click(ch::kCancelButton);
    };
    queueChooser(checkOpenChooser);
    click(mw::kNewCarButton);
    mainWindow().tabs(mw::kTabs).setCurrentIndex(2);
    mainWindow().list(mw::kSoundList).setCurrentRow(0);
    queueChooser(checkOpenChooser);
    click(mw::kReplaceButton);
    QWidget& backups = main().openBackups();
    backups.show();
    expectSoundLayout(backups, ui::names::backups::kAll);
    backups.close();
    QWidget& mods = main().openMods();
    expectSoundLayout(mods, ui::names::mods::kAll);
}

} // namespace
} // namespace gw::uitest
