// The tracks tab's tools with the stand-in f1tradv.exe: INSERT, EXTRACT and EXTRACT ALL.

#include "tests/ui/ui_fixture.h"
#include "tools/tool_command.h"
#include "ui/button_busy.h"
#include "ui/editor_context.h"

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

QImage rgbOfFile(const fs::path& p) {
    return QImage(QString::fromStdString(p.string())).convertToFormat(QImage::Format_RGB32);
}

class TracksToolsTest : public StartedUiTest {
  protected:
    void SetUp() override {
        StartedUiTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Focus checks need the window to be the active one.
        main().activateWindow();
        QApplication::setActiveWindow(&main());
        main().SSTab1->setCurrentIndex(1);
    }
    /// The f1tradv runs so far.
    std::vector<ToolRun> trackRuns() const {
        std::vector<ToolRun> out;
        for (const ToolRun& r : toolRuns()) {
            if (r.program() == "f1tradv.exe") {
                out.push_back(r);
            }
        }
        return out;
    }
    std::string circuitsGameDir() { return context().state().CircuitsDir; }
};

TEST_F(TracksToolsTest, InsertOnACircuitWithoutPicturesAnswersAndStartsNothing) {
    main().lstTrack->setCurrentRow(3);
    ASSERT_EQ(main().cmdInsertT->text(), "INSERT - N/A");
    click("cmdInsertT");
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "No image selected. Open a Track bitmap first");
    EXPECT_EQ(messages.records[0].title, "Gridwerk");
    EXPECT_EQ(messages.records[0].icon, gw::ui::MsgIcon::None);
    EXPECT_TRUE(trackRuns().empty());
}

TEST_F(TracksToolsTest, InsertWithoutASelectedCircuitAnswersAndStartsNothing) {
    click("cmdExtractt"); // circuit 1 gets both pictures
    ASSERT_TRUE(main().picTrack->hasPicture());
    main().lstTrack->setCurrentRow(-1);
    click("cmdInsertT");
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "No circuit selected. Select a circuit in the list first");
    EXPECT_EQ(trackRuns().size(), 1u);
    // EXTRACT says the same.
    click("cmdExtractt");
    ASSERT_EQ(messages.records.size(), 2u);
    EXPECT_EQ(messages.records[1].text, messages.records[0].text);
    EXPECT_EQ(trackRuns().size(), 1u);
}

TEST_F(TracksToolsTest, ExtractOneCircuitRunsTheToolAndShowsItsPictures) {
    main().lstTrack->setCurrentRow(15);
    click("cmdExtractt");
    const auto runs = trackRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(fs::path(runs[0].cwd), circuitsDir());
    ASSERT_EQ(runs[0].argv.size(), 3u);
    EXPECT_EQ(fs::path(runs[0].argv[1]), circuitsDir());
    EXPECT_EQ(runs[0].argv[2], "16");
    EXPECT_TRUE(main().picTrack->hasPicture());
    EXPECT_TRUE(main().picSky->hasPicture());
    EXPECT_EQ(main().cmdInsertT->text(), "INSERT - 16");
    EXPECT_EQ(gw::ui::buttonBackground(main().cmdExtractt), kFace);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(TracksToolsTest, ExtractOfACircuitWithoutSkyStaysNotAvailable) {
    main().lstTrack->setCurrentRow(3); // circuit 4 has no sky in the sample
    click("cmdExtractt");
    EXPECT_EQ(trackRuns().size(), 1u);
    EXPECT_TRUE(fs::exists(circuitsDir() / "track04.bmp"));
    EXPECT_FALSE(main().picTrack->hasPicture());
    EXPECT_EQ(main().cmdInsertT->text(), "INSERT - N/A");
    // INSERT then refuses: the sky is missing.
    click("cmdInsertT");
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "No image selected. Open a Track bitmap first");
    EXPECT_EQ(trackRuns().size(), 1u);
}

TEST_F(TracksToolsTest, ANewTrackInsertedIntoCircuit10ComesBackFromExtract) {
    frmMain& w = main();
    w.lstTrack->setCurrentRow(9);
    click("cmdExtractt");
    ASSERT_EQ(w.cmdInsertT->text(), "INSERT - 10");

    // A track picture of our own, through NEW TRACK and the chooser.
    QImage mine(64, 200, QImage::Format_Indexed8);
    mine.setColorCount(256);
    for (int i = 0; i < 256; ++i) {
        mine.setColor(i, qRgb(i, 255 - i, (i * 7) % 256));
    }
    for (int y = 0; y < mine.height(); ++y) {
        for (int x = 0; x < mine.width(); ++x) {
            mine.setPixel(x, y, uint((x * 3 + y) % 256));
        }
    }
    const fs::path picture = root() / "mytrack.bmp";
    ASSERT_TRUE(mine.save(QString::fromStdString(picture.string()), "BMP"));
    queueChooserRow(root(), "mytrack.bmp");
    click("cmdNewTrack");
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
    ASSERT_EQ(rgbOfFile(circuitsDir() / "track10.bmp"), rgbOfFile(picture));
    QApplication::setActiveWindow(&w); // the chooser had it

    click("cmdInsertT");
    auto runs = trackRuns();
    ASSERT_EQ(runs.size(), 2u);
    const std::vector<std::string> insertArgs(runs[1].argv.begin() + 1, runs[1].argv.end());
    EXPECT_EQ(insertArgs, (std::vector<std::string>{circuitsDir().string(), "10", "track10.bmp",
                                                    "skylin10.bmp"}));
    EXPECT_EQ(fs::path(runs[1].cwd), circuitsDir());
    const gw::EditorState& st = context().state();
    EXPECT_EQ(
        gw::trackInsertCommand(st.CircuitsDir, st.CircuitNumber, st.TrackFile, st.SkyFile).text(),
        circuitsGameDir() + "\\f1tradv.exe " + circuitsGameDir() + " 10 track10.bmp skylin10.bmp");
    EXPECT_EQ(gw::ui::buttonBackground(w.cmdInsertT), kFace);
    EXPECT_TRUE(w.lstTrack->hasFocus());

    // The archive really holds the new picture: extract it again over a removed file.
    fs::remove(circuitsDir() / "track10.bmp");
    click("cmdExtractt");
    ASSERT_EQ(trackRuns().size(), 3u);
    EXPECT_EQ(rgbOfFile(circuitsDir() / "track10.bmp"), rgbOfFile(picture));
    EXPECT_TRUE(w.picTrack->hasPicture());
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(TracksToolsTest, ExtractAllRunsSixteenTimesAndEndsOnSuzuka) {
    frmMain& w = main();
    std::vector<int> rowsSeen;
    QObject::connect(w.lstTrack, &QListWidget::currentRowChanged,
                     [&](int row) { rowsSeen.push_back(row); });
    click("cmdExtractAll");
    const auto runs = trackRuns();
    ASSERT_EQ(runs.size(), 16u);
    for (int n = 1; n <= 16; ++n) {
        ASSERT_EQ(runs[n - 1].argv.size(), 3u);
        EXPECT_EQ(runs[n - 1].argv[2], std::to_string(n));
        EXPECT_EQ(fs::path(runs[n - 1].cwd), circuitsDir());
    }
    std::vector<int> expected;
    for (int row = 1; row <= 15; ++row) {
        expected.push_back(row); // row 0 was selected already
    }
    EXPECT_EQ(rowsSeen, expected);
    EXPECT_EQ(w.lstTrack->currentRow(), 15);
    EXPECT_EQ(w.lstTrack->currentItem()->text(), "16 - SUZUKA");
    EXPECT_TRUE(w.lstTrack->hasFocus());
    EXPECT_EQ(w.cmdInsertT->text(), "INSERT - 16");
    EXPECT_EQ(gw::ui::buttonBackground(w.cmdExtractAll), kFace);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(TracksToolsTest, ExtractAndExtractAllDeriveTheCircuitsFolderAfresh) {
    context().state().CircuitsDir = "C:\\nowhere";
    main().lstTrack->setCurrentRow(0);
    click("cmdExtractt");
    EXPECT_EQ(context().state().CircuitsDir, gameDir().string() + "/f1datab\\Circuits");
    EXPECT_EQ(trackRuns().size(), 1u);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(TracksToolsTest, AMissingToolIsReportedOnceAndTheTabStaysUsable) {
    frmMain& w = main();
    const fs::path tool = circuitsDir() / "f1tradv.exe";
    const fs::path kept = root() / "f1tradv.kept";
    fs::rename(tool, kept);

    for (const char* button : {"cmdExtractt", "cmdExtractAll"}) {
        messages.clear();
        click(button);
        ASSERT_EQ(messages.records.size(), 1u) << button;
        EXPECT_TRUE(messages.records[0].text.contains("f1tradv.exe")) << button;
        EXPECT_TRUE(messages.records[0].text.contains(QString::fromStdString(circuitsGameDir())))
            << messages.records[0].text.toStdString();
        EXPECT_EQ(gw::ui::buttonBackground(find<QPushButton>(button)), kFace) << button;
    }
    EXPECT_TRUE(trackRuns().empty());

    // With the tool back, the same tab works.
    fs::rename(kept, tool);
    messages.clear();
    w.lstTrack->setCurrentRow(1);
    click("cmdExtractt");
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(trackRuns().size(), 1u);
    EXPECT_EQ(w.cmdInsertT->text(), "INSERT - 02");
    EXPECT_TRUE(w.cmdInsertT->isEnabled());
}

TEST_F(TracksToolsTest, TheButtonFlashesAndInputIsDroppedWhileTheToolWorks) {
    frmMain& w = main();
    context().setRandomSource([] { return 0.0; }); // every flash is palette colour 0, black
    ::setenv("GRIDWERK_STANDIN_DELAY_MS", "400", 1);
    w.lstTrack->setCurrentRow(1);
    gw::Rgb during{1, 2, 3};
    bool fired = false;
    // Runs inside the wait (the tool sleeps far longer than this timer's delay).
    QTimer::singleShot(150, [&] {
        fired = true;
        during = gw::ui::buttonBackground(w.cmdExtractt);
        // A click on EXTRACT ALL meanwhile must not start a second action.
        const QPointF centre(w.cmdExtractAll->width() / 2.0, w.cmdExtractAll->height() / 2.0);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                w.cmdExtractAll,
                new QMouseEvent(t, centre, w.cmdExtractAll->mapToGlobal(centre), Qt::LeftButton,
                                t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
        }
    });
    click("cmdExtractt");
    ::unsetenv("GRIDWERK_STANDIN_DELAY_MS");
    QCoreApplication::processEvents(); // anything that slipped through would run now
    ASSERT_TRUE(fired);
    EXPECT_EQ(during, (gw::Rgb{0, 0, 0}));
    EXPECT_EQ(gw::ui::buttonBackground(w.cmdExtractt), kFace);
    EXPECT_EQ(trackRuns().size(), 1u);
    EXPECT_TRUE(w.picTrack->hasPicture());
}

TEST_F(TracksToolsTest, ARunPastTheTimeLimitAsksAndStoppingEndsTheAction) {
    context().runner().options().timeLimit = std::chrono::seconds(1);
    setStandinFail("hang");
    messages.answers = {false}; // stop it
    click("cmdExtractAll");
    ASSERT_EQ(messages.records.size(), 2u) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.records[0].question);
    EXPECT_TRUE(messages.records[0].text.contains("f1tradv.exe"));
    EXPECT_FALSE(messages.records[1].question);
    EXPECT_TRUE(messages.records[1].text.contains("stopped"))
        << messages.records[1].text.toStdString();
    EXPECT_EQ(trackRuns().size(), 1u); // nothing after the stopped run
    EXPECT_EQ(gw::ui::buttonBackground(main().cmdExtractAll), kFace);
}

} // namespace
} // namespace gw::uitest
