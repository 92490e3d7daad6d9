// Every window fits the screen it opens on, also at a scale of 1.5 on a 1280 x 800 screen and
// of 2 on a 1920 x 1080 one (the runs of this file with those screens): the main window, the
// chooser with its conversion panel, the sound chooser, the window of the kept originals with
// every column in view, and the start-up windows.

#include "tests/ui/ui_backup_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "ui/conversion_preview.h"
#include "ui/installation_list_window.h"
#include "ui/language.h"
#include "ui/make_mod_dialog.h"
#include "ui/mod_install_preview.h"
#include "ui/mods_window.h"
#include "ui/no_installation_window.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLayout>
#include <QScreen>

namespace fs = std::filesystem;

namespace gw::uitest {
namespace {

namespace in = gw::ui::names::installations;

// The room a window has: the screen less its panels, and less a title bar and borders that
// the offscreen platform does not draw but a desktop does.
QSize room() {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    return screen - QSize(16, 40);
}

void expectFits(const QWidget& w, const char* what) {
    const QSize size = w.frameGeometry().size();
    EXPECT_LE(size.width(), room().width()) << what << " is " << size.width() << " wide";
    EXPECT_LE(size.height(), room().height()) << what << " is " << size.height() << " high";
}

// Every control of the window inside it, none cut off at its right or bottom edge.
void expectControlsInside(const QWidget& w, const char* what) {
    const QRect inside = w.rect();
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        if (!c->isVisible() || c->objectName().isEmpty() || c->window() != &w) {
            continue;
        }
        bool scrolled = false; // a picture in a scrolling view may be larger than the view
        for (const QWidget* p = c->parentWidget(); p != nullptr && p != &w; p = p->parentWidget()) {
            scrolled = scrolled || qobject_cast<const QAbstractScrollArea*>(p) != nullptr;
        }
        if (scrolled) {
            continue;
        }
        const QRect at(c->mapTo(&w, QPoint()), c->size());
        EXPECT_TRUE(inside.contains(at))
            << what << ": " << c->objectName().toStdString() << " lies outside the window";
    }
}

// The windows are made for screens of 1280 x 800 device pixels and more.
class ScreenFitTest : public BackupUiTest {
  protected:
    void SetUp() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize device = screen->size() * screen->devicePixelRatio();
        if (device.width() < 1280 || device.height() < 800) {
            GTEST_SKIP() << "a screen of " << device.width() << " x " << device.height();
        }
        BackupUiTest::SetUp();
    }
};

TEST_F(ScreenFitTest, TheMainWindowAndTheChooserInEveryModeFitTheScreen) {
    expectFits(main(), "the main window");
    for (gw::ui::ControlName opens :
         {gw::ui::ControlName(mw::kNewCarButton), gw::ui::ControlName(mw::kSaveCarButton)}) {
        queueChooser([&](ChooserDriver& c) {
            expectFits(c.chooser, opens.objectName.data());
            expectControlsInside(c.chooser, opens.objectName.data());
            c.click(ch::kCancelButton);
        });
        click(opens);
    }
    // With a preview shown, its longest texts in place.
    fs::create_directories(root() / "paint");
    QImage painting(512, 384, QImage::Format_ARGB32);
    painting.fill(QColor(20, 90, 200, 160));
    ASSERT_TRUE(painting.save(QString::fromStdString((root() / "paint" / "wide.png").string())));
    queueChooser([&](ChooserDriver& c) {
        c.folders().setPath(root() / "paint");
        c.files().setCurrentRow(rowOf(c.files(), "wide.png"));
        auto& panel = c.get<gw::ui::ConversionPreview>(ch::kConvertFrame);
        panel.waitForPreview();
        ASSERT_TRUE(c.label(ch::kConvertedFacts).text().contains("colours used"));
        QCoreApplication::sendPostedEvents();
        c.chooser.layout()->activate();
        expectFits(c.chooser, "the chooser with a preview");
        expectControlsInside(c.chooser, "the chooser with a preview");
        c.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    mainWindow().tabs(mw::kTabs).setCurrentIndex(2);
    mainWindow().list(mw::kSoundList).setCurrentRow(3);
    queueChooser([&](ChooserDriver& c) {
        expectFits(c.chooser, "the sound chooser");
        expectControlsInside(c.chooser, "the sound chooser");
        c.click(ch::kCancelButton);
    });
    click(mw::kReplaceButton);
}

// The translations are longer than the English texts: the chooser with a preview (its widest
// form) and the window of the kept originals still fit in every language.
TEST_F(ScreenFitTest, TheChooserAndTheBackupsWindowFitTheScreenInEveryLanguage) {
    fs::create_directories(root() / "paint");
    QImage painting(512, 384, QImage::Format_ARGB32);
    painting.fill(QColor(20, 90, 200, 160));
    ASSERT_TRUE(painting.save(QString::fromStdString((root() / "paint" / "wide.png").string())));
    for (const char* language : {"fr", "de", "es", "it"}) {
        ASSERT_TRUE(gw::ui::setLanguage(language));
        QCoreApplication::processEvents(); // the change reaches the open windows
        queueChooser([&](ChooserDriver& c) {
            c.folders().setPath(root() / "paint");
            c.files().setCurrentRow(rowOf(c.files(), "wide.png"));
            c.get<gw::ui::ConversionPreview>(ch::kConvertFrame).waitForPreview();
            QCoreApplication::sendPostedEvents();
            c.chooser.layout()->activate();
            expectFits(c.chooser, language);
            expectControlsInside(c.chooser, language);
            c.click(ch::kCancelButton);
        });
        click(mw::kNewCarButton);
        WindowDriver w = openBackups();
        expectFits(w.window(), language);
        expectControlsInside(w.window(), language);
        w.click(bk::kCloseButton);
    }
    ASSERT_TRUE(gw::ui::setLanguage("en"));
}

TEST_F(ScreenFitTest, TheBackupsWindowFitsAndShowsEveryColumn) {
    fs::create_directories(root() / "paint");
    gw::test::writeBytes(root() / "paint" / "car.bmp", bitmapBytes(256, 256, 8, 9));
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    queueChooserFile(root() / "paint" / "car.bmp");
    click(mw::kNewCarButton);
    click(mw::kInsertCarButton);
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    WindowDriver w = openBackups();
    expectFits(w.window(), "the backups window");
    expectControlsInside(w.window(), "the backups window");
    QTreeWidget& list = listOf(w);
    ASSERT_GT(list.topLevelItemCount(), 0);
    const int viewport = list.viewport()->width();
    for (int c = 0; c < list.columnCount(); ++c) {
        const int right = list.header()->sectionViewportPosition(c) + list.columnWidth(c);
        EXPECT_LE(right, viewport) << "column " << c << " is not in view";
        EXPECT_GE(list.columnWidth(c), list.header()->sectionSizeHint(c) / 2) << c;
    }
    w.click(bk::kCloseButton);
}

TEST_F(ScreenFitTest, TheModWindowsFitTheScreenWithTheLongestMods) {
    gw::ui::ModsWindow& mods = main().openMods();
    expectFits(mods, "the mods window");
    expectControlsInside(mods, "the mods window");
    mods.close();
    // Every car, circuit and sound, and the options: all a mod can hold.
    std::vector<gw::ui::ShownChange> changes;
    gw::ui::InstallPreviewModel model;
    model.title = "A mod with a long name, a long version 10.20.30-beta.4 by an author";
    model.facts = QString("A description that goes on for a while. ").repeated(8) +
                  "\nId: org.example.long-name. Licence: CC-BY-SA-4.0.\nFile: " +
                  QString::fromStdString((root() / "a folder" / "long.gwmod").string());
    model.picture = QImage(512, 256, QImage::Format_RGB32);
    model.picture.fill(Qt::darkGreen);
    for (int i = 0; i < 59; ++i) {
        const QString what = QString("circuit %1 (%1 - A CIRCUIT WITH A LONG NAME)").arg(i);
        changes.push_back({gw::ui::ShownChange::Kind::Circuit, i + 1, what});
        model.rows.push_back({what, "the mod's track and sky (the game holds it already)",
                              "Another mod with a long name 1.0.0", i % 2 == 0, model.picture});
    }
    gw::ui::MakeModDialog make(context(), main(), changes, &main());
    make.show();
    expectFits(make, "the make mod window");
    expectControlsInside(make, "the make mod window");
    gw::ui::ModInstallPreview preview(model, &main());
    preview.show();
    expectFits(preview, "the install preview");
    expectControlsInside(preview, "the install preview");
}

TEST_F(ScreenFitTest, TheStartUpWindowsFitTheScreen) {
    std::vector<gw::Installation> found;
    for (int i = 0; i < 3; ++i) {
        found.push_back({"Lutris", root() / ("prefix " + std::to_string(i)),
                         "C:\\Program Files\\F1RS\\", root() / "drive_c" / "Program Files"});
    }
    gw::ui::InstallationListWindow list(found, "");
    list.show();
    expectFits(list, "the list of installations");
    expectControlsInside(list, "the list of installations");
    std::vector<gw::PlaceLooked> looked;
    for (int i = 0; i < 40; ++i) {
        looked.push_back({"Lutris", root() / ".config" / "lutris" / "games" / std::to_string(i),
                          "the prefixes its game files name", "not there"});
    }
    gw::ui::NoInstallationWindow none(looked, "");
    none.show();
    expectFits(none, "the window of none found");
    expectControlsInside(none, "the window of none found");
}

} // namespace
} // namespace gw::uitest
