// What the chooser takes as the user's choice, and what it asks before it writes: no name
// from the focus alone, a question before a save replaces a file, a folder list read afresh
// at each opening, and a picture told by its header, not its name, before it goes into a
// slot.

#include "pictures/game_bitmap.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/chooser_lists.h"
#include "ui/file_chooser.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <map>
#include <string>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;

namespace gw::uitest {
namespace {

// Every file under `dir` with its bytes.
std::map<fs::path, std::vector<std::byte>> snapshot(const fs::path& dir) {
    // Two snapshots compare with ==, path by path and byte by byte, so one comparison shows a file
    // that was added, removed or changed. A test takes one before the click and one after it.
    std::map<fs::path, std::vector<std::byte>> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        // Folders themselves are left out: a new folder shows in a snapshot once it holds a file.
        if (e.is_regular_file()) {
            files[e.path()] = readBytes(e.path());
        }
    }
    return files;
}

// Base of the plain tests here and of the three parameterized classes below, which add their
// tables of cases to it.
class ChooserChoiceTest : public StartedUiTest {
  protected:
    // create_directories accepts a folder that is already there, so repeated calls in one test
    // give the same path and leave its files alone.
    fs::path userDir(const std::string& name = "user files") {
        const fs::path d = root() / name;
        fs::create_directories(d);
        return d;
    }

    // Circuit 1 with pictures of its own, shown.
    void giveCircuitOnePictures() {
        // Two of the car pictures serve as the track and the sky. The option to overwrite lets the
        // copy succeed when the circuit already has a picture.
        fs::copy_file(carDir() / "car01.bmp", circuitsDir() / "track01.bmp",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(carDir() / "car02.bmp", circuitsDir() / "skylin01.bmp",
                      fs::copy_options::overwrite_existing);
        // A list sends no change signal when its current row is set again, so the selection goes
        // to row 1 and back to row 0. The window then takes circuit 1 as newly chosen, with the
        // files now on disk.
        mainWindow().list(mw::kCircuitList).setCurrentRow(1);
        mainWindow().list(mw::kCircuitList).setCurrentRow(0);
        // A failed ASSERT leaves this helper but not the test that called it, which is why callers
        // look at HasFatalFailure() straight afterwards.
        ASSERT_EQ(mainWindow().button(mw::kInsertTrackButton).text(), "INSERT - 01");
    }
};

// ---------------------------------------------------------------- no name from the focus

struct KeyCase {
    // Becomes the ending of the test's name, so it must be made of letters, digits or underscores
    // and differ from the other cases.
    const char* name;
    gw::ui::ControlName button;
};

class TabThenEnter : public ChooserChoiceTest, public ::testing::WithParamInterface<KeyCase> {};

// Focus reaches the file list by Tab and makes a row current, yet that must not count as choosing
// the file. Return is then pressed with the name still empty, and the test expects a refusal and
// an untouched game folder.
TEST_P(TabThenEnter, FillsInNoNameAndWritesNothing) {
    // The car folder is where the chooser starts: its first file is car00.bmp.
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    const auto before = snapshot(gameDir());
    QString nameAfterTab, nameAfterEnter;
    // currentRow() gives -1 when no row is current, so -2 can only mean that the queued steps
    // never got this far.
    int currentAfterTab = -2;
    bool listHadFocus = false;
    queueChooser([&](ChooserDriver& f) {
        // Qt gives keyboard focus to widgets of the active window, so the chooser has to be active
        // before setFocus and focusWidget() mean anything here.
        QApplication::setActiveWindow(&f.chooser);
        QLineEdit& name = f.textBox(ch::kFileNameBox);
        name.clear();
        name.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&name, Qt::Key_Tab);
        listHadFocus = QApplication::focusWidget() == &f.files();
        // Read between the two keys: the row and the name after Tab tell what the focus alone did,
        // before Return can change either.
        currentAfterTab = f.files().currentRow();
        nameAfterTab = name.text();
        // Sent to whichever widget holds the focus, as a real key press would be, and not to the
        // file list by name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        nameAfterEnter = name.text();
        // OPEN refused the empty name and the chooser is still open.
        if (f.chooser.isVisible()) {
            // The check on isVisible() covers the failing case too: had Return been accepted, the
            // chooser would be closed already and there would be nothing to cancel.
            f.click(ch::kCancelButton);
        }
    });
    // The steps queued above run during this click and fill the captured locals, so the checks
    // come after it.
    click(GetParam().button);

    EXPECT_TRUE(listHadFocus) << "Tab did not reach the file list";
    EXPECT_EQ(currentAfterTab, 0) << "the list makes its first row current when it gets the focus";
    EXPECT_EQ(nameAfterTab, "");
    EXPECT_EQ(nameAfterEnter, "");
    // An ASSERT, because the next check reads records[0], which must exist.
    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
    EXPECT_EQ(messages.records[0].text, "No file has been selected");
    EXPECT_EQ(snapshot(gameDir()), before);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TabThenEnter,
                         ::testing::Values(KeyCase{"SaveCar", mw::kSaveCarButton},
                                           KeyCase{"NewCar", mw::kNewCarButton}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the test above: the same way into the list, but with an arrow key pressed
// there before Return.
TEST_F(ChooserChoiceTest, AKeyThatSelectsARowTakesItsName) {
    // Down after Tab selects a row the user sees; that is a choice, and OPEN copies it.
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    QString selected, taken;
    queueChooser([&](ChooserDriver& f) {
        QApplication::setActiveWindow(&f.chooser);
        QLineEdit& name = f.textBox(ch::kFileNameBox);
        name.clear();
        name.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&name, Qt::Key_Tab);
        // Tab has made row 0 current without taking its name. Down moves on to row 1, and this
        // change made by the user puts the name in the box.
        QTest::keyClick(&f.files(), Qt::Key_Down);
        selected = f.files().selectedName();
        taken = name.text();
        // Return in the list acts as OPEN, now with a name in the box.
        QTest::keyClick(&f.files(), Qt::Key_Return);
    });
    click(mw::kNewCarButton);

    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(taken, selected);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    // Team rows count from 0, so row 3 belongs to car03.bmp. After OPEN it must hold the same
    // bytes as the file whose row was selected.
    EXPECT_EQ(readBytes(carDir() / "car03.bmp"), readBytes(carDir() / selected.toStdString()));
}

// ---------------------------------------------------------------- the question before a save

struct SaveCase {
    const char* name;
    gw::ui::ControlName button;
    const char* typed;  ///< what the user types
    const char* target; ///< the file the save writes
    bool circuit;       ///< the button is on the tracks tab
};

// Each case runs once with the answer Yes and once with No, so both outcomes are checked for each
// kind of save.
class SaveOverAFile
    : public ChooserChoiceTest,
      public ::testing::WithParamInterface<std::tuple<SaveCase, bool /* the answer */>> {};

TEST_P(SaveOverAFile, AsksNamingTheFileYesWritesNoReturnsToTheChooser) {
    const auto& [c, yes] = GetParam();
    if (c.circuit) {
        giveCircuitOnePictures();
        // Without pictures of its own the circuit would have nothing to save, so the test stops
        // here if the helper failed.
        ASSERT_FALSE(HasFatalFailure());
    }
    const fs::path dir = userDir();
    const fs::path target = dir / c.target;
    // Puts a file where the save will write, with a text that is easy to recognise afterwards.
    gw::test::writeText(target, "the user's own file");
    // Drops whatever the preparation reported, since the checks below count messages from zero.
    messages.clear();
    // The answer must be waiting before the click, because the question comes up while the click
    // is still being handled.
    messages.answers.push_back(yes);
    bool openAfterNo = false;
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(dir);
        f.textBox(ch::kFileNameBox).setText(c.typed);
        f.click(ch::kOpenButton);
        // After No the chooser stays open with the typed name, so the steps must close it
        // themselves. After Yes the save goes ahead and there is nothing left to cancel.
        if (!yes) {
            openAfterNo = f.chooser.isVisible();
            EXPECT_EQ(f.textBox(ch::kFileNameBox).text(), c.typed) << "the choice stays";
            f.click(ch::kCancelButton);
        }
    });
    click(c.button);

    // Asks for at least one here so that records[0] can be read; the exact count follows after the
    // text, so a wrong text is reported even when further messages came.
    ASSERT_GE(messages.records.size(), 1u);
    const gw::ui::MessageRecord& q = messages.records[0];
    EXPECT_TRUE(q.question);
    // The question names the full path of the file to be written, with the ending the save added:
    // "mine" typed in the folder is asked about as mine.bmp.
    EXPECT_EQ(q.text.toStdString(),
              target.string() + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
    if (yes) {
        EXPECT_NE(gw::test::readText(target), "the user's own file");
        // The placeholder text is 19 bytes long, so a size above 1000 shows that real content has
        // replaced it and not merely an emptied file.
        EXPECT_GT(fs::file_size(target), 1000u);
    } else {
        EXPECT_TRUE(openAfterNo);
        EXPECT_EQ(gw::test::readText(target), "the user's own file");
    }
}

// Names typed with and without an ending are both covered: "mine" becomes mine.bmp, "mine.bmp"
// stays as it is and does not get a second ending, and a car set gets .cst.
const SaveCase kSaves[] = {
    {"SaveCar", mw::kSaveCarButton, "mine", "mine.bmp", false},
    {"SaveCarTypedWithItsEnding", mw::kSaveCarButton, "mine.bmp", "mine.bmp", false},
    {"SaveTrack", mw::kSaveTrackButton, "track", "track.bmp", true},
    {"SaveSky", mw::kSaveSkyButton, "sky.bmp", "sky.bmp", true},
    {"SaveCarSet", mw::kSaveCarSetButton, "season", "season.cst", false},
};

// Five saves times two answers make ten tests.
INSTANTIATE_TEST_SUITE_P(Saves, SaveOverAFile,
                         ::testing::Combine(::testing::ValuesIn(kSaves), ::testing::Bool()),
                         [](const auto& info) {
                             // Joins the case's name and the answer, as in SaveSky_No.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Yes" : "_No");
                         });

// The question must depend on the final name, ending included. The folder holds "fresh" but not
// "fresh.bmp", so the save goes through unasked and leaves "fresh" alone.
TEST_F(ChooserChoiceTest, ASaveUnderANewNameAsksNothing) {
    const fs::path dir = userDir();
    // A file of the typed name without the ending the save adds is not the one written.
    gw::test::writeText(dir / "fresh", "not the target");
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(dir);
        f.textBox(ch::kFileNameBox).setText("fresh");
        f.click(ch::kOpenButton);
    });
    click(mw::kSaveCarButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    // No team was picked in this test, so the car saved is the first one, car00.bmp.
    EXPECT_EQ(readBytes(dir / "fresh.bmp"), readBytes(carDir() / "car00.bmp"));
    EXPECT_EQ(gw::test::readText(dir / "fresh"), "not the target");
}

// ---------------------------------------------------------------- each opening reads afresh

TEST_F(ChooserChoiceTest, AFolderMadeSinceTheLastOpeningIsListedAtTheNext) {
    const fs::path dir = userDir();
    writeBytes(dir / "paint.bmp", bitmapBytes(16, 16, 8, 3));
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(dir);
        // Selecting the row puts paint.bmp in the name box. The next opening has to show that name
        // again although this one ends with CANCEL.
        f.files().setCurrentRow(rowOf(f.files(), "paint.bmp"));
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);

    // Changed on disk while no chooser is open, so the next opening can list these two only by
    // reading the folder again.
    fs::create_directory(dir / "made since");
    writeBytes(dir / "later.bmp", bitmapBytes(16, 16, 8, 4));
    QStringList folders, files;
    QString name;
    fs::path shownDir;
    queueChooser([&](ChooserDriver& f) {
        for (int i = 0; i < f.folders().count(); ++i) {
            // Trimmed so that spaces around a folder's name in its row do not upset the
            // comparison.
            folders << f.folders().item(i)->text().trimmed();
        }
        for (int i = 0; i < f.files().count(); ++i) {
            files << f.files().text(i);
        }
        name = f.textBox(ch::kFileNameBox).text();
        shownDir = f.folders().path();
        f.click(ch::kCancelButton);
    });
    // Opened by another button than before: the folder and the name carry over from NEW CAR to
    // SAVE CAR.
    click(mw::kSaveCarButton);

    EXPECT_TRUE(folders.contains("made since")) << folders.join("|").toStdString();
    EXPECT_TRUE(files.contains("later.bmp")) << files.join("|").toStdString();
    // Still where the last opening left it, with its name.
    EXPECT_EQ(shownDir, dir);
    EXPECT_EQ(name, "paint.bmp");
}

TEST_F(ChooserChoiceTest, AFolderGoneSinceTheLastOpeningGivesWayToTheOneAboveIt) {
    const fs::path dir = userDir() / "soon gone";
    fs::create_directories(dir);
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(dir);
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    // remove() takes away an empty folder only, and this one never got a file.
    fs::remove(dir);
    fs::path shownDir, listed;
    queueChooser([&](ChooserDriver& f) {
        // The folder list and the file list each keep a path. Both are read, since they must fall
        // back to the same folder.
        shownDir = f.folders().path();
        listed = f.files().path();
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    // The folder above "soon gone" is the one userDir() returns; calling it again does not bring
    // the removed folder back.
    EXPECT_EQ(shownDir, userDir());
    EXPECT_EQ(listed, userDir());
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

// ---------------------------------------------------------------- a picture by its header

struct NamedBmp {
    // A case has either a format or a text, never both: with a format the file is a real picture
    // under a .bmp name, without one it holds plain words.
    const char* name;
    const char* format; ///< for QImage::save; null: the text below
    const char* text;
    const char* says; ///< in the question, or in the refusal
};

// A place in the game's files that takes a picture, and the button that fills it.
struct SlotCase {
    const char* name;
    gw::ui::ControlName button;
    bool circuit;
};

// Three slots times three kinds of file.
class FileNamedBmp : public ChooserChoiceTest,
                     public ::testing::WithParamInterface<std::tuple<SlotCase, NamedBmp>> {};

// A PNG or JPEG named .bmp is a picture all the same, told by its header: converted to the
// slot's form (after the question a typed name gets), so the slot never holds what the game
// cannot take. What no reader takes is refused before anything is written.
TEST_P(FileNamedBmp, IsToldByItsHeaderAndConvertedOrRefusedBeforeAnythingIsWritten) {
    const auto& [slot, kind] = GetParam();
    if (slot.circuit) {
        giveCircuitOnePictures();
        ASSERT_FALSE(HasFatalFailure());
    }
    // Row 2 makes car02.bmp the car's slot, which the target below relies on.
    mainWindow().list(mw::kTeamList).setCurrentRow(2);
    const fs::path file = userDir() / "looks like a bitmap.bmp";
    if (kind.format != nullptr) {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        // The format is given outright, so the .bmp ending of the name does not decide how the
        // picture is encoded.
        ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), kind.format));
    } else {
        gw::test::writeText(file, kind.text);
    }
    // The sky is told from the track by the case's name, so renaming "NewSky" in the table would
    // send this test to the track's files.
    const bool sky = std::string_view(slot.name) == "NewSky";
    const fs::path target = !slot.circuit ? carDir() / "car02.bmp"
                            : sky         ? circuitsDir() / "skylin01.bmp"
                                          : circuitsDir() / "track01.bmp";
    // Read before the click, while the circuit's file is still the one being replaced. A car's
    // form is the same for all cars and needs no file.
    const gw::SlotFormat form =
        slot.circuit ? gw::slotFormatOf(gw::hostFile(target)) : gw::carSlotFormat();
    // Not const, because the entry of the slot's file is exchanged further down.
    auto gameBefore = snapshot(gameDir());
    const gw::ui::ControlName shownIn =
        slot.circuit
            ? (sky ? gw::ui::ControlName(mw::kSkyPicture) : gw::ui::ControlName(mw::kTrackPicture))
            : gw::ui::ControlName(mw::kCarPicture);
    const QImage shownBefore = shownImage(mainWindow().picture(shownIn));
    messages.clear();
    queueChooserFile(file);
    // A refusal leaves the chooser open, so a second step is queued behind the first to deal with
    // it.
    if (kind.format == nullptr) {
        queueChooserKeptOpen("looks like a bitmap.bmp"); // refused: the player chooses again
    }
    click(slot.button);

    // One message in either case: the question about converting, or the refusal.
    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
    const QString text = messages.records[0].text;
    EXPECT_TRUE(text.contains("looks like a bitmap.bmp")) << text.toStdString();
    EXPECT_TRUE(text.contains(kind.says)) << text.toStdString();
    if (kind.format == nullptr) {
        EXPECT_TRUE(text.startsWith("Error  481 - ")) << text.toStdString();
        EXPECT_EQ(snapshot(gameDir()), gameBefore);
        EXPECT_EQ(shownImage(mainWindow().picture(shownIn)), shownBefore);
        return;
    }
    EXPECT_TRUE(messages.records[0].question); // answered Yes
    const std::vector<std::byte> written = readBytes(target);
    EXPECT_TRUE(gw::slotTakesAsIs(written, form));
    // With the slot's new bytes put into the old snapshot, the comparison below fails if any other
    // file was changed, added or removed. The slot's own content is judged by the check above.
    gameBefore[target] = written; // the slot's picture, and nothing else, changed
    EXPECT_EQ(snapshot(gameDir()), gameBefore);
    EXPECT_EQ(shownImage(mainWindow().picture(shownIn)), fileImage(target));
}

const SlotCase kSlots[] = {{"NewCar", mw::kNewCarButton, false},
                           {"NewTrack", mw::kNewTrackButton, true},
                           {"NewSky", mw::kNewSkyButton, true}};

const NamedBmp kNamedBmps[] = {
    {"Png", "PNG", nullptr, "is a PNG picture of 32 x 32, not in the form the game takes"},
    {"Jpeg", "JPEG", nullptr, "is a JPEG picture of 32 x 32, not in the form the game takes"},
    {"Text", nullptr, "a few words, no picture",
     "is not a picture that can be read; PNG, JPEG and Windows bitmap files are"},
};

// Gives nine tests, with names such as NewTrack_Jpeg.
INSTANTIATE_TEST_SUITE_P(Slots, FileNamedBmp,
                         ::testing::Combine(::testing::ValuesIn(kSlots),
                                            ::testing::ValuesIn(kNamedBmps)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace gw::uitest
