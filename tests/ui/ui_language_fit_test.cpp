// Every caption fits its place in every language: the windows of fixed places (the main window
// with its five tabs, the chooser, the splash) are started in each language and every control of
// their tables is measured against its own rectangle in the design font, wrapping where the
// control wraps; the windows laid out by Qt (the backups, the installations, no installation
// found) are shrunk to their minimum size, where no control may get less than it needs. A
// translation that does not fit fails here with the control, the language and the sizes.

#include "tests/ui/ui_fixture.h"
#include "ui/backups_window.h"
#include "ui/control_caption.h"
#include "ui/installation_list_window.h"
#include "ui/language.h"
#include "ui/no_installation_window.h"
#include "ui/wrapping_check_box.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <span>

namespace gw::uitest {
namespace {

using gw::ui::names::Control;

// The family every look-alike table ends in, which make test installs (fonts-dejavu-core): the
// sizes are those of the design's point sizes in it, whatever else the machine has.
const QString kPinnedFamily = QStringLiteral("DejaVu Sans");

QFont pinned(const QWidget& w) {
    QFont f = w.font();
    f.setFamily(kPinnedFamily);
    return f;
}

// The text a control shows without its accelerator mark.
QString shown(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

struct Need {
    QSize text;      ///< what the text takes
    QSize available; ///< what the control leaves it
};

// What `w`'s caption needs and what its place leaves it, or nothing for a control whose text
// the table does not give (a list, a picture, a field).
std::optional<Need> need(QWidget& w) {
    const QFontMetrics fm(pinned(w));
    const QStyle* style = w.style();
    if (auto* b = qobject_cast<QPushButton*>(&w)) {
        // The button's own frame and margins as the style draws them.
        QStyleOptionButton o;
        o.initFrom(b);
        const int frame = style->pixelMetric(QStyle::PM_ButtonMargin, &o, b) +
                          2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
        return Need{fm.size(Qt::TextShowMnemonic, b->text()),
                    QSize(b->width() - frame, b->height())};
    }
    if (auto* c = qobject_cast<QAbstractButton*>(&w);
        c != nullptr && (qobject_cast<QCheckBox*>(&w) || qobject_cast<QRadioButton*>(&w))) {
        const bool radio = qobject_cast<QRadioButton*>(&w) != nullptr;
        const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                       : QStyle::PM_IndicatorWidth) +
                              style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                       : QStyle::PM_CheckBoxLabelSpacing);
        const int width = c->width() - indicator;
        if (dynamic_cast<gw::ui::WrappingCheckBox*>(&w) != nullptr) {
            const QRect r = fm.boundingRect(QRect(0, 0, width, 100000),
                                            Qt::TextWordWrap | Qt::TextShowMnemonic, c->text());
            return Need{r.size(), QSize(width, c->height())};
        }
        return Need{fm.size(Qt::TextShowMnemonic, c->text()), QSize(width, c->height())};
    }
    if (auto* l = qobject_cast<QLabel*>(&w); l != nullptr && !l->text().isEmpty()) {
        const QMargins m = l->contentsMargins();
        const int width = l->width() - m.left() - m.right() - 2 * l->margin();
        const int height = l->height() - m.top() - m.bottom() - 2 * l->margin();
        if (l->wordWrap()) {
            const QRect r =
                fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, l->text());
            return Need{r.size(), QSize(width, height)};
        }
        return Need{fm.size(0, l->text()), QSize(width, height)};
    }
    if (auto* g = qobject_cast<QGroupBox*>(&w); g != nullptr && !g->title().isEmpty()) {
        // The title stands inside the frame's line, a few pixels in from either side.
        return Need{fm.size(Qt::TextShowMnemonic, g->title()), QSize(g->width() - 16, g->height())};
    }
    return std::nullopt;
}

// The focus holder is a button of a few pixels that nobody sees: its caption is never shown.
bool neverShown(const Control& c) {
    return c.objectName == mw::kFocusHolder.objectName;
}

// Every control of `table` in `window` at a fixed place whose caption does not fit, one line
// each (a control that a layout places is measured by squeezed()).
QStringList misfits(QWidget& window, std::span<const Control> table) {
    const WindowDriver driver(window);
    QStringList found;
    for (const Control& c : table) {
        QWidget* w = nullptr;
        try {
            w = &driver.widget(c);
        } catch (const gw::ui::ControlMissing&) {
            continue; // the names test reports a missing control
        }
        if (w == &window || neverShown(c) ||
            (w->parentWidget() != nullptr && w->parentWidget()->layout() != nullptr)) {
            continue;
        }
        if (const std::optional<Need> n = need(*w);
            n &&
            (n->text.width() > n->available.width() || n->text.height() > n->available.height())) {
            found << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                         .arg(w->objectName(), gw::ui::captionOf(c).isEmpty()
                                                   ? shown(w->property("text").toString())
                                                   : gw::ui::captionOf(c))
                         .arg(n->text.width())
                         .arg(n->text.height())
                         .arg(n->available.width())
                         .arg(n->available.height());
        }
    }
    return found;
}

// At a layout's minimum size, every control of the table that shows a caption gets what it
// asks for at least. `window` is shown for it unless it is shown already (a modal one).
QStringList squeezed(QWidget& window, std::span<const Control> table) {
    const bool wasShown = window.isVisible();
    window.resize(window.minimumSizeHint());
    window.show();
    QCoreApplication::processEvents();
    const WindowDriver driver(window);
    QStringList found;
    for (const Control& c : table) {
        QWidget* w = nullptr;
        try {
            w = &driver.widget(c);
        } catch (const gw::ui::ControlMissing&) {
            continue;
        }
        if (w == &window || !w->isVisible() || !need(*w)) {
            continue;
        }
        const QSize least = w->minimumSizeHint();
        if (w->width() < least.width() || w->height() < least.height()) {
            found << QStringLiteral("%1: %2x%3 of %4x%5")
                         .arg(w->objectName())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(least.width())
                         .arg(least.height());
        }
    }
    if (!wasShown) {
        window.hide();
    }
    return found;
}

// Names the language and every control that does not fit, one a line.
#define EXPECT_NO_MISFIT(found)                                                                    \
    do {                                                                                           \
        const QStringList misfitList = (found);                                                    \
        EXPECT_TRUE(misfitList.isEmpty()) << GetParam() << ":\n"                                   \
                                          << misfitList.join('\n').toStdString();                  \
    } while (false)

class LanguageFit : public UiTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QFontDatabase::families().contains(kPinnedFamily))
            << "the fit is measured in DejaVu Sans (Debian's fonts-dejavu-core)";
        ASSERT_TRUE(gw::ui::setLanguage(QString::fromLatin1(GetParam())));
        UiTest::SetUp();
    }
    void TearDown() override {
        UiTest::TearDown();
        gw::ui::setLanguage(QStringLiteral("en"));
    }
};

TEST_P(LanguageFit, EveryCaptionOfTheMainWindowFitsItsPlace) {
    start();
    EXPECT_NO_MISFIT(misfits(main(), mw::kAll));
    // The tabs' captions side by side along the window's top.
    QTabBar& bar = *mainWindow().tabs(mw::kTabs).tabBar();
    EXPECT_LE(bar.sizeHint().width(), main().width()) << GetParam();
}

TEST_P(LanguageFit, EveryCaptionOfTheSplashFitsItsPlace) {
    start();
    EXPECT_NO_MISFIT(misfits(splash(), sp::kAll));
}

TEST_P(LanguageFit, TheChooserGivesEveryControlItsRoomAtItsMinimumSize) {
    start();
    // Opened for a car's picture, with its conversion panel.
    bool measured = false;
    queueChooser([&](ChooserDriver& c) {
        EXPECT_NO_MISFIT(squeezed(c.chooser, ch::kAll));
        measured = true;
    });
    queueChooserCancel();
    click(mw::kNewCarButton);
    EXPECT_TRUE(measured);
}

TEST_P(LanguageFit, TheLaidOutWindowsGiveEveryControlItsRoomAtTheirMinimumSize) {
    start();
    gw::ui::BackupsWindow& backups = main().openBackups();
    EXPECT_NO_MISFIT(squeezed(backups, gw::ui::names::backups::kAll));

    const std::vector<gw::Installation> found{
        {"Wine", root(), "C:\\Program Files\\F1RS\\", gameDir()},
        {"Steam", root() / "steam", "C:\\Games\\F1RS\\", gameDir()}};
    gw::ui::InstallationListWindow list(found, QString());
    EXPECT_NO_MISFIT(squeezed(list, gw::ui::names::installations::kAll));

    const std::vector<gw::PlaceLooked> looked{
        {"Wine", root() / ".wine", "a prefix", "not there"},
        {"Lutris", root() / "Games", "a folder of prefixes", "not there"}};
    gw::ui::NoInstallationWindow none(looked, QString());
    EXPECT_NO_MISFIT(squeezed(none, gw::ui::names::installations::kNoneAll));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, ::testing::Values("en", "fr", "de", "es", "it"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace gw::uitest
