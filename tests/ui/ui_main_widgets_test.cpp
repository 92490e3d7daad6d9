// The windows' building blocks: the picture box, the busy button, the tool wait that keeps
// painting but drops input, the message recorder, and the row activation of the lists.

#include "platform/failure.h"
#include "tests/support/test_support.h"
#include "tools/tool_command.h"
#include "ui/artwork.h"
#include "ui/button_busy.h"
#include "ui/drop_down_list.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/row_activation.h"
#include "ui/ui_tool_wait.h"
#include "ui/widget_colours.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Fills one solid colour and saves it as a BMP in the test's own directory. A failed save is
// recorded with EXPECT only, so the path still comes back and the caller's load runs into the
// trouble next.
fs::path writePicture(const gw::test::TempDir& dir, const std::string& name, QSize size,
                      QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const fs::path p = dir / name;
    EXPECT_TRUE(image.save(QString::fromStdString(p.string()), "BMP"));
    return p;
}

// One pixel is enough to tell the pictures apart, since each is a single colour. The box must hold
// a picture: a null image has no pixel (0, 0).
QRgb firstPixel(const gw::ui::PictureBox& box) {
    return box.pixmap().toImage().pixel(0, 0);
}

TEST(PictureBox, AutoSizeTakesThePicturesSize) {
    gw::test::TempDir dir;
    gw::ui::PictureBox box(nullptr, gw::ui::PictureBox::Mode::AutoSize);
    box.load(gw::hostFile(writePicture(dir, "a.bmp", {40, 70}, Qt::red)));
    EXPECT_TRUE(box.hasPicture());
    // The sides differ, so a box that swapped width and height would be caught.
    EXPECT_EQ(box.size(), QSize(40, 70));
    box.clear();
    EXPECT_FALSE(box.hasPicture());
}

TEST(PictureBox, FixedAndStretchKeepTheirSize) {
    gw::test::TempDir dir;
    const fs::path p = writePicture(dir, "a.bmp", {40, 70}, Qt::red);
    // Both modes leave a 100 x 100 box alone when a 40 x 70 picture arrives. They differ in
    // scaledContents, which has the label stretch the picture over its whole area.
    for (auto mode : {gw::ui::PictureBox::Mode::Fixed, gw::ui::PictureBox::Mode::Stretch}) {
        gw::ui::PictureBox box(nullptr, mode);
        box.resize(100, 100);
        box.load(gw::hostFile(p));
        EXPECT_EQ(box.size(), QSize(100, 100));
        EXPECT_EQ(box.hasScaledContents(), mode == gw::ui::PictureBox::Mode::Stretch);
    }
}

// A game's 8-bit bitmap stays 8-bit in the box, a quarter of a 32-bit copy, and is painted
// and handed out in its own colours, in each mode.
TEST(PictureBox, HoldsAn8BitBitmapIn8BitsAndPaintsItsColours) {
    gw::test::TempDir dir;
    QImage indexed(16, 8, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(200, 10, 10), qRgb(10, 200, 10), qRgb(10, 10, 200)});
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x) {
            indexed.setPixel(x, y, uint((x + y) % 3));
        }
    }
    const fs::path p = dir / "car.bmp";
    ASSERT_TRUE(indexed.save(QString::fromStdString(p.string()), "BMP"));
    const QImage expected = indexed.convertToFormat(QImage::Format_RGB32);
    for (auto mode : {gw::ui::PictureBox::Mode::AutoSize, gw::ui::PictureBox::Mode::Fixed,
                      gw::ui::PictureBox::Mode::Stretch}) {
        SCOPED_TRACE(int(mode));
        gw::ui::PictureBox box(nullptr, mode);
        box.resize(indexed.size());
        box.load(gw::hostFile(p));
        EXPECT_EQ(box.picture().format(), QImage::Format_Indexed8);
        EXPECT_EQ(box.pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected);
        EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
}

// A screen reader hears the box as a picture under its name, as it hears a label's pixmap.
TEST(PictureBox, IsToldAsAPicture) {
    gw::ui::PictureBox box;
    box.setAccessibleName("Car picture");
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->role(), QAccessible::Graphic);
    EXPECT_EQ(told->text(QAccessible::Name), "Car picture");
}

// A drawn picture is held only until its first paint; every later paint and every asker gets
// the same picture drawn anew, and a drawing box holds none between its paints.
TEST(PictureBox, ADrawnPictureIsLetGoAfterItsFirstPaint) {
    const QSize size(120, 40);
    const auto draw = [](QPainter& p, QSize s) {
        p.fillRect(QRect(QPoint(0, 0), s), Qt::darkBlue);
        p.fillRect(QRect(0, 0, s.width() / 2, s.height() / 2), Qt::yellow);
    };
    QImage ahead(size, QImage::Format_RGB32);
    {
        QPainter p(&ahead);
        draw(p, size);
    }
    gw::ui::PictureBox box(nullptr, gw::ui::PictureBox::Mode::Stretch);
    box.resize(size);
    box.setDrawing(draw, ahead);
    EXPECT_TRUE(box.hasPicture());
    EXPECT_FALSE(box.picture().isNull()) << "held for the first paint";
    EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), ahead);
    EXPECT_TRUE(box.picture().isNull()) << "let go once painted";
    EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), ahead);
    EXPECT_EQ(box.pixmap().toImage().convertToFormat(QImage::Format_RGB32), ahead);
    box.clear();
    EXPECT_FALSE(box.hasPicture());
    EXPECT_TRUE(box.pixmap().isNull());
}

// A drop-down list makes the list that drops down only when it is asked for, and that list
// shows the entry chosen before it was made, and every later choice, as selected.
TEST(DropDownList, MakesItsEntriesWhenAskedWithTheShownOneSelected) {
    gw::ui::DropDownList box;
    box.addItems({"4", "5", "6", "7", "8"});
    box.setCurrentIndex(2);
    EXPECT_EQ(box.findChild<QAbstractItemView*>(), nullptr) << "made before it was asked for";
    QAbstractItemView* entries = box.entries();
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(box.entries(), entries) << "made once";
    const auto selectedRows = [&] {
        QList<int> rows;
        for (const QModelIndex& i : entries->selectionModel()->selectedIndexes()) {
            rows << i.row();
        }
        return rows;
    };
    EXPECT_EQ(selectedRows(), QList<int>{2});
    box.setCurrentIndex(4);
    EXPECT_EQ(selectedRows(), QList<int>{4});
}

// One file that cannot be loaded, and the failure number it must give. The content is a plain C
// string and ends at its first zero byte, so TruncatedHeader stands for the three bytes B, M and
// 0x10.
struct BadPicture {
    const char* name;
    const char* content; ///< nullptr: the file is missing
    int number;
};

class PictureBoxFailure : public ::testing::TestWithParam<BadPicture> {};

TEST_P(PictureBoxFailure, ThrowsAndKeepsThePreviousPicture) {
    gw::test::TempDir dir;
    gw::ui::PictureBox box(nullptr, gw::ui::PictureBox::Mode::AutoSize);
    // A good picture goes in first, so that there is something to lose when the second load fails.
    box.load(gw::hostFile(writePicture(dir, "good.bmp", {10, 20}, Qt::blue)));
    const fs::path bad = dir / "bad.bmp";
    if (GetParam().content != nullptr) {
        gw::test::writeText(bad, GetParam().content);
    }
    try {
        // The file is looked for under the first path and reported under the second. The
        // description check below holds the failure to that second name, not the temporary
        // directory's.
        box.load(gw::FileRef{bad, "C:\\game\\bad.bmp"});
        // FAIL leaves the test at once, so the checks after the try block run only when a
        // gw::Failure was caught.
        FAIL() << "no failure";
    } catch (const gw::Failure& f) {
        EXPECT_EQ(f.number(), GetParam().number);
        EXPECT_NE(f.description().find("C:\\game\\bad.bmp"), std::string::npos) << f.description();
    }
    // Presence, size and colour are checked apart: a load that cleared the box, resized it or
    // swapped the pixmap before failing would each show here.
    EXPECT_TRUE(box.hasPicture());
    EXPECT_EQ(box.size(), QSize(10, 20));
    EXPECT_EQ(firstPixel(box), QColor(Qt::blue).rgb());
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureBoxFailure,
                         ::testing::Values(BadPicture{"Missing", nullptr, 53},
                                           BadPicture{"Text", "not a bitmap at all", 481},
                                           BadPicture{"Empty", "", 481},
                                           BadPicture{"TruncatedHeader", "BM\x10\x00", 481}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pictures drawn ahead are the ones drawn in place, by as many helpers as the CPUs give
// work to: none on one CPU, one on two, two from three on.
TEST(ArtworkInAdvance, HelpersFitTheCPUsAndDrawWhatWouldBeDrawnInPlace) {
    // The reference pictures are made before any ArtworkInAdvance exists, so they are sure to be
    // the ones drawn in place.
    const QSize splashSize = gw::ui::splashPictureSize(), infoSize = gw::ui::infoPictureSize();
    const QImage splashInPlace = gw::ui::splashPicture(splashSize).toImage();
    const QImage infoInPlace = gw::ui::infoPicture(infoSize).toImage();
    ASSERT_FALSE(splashInPlace.isNull());
    ASSERT_FALSE(infoInPlace.isNull());
    // Pairs of CPU count and expected helpers: one CPU is left for the caller and two helpers are
    // the ceiling, so 3 and 16 CPUs both give 2.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 2}, {16, 2}};
    for (const auto& [cpus, helpers] : cases) {
        SCOPED_TRACE(std::to_string(cpus) + " CPUs");
        // A new object for each case starts with its pictures not yet taken. The free functions
        // below find it by themselves while it lives, and use up what it drew.
        gw::ui::ArtworkInAdvance ahead(cpus);
        EXPECT_EQ(ahead.helperCount(), helpers);
        EXPECT_EQ(gw::ui::splashPicture(splashSize).toImage(), splashInPlace);
        EXPECT_EQ(gw::ui::infoPicture(infoSize).toImage(), infoInPlace);
        // Each drawn once: a second asking draws in place.
        EXPECT_TRUE(ahead.takeSplash(splashSize).isNull());
        EXPECT_TRUE(ahead.takeInfo(infoSize).isNull());
    }
}

struct FlashStyleCase {
    const char* style; ///< a QStyleFactory key; empty: the application's style
    bool graphical;    ///< the button has a face of its own (else the style's)
};

class ButtonBusyFlash : public ::testing::TestWithParam<FlashStyleCase> {};

// Each flash is painted on the face under the style the button has, the Windows build's
// included (it ignores a palette's button colour), and touches nothing else of the button;
// the colour given back paints the button exactly as before.
TEST_P(ButtonBusyFlash, PaintsEveryColourOnTheFaceAndPutsTheLookBack) {
    const FlashStyleCase& c = GetParam();
    std::unique_ptr<QStyle> style(*c.style ? QStyleFactory::create(c.style) : nullptr);
    if (*c.style) {
        ASSERT_NE(style, nullptr) << c.style;
    }
    QPushButton b("INSERT");
    if (style) {
        b.setStyle(style.get());
    }
    if (c.graphical) {
        gw::ui::setButtonFace(&b, {192, 192, 192});
    }
    b.resize(120, 30);
    const QImage before = b.grab().toImage();
    const QString sheet = b.styleSheet();
    const QFont font = b.font();
    gw::Rgb own{192, 192, 192};
    {
        const QColor face = b.palette().color(QPalette::Button);
        if (!c.graphical) {
            own = {std::uint8_t(face.red()), std::uint8_t(face.green()), std::uint8_t(face.blue())};
        }
        gw::ui::ButtonBusy busy(&b);
        EXPECT_EQ(busy.background(), own);
        for (const gw::Rgb& colour : gw::kPcPalette) {
            if (colour == own) {
                continue;
            }
            busy.setBackground(colour);
            EXPECT_EQ(busy.background(), colour);
            EXPECT_EQ(gw::ui::buttonFace(&b), colour);
            const QImage painted = b.grab().toImage();
            // Inside the line, left of the caption, and near the far corner.
            EXPECT_EQ(painted.pixelColor(4, b.height() / 2), QColor(colour.r, colour.g, colour.b));
            EXPECT_EQ(painted.pixelColor(b.width() - 4, b.height() - 4),
                      QColor(colour.r, colour.g, colour.b));
            EXPECT_EQ(b.styleSheet(), sheet);
            EXPECT_EQ(b.font(), font);
            EXPECT_EQ(b.size(), QSize(120, 30));
            EXPECT_EQ(b.text(), "INSERT");
        }
        // The caption is drawn on the flash: the face holds more than its colour and line.
        busy.setBackground({255, 255, 255});
        const QImage white = b.grab().toImage();
        bool caption = false;
        for (int y = 2; y < white.height() - 2 && !caption; ++y) {
            for (int x = 2; x < white.width() - 2 && !caption; ++x) {
                caption = white.pixelColor(x, y) != QColor(Qt::white);
            }
        }
        EXPECT_TRUE(caption) << "no caption on the flash";
        busy.setBackground(own);
        EXPECT_EQ(busy.background(), own);
        EXPECT_EQ(b.grab().toImage(), before) << "the look is back when the colour is";
        busy.setBackground({0, 0, 128});
    }
    // A wait that ends mid-flash leaves no flash behind either.
    EXPECT_EQ(b.grab().toImage(), before);
    EXPECT_EQ(gw::ui::buttonFaceProperty(&b).isValid(), c.graphical);
}

INSTANTIATE_TEST_SUITE_P(Styles, ButtonBusyFlash,
                         ::testing::Values(FlashStyleCase{"", true}, FlashStyleCase{"", false},
                                           FlashStyleCase{"windows", true},
                                           FlashStyleCase{"windows", false},
                                           FlashStyleCase{"fusion", false}),
                         [](const auto& info) {
                             return std::string(*info.param.style ? info.param.style : "own") +
                                    (info.param.graphical ? "Graphical" : "Standard");
                         });

TEST(UiToolWait, PaintsAndRunsTimersButDropsClicksAndKeys) {
    QPushButton b("EXTRACT ALL");
    b.show();
    int clicks = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] { ++clicks; });
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    const QPointF centre(b.width() / 2.0, b.height() / 2.0);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Posted events wait in the queue until pump() delivers them, and Qt then owns and deletes
        // them. Press and release both lie on the button's centre, so undropped they would make a
        // click, as the space key would on a button.
        QCoreApplication::postEvent(
            &b, new QMouseEvent(t, centre, b.mapToGlobal(centre), Qt::LeftButton,
                                t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
    }
    QCoreApplication::postEvent(
        &b, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    QCoreApplication::postEvent(
        &b, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));

    gw::ui::UiToolWait wait;
    wait.pump();
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(clicks, 0);
    // Two mouse and two key events were posted, which makes four. More is allowed, since the
    // window system may add input of its own.
    EXPECT_GE(wait.droppedInput(), 4);

    // After the wait, input is taken again: the dropped clicks do not come back.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    // click() calls the button directly and passes no event queue, so this shows that the button
    // and its connection still work.
    b.click();
    EXPECT_EQ(clicks, 1);
}

TEST(UiToolWait, AWindowCannotBeClosedWhileAToolRuns) {
    QWidget window;
    window.show();
    gw::ui::UiToolWait wait;
    // The zero timer fires inside pump(), which puts the close in the middle of the wait.
    QTimer::singleShot(0, &window, [&] { window.close(); }); // a close during the wait
    wait.pump();
    EXPECT_TRUE(window.isVisible());
    // Outside the wait it closes as usual.
    window.close();
    // The wait object is still alive here, so it is pump() running, not the object existing, that
    // holds the window open.
    EXPECT_FALSE(window.isVisible());
}

TEST(UiToolWait, KeepWaitingAsksTheUser) {
    gw::ui::MessageRecorder rec;
    // The answers are used in order: yes to the first question, no to the second. The recorder
    // stands in for the real box, which would block the test until someone pressed a button.
    rec.answers = {true, false};
    gw::ui::UiToolWait wait;
    gw::ToolCommand cmd;
    cmd.program = "C:\\G\\f1datab\\Circuits\\f1tradv.exe";
    EXPECT_TRUE(wait.keepWaiting(cmd, std::chrono::seconds(300)));
    EXPECT_FALSE(wait.keepWaiting(cmd, std::chrono::seconds(600)));
    ASSERT_EQ(rec.records.size(), 2u);
    EXPECT_TRUE(rec.records[0].question);
    EXPECT_TRUE(rec.records[0].text.contains("f1tradv.exe"));
    EXPECT_TRUE(rec.records[1].text.contains("600"));
}

TEST(MessageRecorder, RecordsBoxesAndRestoresThePreviousHook) {
    // Recorders nest: the newest one takes the boxes, and its destructor hands them back to the
    // one before. The outer one must therefore end with "after" alone and none of the inner two.
    gw::ui::MessageRecorder outer;
    {
        gw::ui::MessageRecorder inner;
        inner.defaultAnswer = false;
        gw::ui::showMessage(nullptr, "hello");
        // No answers are queued, so the reply comes from defaultAnswer.
        EXPECT_FALSE(gw::ui::askYesNo(nullptr, "really?"));
        ASSERT_EQ(inner.records.size(), 2u);
        EXPECT_EQ(inner.records[0].title, "Gridwerk");
        EXPECT_FALSE(inner.records[0].question);
        EXPECT_TRUE(inner.records[1].question);
    }
    gw::ui::showMessage(nullptr, "after", "Drive Error", gw::ui::MsgIcon::Warning);
    ASSERT_EQ(outer.records.size(), 1u);
    EXPECT_EQ(outer.records[0].text, "after");
    EXPECT_EQ(outer.records[0].title, "Drive Error");
    EXPECT_EQ(outer.records[0].icon, gw::ui::MsgIcon::Warning);
}

class RowActivationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        list.addItems({"a", "b", "c", "d"});
        list.setSelectionMode(QAbstractItemView::SingleSelection);
        list.resize(200, 200);
        list.show();
        QApplication::setActiveWindow(&list);
        list.setFocus();
        // Made last, when the list is filled, shown and focused. The handler reads currentRow()
        // while it runs, so a call made before the row had changed would record the old row.
        rows = new gw::ui::RowActivation(&list, [this] { seen.push_back(list.currentRow()); });
    }
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list itself. The row must exist and be visible.
    void clickRow(int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
        QCoreApplication::processEvents(); // what the release leaves for later
    }

    QListWidget list;
    gw::ui::RowActivation* rows = nullptr; // a child of the list
    std::vector<int> seen;                 // the row the handler saw, once per run
};

TEST_F(RowActivationTest, EveryChoiceOfARowRunsTheHandlerOnce) {
    struct Step {
        const char* what;
        std::function<void()> choose;
        int row;
    };
    // The steps build on each other and cannot be reordered: the Down key reaches row 3 only
    // because row 2 was chosen before it, and the second click needs row 0 to be selected already.
    const Step steps[] = {
        {"from code, a new row", [&] { rows->select(2); }, 2},
        {"from code, the row selected already", [&] { rows->select(2); }, 2},
        {"by the keyboard", [&] { QTest::keyClick(&list, Qt::Key_Down); }, 3},
        {"a click on another row", [&] { clickRow(0); }, 0},
        {"a click on the row selected", [&] { clickRow(0); }, 0},
        {"from code, no row", [&] { rows->select(-1); }, -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        seen.clear();
        s.choose();
        // Comparing with a one-element list catches a handler that did not run, ran twice or saw
        // the wrong row.
        EXPECT_EQ(seen, std::vector<int>{s.row});
    }
}

} // namespace
