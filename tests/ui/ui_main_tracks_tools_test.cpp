// The tracks tab's tools with the stand-in f1tradv.exe: INSERT, EXTRACT and EXTRACT ALL.

#include "tests/ui/ui_fixture.h"
#include "tools/tool_command.h"
#include "ui/button_busy.h"
#include "ui/editor_context.h"
#include "ui/widget_colours.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace gw::uitest {
namespace {

namespace fs = std::filesystem;

const gw::Rgb kFace{192, 192, 192};

// Brings both sides of a comparison to RGB32, so indexed pictures are compared by the colours they
// show and not by palette index.
QImage rgbOfFile(const fs::path& p) {
    return QImage(QString::fromStdString(p.string())).convertToFormat(QImage::Format_RGB32);
}

class TracksToolsTest : public StartedUiTest {
  protected:
    void SetUp() override {
        // The base class must start the program first, since the lines below use its main window.
        StartedUiTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code would go on with a window that may not have started.
        if (HasFatalFailure()) {
            return;
        }
        // Focus checks need the window to be the active one.
        main().activateWindow();
        // activateWindow is a request to the window system and may take effect later; this call
        // makes the window active for Qt at once.
        QApplication::setActiveWindow(&main());
        // Start-up leaves tab 4 open, and widgets on a hidden page can't hold the focus.
        mainWindow().tabs(mw::kTabs).setCurrentIndex(1);
    }
    /// The f1tradv runs so far.
    std::vector<ToolRun> trackRuns() const {
        // Keeps the order of the log, so index 0 is the first f1tradv run of the test.
        std::vector<ToolRun> out;
        for (const ToolRun& r : toolRuns()) {
            // The start-up run of f1rstex.exe is in the same log and would put each count out by
            // one.
            if (r.program() == "f1tradv.exe") {
                out.push_back(r);
            }
        }
        return out;
    }
    // The folder in the game's spelling, with backslashes, as messages and command texts show it;
    // circuitsDir() is the same folder as a path of the host.
    std::string circuitsGameDir() { return context().state().gamePaths().CircuitsDir; }
};

TEST_F(TracksToolsTest, InsertOnACircuitWithoutPicturesAnswersAndStartsNothing) {
    mainWindow().list(mw::kCircuitList).setCurrentRow(3);
    // Confirms the starting point: nothing has been extracted yet, so circuit 4 has no pictures.
    ASSERT_EQ(mainWindow().button(mw::kInsertTrackButton).text(), "INSERT - N/A");
    click(mw::kInsertTrackButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "No image selected. Open a Track bitmap first");
    EXPECT_EQ(messages.records[0].title, "Gridwerk");
    EXPECT_EQ(messages.records[0].icon, gw::ui::MsgIcon::None);
    EXPECT_TRUE(trackRuns().empty());
}

TEST_F(TracksToolsTest, InsertWithoutASelectedCircuitAnswersAndStartsNothing) {
    // Pictures must be there first, so that the answer below is about the circuit and can't be put
    // down to a missing picture.
    click(mw::kExtractTrackButton); // circuit 1 gets both pictures
    ASSERT_TRUE(mainWindow().picture(mw::kTrackPicture).hasPicture());
    // -1 leaves the list without a current row.
    mainWindow().list(mw::kCircuitList).setCurrentRow(-1);
    click(mw::kInsertTrackButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "No circuit selected. Select a circuit in the list first");
    // The one run is the extraction above; INSERT has added none.
    EXPECT_EQ(trackRuns().size(), 1u);
    // EXTRACT says the same.
    click(mw::kExtractTrackButton);
    ASSERT_EQ(messages.records.size(), 2u);
    EXPECT_EQ(messages.records[1].text, messages.records[0].text);
    EXPECT_EQ(trackRuns().size(), 1u);
}

TEST_F(TracksToolsTest, ExtractOneCircuitRunsTheToolAndShowsItsPictures) {
    mainWindow().list(mw::kCircuitList).setCurrentRow(15);
    click(mw::kExtractTrackButton);
    const auto runs = trackRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(fs::path(runs[0].cwd), circuitsDir());
    // The three are the program, the folder and the circuit number.
    ASSERT_EQ(runs[0].argv.size(), 3u);
    EXPECT_EQ(fs::path(runs[0].argv[1]), circuitsDir());
    // Row 15 is circuit 16.
    EXPECT_EQ(runs[0].argv[2], "16");
    EXPECT_TRUE(mainWindow().picture(mw::kTrackPicture).hasPicture());
    EXPECT_TRUE(mainWindow().picture(mw::kSkyPicture).hasPicture());
    EXPECT_EQ(mainWindow().button(mw::kInsertTrackButton).text(), "INSERT - 16");
    // The button flashes while the tool works, so its resting colour must have been put back.
    EXPECT_EQ(gw::ui::buttonFace(&mainWindow().button(mw::kExtractTrackButton)), kFace);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(TracksToolsTest, ExtractOfACircuitWithoutSkyStaysNotAvailable) {
    mainWindow().list(mw::kCircuitList).setCurrentRow(3); // circuit 4 has no sky in the sample
    click(mw::kExtractTrackButton);
    EXPECT_EQ(trackRuns().size(), 1u);
    // The tool did its work and wrote the track; the missing sky alone keeps the circuit at N/A.
    EXPECT_TRUE(fs::exists(circuitsDir() / "track04.bmp"));
    EXPECT_FALSE(mainWindow().picture(mw::kTrackPicture).hasPicture());
    EXPECT_EQ(mainWindow().button(mw::kInsertTrackButton).text(), "INSERT - N/A");
    // INSERT then refuses: the sky is missing.
    click(mw::kInsertTrackButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "No image selected. Open a Track bitmap first");
    EXPECT_EQ(trackRuns().size(), 1u);
}

// Makes a round trip: extract circuit 10, replace its track picture, insert it, delete the file
// and extract again. The last comparison holds only if the insert really changed the archive.
TEST_F(TracksToolsTest, ANewTrackInsertedIntoCircuit10ComesBackFromExtract) {
    WindowDriver w = mainWindow();
    w.list(mw::kCircuitList).setCurrentRow(9);
    click(mw::kExtractTrackButton);
    ASSERT_EQ(w.button(mw::kInsertTrackButton).text(), "INSERT - 10");

    // A track picture of our own, through NEW TRACK and the chooser: of the extracted
    // picture's size and depth, so that it goes in as it is.
    const QImage extracted(QString::fromStdString((circuitsDir() / "track10.bmp").string()));
    // The picture made below is 8-bit indexed, so the extracted one has to be as well for the
    // depths to match.
    ASSERT_EQ(extracted.format(), QImage::Format_Indexed8);
    QImage mine(extracted.width(), extracted.height(), QImage::Format_Indexed8);
    mine.setColorCount(256);
    for (int i = 0; i < 256; ++i) {
        // Red alone differs for each index, so no two palette entries are equal and a wrong index
        // shows as a wrong colour. Index 40 gives 40, 215 and 280 % 256 = 24.
        mine.setColor(i, qRgb(i, 255 - i, (i * 7) % 256));
    }
    for (int y = 0; y < mine.height(); ++y) {
        for (int x = 0; x < mine.width(); ++x) {
            // The index changes by 3 per column and by 1 per row, so a picture shifted by one
            // pixel or flipped would not match. At x = 100, y = 10 it is 310 % 256 = 54.
            mine.setPixel(x, y, uint((x * 3 + y) % 256));
        }
    }
    const fs::path picture = root() / "mytrack.bmp";
    ASSERT_TRUE(mine.save(QString::fromStdString(picture.string()), "BMP"));
    // Queued before the click, because the choice is made while the click is being handled.
    queueChooserRow(root(), "mytrack.bmp");
    click(mw::kNewTrackButton);
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
    // NEW TRACK has put the chosen picture under the selected circuit's own file name, which
    // INSERT then passes to the tool.
    ASSERT_EQ(rgbOfFile(circuitsDir() / "track10.bmp"), rgbOfFile(picture));
    QApplication::setActiveWindow(&main()); // the chooser had it

    click(mw::kInsertTrackButton);
    auto runs = trackRuns();
    ASSERT_EQ(runs.size(), 2u);
    // Leaves out argv[0], the program itself, and keeps the folder, the number and the two file
    // names.
    const std::vector<std::string> insertArgs(runs[1].argv.begin() + 1, runs[1].argv.end());
    EXPECT_EQ(insertArgs, (std::vector<std::string>{circuitsDir().string(), "10", "track10.bmp",
                                                    "skylin10.bmp"}));
    EXPECT_EQ(fs::path(runs[1].cwd), circuitsDir());
    const gw::EditorState& st = context().state();
    // The command text uses the game's spelling of the folder, whereas the logged arguments above
    // hold the host path.
    EXPECT_EQ(gw::trackInsertCommand(st.gamePaths().CircuitsDir, st.selection().CircuitNumber,
                                     st.selection().TrackFile, st.selection().SkyFile)
                  .text(),
              circuitsGameDir() + "\\f1tradv.exe " + circuitsGameDir() +
                  " 10 track10.bmp skylin10.bmp");
    EXPECT_EQ(gw::ui::buttonFace(&w.button(mw::kInsertTrackButton)), kFace);
    // The click went to a button, so the action has to hand the focus back to the list.
    EXPECT_TRUE(w.list(mw::kCircuitList).hasFocus());

    // The archive really holds the new picture: extract it again over a removed file.
    fs::remove(circuitsDir() / "track10.bmp");
    click(mw::kExtractTrackButton);
    ASSERT_EQ(trackRuns().size(), 3u);
    EXPECT_EQ(rgbOfFile(circuitsDir() / "track10.bmp"), rgbOfFile(picture));
    EXPECT_TRUE(w.picture(mw::kTrackPicture).hasPicture());
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(TracksToolsTest, ExtractAllRunsSixteenTimesAndEndsOnSuzuka) {
    WindowDriver w = mainWindow();
    std::vector<int> rowsSeen;
    QObject::connect(&w.list(mw::kCircuitList), &QListWidget::currentRowChanged,
                     [&](int row) { rowsSeen.push_back(row); });
    click(mw::kExtractAllTracksButton);
    const auto runs = trackRuns();
    // The loop indexes up to runs[15], so a wrong count must end the test here.
    ASSERT_EQ(runs.size(), 16u);
    for (int n = 1; n <= 16; ++n) {
        ASSERT_EQ(runs[n - 1].argv.size(), 3u);
        // The tool gets the plain number, "1" and not "01"; the two-digit form belongs to file
        // names and captions.
        EXPECT_EQ(runs[n - 1].argv[2], std::to_string(n));
        EXPECT_EQ(fs::path(runs[n - 1].cwd), circuitsDir());
    }
    std::vector<int> expected;
    for (int row = 1; row <= 15; ++row) {
        expected.push_back(row); // row 0 was selected already
    }
    // Sixteen runs give fifteen signals, in ascending order and without repeats.
    EXPECT_EQ(rowsSeen, expected);
    EXPECT_EQ(w.list(mw::kCircuitList).currentRow(), 15);
    EXPECT_EQ(w.list(mw::kCircuitList).currentItem()->text(), "16 - SUZUKA");
    EXPECT_TRUE(w.list(mw::kCircuitList).hasFocus());
    EXPECT_EQ(w.button(mw::kInsertTrackButton).text(), "INSERT - 16");
    EXPECT_EQ(gw::ui::buttonFace(&w.button(mw::kExtractAllTracksButton)), kFace);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(TracksToolsTest, ExtractRunsInTheCircuitsFolderFoundAtStartUp) {
    mainWindow().list(mw::kCircuitList).setCurrentRow(0);
    click(mw::kExtractTrackButton);
    // The folder found at start-up must still stand unchanged after a run.
    EXPECT_EQ(context().state().gamePaths().CircuitsDir, gameText() + "f1datab\\Circuits");
    EXPECT_EQ(trackRuns().size(), 1u);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(TracksToolsTest, AMissingToolIsReportedOnceAndTheTabStaysUsable) {
    WindowDriver w = mainWindow();
    const fs::path tool = circuitsDir() / "f1tradv.exe";
    const fs::path kept = root() / "f1tradv.kept";
    // Renamed and not deleted, so that the same tool can be put back further down.
    fs::rename(tool, kept);

    for (const char* button : {"cmdExtractt", "cmdExtractAll"}) {
        // Cleared for each button, so that the second one's message is counted by itself.
        messages.clear();
        click(button);
        // For EXTRACT ALL this also means that it stops at the first failure and doesn't report
        // one for each of the 16 circuits.
        ASSERT_EQ(messages.records.size(), 1u) << button;
        EXPECT_TRUE(messages.records[0].text.contains("f1tradv.exe")) << button;
        EXPECT_TRUE(messages.records[0].text.contains(QString::fromStdString(circuitsGameDir())))
            << messages.records[0].text.toStdString();
        EXPECT_EQ(gw::ui::buttonFace(&mainWindow().get<QPushButton>(button)), kFace) << button;
    }
    EXPECT_TRUE(trackRuns().empty());

    // With the tool back, the same tab works.
    fs::rename(kept, tool);
    messages.clear();
    // Row 1 is circuit 2, hence the caption INSERT - 02 below.
    w.list(mw::kCircuitList).setCurrentRow(1);
    click(mw::kExtractTrackButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(trackRuns().size(), 1u);
    EXPECT_EQ(w.button(mw::kInsertTrackButton).text(), "INSERT - 02");
    EXPECT_TRUE(w.button(mw::kInsertTrackButton).isEnabled());
}

TEST_F(TracksToolsTest, TheButtonFlashesAndInputIsDroppedWhileTheToolWorks) {
    WindowDriver w = mainWindow();
    context().setRandomSource([] { return 0.0; }); // every flash is palette colour 0, black
    // The tool waits until this test lets it go, so the look below happens while it runs,
    // however slow the machine.
    const fs::path release = root() / "tool-may-go";
    // Set before the click, because the tool must find it when it starts.
    gw::test::setEnv("GRIDWERK_STANDIN_WAIT_FOR", release.string());
    w.list(mw::kCircuitList).setCurrentRow(1);
    // Neither the resting colour nor black, so a value that was never filled in can't pass the
    // check.
    gw::Rgb during{1, 2, 3};
    bool fired = false;
    int ticksSinceFired = 0;
    // Fires inside the wait's pumps once the tool has started (its run is logged) and the
    // button has begun to flash (where the tools' windows are seen, once the window is up);
    // two ticks after the clicks are posted (the pumps have met them), the tool is let go.
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        // Stands before the early return, which leaves on each tick once fired is set; below it
        // the count would stay at zero and the tool would not be let go.
        if (fired && ++ticksSinceFired == 2)
            gw::test::writeText(release, "go");
        // Goes on once, and not before the tool has logged its run and the button has left its
        // resting colour.
        if (fired || trackRuns().empty() ||
            gw::ui::buttonFace(&w.button(mw::kExtractTrackButton)) == kFace)
            return;
        fired = true;
        during = gw::ui::buttonFace(&w.button(mw::kExtractTrackButton));
        // A click on EXTRACT ALL meanwhile must not start a second action.
        const QPointF centre(w.button(mw::kExtractAllTracksButton).width() / 2.0,
                             w.button(mw::kExtractAllTracksButton).height() / 2.0);
        // Posted and not sent directly, so press and release pass through the event queue that the
        // wait pumps, as a user's click would. Qt takes ownership of posted events, so they must
        // be made with new.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                &w.button(mw::kExtractAllTracksButton),
                new QMouseEvent(
                    t, centre, w.button(mw::kExtractAllTracksButton).mapToGlobal(centre),
                    Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier));
        }
    });
    look.start();
    click(mw::kExtractTrackButton);
    look.stop();
    // Cleared so that tools started later don't wait for a file.
    gw::test::setEnv("GRIDWERK_STANDIN_WAIT_FOR", std::nullopt);
    QCoreApplication::processEvents(); // anything that slipped through would run now
    // Without a tick that fired, the colour was not sampled and no click was posted, so the checks
    // below would prove nothing.
    ASSERT_TRUE(fired);
    EXPECT_EQ(during, (gw::Rgb{0, 0, 0}));
    EXPECT_EQ(gw::ui::buttonFace(&w.button(mw::kExtractTrackButton)), kFace);
    // A second action would have added runs of its own.
    EXPECT_EQ(trackRuns().size(), 1u);
    EXPECT_TRUE(w.picture(mw::kTrackPicture).hasPicture());
}

TEST_F(TracksToolsTest, ARunPastTheTimeLimitAsksAndStoppingEndsTheAction) {
    context().runner().options().timeLimit = std::chrono::seconds(1);
    setStandinFail("hang");
    // One answer for the one question expected.
    messages.answers = {false}; // stop it
    // EXTRACT ALL is used because fifteen more circuits would follow if stopping ended just the
    // one run.
    click(mw::kExtractAllTracksButton);
    // First the question, then the report that the tool was stopped.
    ASSERT_EQ(messages.records.size(), 2u) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.records[0].question);
    EXPECT_TRUE(messages.records[0].text.contains("f1tradv.exe"));
    EXPECT_FALSE(messages.records[1].question);
    EXPECT_TRUE(messages.records[1].text.contains("stopped"))
        << messages.records[1].text.toStdString();
    EXPECT_EQ(trackRuns().size(), 1u); // nothing after the stopped run
    EXPECT_EQ(gw::ui::buttonFace(&mainWindow().button(mw::kExtractAllTracksButton)), kFace);
}

} // namespace
} // namespace gw::uitest
