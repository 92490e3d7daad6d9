// Start-up: the splash, the lists and selections after a normal start, the car extraction,
// and the two failure paths that end the program.

#include "backup/backup_store.h"
#include "state/ubi_ini.h"
#include "tests/ui/ui_fixture.h"
#include "ui/early_startup.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/ui_tool_wait.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <thread>

namespace gw::uitest {
namespace {

namespace fs = std::filesystem;

// The tests compare the whole text, so the spelling and the double spaces must stay exactly as the
// program shows them. There is no space at the end because the failure number follows directly.
const QString kStartupMessage =
    "An error has occured. Its likely that you havent extracted the required files into the "
    "f1datab/voitures/ directory. Make sure you have extracted the contents of  'f1rstex.zip'  "
    "into the mentioned directory";

// Returns a null image for a file that is absent or holds no picture; the stale-picture check
// relies on that.
QImage imageOfFile(const fs::path& p) {
    return QImage(QString::fromStdString(p.string()));
}

using StartupTest = UiTest;

TEST_F(StartupTest, NormalStartShowsTheMainWindowOnInfoWithEverythingSelected) {
    // A stale picture that the extraction must replace.
    gw::test::writeText(carDir() / "car05.bmp", "not a picture");
    start();
    ASSERT_TRUE(started()) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();

    WindowDriver w = mainWindow();
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(splash().isVisible());
    EXPECT_EQ(w.tabs(mw::kTabs).currentIndex(), 4);

    // car00.bmp as the extraction wrote it, in picCar.
    ASSERT_TRUE(w.picture(mw::kCarPicture).hasPicture());
    const QImage car00 = imageOfFile(carDir() / "car00.bmp");
    ASSERT_FALSE(car00.isNull());
    EXPECT_EQ(w.picture(mw::kCarPicture).pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              car00.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(w.button(mw::kInsertCarButton).text(), "INSERT - WHEEL");

    EXPECT_EQ(w.list(mw::kTeamList).count(), 12);
    EXPECT_EQ(w.list(mw::kTeamList).currentRow(), 0);
    EXPECT_EQ(w.list(mw::kCircuitList).count(), 16);
    EXPECT_EQ(w.list(mw::kCircuitList).currentRow(), 0);
    EXPECT_EQ(w.list(mw::kSoundList).count(), 30);
    EXPECT_EQ(w.list(mw::kSoundList).currentRow(), -1);
    EXPECT_TRUE(w.list(mw::kSoundList).selectedItems().isEmpty());

    EXPECT_EQ(w.dropDown(mw::kRedList).count(), 256);
    EXPECT_EQ(w.dropDown(mw::kRedList).currentText(), "255");
    EXPECT_EQ(w.dropDown(mw::kGreenList).currentText(), "0");
    EXPECT_EQ(w.dropDown(mw::kBlueList).currentText(), "255");
    EXPECT_EQ(w.dropDown(mw::kDepthList).currentText(), "6");
    EXPECT_EQ(w.dropDown(mw::kDepthList).currentIndex(), 2);
    // The sample's Snd_cpa.ini: CD_ON_OFF=ON, SXD_DIST_SATUR=7, SXD_DIST_FADE=40.
    EXPECT_EQ(w.dropDown(mw::kLoadingMusicList).currentText(), "ON");
    EXPECT_EQ(w.dropDown(mw::kEngineVolumeList).currentText(), "7");
    EXPECT_EQ(w.dropDown(mw::kEngineDistanceList).currentText(), "40");

    // The extraction ran once, in the car folder, on the whole archive.
    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program(), "f1rstex.exe");
    EXPECT_EQ(fs::path(runs[0].cwd), carDir());
    ASSERT_EQ(runs[0].argv.size(), 3u);
    EXPECT_EQ(runs[0].argv[2], "all");
    EXPECT_FALSE(imageOfFile(carDir() / "car05.bmp").isNull()) << "car05.bmp not rewritten";
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(
            fs::exists(carDir() / QString("car%1.bmp").arg(i, 2, 10, QChar('0')).toStdString()));
    }

    // The paths as the game writes them.
    const gw::EditorState& st = context().state();
    const std::string game = gameText();
    EXPECT_EQ(st.gamePaths().CarDir, game + "f1datab\\voitures\\");
    EXPECT_EQ(st.gamePaths().DataDir, game + "f1datab\\");
    EXPECT_EQ(st.gamePaths().CircuitsDir, game + "f1datab\\Circuits");
    EXPECT_EQ(st.selection().TeamIndex, 0);
    EXPECT_EQ(st.selection().CarFile, "car00.bmp");
}

struct CaughtFailure {
    // Used as the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    // Spoils the installation before the start. It takes the base fixture because the derived one
    // is declared later and itself needs this struct; the table's lambdas cast back to it.
    std::function<void(UiTest&)> breakIt;
    int number;
};

class CaughtStartupFailure : public UiTest, public ::testing::WithParamInterface<CaughtFailure> {
  public:
    // This and the two methods below are public because the lambdas in the case table, which are
    // not members, call them.
    void removeTool() { fs::remove(carDir() / "f1rstex.exe"); }
    void toolWritesNothing() { setStandinFail("nowrite"); }
    void toolLeavesEarlierPictures() {
        // The pictures of an earlier run, extracted by the tool itself.
        const QString dir = QString::fromStdString(carDir().string());
        // The tool runs properly first, so valid pictures exist, and only then is it told to write
        // nothing. In the other order there would be no earlier pictures to leave behind.
        ASSERT_EQ(QProcess::execute(dir + "/f1rstex.exe", {dir + "/", "all"}), 0);
        setStandinFail("nowrite");
    }
};

TEST_P(CaughtStartupFailure, ShowsTheLongMessageWithTheNumberAndEnds) {
    // The damage must be done before start(), which runs the extraction.
    GetParam().breakIt(*this);
    start();
    EXPECT_FALSE(started());
    EXPECT_NE(splash().exitCode(), 0);
    // The main window exists by the time the start fails but is not shown. The fatal check
    // protects the use of main() on the next line.
    ASSERT_NE(splash().mainWindow(), nullptr);
    EXPECT_FALSE(main().isVisible());
    ASSERT_EQ(messages.records.size(), 1u);
    // The number joins the text without a space, so the message ends in "directory53" or
    // "directory75".
    EXPECT_EQ(messages.records[0].text, kStartupMessage + QString::number(GetParam().number));
    EXPECT_EQ(messages.records[0].title, "Gridwerk");
    EXPECT_FALSE(messages.records[0].question);
}

// An absent tool and a tool that writes no picture both give 53. Pictures left from an earlier run
// give 75, so finding the files is not enough for the start to succeed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaughtStartupFailure,
    ::testing::Values(
        CaughtFailure{"f1rstexAbsent",
                      [](UiTest& t) { static_cast<CaughtStartupFailure&>(t).removeTool(); }, 53},
        CaughtFailure{"ExtractionWritesNoPicture",
                      [](UiTest& t) { static_cast<CaughtStartupFailure&>(t).toolWritesNothing(); },
                      53},
        CaughtFailure{
            "ExtractionLeavesTheEarlierPictures",
            [](UiTest& t) { static_cast<CaughtStartupFailure&>(t).toolLeavesEarlierPictures(); },
            75}),
    [](const auto& info) { return std::string(info.param.name); });

// The extractor starts before the main window is built and runs while the tabs are built
// and filled; its failure is still told at its own step: after the earlier steps' messages,
// with the lists filled and the sound options read, before anything is selected or shown.
struct EarlyExtractorFailure {
    const char* name;
    bool toolAbsent; ///< true: f1rstex.exe cannot be started; false: it writes nothing
};

class FailingEarlyExtractor : public UiTest,
                              public ::testing::WithParamInterface<EarlyExtractorFailure> {};

TEST_P(FailingEarlyExtractor, IsToldAtItsOwnStepAfterTheEarlierMessages) {
    if (GetParam().toolAbsent) {
        fs::remove(carDir() / "f1rstex.exe");
    } else {
        setStandinFail("nowrite");
    }
    // The sound options cannot be read: a message of the step before the extraction.
    fs::remove(soundIni());
    // The tool waits for the test's word, so it is still running at that message however
    // fast or slow the machine.
    const fs::path release = root() / "tools-may-go";
    gw::test::setEnv("GRIDWERK_STANDIN_WAIT_FOR", release.string());
    std::size_t runsAtSoundMessage = 99;
    int teamsAtStartupMessage = -1, teamRowAtStartupMessage = 0;
    bool mainShownAtStartupMessage = true, splashShownAtStartupMessage = false;
    messages.onMessage = [&](const gw::ui::MessageRecord& m) {
        if (m.text.startsWith(kStartupMessage)) {
            WindowDriver w = mainWindow();
            teamsAtStartupMessage = w.list(mw::kTeamList).count();
            teamRowAtStartupMessage = w.list(mw::kTeamList).currentRow();
            mainShownAtStartupMessage = main().isVisible();
            splashShownAtStartupMessage = splash().isVisible();
        } else {
            // Started is not yet running: a process takes its time to come up (under Wine
            // much of it), so the tool's own line in its log is waited for. It comes only if
            // the tool was started before this message, as the tool waits for the test's word
            // after writing it; the bound is there so that a tool never started fails the test
            // instead of hanging it.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (!GetParam().toolAbsent && toolRuns().empty() &&
                   std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            runsAtSoundMessage = toolRuns().size();
            gw::test::writeText(release, "");
        }
    };
    start();
    gw::test::setEnv("GRIDWERK_STANDIN_WAIT_FOR", std::nullopt);
    EXPECT_FALSE(started());
    ASSERT_EQ(messages.records.size(), 2u) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.records[0].text.startsWith("The game's sound options could not be read"))
        << messages.records[0].text.toStdString();
    EXPECT_EQ(messages.records[1].text, kStartupMessage + QString::number(53));
    // Already running at the earlier step's message, unless it could not start at all.
    EXPECT_EQ(runsAtSoundMessage, GetParam().toolAbsent ? 0u : 1u);
    EXPECT_EQ(toolRuns().size(), GetParam().toolAbsent ? 0u : 1u);
    EXPECT_EQ(teamsAtStartupMessage, 12);
    EXPECT_EQ(teamRowAtStartupMessage, -1); // the first selection never came
    EXPECT_FALSE(mainShownAtStartupMessage);
    EXPECT_TRUE(splashShownAtStartupMessage);
    EXPECT_FALSE(main().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingEarlyExtractor,
                         ::testing::Values(EarlyExtractorFailure{"WritesNothing", false},
                                           EarlyExtractorFailure{"CannotStart", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, TheRepairsOfWhatACrashCutShortComeBeforeTheExtractorStarts) {
    // A damaged journal of the editor's writes: its repair's message is the first step's,
    // told before the extractor reads the archive that a repair may put back.
    gw::EditorState st;
    st.foundGame(gw::locateCarDir(context().paths()));
    const gw::FileRef journal = gw::BackupStore::forGame(context().paths(), st).journalFile();
    fs::create_directories(journal.host.parent_path());
    gw::test::writeText(journal.host, "not a note\nnor this\n");
    std::size_t runsAtRepairMessage = 99;
    messages.onMessage = [&](const gw::ui::MessageRecord&) {
        runsAtRepairMessage = toolRuns().size();
    };
    start();
    ASSERT_TRUE(started()) << messages.texts().join(" | ").toStdString();
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.contains("damaged")) << messages.texts()[0].toStdString();
    EXPECT_EQ(runsAtRepairMessage, 0u);
    ASSERT_EQ(toolRuns().size(), 1u);
    EXPECT_EQ(toolRuns()[0].argv.back(), "all");
}

TEST_F(StartupTest, WithNothingToRepairTheExtractorStartsBeforeTheSplashIsMade) {
    // The tool waits for the test's word: it is seen running before any window exists.
    const fs::path release = root() / "tools-may-go";
    gw::test::setEnv("GRIDWERK_STANDIN_WAIT_FOR", release.string());
    gw::ui::EarlyStartup early(context());
    EXPECT_NE(early.extraction(), nullptr);
    // The tool notes its run as it begins; wait for that note, not for a time.
    for (int look = 0; look < 3000 && toolRuns().empty(); ++look) {
        QThread::msleep(10);
    }
    EXPECT_EQ(toolRuns().size(), 1u);
    EXPECT_TRUE(messages.records.empty());
    gw::test::writeText(release, "");
    start(early);
    gw::test::setEnv("GRIDWERK_STANDIN_WAIT_FOR", std::nullopt);
    ASSERT_TRUE(started()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(toolRuns().size(), 1u); // that run's pictures are the ones shown
    EXPECT_TRUE(mainWindow().picture(mw::kCarPicture).hasPicture());
}

TEST_F(StartupTest, ARepairToMakeHoldsTheExtractorUntilTheSplashHasToldIt) {
    gw::EditorState st;
    st.foundGame(gw::locateCarDir(context().paths()));
    const gw::FileRef journal = gw::BackupStore::forGame(context().paths(), st).journalFile();
    fs::create_directories(journal.host.parent_path());
    gw::test::writeText(journal.host, "not a note\nnor this\n");
    gw::ui::EarlyStartup early(context());
    EXPECT_EQ(early.extraction(), nullptr);
    EXPECT_TRUE(messages.records.empty()); // told over the splash, not before it
    bool splashShownAtMessage = false;
    messages.onMessage = [&](const gw::ui::MessageRecord&) {
        splashShownAtMessage = splash().isVisible();
    };
    start(early);
    ASSERT_TRUE(started()) << messages.texts().join(" | ").toStdString();
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(splashShownAtMessage);
    EXPECT_EQ(toolRuns().size(), 1u);
}

TEST_F(StartupTest, TheSplashStaysPaintedAndDeafWhileTheCarsAreExtracted) {
    // The tools wait until this test lets them go, so every look below happens while the
    // extraction runs, however slow the machine.
    const fs::path release = root() / "tools-may-go";
    gw::test::setEnv("GRIDWERK_STANDIN_WAIT_FOR", release.string());
    bool posted = false, splashShown = false, mainShown = true;
    const int droppedBefore = context().toolWait().droppedInput();
    const int pumpsBefore = context().toolWait().pumps();
    // A timer fires inside the tool wait's pumps: a pump means a tool is being waited for.
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (context().toolWait().pumps() == pumpsBefore)
            return;
        if (!posted) {
            posted = true;
            splashShown = splash().isVisible();
            mainShown = splash().mainWindow() != nullptr && splash().mainWindow()->isVisible();
            QCoreApplication::postEvent(
                &splash(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        } else if (context().toolWait().droppedInput() > droppedBefore) {
            gw::test::writeText(release, "");
            look.stop();
        }
    });
    look.start();
    start();
    look.stop();
    gw::test::setEnv("GRIDWERK_STANDIN_WAIT_FOR", std::nullopt);
    ASSERT_TRUE(started());
    EXPECT_TRUE(posted);
    EXPECT_TRUE(splashShown);
    EXPECT_FALSE(mainShown);
    EXPECT_GT(context().toolWait().pumps(), pumpsBefore);
    EXPECT_GT(context().toolWait().droppedInput(), droppedBefore);
    EXPECT_TRUE(fs::exists(release)) << "the tools went on without the test's word";
    EXPECT_TRUE(main().sound().player().prepared());
}

TEST_F(StartupTest, F1rstexAbsentStartsNoTool) {
    fs::remove(carDir() / "f1rstex.exe");
    start();
    EXPECT_FALSE(started());
    // The missing file is noticed before a run is attempted, so not even a failed run is recorded.
    EXPECT_TRUE(toolRuns().empty());
}

struct LocationFailure {
    const char* name;
    const char* ubiIni; ///< nullptr: no Ubi.ini at all
    // Expected in the message as "Error  53 - ", with two spaces before the number.
    int number;
};

// These starts fail while the game folder is being looked up, before the extraction, and are
// reported in another form than the long message above.
class GameLocationFailure : public UiTest, public ::testing::WithParamInterface<LocationFailure> {};

TEST_P(GameLocationFailure, IsReportedWithNumberAndDescriptionAndEnds) {
    const fs::path ini = windowsDir() / "ubisoft" / "Ubi.ini";
    // A null entry deletes the file; otherwise the sample's file is replaced by the case's text.
    if (GetParam().ubiIni == nullptr) {
        fs::remove(ini);
    } else {
        gw::test::writeText(ini, GetParam().ubiIni);
    }
    start();
    EXPECT_FALSE(started());
    EXPECT_NE(splash().exitCode(), 0);
    EXPECT_FALSE(main().isVisible());
    ASSERT_EQ(messages.records.size(), 1u);
    const QString text = messages.records[0].text;
    EXPECT_TRUE(text.startsWith(QString("Error  %1 - ").arg(GetParam().number)))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Ubi.ini")) << text.toStdString();
    EXPECT_TRUE(toolRuns().empty());
    EXPECT_EQ(mainWindow().list(mw::kTeamList).count(),
              0); // start-up stopped before filling the lists
}

// No file gives 53; a file with the right section but no Directory entry gives 62.
INSTANTIATE_TEST_SUITE_P(Cases, GameLocationFailure,
                         ::testing::Values(LocationFailure{"Missing", nullptr, 53},
                                           LocationFailure{
                                               "WithoutDirectory",
                                               "[F1 Racing Simulation]\r\nVideo=D3D\r\n", 62}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, TheChooserIsMadeAtFirstUseAndAgainAfterItsCloseBox) {
    start();
    ASSERT_TRUE(started());
    // existingChooser() only looks, while chooser() creates the window if there is none, so this
    // check must come before the first chooser() call.
    EXPECT_EQ(main().existingChooser(), nullptr);
    // QPointer becomes null when the window is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<gw::ui::FileChooser> first = &main().chooser();
    EXPECT_EQ(&main().chooser(), first.data()); // only shown and hidden afterwards
    first->show();
    first->close(); // the close box discards it
    // A deferred deletion normally waits for the event loop, which is not running here, so it is
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main().existingChooser(), nullptr);
    gw::ui::FileChooser& second = main().chooser();
    EXPECT_FALSE(second.discarded());
    EXPECT_EQ(WindowDriver(second).button(ch::kOpenButton).text(), "&OPEN");
    EXPECT_TRUE(first.isNull());
}

TEST_F(StartupTest, ClosingTheMainWindowClosesTheChooserAndSplash) {
    start();
    ASSERT_TRUE(started());
    QPointer<gw::ui::FileChooser> chooser = &main().chooser();
    chooser->show();
    // close() returns true only if the window accepted the closing.
    EXPECT_TRUE(main().close());
    EXPECT_FALSE(main().isVisible());
    // The chooser may have been deleted or merely hidden; the null test comes first so that a
    // deleted window is not used.
    EXPECT_TRUE(chooser.isNull() || !chooser->isVisible());
    EXPECT_FALSE(splash().isVisible());
}

} // namespace
} // namespace gw::uitest
