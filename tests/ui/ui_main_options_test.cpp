// The game's sound options on the CARS tab: shown at start-up, written by INSERT SOUND
// OPTIONS, and every case the file or the lists leave open reported with the file untouched.

#include "tests/ui/ui_fixture.h"

#include <QComboBox>
#include <QPushButton>

namespace gw::uitest {
namespace {

namespace fs = std::filesystem;

// An 18-line Snd_cpa.ini with the three values given; the other lines are recognisable.
std::string iniText(const std::string& music, const std::string& satur, const std::string& fade,
                    int lines = 18) {
    std::string out;
    for (int i = 1; i <= lines; ++i) {
        std::string line = "LINE" + std::to_string(i) + "=x, \"kept\"";
        if (i == 5) {
            line = "CD_ON_OFF=" + music;
        } else if (i == 7) {
            line = "SXD_DIST_SATUR=" + satur;
        } else if (i == 8) {
            line = "SXD_DIST_FADE=" + fade;
        }
        // Every line ends with CR LF, the last one too. Calling iniText again with the new values
        // therefore gives the whole file expected after an insert.
        out += line + "\r\n";
    }
    return out;
}

class OptionsTest : public UiTest {
  protected:
    // The file has to be in place before start(), because the lists are filled from it at
    // start-up.
    void startWith(const std::string& text) {
        gw::test::writeText(soundIni(), text);
        start();
        ASSERT_TRUE(started()) << messages.texts().join(" | ").toStdString();
    }
    // Chooses by the text the user sees, not by row. findText matches the whole text, so "3" does
    // not find "30". It gives -1 for a missing text, and setting that index would silently clear
    // the selection, hence the ASSERT.
    void choose(QComboBox* c, const QString& text) {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
    }
};

// Rows count from 0, so a number n stands in row n - 1: volume 7 is row 6 and distance 40 is row
// 39. For the music, ON is row 0 and OFF is row 1. A row of -1 means that nothing is selected.
struct ShownCase {
    const char* name;
    const char* music;
    const char* satur;
    const char* fade;
    int musicRow, saturRow, fadeRow;
};

class OptionsShown : public OptionsTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(OptionsShown, AtStartUp) {
    const ShownCase& c = GetParam();
    startWith(iniText(c.music, c.satur, c.fade));
    EXPECT_EQ(mainWindow().dropDown(mw::kLoadingMusicList).currentIndex(), c.musicRow);
    EXPECT_EQ(mainWindow().dropDown(mw::kEngineVolumeList).currentIndex(), c.saturRow);
    EXPECT_EQ(mainWindow().dropDown(mw::kEngineDistanceList).currentIndex(), c.fadeRow);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

// "3 ; quiet" shows row 2, so the number is read up to the text after it. "abc" ends like "0",
// with no selection. These cases expect no message either, unlike a number above the list, which
// is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsShown,
    ::testing::Values(ShownCase{"Off_7_40", "OFF", "7", "40", 1, 6, 39},
                      ShownCase{"On_1_100", "ON", "1", "100", 0, 0, 99},
                      ShownCase{"LowerCaseOnLeavesMusicEmpty", "on", "7", "40", -1, 6, 39},
                      ShownCase{"CommentAfterTheNumber", "OFF", "3 ; quiet", "40", 1, 2, 39},
                      ShownCase{"ZeroLeavesTheListEmpty", "OFF", "0", "abc", 1, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties the row numbers used above to the texts in the lists: a list that starts at another number
// would fail here.
TEST_F(OptionsTest, OffSevenFortyShowTheirTexts) {
    startWith(iniText("OFF", "7", "40"));
    EXPECT_EQ(mainWindow().dropDown(mw::kLoadingMusicList).currentText(), "OFF");
    EXPECT_EQ(mainWindow().dropDown(mw::kEngineVolumeList).currentText(), "7");
    EXPECT_EQ(mainWindow().dropDown(mw::kEngineDistanceList).currentText(), "40");
}

TEST_F(OptionsTest, InsertWritesTheChosenValuesKeepingEveryOtherLine) {
    startWith(iniText("OFF", "7", "40"));
    choose(&mainWindow().dropDown(mw::kLoadingMusicList), "ON");
    choose(&mainWindow().dropDown(mw::kEngineVolumeList), "10");
    choose(&mainWindow().dropDown(mw::kEngineDistanceList), "100");
    click(mw::kInsertSoundOptionsButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(gw::test::readText(soundIni()), iniText("ON", "10", "100"));
    // A widget has the focus only while its window is active, which a test platform does not
    // promise. The focus is therefore demanded only when the main window is active.
    EXPECT_TRUE(mainWindow().button(mw::kFocusHolder).hasFocus() || !main().isActiveWindow());
}

TEST_F(OptionsTest, InsertReadsTheFileAfreshSoOtherChangesSurvive) {
    startWith(iniText("OFF", "7", "40"));
    std::string changed = iniText("OFF", "7", "40");
    // The "=" in the search text keeps LINE10 to LINE18 from matching, and the 6 is the length of
    // "LINE1=".
    changed.replace(changed.find("LINE1="), 6, "EDITED=");
    gw::test::writeText(soundIni(), changed);
    choose(&mainWindow().dropDown(mw::kEngineDistanceList), "55");
    click(mw::kInsertSoundOptionsButton);
    std::string expected = iniText("OFF", "7", "55");
    expected.replace(expected.find("LINE1="), 6, "EDITED=");
    EXPECT_EQ(gw::test::readText(soundIni()), expected);
}

TEST_F(OptionsTest, LinesAfterThe18thAreKept) {
    startWith(iniText("OFF", "7", "40", 20));
    choose(&mainWindow().dropDown(mw::kEngineVolumeList), "2");
    click(mw::kInsertSoundOptionsButton);
    EXPECT_EQ(gw::test::readText(soundIni()), iniText("OFF", "2", "40", 20));
}

// Start-up must survive a missing file with a single report that names the file and carries the
// number 53.
TEST_F(OptionsTest, AMissingFileIsReportedAndTheProgramRuns) {
    fs::remove(soundIni());
    start();
    ASSERT_TRUE(started());
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.contains("Snd_cpa.ini"))
        << messages.records[0].text.toStdString();
    EXPECT_TRUE(messages.records[0].text.contains("53"));
    EXPECT_EQ(mainWindow().dropDown(mw::kLoadingMusicList).currentIndex(), -1);
    EXPECT_EQ(mainWindow().dropDown(mw::kEngineVolumeList).currentIndex(), -1);
    // INSERT without the file: reported, nothing created.
    messages.clear();
    // The lists offer their values even though no file was read. With all three chosen, the
    // missing file is the only reason left for INSERT to refuse.
    choose(&mainWindow().dropDown(mw::kLoadingMusicList), "ON");
    choose(&mainWindow().dropDown(mw::kEngineVolumeList), "3");
    choose(&mainWindow().dropDown(mw::kEngineDistanceList), "3");
    click(mw::kInsertSoundOptionsButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_FALSE(fs::exists(soundIni()));
}

struct UnreadableCase {
    const char* name;
    std::string file;
    int number; ///< the failure's number in the report
};

class OptionsUnreadable : public OptionsTest,
                          public ::testing::WithParamInterface<UnreadableCase> {};

// All three lists stay empty even when only one value is bad: with a volume of 300 the music and
// the distance are fine, yet neither is shown.
TEST_P(OptionsUnreadable, AtStartUpIsReportedAndTheProgramStarts) {
    startWith(GetParam().file);
    ASSERT_EQ(messages.records.size(), 1u);
    const QString text = messages.records[0].text;
    // The " - " after the number makes the match exact: "Error  6 - " is not found in a report of
    // error 62.
    EXPECT_TRUE(text.contains(QString("Error  %1 - ").arg(GetParam().number)))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Snd_cpa.ini")) << text.toStdString();
    EXPECT_EQ(mainWindow().dropDown(mw::kLoadingMusicList).currentIndex(), -1);
    EXPECT_EQ(mainWindow().dropDown(mw::kEngineVolumeList).currentIndex(), -1);
    EXPECT_EQ(mainWindow().dropDown(mw::kEngineDistanceList).currentIndex(), -1);
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(gw::test::readText(soundIni()), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsUnreadable,
    ::testing::Values(UnreadableCase{"TenLines", iniText("OFF", "7", "40", 10), 62},
                      UnreadableCase{"Line7ShorterThanItsKey",
                                     [] {
                                         std::string s = iniText("OFF", "7", "40");
                                         s.replace(s.find("SXD_DIST_SATUR=7"), 16, "SXD");
                                         return s;
                                     }(),
                                     62},
                      UnreadableCase{"VolumeAbove255", iniText("OFF", "300", "40"), 6}),
    [](const auto& info) { return std::string(info.param.name); });

struct UntouchedCase {
    const char* name;
    std::string file;    ///< the file at start-up
    int messagesAtStart; ///< reports at start-up
    const char* music;   ///< chosen before INSERT (nullptr: as shown)
    const char* satur;
    const char* fade;
};

class OptionsUntouched : public OptionsTest, public ::testing::WithParamInterface<UntouchedCase> {};

// INSERT must give exactly one report and write nothing, whether a list has no selection or the
// file itself is too short.
TEST_P(OptionsUntouched, InsertReportsAndLeavesTheFileAsItWas) {
    const UntouchedCase& c = GetParam();
    startWith(c.file);
    EXPECT_EQ(int(messages.records.size()), c.messagesAtStart)
        << messages.texts().join(" | ").toStdString();
    // A nullptr leaves the list as start-up left it, and in the first three cases that empty
    // selection is what is tested.
    if (c.music) {
        choose(&mainWindow().dropDown(mw::kLoadingMusicList), c.music);
    }
    if (c.satur) {
        choose(&mainWindow().dropDown(mw::kEngineVolumeList), c.satur);
    }
    if (c.fade) {
        choose(&mainWindow().dropDown(mw::kEngineDistanceList), c.fade);
    }
    // Drops the reports from start-up, so the count below is of INSERT's own.
    messages.clear();
    click(mw::kInsertSoundOptionsButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_FALSE(messages.records[0].question);
    EXPECT_EQ(gw::test::readText(soundIni()), c.file);
    EXPECT_TRUE(main().isVisible());
}

// ShortFile chooses a value in every list, so its refusal can come only from the file. In the
// other cases the file has its 18 lines and one list is left empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsUntouched,
    ::testing::Values(
        // "on" leaves cboMusic without a selection: nothing may be written.
        UntouchedCase{"MusicWithoutSelection", iniText("on", "7", "40"), 0, nullptr, nullptr,
                      nullptr},
        // 11 is above the list: said at start-up, and the list stays empty.
        UntouchedCase{"VolumeOutOfRange", iniText("OFF", "11", "40"), 1, nullptr, nullptr, nullptr},
        UntouchedCase{"DistanceOutOfRange", iniText("OFF", "7", "101"), 1, nullptr, nullptr,
                      nullptr},
        // A file of ten lines: reported at start-up and again at INSERT.
        UntouchedCase{"ShortFile", iniText("OFF", "7", "40", 10), 1, "ON", "3", "3"}),

    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gw::uitest
