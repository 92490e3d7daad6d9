// The cars tab's tool buttons on a sample installation with the stand-in tools: EXTRACT ALL,
// INSERT, INSERT ALL and the 24-bit conversion.

#include "bmp_image.h"
#include "install/team_table.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button_busy.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/ui_tool_wait.h"
#include "ui/widget_colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;

namespace gw::uitest {
namespace {

const QString kToolsMessage =
    "An error has occured whilst trying to perform this task. Its likely that you havent "
    "extracted the required files into the f1datab/voitures/ directory. Make sure you have "
    "extracted the contents of  'f1rstex.zip'  into the mentioned directory";
// Expected once per press with the conversion box ticked, even when the converter writes nothing;
// the tools message then comes second.
const QString kConvertPrompt = "Once Conversion is Completed then click OK to Insert into Game";

// The window has already started when a test body begins, and its start-up has run a tool. Tests
// that count runs therefore need markRuns() directly before the click they are about.
class CarsToolsTest : public StartedUiTest {
  protected:
    // The tool runs since the last mark (start-up's extraction is not counted).
    void markRuns() { mark_ = toolRuns().size(); }
    // Reads the log afresh and drops the first mark_ runs: with 1 run at the mark and 13 now, the
    // last 12 are returned. The log must not shrink after the mark, or the range would begin past
    // its end.
    std::vector<ToolRun> newRuns() const {
        const auto all = toolRuns();
        return {all.begin() + std::ptrdiff_t(mark_), all.end()};
    }
    // Looks at the last n arguments only, so what stands before them does not matter to a
    // comparison. n must not exceed the number of arguments, since nothing checks it here.
    static std::vector<std::string> tail(const ToolRun& run, std::size_t n) {
        return {run.argv.end() - std::ptrdiff_t(n), run.argv.end()};
    }
    // The command as its arguments make it, one blank between them.
    static std::string commandText(const ToolRun& run) {
        std::string text;
        // The blank goes in front of an argument once there is text before it, so the result has
        // none at either end: "tool", "3", "car03.bmp" become "tool 3 car03.bmp".
        for (const std::string& a : run.argv)
            text += (text.empty() ? "" : " ") + a;
        return text;
    }

    // The row is chosen first because NEW CAR replaces the picture of the chosen row. A failed
    // ASSERT in here returns to the calling test, which carries on.
    void replaceCarThroughChooser(int row, const fs::path& picture) {
        mainWindow().list(mw::kTeamList).setCurrentRow(row);
        queueChooserFile(picture);
        click(mw::kNewCarButton);
        ASSERT_EQ(readBytes(carDir() / gw::carFileName(row)), readBytes(picture));
    }

    // The file lies outside the car folder, so it reaches the game only through the chooser. The
    // same seed and depth are meant to name one picture; different seeds keep pictures apart.
    fs::path userPicture(const std::string& name, int bits, int seed) {
        const fs::path dir = root() / "paint";
        fs::create_directories(dir);
        writeBytes(dir / name, bitmapBytes(256, 256, bits, seed));
        return dir / name;
    }

    // Zero until markRuns() is called, so newRuns() would then include the start-up's runs too.
    std::size_t mark_ = 0;
};

TEST_F(CarsToolsTest, InsertStoresTheReplacedPictureInTheArchive) {
    const fs::path mine = userPicture("mine.bmp", 8, 71);
    replaceCarThroughChooser(3, mine);
    markRuns();
    mainWindow().button(mw::kInsertCarButton).click();
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    auto runs = newRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program(), "f1rstex.exe");
    EXPECT_EQ(tail(runs[0], 2), (std::vector<std::string>{"3", "car03.bmp"}));
    EXPECT_EQ(fs::path(runs[0].cwd), carDir());
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 3); // INSERT leaves the selection

    // Spoil the file, then take the archive's version back out.
    writeBytes(carDir() / "car03.bmp", bitmapBytes(256, 256, 8, 5));
    // Since the loose file was just spoiled, it can equal the player's picture again only if
    // INSERT really put that picture into the archive.
    click(mw::kExtractAllCarsButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(readBytes(carDir() / "car03.bmp"), readBytes(mine));
}

TEST_F(CarsToolsTest, InsertOfRowElevenNamesTheIndexWithoutAndTheFileWithPadding) {
    mainWindow().list(mw::kTeamList).setCurrentRow(11);
    markRuns();
    mainWindow().button(mw::kInsertCarButton).click();
    const auto runs = newRuns();
    ASSERT_EQ(runs.size(), 1u);
    // The leading blank makes 11 a whole argument; something like 111 would not match.
    EXPECT_TRUE(commandText(runs[0]).ends_with(" 11 car11.bmp")) << commandText(runs[0]);
    EXPECT_EQ(context().state().selection().CarFile, "car11.bmp");
}

TEST_F(CarsToolsTest, InsertAllRunsTheToolForEveryRowAndEndsOnRowEleven) {
    // Starts in the middle, so that the runs from row 0 onwards and the selection ending on 11
    // cannot come from where the list already stood.
    mainWindow().list(mw::kTeamList).setCurrentRow(4);
    markRuns();
    click(mw::kInsertAllCarsButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    const auto runs = newRuns();
    ASSERT_EQ(runs.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[std::size_t(i)].program(), "f1rstex.exe");
        // Run i must carry index i and its file, which also fixes the order of the inserts: 0 with
        // car00.bmp first, 11 with car11.bmp last.
        EXPECT_EQ(tail(runs[std::size_t(i)], 2),
                  (std::vector<std::string>{std::to_string(i), gw::carFileName(i)}));
    }
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 11);
    EXPECT_EQ(mainWindow().button(mw::kInsertCarButton).text(), "INSERT - TYRELL");
    EXPECT_EQ(context().state().selection().TeamIndex, 11);
}

TEST_F(CarsToolsTest, InsertAllWithoutTheToolFailsOnRowZeroAndInsertsNothing) {
    mainWindow().list(mw::kTeamList).setCurrentRow(4);
    const auto archive = readBytes(carDir() / "F1tdc.gar");
    // Removed only now, after start-up has used the tools, so the failure belongs to the click
    // below.
    fs::remove(carDir() / "f1rstex.exe");
    markRuns();
    click(mw::kInsertAllCarsButton);
    EXPECT_EQ(messages.texts(), QStringList{kToolsMessage});
    EXPECT_TRUE(newRuns().empty());
    EXPECT_EQ(readBytes(carDir() / "F1tdc.gar"), archive);
    // The list keeps row 4 while the selection's file below is already car00.bmp: the first insert
    // fails before the list moves.
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 4);
    EXPECT_EQ(context().state().selection().CarFile, "car00.bmp"); // it had begun on row 0
}

TEST_F(CarsToolsTest, ExtractAllAfterNewCarRestoresTheArchivePictureAndSelectsWheel) {
    const auto original = readBytes(carDir() / "car05.bmp");
    // NEW CAR changes the loose file only. Without an INSERT the archive still holds the first
    // picture, which is what EXTRACT ALL must bring back.
    replaceCarThroughChooser(5, userPicture("mine.bmp", 8, 13));
    click(mw::kExtractAllCarsButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(readBytes(carDir() / "car05.bmp"), original);
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 0);
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentItem()->text(), "WHEEL");
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), fileImage(carDir() / "car00.bmp"));
}

TEST_F(CarsToolsTest, ExtractAllWithoutTheToolShowsTheMessage) {
    fs::remove(carDir() / "f1rstex.exe");
    mainWindow().list(mw::kTeamList).setCurrentRow(6);
    click(mw::kExtractAllCarsButton);
    EXPECT_EQ(messages.texts(), QStringList{kToolsMessage});
    // A successful extraction selects row 0, so keeping row 6 shows that the failure stops before
    // that step.
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 6);
}

TEST_F(CarsToolsTest, TwentyFourBitInsertConvertsThePictureThenInsertsIt) {
    writeBytes(carDir() / "car03.bmp", bitmapBytes(256, 256, 24, 3));
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    mainWindow().checkBox(mw::kConvertBox).setChecked(true);
    const gw::Rgb colour = gw::ui::buttonFace(&mainWindow().button(mw::kInsertCarButton));
    markRuns();
    mainWindow().button(mw::kInsertCarButton).click();

    EXPECT_EQ(messages.texts(), QStringList{kConvertPrompt});
    // The file keeps 8 bits per pixel although the converter is asked for 6: that argument does
    // not set the file's own depth.
    EXPECT_EQ(gw::sample::BmpImage::load(carDir() / "car03.bmp").bitsPerPixel(), 8);
    // The converter writes to ncar03.bmp and the result ends up as car03.bmp; the intermediate
    // file must not stay behind.
    EXPECT_FALSE(fs::exists(carDir() / "ncar03.bmp"));
    const auto runs = newRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].program(), "f1rspal.exe");
    // With the lists untouched, the green part is 0 and the depth 6. A later test changes both and
    // finds them in the same two places.
    EXPECT_EQ(tail(runs[0], 4),
              (std::vector<std::string>{"car03.bmp", "ncar03.bmp", "255,0,255", "6"}));
    EXPECT_EQ(fs::path(runs[0].cwd), carDir());
    EXPECT_EQ(runs[1].program(), "f1rstex.exe");
    EXPECT_EQ(tail(runs[1], 2), (std::vector<std::string>{"3", "car03.bmp"}));
    EXPECT_EQ(context().state().insertWaitSeconds(), 4);
    EXPECT_EQ(gw::ui::buttonFace(&mainWindow().button(mw::kInsertCarButton)), colour);
}

// Runs `seen` at every paint of a widget while it lives.
class OnPaint : public QObject {
  public:
    // Watched from the application, which sees each paint before any filter of the widget's own
    // (a flash paints the button's face in one).
    OnPaint(QWidget& w, std::function<void()> seen) : w_(w), seen_(std::move(seen)) {
        // The filter sees the events of the whole application, hence the test for both widget and
        // event type in eventFilter.
        qApp->installEventFilter(this);
    }
    ~OnPaint() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &w_ && event->type() == QEvent::Paint)
            seen_();
        // False lets the event go on to the widget; true would swallow the paint, and the button
        // would no longer be drawn.
        return false;
    }

  private:
    // Held by reference, so the widget must outlive the watcher; the same goes for whatever the
    // callback captures.
    QWidget& w_;
    std::function<void()> seen_;
};

TEST_F(CarsToolsTest, TheConvertedPictureIsShownOnceItIsInPlace) {
    // A 24-bit picture of many colours, converted down to 16: plainly another picture.
    writeBytes(carDir() / "car03.bmp", bitmapBytes(256, 256, 24, 3));
    mainWindow().tabs(mw::kTabs).setCurrentIndex(0); // the user sees the cars tab
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    const QImage unconverted = fileImage(carDir() / "car03.bmp");
    ASSERT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), unconverted);
    mainWindow().checkBox(mw::kConvertBox).setChecked(true);
    // Depth 4 gives 2 to the power of 4, that is 16 colours, few enough for the converted picture
    // to differ visibly.
    mainWindow().dropDown(mw::kDepthList).setCurrentText("4");

    // What the car picture shows while INSERT flashes, that is while the insert runs.
    std::vector<QImage> whileInserting;
    {
        QPushButton& insert = mainWindow().button(mw::kInsertCarButton);
        const gw::Rgb face = gw::ui::buttonFace(&insert);
        // A face other than the one taken before the click means the button is flashing. Paints
        // with the normal face are left out, as they may come before the conversion, when the old
        // picture is rightly shown.
        OnPaint watch(insert, [&] {
            if (gw::ui::buttonFace(&insert) != face)
                whileInserting.push_back(shownImage(mainWindow().picture(mw::kCarPicture)));
        });
        click(mw::kInsertCarButton);
    }

    EXPECT_EQ(messages.texts(), QStringList{kConvertPrompt});
    const QImage converted = fileImage(carDir() / "car03.bmp");
    ASSERT_EQ(gw::sample::BmpImage::load(carDir() / "car03.bmp").bitsPerPixel(), 8);
    // If both pictures were equal, the comparisons that follow could not tell whether the window
    // had reloaded.
    ASSERT_NE(converted, unconverted);
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), converted);
    // Needed because the loop below would pass without checking anything if no flash had been
    // seen.
    ASSERT_FALSE(whileInserting.empty()) << "INSERT did not flash";
    for (const QImage& shown : whileInserting)
        EXPECT_EQ(shown, converted) << "the old picture was still shown while inserting";
    EXPECT_EQ(mainWindow().button(mw::kInsertCarButton).text(), "INSERT - WILLIAMS");
}

TEST_F(CarsToolsTest, AConverterThatWritesNothingLeavesThePictureAndInsertsNothing) {
    const auto picture = bitmapBytes(256, 256, 24, 9);
    writeBytes(carDir() / "car03.bmp", picture);
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    mainWindow().checkBox(mw::kConvertBox).setChecked(true);
    // The converter still runs and is logged, but leaves no output file. So one run is expected,
    // and f1rstex.exe must not follow it.
    setStandinFail("nowrite");
    markRuns();
    mainWindow().button(mw::kInsertCarButton).click();

    EXPECT_EQ(messages.texts(), (QStringList{kConvertPrompt, kToolsMessage}));
    EXPECT_EQ(readBytes(carDir() / "car03.bmp"), picture);
    const auto runs = newRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program(), "f1rspal.exe");
}

TEST_F(CarsToolsTest, InsertAllWithTheBoxTickedConvertsAndInsertsOnlyTheShownRow) {
    writeBytes(carDir() / "car07.bmp", bitmapBytes(256, 256, 24, 7));
    mainWindow().list(mw::kTeamList).setCurrentRow(7);
    mainWindow().checkBox(mw::kConvertBox).setChecked(true);
    mainWindow().dropDown(mw::kDepthList).setCurrentText("8");
    mainWindow().dropDown(mw::kGreenList).setCurrentText("12");
    markRuns();
    click(mw::kInsertAllCarsButton);

    EXPECT_EQ(messages.texts(), QStringList{kConvertPrompt});
    const auto runs = newRuns();
    // Two runs in place of twelve: with the box ticked, INSERT ALL converts the shown row, inserts
    // it and goes no further. The selection stays on 7 for the same reason.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(tail(runs[0], 4),
              (std::vector<std::string>{"car07.bmp", "ncar07.bmp", "255,12,255", "8"}));
    EXPECT_EQ(tail(runs[1], 2), (std::vector<std::string>{"7", "car07.bmp"}));
    EXPECT_EQ(gw::sample::BmpImage::load(carDir() / "car07.bmp").bitsPerPixel(), 8);
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 7);
}

TEST_F(CarsToolsTest, ThePressedButtonFlashesWhileTheToolWorksAndGetsItsColourBack) {
    // Slows the tool to 400 ms, long enough for a timer of 5 ms to catch the button in its other
    // colour.
    gw::test::setEnv("GRIDWERK_STANDIN_DELAY_MS", "400");
    const gw::Rgb colour = gw::ui::buttonFace(&mainWindow().button(mw::kExtractAllCarsButton));
    // Compared as a difference, because the start-up may already have counted some pumps.
    const int pumpsBefore = context().toolWait().pumps();
    std::vector<gw::Rgb> seen;
    QTimer sampler; // runs only because the wait keeps the window's events going
    sampler.setInterval(5);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        seen.push_back(gw::ui::buttonFace(&mainWindow().button(mw::kExtractAllCarsButton)));
    });
    sampler.start();
    click(mw::kExtractAllCarsButton);
    sampler.stop();
    // The environment belongs to the whole process, so the delay is taken back before the checks
    // and does not reach later tests.
    gw::test::setEnv("GRIDWERK_STANDIN_DELAY_MS", std::nullopt);

    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_GT(context().toolWait().pumps(), pumpsBefore);
    // One differing sample is enough. If the wait blocked the event loop, the timer would never
    // fire, seen would stay empty and this would fail.
    EXPECT_NE(std::find_if(seen.begin(), seen.end(), [&](gw::Rgb c) { return c != colour; }),
              seen.end());
    EXPECT_EQ(gw::ui::buttonFace(&mainWindow().button(mw::kExtractAllCarsButton)), colour);
}

TEST_F(CarsToolsTest, AToolPastTheTimeLimitIsStoppedWhenTheUserSaysSoAndTheMessageFollows) {
    context().runner().options().timeLimit = std::chrono::seconds(1);
    setStandinFail("hang");
    // The answer has to be in place before the click, because the question comes up while INSERT
    // is still waiting for the tool.
    messages.answers = {false}; // stop it
    mainWindow().list(mw::kTeamList).setCurrentRow(2);
    mainWindow().button(mw::kInsertCarButton).click();
    // ASSERT, since both records are indexed below: first the question naming the tool, then the
    // failure text that follows the answer.
    ASSERT_EQ(messages.records.size(), 2u) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(messages.records[0].question);
    EXPECT_TRUE(messages.records[0].text.contains("f1rstex.exe"));
    EXPECT_EQ(messages.records[1].text, kToolsMessage);
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 2);
}

} // namespace
} // namespace gw::uitest
