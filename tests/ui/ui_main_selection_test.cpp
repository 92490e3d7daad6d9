// SelectTeam and SelectCircuit, run by a click and by a selection from code, and the
// scrolling of the track and sky pictures.

#include "tests/ui/ui_fixture.h"
#include "ui/editor_context.h"
#include "ui/twips.h"

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace gw::uitest {
namespace {

namespace fs = std::filesystem;

// Selects rows of the team and circuit lists and moves the two scroll bars of a started main
// window, then checks the outcome in the editor's selection state, the button captions and the
// pixels of the picture boxes. A row set on the list goes through the window's own handling, which
// reports a failure as a message; a call to selectTeamRow throws the failure to its caller
// instead. Circuit pictures don't exist after start-up, so tests that need them copy car pictures
// into the circuits folder first. Shown and stored pictures are both converted to RGB32, so a mere
// difference of pixel format can't make them unequal.
QImage rgb(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}
// A file that can't be read gives a null image, which is unequal to any picture really shown.
QImage rgbOfFile(const fs::path& p) {
    return QImage(QString::fromStdString(p.string())).convertToFormat(QImage::Format_RGB32);
}

class SelectionTest : public StartedUiTest {
  protected:
    // Gives circuit `n` pictures of its own (copies of car pictures) without running a tool.
    void giveCircuitPictures(int n, bool track, bool sky) {
        // Pads to two digits, as the file names need: 5 gives "05" and so track05.bmp, 10 stays
        // "10".
        const QString nn = QString("%1").arg(n, 2, 10, QChar('0'));
        if (track) {
            // Without overwrite_existing, copy_file throws when the circuit already has a track
            // picture.
            fs::copy_file(carDir() / "car01.bmp",
                          circuitsDir() / ("track" + nn + ".bmp").toStdString(),
                          fs::copy_options::overwrite_existing);
        }
        if (sky) {
            fs::copy_file(carDir() / "car02.bmp",
                          circuitsDir() / ("skylin" + nn + ".bmp").toStdString(),
                          fs::copy_options::overwrite_existing);
        }
    }
};

TEST_F(SelectionTest, ClickingATeamShowsItsPictureAndNamesItOnInsert) {
    WindowDriver w = mainWindow();
    w.list(mw::kTeamList).setCurrentRow(3);
    // A reference, so the checks after the second selection read the new state through it.
    const gw::EditorState& st = context().state();
    EXPECT_EQ(st.selection().TeamIndex, 3);
    EXPECT_EQ(st.selection().CarFile, "car03.bmp");
    EXPECT_EQ(w.button(mw::kInsertCarButton).text(), "INSERT - WILLIAMS");
    EXPECT_EQ(rgb(w.picture(mw::kCarPicture).pixmap()), rgbOfFile(carDir() / "car03.bmp"));
    w.list(mw::kTeamList).setCurrentRow(11);
    EXPECT_EQ(st.selection().CarFile, "car11.bmp");
    EXPECT_EQ(w.button(mw::kInsertCarButton).text(), "INSERT - TYRELL");
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(SelectionTest, ATeamWhosePictureIsMissingIsReportedAndTheOldPictureStays) {
    WindowDriver w = mainWindow();
    w.list(mw::kTeamList).setCurrentRow(3);
    // Removed after start-up, because the extraction at start-up writes the car pictures.
    fs::remove(carDir() / "car05.bmp");
    w.list(mw::kTeamList).setCurrentRow(5);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.contains("car05.bmp"))
        << messages.records[0].text.toStdString();
    // The state moves to row 5 before the picture is loaded, so a failed load leaves the state on
    // the new team while caption and picture stay with team 3.
    EXPECT_EQ(context().state().selection().TeamIndex, 5);
    EXPECT_EQ(context().state().selection().CarFile, "car05.bmp");
    EXPECT_EQ(w.button(mw::kInsertCarButton).text(), "INSERT - WILLIAMS");
    EXPECT_EQ(rgb(w.picture(mw::kCarPicture).pixmap()), rgbOfFile(carDir() / "car03.bmp"));
    // The program carries on: another row shows.
    w.list(mw::kTeamList).setCurrentRow(6);
    EXPECT_EQ(w.button(mw::kInsertCarButton).text(), "INSERT - LIGIER");
}

TEST_F(SelectionTest, ATeamPictureThatIsNoPictureIsReportedAsSuch) {
    // The file exists but holds no image, so the message carries 481 and not the 53 of a missing
    // file.
    gw::test::writeText(carDir() / "car07.bmp", "this is text");
    mainWindow().list(mw::kTeamList).setCurrentRow(7);
    // Must be an ASSERT: the lines below index records[0], which is undefined on an empty list.
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.contains("481")) << messages.records[0].text.toStdString();
    EXPECT_TRUE(messages.records[0].text.contains("car07.bmp"));
}

TEST_F(SelectionTest, ACallerWithItsOwnMessageGetsTheFailureInstead) {
    fs::remove(carDir() / "car04.bmp");
    try {
        main().cars().selectTeamRow(4);
        // Reached if selectTeamRow returns normally, which would mean the failure was swallowed.
        FAIL() << "no failure";
    } catch (const gw::Failure& f) {
        EXPECT_EQ(f.number(), 53);
    }
    // The failure went to the caller, so it must not be shown as a message too.
    EXPECT_TRUE(messages.records.empty());
    // Selecting the row that is already selected still runs SelectTeam once.
    fs::copy_file(carDir() / "car03.bmp", carDir() / "car04.bmp");
    // Row 4 is current already, so the list signals no change; the new caption proves that the
    // call runs SelectTeam by itself.
    main().cars().selectTeamRow(4);
    EXPECT_EQ(mainWindow().button(mw::kInsertCarButton).text(), "INSERT - ARROWS");
}

TEST_F(SelectionTest, CircuitsNeverExtractedShowEmptyBoxesWithoutAMessage) {
    WindowDriver w = mainWindow();
    // First, middle and last of the 16 rows, giving captions 01, 08 and 16. Row 0 is current from
    // the start, so its round checks what start-up left.
    for (int row : {0, 7, 15}) {
        w.list(mw::kCircuitList).setCurrentRow(row);
        EXPECT_FALSE(w.picture(mw::kTrackPicture).hasPicture()) << row;
        EXPECT_FALSE(w.picture(mw::kSkyPicture).hasPicture()) << row;
        EXPECT_EQ(w.button(mw::kInsertTrackButton).text(), "INSERT - N/A");
        EXPECT_EQ(w.button(mw::kExtractTrackButton).text(),
                  QString("EXTRACT - %1").arg(row + 1, 2, 10, QChar('0')));
    }
    EXPECT_TRUE(messages.records.empty());
}

// Touches no row: the captions must come from start-up's own selection of row 0, which is circuit
// 1.
TEST_F(SelectionTest, AStartBeforeAnyExtractionReadsExtract01) {
    EXPECT_EQ(mainWindow().button(mw::kInsertTrackButton).text(), "INSERT - N/A");
    EXPECT_EQ(mainWindow().button(mw::kExtractTrackButton).text(), "EXTRACT - 01");
    EXPECT_FALSE(mainWindow().picture(mw::kTrackPicture).hasPicture());
}

TEST_F(SelectionTest, ACircuitWithATrackButNoSkyShowsNeither) {
    WindowDriver w = mainWindow();
    // Track and sky count as a pair, so one file alone leaves both boxes empty.
    giveCircuitPictures(5, true, false);
    w.list(mw::kCircuitList).setCurrentRow(4);
    EXPECT_FALSE(w.picture(mw::kTrackPicture).hasPicture());
    EXPECT_FALSE(w.picture(mw::kSkyPicture).hasPicture());
    EXPECT_EQ(w.button(mw::kInsertTrackButton).text(), "INSERT - N/A");
    EXPECT_EQ(w.button(mw::kExtractTrackButton).text(), "EXTRACT - 05");
    // With its sky as well, both show.
    giveCircuitPictures(5, false, true);
    // Leaves row 4 and comes back, because setting the current row again signals no change and the
    // new sky file would not be looked for.
    w.list(mw::kCircuitList).setCurrentRow(0);
    w.list(mw::kCircuitList).setCurrentRow(4);
    EXPECT_TRUE(w.picture(mw::kTrackPicture).hasPicture());
    EXPECT_TRUE(w.picture(mw::kSkyPicture).hasPicture());
    EXPECT_EQ(w.button(mw::kInsertTrackButton).text(), "INSERT - 05");
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(SelectionTest, Row9IsCircuit10) {
    WindowDriver w = mainWindow();
    giveCircuitPictures(10, true, true);
    w.list(mw::kCircuitList).setCurrentRow(9);
    const gw::EditorState& st = context().state();
    // The number is the row plus one, and the file names are built from the number, not from the
    // row.
    EXPECT_EQ(st.selection().CircuitNumber, 10);
    EXPECT_EQ(st.selection().TrackFile, "track10.bmp");
    EXPECT_EQ(st.selection().SkyFile, "skylin10.bmp");
    EXPECT_EQ(w.button(mw::kInsertTrackButton).text(), "INSERT - 10");
    EXPECT_EQ(w.button(mw::kExtractTrackButton).text(), "EXTRACT - 10");
    EXPECT_EQ(rgb(w.picture(mw::kTrackPicture).pixmap()), rgbOfFile(circuitsDir() / "track10.bmp"));
    EXPECT_EQ(rgb(w.picture(mw::kSkyPicture).pixmap()), rgbOfFile(circuitsDir() / "skylin10.bmp"));
    // A picture box sizes itself to its picture.
    EXPECT_EQ(w.picture(mw::kTrackPicture).size(), QSize(256, 256));
    // A failure afterwards clears both and keeps the number.
    fs::remove(circuitsDir() / "skylin10.bmp");
    // Row 0 in between makes the return to row 9 a real change, so the files are looked up again.
    w.list(mw::kCircuitList).setCurrentRow(0);
    w.list(mw::kCircuitList).setCurrentRow(9);
    // Just the sky file was removed, yet the track box must be empty too.
    EXPECT_FALSE(w.picture(mw::kTrackPicture).hasPicture());
    EXPECT_EQ(st.selection().CircuitNumber, 10);
    EXPECT_EQ(w.button(mw::kInsertTrackButton).text(), "INSERT - N/A");
}

TEST_F(SelectionTest, ScrollBarsRunFromZeroAtTheTopToTheMagnitudeOfTheirNegativeBound) {
    WindowDriver w = mainWindow();
    // Picture heights of the design in device pixels (346 and 328 at a ratio of 1) less the
    // viewport's 5145 twips: the design's bound, negative; the bar runs from 0 down to its
    // magnitude, an ordinary bar.
    const double dpr = gw::ui::devicePixelRatio();
    EXPECT_EQ(w.scrollBar(mw::kTrackScrollBar).minimum(), 0);
    // At a ratio of 1 this is 5145 - 346 = 4799; at 1.5 it is 5145 - 519 = 4626, so a higher ratio
    // shortens the bar.
    EXPECT_EQ(w.scrollBar(mw::kTrackScrollBar).maximum(), 5145 - std::lround(346 * dpr));
    EXPECT_EQ(w.scrollBar(mw::kSkyScrollBar).minimum(), 0);
    // At a ratio of 1 this is 5145 - 328 = 4817.
    EXPECT_EQ(w.scrollBar(mw::kSkyScrollBar).maximum(), 5145 - std::lround(328 * dpr));
    EXPECT_FALSE(w.scrollBar(mw::kTrackScrollBar).invertedAppearance());
    EXPECT_FALSE(w.scrollBar(mw::kSkyScrollBar).invertedAppearance());
    EXPECT_EQ(w.scrollBar(mw::kTrackScrollBar).singleStep(), 60);
    EXPECT_EQ(w.scrollBar(mw::kTrackScrollBar).pageStep(), 200);
    EXPECT_EQ(w.scrollBar(mw::kSkyScrollBar).pageStep(), 90);
    EXPECT_EQ(w.scrollBar(mw::kTrackScrollBar).value(), 0);
}

// The design's value of a bar (0 at the top, negative below) is minus the bar's own value.
struct ScrollCase {
    // Zero or negative; the test negates it to get the bar's value, so -650 sets the bar to 650.
    int designValue;
    // Expected top in device pixels, for example -650 / 6.5 = -100.
    int top;
};

class SkyScroll : public SelectionTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(SkyScroll, PutsTheSkyTopAtTheDesignValueOver6Point5) {
    // A scroll bar clamps to its maximum, so the lowest case, 4420, works as long as the bar
    // reaches that far, as it does with 4817 at a ratio of 1.
    mainWindow().scrollBar(mw::kSkyScrollBar).setValue(-GetParam().designValue);
    // The top is in device pixels; Qt's coordinates divide them by the ratio.
    EXPECT_EQ(mainWindow().picture(mw::kSkyPicture).y(),
              std::lround(GetParam().top / gw::ui::devicePixelRatio()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SkyScroll,
                         ::testing::Values(ScrollCase{-65, -10}, ScrollCase{-650, -100},
                                           ScrollCase{0, 0}, ScrollCase{-4420, -680}));

TEST_F(SelectionTest, TrackScrollPutsTheTopAtTheDesignValueOver2Point46AndSurvivesAnotherCircuit) {
    WindowDriver w = mainWindow();
    const double dpr = gw::ui::devicePixelRatio();
    // 246 / 2.46 = 100 device pixels up, which is y = -50 in Qt's coordinates at a ratio of 2.
    w.scrollBar(mw::kTrackScrollBar).setValue(246);
    EXPECT_EQ(w.picture(mw::kTrackPicture).y(), std::lround(-100 / dpr));
    // 4428 / 2.46 = 1800 device pixels up.
    w.scrollBar(mw::kTrackScrollBar).setValue(4428);
    EXPECT_EQ(w.picture(mw::kTrackPicture).y(), std::lround(-1800 / dpr));
    // With both files there, selecting row 2 really loads a new picture, and that load must move
    // neither the box nor the bar.
    giveCircuitPictures(3, true, true);
    w.list(mw::kCircuitList).setCurrentRow(2);
    EXPECT_EQ(w.picture(mw::kTrackPicture).y(), std::lround(-1800 / dpr));
    EXPECT_EQ(w.scrollBar(mw::kTrackScrollBar).value(), 4428);
    // At the bottom of the bar (design ratio 1: -4799, about 1951 pixels up).
    w.scrollBar(mw::kTrackScrollBar).setValue(w.scrollBar(mw::kTrackScrollBar).maximum());
    // The maximum depends on the ratio, so the expected top is worked out from the bar itself and
    // not written as a fixed number.
    EXPECT_EQ(w.picture(mw::kTrackPicture).y(),
              std::lround(-w.scrollBar(mw::kTrackScrollBar).maximum() / 2.46 / dpr));
}

} // namespace
} // namespace gw::uitest
