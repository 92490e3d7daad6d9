// The painter's kit on the cars and tracks tabs: the pictures' context menu from the keyboard
// (Shift+F10, the context menu key) and its actions (palette and template files read back,
// the test pattern put into the game after its original was kept), a watched picture file
// rewritten in stages and shown exactly once when complete, insert on save, and files dropped
// on the pictures and on the sound list as a file manager drops them.

#include "pictures/game_bitmap.h"
#include "pictures/paint_template.h"
#include "pictures/picture_conversion.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/conversion_preview.h"
#include "ui/file_chooser.h"
#include "ui/painting_kit.h"
#include "ui/picture_watch.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <sstream>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;

namespace gw::uitest {
namespace {

// Generous: a wait ends at the event it waits for, this only stops a test that would hang.
constexpr int kEventCapMs = 30000;

// Encodes a 300 x 200 picture in memory: `body` everywhere but for a disc of radius 40 at the
// centre. Scaled into a 256 x 256 slot, the place (10, 128) shows `body` and (128, 128) shows
// `disc`, which are the places the tests sample.
std::vector<std::byte> pngPainting(QColor body, QColor disc) {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(body);
    QPainter p(&image);
    p.setBrush(disc);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(150, 100), 40, 40);
    // The painter has to let go of the image before the image is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The vector gets its full size first, because memcpy writes into existing elements and does
    // not grow it.
    std::vector<std::byte> out(static_cast<std::size_t>(bytes.size()));
    std::memcpy(out.data(), bytes.data(), out.size());
    return out;
}

// Lets the actions queued so far run (a menu's action runs once the menu has closed), with
// any chooser they open driven by the steps queued after them.
void runQueued() {
    // The quit is queued behind the work already waiting, so that work runs first. If an action
    // opens a modal window, its loop runs inside this one; the quit then only marks this loop,
    // which returns once the window has closed.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// Drops `urls` on `target` as a file manager does; `thenQueue` queues the steps of the window
// the drop opens (after the drop, since the drop's own work runs first).
void dropOn(QWidget& target, const QList<QUrl>& urls, const std::function<void()>& thenQueue = {}) {
    QMimeData data;
    data.setUrls(urls);
    // The events go straight to the widget without a drag session of the platform, so the enter
    // and the drop are both made by hand, at the same place and in the order a real drag has.
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    // A fatal assertion leaves this function but not the calling test: after a refused drag no
    // drop is sent and `thenQueue` is not called.
    ASSERT_TRUE(enter.isAccepted()) << "the drag was not taken";
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // An empty function tests as false, so callers that expect no window leave the argument out.
    if (thenQueue)
        thenQueue();
    // This also runs for a drop without steps, so whatever the drop queued is done before the
    // caller looks at messages or files.
    runQueued();
}

// The watch bar, once shown, lies inside its parent and over no other visible control.
void expectBarClear(const WindowDriver& w, std::initializer_list<gw::ui::ControlName> bar) {
    // Takes each control of the bar by itself and compares it with its siblings. The controls of
    // the bar are siblings of one another too if they share a parent, so an overlap inside the bar
    // is found as well.
    for (gw::ui::ControlName name : bar) {
        QWidget& c = w.widget(name);
        ASSERT_TRUE(c.isVisible()) << name.objectName;
        // geometry() is in the parent's coordinates, so it is compared with the parent's rect(),
        // which starts at (0, 0), and not with the parent's own geometry().
        EXPECT_TRUE(c.parentWidget()->rect().contains(c.geometry())) << name.objectName;
        // children() also returns objects that are no widgets, such as layouts; the cast turns
        // those into null and the condition below skips them.
        for (QObject* o : c.parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            // Hidden siblings may share the place, since the bar takes room that something else
            // may use while it is away, and child windows have coordinates of their own.
            if (sibling && sibling != &c && sibling->isVisible() && !sibling->isWindow()) {
                EXPECT_FALSE(sibling->geometry().intersects(c.geometry()))
                    << name.objectName << " lies over " << sibling->objectName().toStdString();
            }
        }
    }
}

// Fixture of the painting tests: a started editor whose main window is active, a folder for the
// painter's files, and helpers for menu, chooser and watch. Menu actions and chooser steps are
// queued, so a test picks the action, queues the steps and then calls runQueued().
class PaintingTest : public StartedUiTest {
  protected:
    void SetUp() override {
        StartedUiTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the window is used.
        if (HasFatalFailure())
            return;
        // Shown and active, so that its controls take the keyboard focus; on the CARS tab,
        // where the player starts painting (the editor opens on INFO).
        mainWindow().get<QTabWidget>(mw::kTabs).setCurrentIndex(0);
        main().show();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }
    fs::path userDir() {
        // Creating a folder that exists does nothing, so tests can call this as often as they like
        // and in any order.
        const fs::path d = root() / "paintings";
        fs::create_directories(d);
        return d;
    }
    gw::ui::PaintingKit& carKit() {
        // The cars tab and the tracks tab are searched separately, because a search from the main
        // window would return whichever kit comes first.
        auto* kit = mainWindow().widget(mw::kCarsTab).findChild<gw::ui::PaintingKit*>();
        EXPECT_NE(kit, nullptr);
        return *kit;
    }
    gw::ui::PaintingKit& trackKit() {
        auto* kit = mainWindow().widget(mw::kTracksTab).findChild<gw::ui::PaintingKit*>();
        EXPECT_NE(kit, nullptr);
        return *kit;
    }
    // The context menu the kit opened, and one of its actions by name.
    QMenu& openMenu() {
        // The key press returns while the menu is still open, so the menu can be found here as the
        // application's active popup. It must be asked for before anything closes it.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr) << "no context menu is open";
        return *menu;
    }
    QAction& action(QMenu& menu, const char* name) {
        auto* a = menu.findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return *a;
    }
    // Shift+F10 on a picture, then the named action.
    void chooseFromMenu(QWidget& picture, const char* name) {
        // The focus comes first because the menu is opened by a key. The triggered action has not
        // done its work when this returns: the caller queues the steps for the window it opens, as
        // with queueSaveAs(), and then calls runQueued().
        picture.setFocus();
        QTest::keyClick(&picture, Qt::Key_F10, Qt::ShiftModifier);
        QMenu& menu = openMenu();
        action(menu, name).trigger();
        menu.close();
    }
    void queueSaveAs(const fs::path& dir, const QString& typed) {
        // The folder and the name are captured by value because the steps run later, when the
        // arguments of this call are gone. The name may lack an extension: "williams" ends up as
        // williams.gpl and "sky template" as sky template.png.
        queueChooser([dir, typed](ChooserDriver& c) {
            c.folders().setPath(dir);
            c.textBox(ch::kFileNameBox).setText(typed);
            c.click(ch::kOpenButton);
        });
    }
    bool waitUntil(QSignalSpy& spy, int count) {
        // The count runs from the creation of the spy, so signals that came before this call are
        // included: waiting for 2 after one signal waits for one more, and a count already reached
        // returns at once. The time cap applies to each wait, not to the sum.
        while (spy.count() < count)
            if (!spy.wait(kEventCapMs))
                return false;
        return true;
    }
    // Waits for a look of the watch that finds `state`.
    bool waitForLook(QSignalSpy& looks, gw::SettledState state) {
        // Looks already recorded are searched before waiting, so a look that came between the
        // test's last step and this call is not missed.
        for (;;) {
            for (int i = 0; i < looks.count(); ++i)
                if (looks.at(i).at(0).toInt() == int(state)) {
                    // The whole record is dropped on a match, with any later looks in it. The next
                    // call therefore cannot be satisfied by a look that came before this match.
                    looks.clear();
                    return true;
                }
            looks.clear();
            if (!looks.wait(kEventCapMs))
                return false;
        }
    }
    // Starts watching `file` for the shown car through the menu and the chooser.
    void watchForCar(const fs::path& file) {
        // The file has to exist before this is called, since the steps below pick it from the
        // chooser's list. The watch is set up inside runQueued(), so spies meant to catch the
        // first picture must be made before this call.
        chooseFromMenu(mainWindow().picture(mw::kCarPicture), "mnuWatchFile");
        queueChooser([file](ChooserDriver& c) {
            EXPECT_EQ(c.button(ch::kOpenButton).text(), "&WATCH");
            c.folders().setPath(file.parent_path());
            const int row = rowOf(c.files(), QString::fromStdString(file.filename().string()));
            // This leaves the steps and not the test; it stops a row that was not found from being
            // selected.
            ASSERT_GE(row, 0);
            c.files().setCurrentRow(row);
            c.click(ch::kOpenButton);
        });
        runQueued();
    }
};

// Where the file system sends no notifications, the poll alone finds each save, and a file
// written in stages is still taken once, complete.
TEST(PictureWatchPoll, FindsASaveWrittenInStagesOnceWithoutNotifications) {
    gw::test::TempDir dir;
    const fs::path paint = dir / "paint.png";
    writeBytes(paint, pngPainting(QColor(20, 40, 200), Qt::white));
    // With notifications ignored, a save can be noticed by the poll alone, which is the case under
    // test.
    gw::ui::PictureWatch watch(nullptr, gw::ui::PictureWatch::Notifications::Ignored);
    QSignalSpy taken(&watch, &gw::ui::PictureWatch::taken);
    QSignalSpy looks(&watch, &gw::ui::PictureWatch::looked);
    watch.watch(gw::hostFile(paint));
    // The content present when the watch starts is taken as well, so the count is 1 before the
    // first save.
    ASSERT_TRUE(taken.wait(kEventCapMs));
    // Does the same as PaintingTest::waitForLook(), which a plain TEST without the fixture cannot
    // call.
    const auto seen = [&](gw::SettledState state) {
        for (;;) {
            for (const QList<QVariant>& l : looks)
                if (l.at(0).toInt() == int(state)) {
                    looks.clear();
                    return true;
                }
            looks.clear();
            if (!looks.wait(kEventCapMs))
                return false;
        }
    };
    const std::vector<std::byte> green = pngPainting(QColor(30, 180, 40), Qt::white);
    // The first third of the PNG's bytes stands for a save that is still under way. It cannot be
    // read as a whole picture, so the look says Unreadable and the count stays at 1.
    writeBytes(paint, {green.begin(), green.begin() + std::ptrdiff_t(green.size() / 3)});
    ASSERT_TRUE(seen(gw::SettledState::Unreadable));
    EXPECT_EQ(taken.count(), 1);
    writeBytes(paint, green);
    ASSERT_TRUE(seen(gw::SettledState::Complete));
    // Complete is followed by a wait for Unchanged, so that at least one more look has passed over
    // the finished file. Checking the count right after Complete would leave no time for a second
    // taking to show.
    ASSERT_TRUE(seen(gw::SettledState::Unchanged));
    EXPECT_EQ(taken.count(), 2);
    // The bytes handed out are those of the whole file, not of the part seen before.
    EXPECT_EQ(watch.lastTaken().bytes, green);
    watch.stop();
    EXPECT_FALSE(watch.watching());
}

TEST_F(PaintingTest, TheMenuOpensFromTheKeyboardWithItsActionsNamed) {
    // The picture shows that it has the focus.
    QWidget& carPicture = mainWindow().picture(mw::kCarPicture);
    // The picture is grabbed once with the focus and once after a button has taken it; the two
    // images must differ.
    carPicture.setFocus();
    const QImage focused = carPicture.grab().toImage();
    mainWindow().button(mw::kNewCarButton).setFocus();
    EXPECT_NE(carPicture.grab().toImage(), focused) << "no focus frame";
    for (int key : {int(Qt::Key_Menu), int(Qt::Key_F10)}) {
        QWidget& car = mainWindow().picture(mw::kCarPicture);
        car.setFocus();
        ASSERT_TRUE(car.hasFocus()) << "the car picture takes no keyboard focus";
        // The context menu key works alone, while F10 needs Shift, so the modifier depends on the
        // key.
        QTest::keyClick(&car, Qt::Key(key),
                        key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        QMenu& menu = openMenu();
        EXPECT_EQ(menu.accessibleName(), "Painting: car picture");
        QStringList texts;
        for (QAction* a : menu.actions())
            if (!a->isSeparator())
                texts << a->text();
        // The order of the entries is checked along with their texts. Each & marks the letter that
        // picks the entry from the keyboard, so moving one changes the keys and fails here.
        EXPECT_EQ(texts, (QStringList{"Save &palette...", "Save Insert &Options palette...",
                                      "Save paint &template...", "Save picture with &grid...",
                                      "Insert test p&attern", "&Watch file...", "&Stop watching",
                                      "&Insert on save"}));
        // Nothing is watched yet, so there is nothing to stop.
        EXPECT_FALSE(action(menu, "mnuStopWatching").isEnabled());
        EXPECT_FALSE(action(menu, "mnuInsertOnSave").isChecked()); // off by default
        // The menu must be gone before the next round, which looks up the active popup again.
        QTest::keyClick(&menu, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // The pictures tell a screen reader that they have a menu.
    QAccessibleInterface* sky =
        QAccessible::queryAccessibleInterface(&mainWindow().picture(mw::kSkyPicture));
    ASSERT_NE(sky, nullptr);
    EXPECT_TRUE(sky->text(QAccessible::Description).contains("Shift+F10"));
}

TEST_F(PaintingTest, SavePaletteWritesTheCarPicturesPaletteAsAGimpFileTheKeysChose) {
    // For cars the row is the car's number: row 3 is "car 3" in the window title and car03.bmp on
    // disk.
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    QWidget& car = mainWindow().picture(mw::kCarPicture);
    car.setFocus();
    QTest::keyClick(&car, Qt::Key_F10, Qt::ShiftModifier);
    QMenu& menu = openMenu();
    QTest::keyClick(&menu, Qt::Key_Down); // the first entry
    QTest::keyClick(&menu, Qt::Key_Return);
    // Return has only queued the action, so the steps are still in time here; the chooser opens in
    // runQueued().
    queueChooser([this](ChooserDriver& c) {
        EXPECT_EQ(c.button(ch::kOpenButton).text(), "&SAVE PALETTE");
        EXPECT_EQ(c.window().windowTitle(), "Save palette of car 3");
        c.folders().setPath(userDir());
        c.textBox(ch::kFileNameBox).setText("williams");
        c.click(ch::kOpenButton);
    });
    runQueued();
    ASSERT_TRUE(fs::exists(userDir() / "williams.gpl")) << messages.texts().join("|").toStdString();
    std::istringstream in(gw::test::readText(userDir() / "williams.gpl"));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "GIMP Palette");
    std::vector<gw::Rgb8> entries;
    while (std::getline(in, line)) {
        // Skips what is no colour: empty lines, # comments and the Name and Columns headers. What
        // is left must start with three numbers, and anything after them on the line is not read.
        if (line.empty() || line[0] == '#' || line.rfind("Name:", 0) == 0 ||
            line.rfind("Columns:", 0) == 0)
            continue;
        std::istringstream e(line);
        int r, g, b;
        ASSERT_TRUE(e >> r >> g >> b) << line;
        entries.push_back({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
    }
    // Compares the number of colours, their values and their order with the palette in the car's
    // own file.
    EXPECT_EQ(entries, gw::decodeGameBitmap(readBytes(carDir() / "car03.bmp"), "car03").palette);
}

TEST_F(PaintingTest, TheInsertOptionsPaletteAndTheTemplateOfTheSkyAreWrittenAsNamed) {
    mainWindow().get<QTabWidget>(mw::kTabs).setCurrentIndex(1);
    // Circuits are numbered from 1 and rows from 0, so row 9 is circuit 10 and its files are
    // skylin10.bmp and track10.bmp.
    mainWindow().list(mw::kCircuitList).setCurrentRow(9);
    click(mw::kExtractTrackButton); // the sample's circuits are not extracted yet
    ASSERT_TRUE(fs::exists(circuitsDir() / "skylin10.bmp"));
    chooseFromMenu(mainWindow().picture(mw::kSkyPicture), "mnuSaveOptionsPalette");
    queueSaveAs(userDir(), "sky.act");
    runQueued();
    const std::vector<std::byte> act = readBytes(userDir() / "sky.act");
    // 256 colours of 3 bytes make 768, and 4 more bytes follow, which gives 772.
    ASSERT_EQ(act.size(), 772u);
    // Magenta at entry 0; the sky is 4 bits, so the depth limit of 6 leaves 16 colours.
    EXPECT_EQ(std::to_integer<int>(act[0]), 255);
    EXPECT_EQ(std::to_integer<int>(act[1]), 0);
    EXPECT_EQ(std::to_integer<int>(act[2]), 255);
    const gw::SlotFormat sky = gw::slotFormatOf(gw::hostFile(circuitsDir() / "skylin10.bmp"));
    // The number of colours used stands behind the 768 colour bytes with its high byte first, so
    // byte 769 is the low one. For 4 bits it is min(64, 1 << 4) = 16; at 8 bits the limit of 64
    // would apply.
    EXPECT_EQ(std::to_integer<int>(act[769]), std::min(64, 1 << sky.bits));

    chooseFromMenu(mainWindow().picture(mw::kSkyPicture), "mnuSaveTemplate");
    queueSaveAs(userDir(), "sky template");
    runQueued();
    const QImage t(QString::fromStdString((userDir() / "sky template.png").string()));
    ASSERT_FALSE(t.isNull());
    EXPECT_EQ(t.width(), sky.width);
    EXPECT_EQ(t.height(), sky.height);
    // The line on the top edge of cell 2 (the second row's first cell of a 64-wide sky) and
    // the fills of two cells apart.
    const gw::TemplateCell c2 = gw::templateCell(sky.width, sky.height, 2);
    // Goes 20 pixels along the cell's top edge, where the dividing line is drawn.
    EXPECT_EQ(t.pixelColor(c2.x + 20, c2.y), QColor(0, 0, 0));
    // The second place is the first one moved down by 32 pixels, one row of cells. With two cells
    // to a row that is cell 4, which must have another fill than cell 2.
    EXPECT_NE(t.pixelColor(c2.x + 28, c2.y + 28), t.pixelColor(c2.x + 28, c2.y + 28 + 32));
}

TEST_F(PaintingTest, InsertTestPatternPutsTheTemplateIntoTheGameAfterKeepingItsOriginal) {
    mainWindow().list(mw::kTeamList).setCurrentRow(5);
    const auto runsBefore = toolRuns().size();
    // The first round answers the question with no. The number of tool runs taken above shows that
    // declining starts nothing.
    messages.answers = {false};
    chooseFromMenu(mainWindow().picture(mw::kCarPicture), "mnuInsertTestPattern");
    runQueued();
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].question);
    EXPECT_EQ(toolRuns().size(), runsBefore); // declined: nothing written, nothing run

    const auto before = readBytes(carDir() / "car05.bmp");
    messages.answers = {true};
    chooseFromMenu(mainWindow().picture(mw::kCarPicture), "mnuInsertTestPattern");
    runQueued();
    const gw::IndexedPicture now = gw::decodeGameBitmap(readBytes(carDir() / "car05.bmp"), "car05");
    // The picture written has to be in the form the car's slot takes without conversion, and the
    // next check shows that it is not simply the old file.
    EXPECT_TRUE(gw::slotTakesAsIs(readBytes(carDir() / "car05.bmp"), gw::carSlotFormat()));
    EXPECT_NE(readBytes(carDir() / "car05.bmp"), before);
    const gw::TemplateCell c = gw::templateCell(256, 256, 27);
    // The indices lie row after row, 256 to a row, so the place (x, y) is at y * 256 + x. Each
    // cell is filled with an entry of its own, so cell 27 holds the first cell entry plus 27.
    EXPECT_EQ(now.indices[std::size_t(c.y + 30) * 256 + c.x + 30],
              gw::kTemplateFirstCellEntry + 27);
    // INSERT ran for row 5, and the archive's original is among the kept ones.
    const std::vector<ToolRun> runs = toolRuns();
    // The declined round ran nothing, so exactly one run has been added since the start of the
    // test.
    ASSERT_EQ(runs.size(), runsBefore + 1) << messages.texts().join("|").toStdString();
    EXPECT_EQ(runs.back().program(), "f1rstex.exe");
    EXPECT_NE(std::find(runs.back().argv.begin(), runs.back().argv.end(), "5"),
              runs.back().argv.end());
    // Searches the whole data folder for a manifest.json, so the test does not depend on where
    // below it the original is kept.
    bool kept = false;
    for (const auto& e : fs::recursive_directory_iterator(dataHome()))
        kept = kept || e.path().filename() == "manifest.json";
    EXPECT_TRUE(kept) << "no original was kept";
    // The tab must show the file now on disk without the car being selected again.
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), fileImage(carDir() / "car05.bmp"));
}

TEST_F(PaintingTest, AFileRewrittenInStagesIsShownOnceWhenComplete) {
    mainWindow().list(mw::kTeamList).setCurrentRow(2);
    const fs::path paint = userDir() / "paint.png";
    writeBytes(paint, pngPainting(QColor(20, 40, 200), QColor(250, 250, 250)));
    gw::ui::PaintingKit& kit = carKit();
    // Both spies are made before the watch starts, since the first picture may be shown while
    // watchForCar() still runs.
    QSignalSpy refreshed(&kit, &gw::ui::PaintingKit::refreshed);
    QSignalSpy looks(&kit.watch(), &gw::ui::PictureWatch::looked);
    const auto carBefore = readBytes(carDir() / "car02.bmp");
    const auto runsBefore = toolRuns().size();
    watchForCar(paint);

    // The tab says what it watches, to the eye and to a screen reader.
    QLabel& label = mainWindow().label(mw::kCarWatchLabel);
    EXPECT_TRUE(label.isVisibleTo(&main()));
    EXPECT_EQ(label.text(), "WATCHING paint.png for car 2");
    EXPECT_TRUE(mainWindow().button(mw::kCarStopWatchingButton).isVisibleTo(&main()));
    EXPECT_EQ(mainWindow().accessibleName(mw::kCarWatchLabel), label.text());
    expectBarClear(mainWindow(),
                   {mw::kCarWatchLabel, mw::kCarInsertOnSaveBox, mw::kCarStopWatchingButton});
    // The first showing is the file as it was when the watch began; the later counts build on it.
    ASSERT_TRUE(waitUntil(refreshed, 1)) << "the watched file was never shown";
    const QImage blue = shownImage(mainWindow().picture(mw::kCarPicture));
    EXPECT_EQ(blue.pixelColor(10, 128), QColor(20, 40, 200));

    // The painter saves: first a part of the file, then all of it.
    const std::vector<std::byte> green = pngPainting(QColor(30, 180, 40), QColor(220, 20, 20));
    // Half of the PNG is on disk here, so a look finds a file it cannot read. The picture stays as
    // it was and the label says that it waits.
    writeBytes(paint, {green.begin(), green.begin() + std::ptrdiff_t(green.size() / 2)});
    ASSERT_TRUE(waitForLook(looks, gw::SettledState::Unreadable));
    EXPECT_EQ(refreshed.count(), 1) << "a part of a file was shown";
    EXPECT_EQ(label.text(), "WATCHING paint.png for car 2 (waiting for a complete picture)");
    writeBytes(paint, green);
    ASSERT_TRUE(waitUntil(refreshed, 2));
    // The record was emptied when Unreadable was found, so this Unchanged cannot come from the
    // looks at the first painting. It shows that the finished file was looked at again, and the
    // count must still be 2.
    ASSERT_TRUE(waitForLook(looks, gw::SettledState::Unchanged));
    EXPECT_EQ(refreshed.count(), 2) << "the complete file was shown more than once";
    EXPECT_EQ(label.text(), "WATCHING paint.png for car 2");
    const QImage shown = shownImage(mainWindow().picture(mw::kCarPicture));
    // (10, 128) lies in the body and (128, 128) in the disc, so both colours of the new painting
    // are checked.
    EXPECT_EQ(shown.pixelColor(10, 128), QColor(30, 180, 40));
    EXPECT_EQ(shown.pixelColor(128, 128), QColor(220, 20, 20));

    // Nothing was written into the game or run: insert on save is off.
    EXPECT_EQ(readBytes(carDir() / "car02.bmp"), carBefore);
    EXPECT_EQ(toolRuns().size(), runsBefore);

    mainWindow().button(mw::kCarStopWatchingButton).click();
    EXPECT_FALSE(kit.watching());
    EXPECT_FALSE(label.isVisibleTo(&main()));
}

TEST_F(PaintingTest, WatchingATrackMakesRoomForTheBarUnderTheCircuitList) {
    mainWindow().get<QTabWidget>(mw::kTabs).setCurrentIndex(1);
    mainWindow().list(mw::kCircuitList).setCurrentRow(9);
    click(mw::kExtractTrackButton);
    const fs::path paint = userDir() / "track.png";
    writeBytes(paint, pngPainting(QColor(90, 90, 90), QColor(250, 250, 250)));
    QListWidget& circuits = mainWindow().list(mw::kCircuitList);
    // Measured before the watch starts, because the list shrinks while the bar is shown and must
    // get exactly this height back.
    const int fullHeight = circuits.height();
    gw::ui::PaintingKit& kit = trackKit();
    QSignalSpy refreshed(&kit, &gw::ui::PaintingKit::refreshed);
    chooseFromMenu(mainWindow().picture(mw::kTrackPicture), "mnuWatchFile");
    queueChooserRow(userDir(), "track.png");
    runQueued();
    ASSERT_TRUE(kit.watching()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(mainWindow().label(mw::kTrackWatchLabel).text(), "WATCHING track.png for track 10");
    QPushButton& stop = mainWindow().button(mw::kTrackStopWatchingButton);
    EXPECT_TRUE(stop.isVisible());
    EXPECT_LT(circuits.height(), fullHeight);
    // The list has to end no lower than the top of the label; being shorter would not be enough if
    // the bar were placed over it.
    EXPECT_LE(circuits.geometry().bottom(), mainWindow().label(mw::kTrackWatchLabel).y());
    expectBarClear(mainWindow(),
                   {mw::kTrackWatchLabel, mw::kTrackInsertOnSaveBox, mw::kTrackStopWatchingButton});
    ASSERT_TRUE(waitUntil(refreshed, 1));
    // The track keeps its own size: the painting is scaled into it.
    const gw::SlotFormat track = gw::slotFormatOf(gw::hostFile(circuitsDir() / "track10.bmp"));
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kTrackPicture)).size(),
              QSize(track.width, track.height));
    // Stops the watch from the keyboard: Space presses the focused button.
    stop.setFocus();
    QTest::keyClick(&stop, Qt::Key_Space);
    EXPECT_FALSE(kit.watching());
    EXPECT_EQ(circuits.height(), fullHeight);
}

TEST_F(PaintingTest, TheChoosersConversionPanelOnTheWatchedFileShowsEachSave) {
    mainWindow().list(mw::kTeamList).setCurrentRow(1);
    const fs::path paint = userDir() / "benetton.png";
    writeBytes(paint, pngPainting(QColor(20, 40, 200), QColor(250, 250, 250)));
    gw::ui::PaintingKit& kit = carKit();
    QSignalSpy refreshed(&kit, &gw::ui::PaintingKit::refreshed);
    watchForCar(paint);
    ASSERT_TRUE(waitUntil(refreshed, 1));
    // Queued before the click that opens the chooser. The steps run before the test ends, so
    // capturing its variables by reference works.
    queueChooser([&](ChooserDriver& c) {
        c.folders().setPath(userDir());
        c.files().setCurrentRow(rowOf(c.files(), "benetton.png"));
        auto& panel = c.get<gw::ui::ConversionPreview>(ch::kConvertFrame);
        panel.waitForPreview();
        // The place (10, 128) of the 256 x 256 slot, in the picture as its view shows it.
        const auto atSlotPlace = [&c] {
            const QImage shown = shownImage(c.picture(ch::kConvertedPicture));
            // Scales the slot's place to the size of the picture shown: in a preview of 128 x 128,
            // (10, 128) becomes (5, 64).
            return shown.pixelColor(10 * shown.width() / 256, 128 * shown.height() / 256);
        };
        EXPECT_EQ(atSlotPlace(), QColor(20, 40, 200));
        // Saved in the paint program while the chooser is open.
        writeBytes(paint, pngPainting(QColor(30, 180, 40), QColor(250, 250, 250)));
        // The tab showing the save and the panel finishing its preview are separate events, so
        // both are waited for before the colour is read.
        EXPECT_TRUE(waitUntil(refreshed, 2));
        panel.waitForPreview();
        EXPECT_EQ(atSlotPlace(), QColor(30, 180, 40));
        c.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

TEST_F(PaintingTest, InsertOnSaveInsertsEachSavedVersionOnce) {
    mainWindow().list(mw::kTeamList).setCurrentRow(7);
    const fs::path paint = userDir() / "jordan.png";
    writeBytes(paint, pngPainting(QColor(240, 200, 20), QColor(10, 10, 10)));
    gw::ui::PaintingKit& kit = carKit();
    QSignalSpy refreshed(&kit, &gw::ui::PaintingKit::refreshed);
    QSignalSpy inserted(&kit, &gw::ui::PaintingKit::inserted);
    QSignalSpy looks(&kit.watch(), &gw::ui::PictureWatch::looked);
    watchForCar(paint);
    ASSERT_TRUE(waitUntil(refreshed, 1));
    // Taken after the first showing and before the box is ticked, so the runs counted later belong
    // to the save made with the box on.
    const auto runsBefore = toolRuns().size();
    QCheckBox& onSave = mainWindow().checkBox(mw::kCarInsertOnSaveBox);
    EXPECT_FALSE(onSave.isChecked());
    onSave.setFocus();
    QTest::keyClick(&onSave, Qt::Key_Space);
    ASSERT_TRUE(onSave.isChecked());

    writeBytes(paint, pngPainting(QColor(30, 180, 40), QColor(250, 250, 250)));
    // The painting shown before the box was ticked is not inserted afterwards: one insert and one
    // run are expected for the one save that follows.
    ASSERT_TRUE(waitUntil(inserted, 1)) << messages.texts().join("|").toStdString();
    // Waits for another look at the same file, so that a second insert would have had its chance
    // before the count is checked.
    ASSERT_TRUE(waitForLook(looks, gw::SettledState::Unchanged));
    EXPECT_EQ(inserted.count(), 1);
    const std::vector<ToolRun> runs = toolRuns();
    ASSERT_EQ(runs.size(), runsBefore + 1);
    EXPECT_EQ(runs.back().program(), "f1rstex.exe");
    // The slot holds the saved painting converted to the car's form.
    const std::vector<std::byte> car = readBytes(carDir() / "car07.bmp");
    EXPECT_TRUE(gw::slotTakesAsIs(car, gw::carSlotFormat()));
    const QImage inGame = fileImage(carDir() / "car07.bmp");
    EXPECT_EQ(inGame.pixelColor(10, 128), QColor(30, 180, 40));
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

// A save while another window of the editor is open (here the chooser) is shown at once but
// inserted only once that window has closed, and once.
TEST_F(PaintingTest, InsertOnSaveWaitsWhileAWindowIsOpenAndInsertsAfterwardsOnce) {
    mainWindow().list(mw::kTeamList).setCurrentRow(9);
    const fs::path paint = userDir() / "minardi.png";
    writeBytes(paint, pngPainting(QColor(240, 200, 20), QColor(10, 10, 10)));
    gw::ui::PaintingKit& kit = carKit();
    QSignalSpy refreshed(&kit, &gw::ui::PaintingKit::refreshed);
    QSignalSpy inserted(&kit, &gw::ui::PaintingKit::inserted);
    QSignalSpy looks(&kit.watch(), &gw::ui::PictureWatch::looked);
    watchForCar(paint);
    ASSERT_TRUE(waitUntil(refreshed, 1));
    mainWindow().checkBox(mw::kCarInsertOnSaveBox).setChecked(true);
    const auto runsBefore = toolRuns().size();
    // These steps run while the chooser is open. The save is made, shown and looked at again, and
    // still no insert or tool run may have happened.
    queueChooser([&](ChooserDriver& c) {
        writeBytes(paint, pngPainting(QColor(30, 180, 40), QColor(250, 250, 250)));
        EXPECT_TRUE(waitUntil(refreshed, 2));
        EXPECT_TRUE(waitForLook(looks, gw::SettledState::Unchanged));
        EXPECT_EQ(inserted.count(), 0) << "inserted while the chooser was open";
        EXPECT_EQ(toolRuns().size(), runsBefore);
        // The chooser is cancelled, so the tool run counted below comes from the delayed insert
        // and not from the button that opened the chooser.
        c.click(ch::kCancelButton);
    });
    click(mw::kSaveCarButton);
    ASSERT_TRUE(waitUntil(inserted, 1)) << messages.texts().join("|").toStdString();
    // One more look after the insert, so that a repeated insert would show in the counts below.
    ASSERT_TRUE(waitForLook(looks, gw::SettledState::Unchanged));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(toolRuns().size(), runsBefore + 1);
    EXPECT_EQ(fileImage(carDir() / "car09.bmp").pixelColor(10, 128), QColor(30, 180, 40));
}

TEST_F(PaintingTest, APictureDroppedOnTheCarOpensTheConversionPanelAndWritesOnlyOnOpen) {
    mainWindow().list(mw::kTeamList).setCurrentRow(4);
    const fs::path paint = userDir() / "dropped.png";
    writeBytes(paint, pngPainting(QColor(200, 30, 30), QColor(250, 250, 250)));
    const auto before = readBytes(carDir() / "car04.bmp");
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(paint.string()));
    // The first drop is cancelled and the second opened, with the same file: the car's file must
    // be unchanged after the first and hold the painting after the second.
    dropOn(mainWindow().picture(mw::kCarPicture), {url}, [&] {
        queueChooser([&](ChooserDriver& c) {
            EXPECT_EQ(c.button(ch::kOpenButton).text(), "&OPEN");
            EXPECT_EQ(c.textBox(ch::kFileNameBox).text(), "dropped.png");
            EXPECT_EQ(c.files().selectedName(), "dropped.png");
            auto& conversion = c.get<gw::ui::ConversionPreview>(ch::kConvertFrame);
            EXPECT_TRUE(conversion.isVisible());
            conversion.waitForPreview();
            EXPECT_TRUE(c.picture(ch::kConvertedPicture).hasPicture());
            EXPECT_EQ(readBytes(carDir() / "car04.bmp"), before); // nothing written before OPEN
            c.click(ch::kCancelButton);
        });
    });
    EXPECT_EQ(readBytes(carDir() / "car04.bmp"), before);

    dropOn(mainWindow().picture(mw::kCarPicture), {url}, [&] {
        queueChooser([](ChooserDriver& c) {
            c.get<gw::ui::ConversionPreview>(ch::kConvertFrame).waitForPreview();
            c.click(ch::kOpenButton);
        });
    });
    // OPEN writes the converted picture, in the form the slot takes, although the dropped file was
    // a PNG of another size.
    EXPECT_TRUE(gw::slotTakesAsIs(readBytes(carDir() / "car04.bmp"), gw::carSlotFormat()));
    EXPECT_EQ(fileImage(carDir() / "car04.bmp").pixelColor(10, 128), QColor(200, 30, 30));
}

TEST_F(PaintingTest, DropsOfSeveralFilesFoldersRemoteAddressesAndOtherKindsAreRefused) {
    const fs::path a = userDir() / "a.png";
    const fs::path b = userDir() / "b.png";
    const fs::path notes = userDir() / "notes.txt";
    writeBytes(a, pngPainting(Qt::red, Qt::white));
    writeBytes(b, pngPainting(Qt::blue, Qt::white));
    gw::test::writeText(notes, "not a picture");
    const auto url = [](const fs::path& p) {
        return QUrl::fromLocalFile(QString::fromStdString(p.string()));
    };
    // Each case pairs what is dropped with a piece of the message expected. A piece is enough
    // because the message may also hold a path that differs from run to run.
    const struct {
        QList<QUrl> urls;
        QString says;
    } cases[] = {
        {{url(a), url(b)}, "Drop one file at a time: 2 files were dropped."},
        {{url(userDir())}, "is a folder"},
        {{QUrl("https://example.com/car.png")}, "Only files on this computer can be dropped"},
        {{url(notes)}, "notes.txt cannot be dropped here"},
        {{url(userDir() / "gone.png")}, "was not found"},
    };
    // No chooser opens for any of them (the fixture fails a chooser opened with no step).
    for (const auto& c : cases) {
        for (gw::ui::ControlName target : {mw::kCarPicture, mw::kTrackPicture}) {
            // Emptied for each drop, so that the single record below belongs to this drop and this
            // picture.
            messages.clear();
            // These drops are still accepted as events, which dropOn() checks; the refusal is the
            // message that follows.
            dropOn(mainWindow().picture(target), c.urls);
            ASSERT_EQ(messages.records.size(), 1u) << c.says.toStdString();
            EXPECT_TRUE(messages.records[0].text.contains(c.says))
                << messages.records[0].text.toStdString();
        }
    }
}

TEST_F(PaintingTest, AWaveDroppedOnTheSoundListOpensReplacesCheckForTheSelectedSound) {
    const fs::path wave = userDir() / "engine.wav";
    writeBytes(wave, waveBytes(22050, 16, 4, 10044)); // four channels: the check says NO
    messages.clear();
    // The first drop is made with no sound selected and queues no steps: a message is expected and
    // no chooser.
    dropOn(mainWindow().list(mw::kSoundList),
           {QUrl::fromLocalFile(QString::fromStdString(wave.string()))});
    ASSERT_EQ(messages.records.size(), 1u); // no sound selected yet
    EXPECT_TRUE(messages.records[0].text.contains("Select the sound"));

    mainWindow().get<QTabWidget>(mw::kTabs).setCurrentIndex(2);
    QListWidget& sounds = mainWindow().list(mw::kSoundList);
    // visualItemRect() is in the coordinates of the viewport, so the click goes to the viewport
    // and not to the list itself. The tab is switched to first so that the list is shown.
    QTest::mouseClick(sounds.viewport(), Qt::LeftButton, {},
                      sounds.visualItemRect(sounds.item(3)).center());
    ASSERT_EQ(sounds.currentRow(), 3);
    const auto soundsBefore = readBytes(ressonDir() / "bnk_0.bnm");
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(wave.string()));
    // On the list, and anywhere else on the tab.
    for (QWidget* target : {static_cast<QWidget*>(&sounds), &mainWindow().widget(mw::kSoundTab)}) {
        // `this` is captured for queueChooser(), a member of the fixture; the steps inside need
        // nothing from the test.
        dropOn(*target, {url}, [this] {
            queueChooser([](ChooserDriver& c) {
                EXPECT_EQ(c.button(ch::kOpenButton).text(), "&OPEN SOUND");
                EXPECT_EQ(c.textBox(ch::kFileNameBox).text(), "engine.wav");
                EXPECT_EQ(c.label(ch::kVerdictValue).text(), "NO");
                EXPECT_EQ(c.label(ch::kChannelsValue).text(), "4");
                c.click(ch::kCancelButton);
            });
        });
    }
    // Both rounds were cancelled, so the sound bank must be byte for byte what it was.
    EXPECT_EQ(readBytes(ressonDir() / "bnk_0.bnm"), soundsBefore);
}

} // namespace
} // namespace gw::uitest
