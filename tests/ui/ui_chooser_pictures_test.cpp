// Opening and saving the car, track and sky pictures through the chooser, and the file
// list's pattern on a large folder.

#include "platform/failure.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/chooser_lists.h"
#include "ui/chooser_procedures.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;

namespace gw::uitest {
namespace {

// Drives the editor's picture buttons and checks the result on disk, on screen and in the
// selection state, then tests the file, folder and drive lists by themselves in temporary folders.
// In the button tests the chooser's actions are queued first and run during the click that opens
// the chooser, so a step must be queued before its click and what it leaves in locals is read
// after it. Messages collect in a shared record: empty means success, and a refused file leaves
// one entry and an open chooser that needs a second queued step. Files are compared byte by byte.
class ChooserPictureTest : public StartedUiTest {
  protected:
    // create_directories accepts a folder that is already there, so repeated calls with one name
    // give the same folder, and callers may use it both to write a file and to name it later.
    fs::path userDir(const std::string& name = "user files") {
        const fs::path d = root() / name;
        fs::create_directories(d);
        return d;
    }

    // Goes to the file's folder, clicks it in the file list and presses OPEN or SAVE.
    void queueClickAndOpen(const fs::path& file) {
        // The path is captured by value because the lambda runs at the later click, when this
        // function's parameter is gone.
        queueChooser([file](ChooserDriver& f) {
            f.folders().setPath(file.parent_path());
            // A failed ASSERT leaves the lambda alone, not the test: OPEN is then not pressed.
            const int row = rowOf(f.files(), QString::fromStdString(file.filename().string()));
            ASSERT_GE(row, 0);
            f.files().setCurrentRow(row);
            f.click(ch::kOpenButton);
        });
    }
};

TEST_F(ChooserPictureTest, NewCarReplacesTheCarPictureFileAndShowsIt) {
    // Team rows count from 0 and so do the car files: row 4 is car04.bmp.
    mainWindow().list(mw::kTeamList).setCurrentRow(4);
    const fs::path mine = userDir() / "mine.bmp";
    writeBytes(mine, bitmapBytes(256, 256, 8, 17));
    queueClickAndOpen(mine);
    click(mw::kNewCarButton);

    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    // Equal bytes mean that the picture was copied as it stands, not decoded and written anew.
    EXPECT_EQ(readBytes(carDir() / "car04.bmp"), readBytes(mine));
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), fileImage(mine));
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 4);
    EXPECT_EQ(context().state().selection().ImageSlot, gw::ImageSlot::Car);
    // NEW CAR also stores the team row here; the chooser puts the team list back on this row
    // afterwards, as the NEW TRACK test shows with row 5.
    EXPECT_EQ(context().state().selection().ChooserTeamIndex, 4);
    EXPECT_FALSE(chooserWindow().picture(ch::kPreview).hasPicture()); // OPEN clears the preview
}

TEST_F(ChooserPictureTest, NewCarRefusesAFileThatIsNoPictureAndKeepsTheCar) {
    mainWindow().list(mw::kTeamList).setCurrentRow(4);
    // Both the file and the shown picture are kept for comparison, since a refusal that spared the
    // file could still have blanked the display.
    const auto before = readBytes(carDir() / "car04.bmp");
    const QImage shownBefore = shownImage(mainWindow().picture(mw::kCarPicture));
    const fs::path fake = userDir() / "fake.bmp";
    gw::test::writeText(fake, "this is no bitmap");
    queueChooserFile(fake);
    // The refusal does not end the chooser, so the same click needs this second step to deal with
    // the window still open and holding the name.
    queueChooserKeptOpen("fake.bmp");
    click(mw::kNewCarButton);

    ASSERT_EQ(messages.records.size(), 1u);
    // The number is pinned with its two spaces; of the wording after the dash just the file name
    // is checked.
    EXPECT_TRUE(messages.records[0].text.startsWith("Error  481 - "))
        << messages.records[0].text.toStdString();
    EXPECT_TRUE(messages.records[0].text.contains("fake.bmp"));
    EXPECT_EQ(messages.records[0].title, "Gridwerk");
    EXPECT_EQ(messages.records[0].icon, gw::ui::MsgIcon::None);
    EXPECT_EQ(readBytes(carDir() / "car04.bmp"), before);
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), shownBefore);
}

TEST_F(ChooserPictureTest, NewCarWithAMissingFileReportsItAndStaysOpenWithTheName) {
    // userDir creates the folder but nothing writes the file, so the folder can be shown and the
    // failure comes from the file alone.
    queueChooserFile(userDir() / "not there.bmp");
    queueChooserKeptOpen("not there.bmp");
    click(mw::kNewCarButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.startsWith("Error  53 - "))
        << messages.records[0].text.toStdString();
    // By now the second queued step has ended the chooser, so the click has returned and no window
    // is left over.
    EXPECT_FALSE(main().chooser().isVisible());
}

TEST_F(ChooserPictureTest, NewTrackReplacesTheTrackFileAndReturnsTheTeamListToTheChooserRow) {
    // The row remembered by the last NEW CAR is where every chooser leaves LstTeams.
    mainWindow().list(mw::kTeamList).setCurrentRow(5);
    // Cancelling is enough to set the remembered row: NEW CAR stores 5 although no picture is
    // chosen.
    queueChooserCancel();
    click(mw::kNewCarButton);
    // A row other than 5 makes the return visible: a chooser that left the list alone would end on
    // 2.
    mainWindow().list(mw::kTeamList).setCurrentRow(2);

    // The sky picture is put in place first, so the circuit has both pictures once the track is
    // written and the button can read INSERT - 01.
    writeBytes(circuitsDir() / "skylin01.bmp", bitmapBytes(68, 328, 8, 9));
    // Circuit rows count from 0 but their files from 1: row 0 is track01.bmp and skylin01.bmp,
    // unlike the cars, whose number is the row itself.
    mainWindow().list(mw::kCircuitList).setCurrentRow(0);
    const fs::path track = userDir() / "track.bmp";
    writeBytes(track, bitmapBytes(256, 346, 8, 23));
    queueClickAndOpen(track);
    click(mw::kNewTrackButton);

    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(readBytes(circuitsDir() / "track01.bmp"), readBytes(track));
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kTrackPicture)), fileImage(track));
    EXPECT_EQ(mainWindow().button(mw::kInsertTrackButton).text(), "INSERT - 01");
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 5);
    EXPECT_EQ(context().state().selection().ImageSlot, gw::ImageSlot::Track);
}

TEST_F(ChooserPictureTest, NewSkyWritesTheSkyFileOfTheSelectedCircuit) {
    // Row 9 gives number 10, so the name must be skylin10.bmp, with two digits and no extra zero.
    mainWindow().list(mw::kCircuitList).setCurrentRow(9);
    const fs::path sky = userDir() / "sky.bmp";
    writeBytes(sky, bitmapBytes(68, 328, 8, 29));
    queueChooserFile(sky);
    click(mw::kNewSkyButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(readBytes(circuitsDir() / "skylin10.bmp"), readBytes(sky));
    EXPECT_EQ(context().state().selection().ImageSlot, gw::ImageSlot::Sky);
    // Without its track picture the circuit still reads N/A.
    EXPECT_EQ(mainWindow().button(mw::kInsertTrackButton).text(), "INSERT - N/A");
}

TEST_F(ChooserPictureTest, SaveAppendsBmpUnlessTheNameEndsInExactlyThat) {
    struct Case {
        const char* typed;
        const char* written;
    };
    // The ending is compared with regard to case: "shot.BMP" does not end in ".bmp" and gets a
    // second ending, while "shot.bmp" stays as typed.
    const Case cases[] = {
        {"shot", "shot.bmp"}, {"shot.bmp", "shot.bmp"}, {"shot.BMP", "shot.BMP.bmp"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A folder for each case, "save 0" to "save 2", keeps the names apart, so that the count
        // of entries below speaks for one save.
        const fs::path dir = userDir("save " + std::to_string(n++));
        queueChooserFile(dir / c.typed);
        click(mw::kSaveCarButton);
        EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
        // ASSERT ends the test here, before a file that was not written would be read.
        ASSERT_TRUE(fs::exists(dir / c.written));
        EXPECT_EQ(readBytes(dir / c.written), readBytes(carDir() / "car00.bmp"));
        // The distance between the two iterators is the number of entries; 1 rules out a stray
        // "shot" left beside "shot.bmp".
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    }
}

TEST_F(ChooserPictureTest, SaveTrackCopiesTheTrackPictureAndSaveSkyTheSkyPicture) {
    // Track and sky get different contents, so saving one in place of the other would show in the
    // byte comparison.
    writeBytes(circuitsDir() / "track02.bmp", bitmapBytes(256, 346, 8, 31));
    writeBytes(circuitsDir() / "skylin02.bmp", bitmapBytes(68, 328, 8, 37));
    mainWindow().list(mw::kCircuitList).setCurrentRow(1);
    const fs::path dir = userDir();
    // The names are typed without an ending; the save adds ".bmp", hence t.bmp and s.bmp below.
    queueChooserFile(dir / "t");
    click(mw::kSaveTrackButton);
    // The second opening is queued after the first click has finished, so each action meets the
    // chooser it is meant for.
    queueChooserFile(dir / "s");
    click(mw::kSaveSkyButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(readBytes(dir / "t.bmp"), readBytes(circuitsDir() / "track02.bmp"));
    EXPECT_EQ(readBytes(dir / "s.bmp"), readBytes(circuitsDir() / "skylin02.bmp"));
}

TEST_F(ChooserPictureTest, SaveIntoAMissingFolderReportsItAndWritesNothing) {
    // The missing folder is part of the typed text, while the folder list stays on the existing
    // root; so it is the save that meets the missing folder.
    queueChooser([this](ChooserDriver& f) {
        f.folders().setPath(root());
        f.textBox(ch::kFileNameBox).setText("no such folder/shot");
        f.click(ch::kOpenButton);
    });
    // The text must come back whole, folder part included, for the player to correct.
    queueChooserKeptOpen("no such folder/shot");
    click(mw::kSaveCarButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.startsWith("Error  76 - "))
        << messages.records[0].text.toStdString();
    // A save does not create the folders that its name mentions.
    EXPECT_FALSE(fs::exists(root() / "no such folder"));
}

TEST_F(ChooserPictureTest, AnImageSlotOutsideOneToThreeDoesNothing) {
    const fs::path mine = userDir() / "mine.bmp";
    writeBytes(mine, bitmapBytes(256, 256, 8, 17));
    const auto before = readBytes(carDir() / "car00.bmp");
    gw::ui::FileChooser& chooser = main().chooser();
    const ChooserDriver f(chooser);
    // The chooser is filled in with a usable picture, so that nothing but the slot number can keep
    // the calls below from acting.
    f.folders().setPath(mine.parent_path());
    f.textBox(ch::kFileNameBox).setText("mine.bmp");
    // 0 and 4 lie just outside the valid range of 1 to 3, and 255 far beyond it; the cast makes
    // slot values for which no picture file exists.
    for (int slot : {0, 4, 255}) {
        gw::ui::openSlotPicture(chooser, context(), static_cast<gw::ImageSlot>(slot),
                                &mainWindow().picture(mw::kCarPicture));
        gw::ui::saveSlotPicture(chooser, context(), static_cast<gw::ImageSlot>(slot));
    }
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(readBytes(carDir() / "car00.bmp"), before);
    EXPECT_FALSE(fs::exists(mine.parent_path() / "mine.bmp.bmp"));
}

TEST_F(ChooserPictureTest, ATeamRowThatCannotBeShownAfterOpenIsReportedAndTheChooserHides) {
    // Row 2 is circuit 3, hence track03.bmp at the end.
    mainWindow().list(mw::kCircuitList).setCurrentRow(2);
    fs::remove(carDir() / "car00.bmp"); // the chooser's row, 0 before any NEW CAR
    const fs::path track = userDir() / "track.bmp";
    writeBytes(track, bitmapBytes(256, 346, 8, 23));
    queueChooserFile(track);
    // The track is copied before the team list goes back to row 0. Showing that row fails for want
    // of car00.bmp, which is reported, but the copy already made stays and the chooser still
    // closes.
    click(mw::kNewTrackButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.contains("car00.bmp"))
        << messages.records[0].text.toStdString();
    EXPECT_FALSE(main().chooser().isVisible());
    EXPECT_EQ(readBytes(circuitsDir() / "track03.bmp"), readBytes(track));
}

// No editor needed: the file list on its own.
TEST(FileListBoxTest, ListsOnlyMatchingFilesWithoutRegardToCaseFromALargeFolder) {
    gw::test::TempDir dir("gw-filelist");
    // The remainder of i by 4 picks the ending: f0.bmp, f1.BMP, f2.wav, f3.bmp.txt, and so on.
    // That is 5000 files of each kind, of which the first two kinds match, 10000 in all.
    for (int i = 0; i < 20000; ++i) {
        // The number makes the stems differ, so .bmp and .BMP files do not fall together where
        // file names ignore case.
        const std::string stem = "f" + std::to_string(i);
        const std::string name = i % 4 == 0   ? stem + ".bmp"
                                 : i % 4 == 1 ? stem + ".BMP"
                                 : i % 4 == 2 ? stem + ".wav"
                                              : stem + ".bmp.txt";
        // The stream is a temporary and closes at the end of the statement, so open files do not
        // pile up over the 20000 rounds.
        std::ofstream(dir.path() / name).put('x');
    }
    // A folder whose name fits the pattern must not be listed; it would make the count 10001.
    fs::create_directories(dir.path() / "folder.bmp");
    gw::ui::FileListBox list;
    list.setPattern("*.BMP");
    list.setPath(dir.path());
    EXPECT_EQ(list.count(), 10000);
    EXPECT_TRUE(list.selectedName().isEmpty());
    // Comparing neighbours is enough to prove the whole order, and ASSERT stops at the first wrong
    // pair instead of reporting thousands.
    for (int i = 1; i < list.count(); ++i)
        ASSERT_LE(list.text(i - 1).compare(list.text(i), Qt::CaseInsensitive), 0);
}

TEST(FileListBoxTest, PatternsMatchWholeNamesWithoutRegardToCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A semicolon separates alternatives, and "?" stands for exactly one character, so "abbc"
    // fails. The whole name must fit: "a.cst.bak" has text after the ending, and "bmp" lacks the
    // dot.
    const Case cases[] = {{"track01.bmp", "*.BMP", true}, {"a.CST", "*.cst", true},
                          {"a.cst.bak", "*.cst", false},  {"x.wav", "*.BMP;*.wav", true},
                          {"abc", "a?c", true},           {"abbc", "a?c", false},
                          {"paint.f1c", "*.f1c", true},   {"bmp", "*.bmp", false}};
    for (const Case& c : cases)
        EXPECT_EQ(gw::ui::matchesPattern(c.name, c.pattern), c.matches)
            << c.name << " " << c.pattern;
}

TEST(FileListBoxTest, RefreshKeepsTheSelectedNameWhileItIsListed) {
    gw::test::TempDir dir("gw-filelist");
    for (const char* n : {"a.bmp", "b.bmp", "c.bmp"})
        gw::test::writeText(dir.path() / n, "x");
    gw::ui::FileListBox list;
    list.setPattern("*.bmp");
    list.setPath(dir.path());
    // The rows are a, b, c, so row 1 is b.bmp.
    list.setCurrentRow(1);
    // "0.bmp" sorts first and moves b.bmp from row 1 to row 2; a selection kept by row number
    // would now be on a.bmp.
    gw::test::writeText(dir.path() / "0.bmp", "x");
    list.refresh();
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.selectedName(), "b.bmp");
    // Once the selected file is gone nothing is selected; the selection does not slip to a
    // neighbour.
    fs::remove(dir.path() / "b.bmp");
    list.refresh();
    EXPECT_TRUE(list.selectedName().isEmpty());
}

// Gives the shown names in row order, so that comparing with a list checks order and content
// together.
QStringList namesOf(const gw::ui::FileListBox& list) {
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.text(i);
    return names;
}

// The order Windows shows: by the names without regard to case, a tie by the names as they
// are; letters beyond ASCII too, in the order of their UTF-16 code units (an emoji, which
// UTF-16 writes as two surrogates from U+D800, before U+FF21, a wide "A", though its code
// point is the greater).
TEST(FileListBoxTest, SortsByTheFoldedNamesThenByTheNames) {
    gw::test::TempDir dir("gw-filelist");
    // The names are chosen for their ties and borders. "A" and "a" fold alike, as do U+00C4 and
    // U+00E4. "_" (U+005F) comes before a folded "a" (U+0061) but would come after "A" (U+0041),
    // so folding to upper case would give another order.
    const QStringList names{"b.bmp",
                            "a.bmp",
                            "A.bmp",
                            "ab.bmp",
                            "Z.bmp",
                            "e.bmp",
                            QString("\u00e9.bmp"),
                            QString("\u00c4.bmp"),
                            QString("\u00e4.bmp"),
                            QString("\uff21.bmp"),
                            QString("\U0001F600.bmp"),
                            "a.bmpx.bmp",
                            "_.bmp",
                            "1.bmp"};
    for (const QString& n : names)
        gw::test::writeText(dir.path() / n.toStdString(), "x");
    QStringList expected = names;
    // QString's < compares UTF-16 code units, which gives the surrogate order described above; the
    // unfolded names decide when the folded ones are equal.
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        const QString fa = a.toCaseFolded(), fb = b.toCaseFolded();
        return fa != fb ? fa < fb : a < b;
    });
    gw::ui::FileListBox list;
    list.setPattern("*.bmp");
    list.setPath(dir.path());
    EXPECT_EQ(namesOf(list), expected);
    // These two check the expected list itself, so that a mistake in the comparison above cannot
    // pass merely because the file list shares it.
    EXPECT_LT(expected.indexOf("A.bmp"), expected.indexOf("a.bmp"));
    EXPECT_LT(expected.indexOf(QString("\U0001F600.bmp")), expected.indexOf(QString("\uff21.bmp")));
}

// The folder list reads a folder once for both lists: File1 shows the files it hands over
// without a reading of its own, until it is refreshed.
TEST(FileListBoxTest, ShowsTheFilesTheFolderListReadWithoutReadingAgain) {
    gw::test::TempDir dir("gw-filelist");
    for (const char* n : {"a.bmp", "B.BMP", "c.wav"})
        gw::test::writeText(dir.path() / n, "x");
    fs::create_directories(dir.path() / "folder.bmp");
    gw::ui::DirListBox folders;
    folders.setPath(dir.path());
    std::optional<QStringList> taken = folders.takeFiles();
    ASSERT_TRUE(taken);
    // The folder list hands over files of every kind, c.wav included, but no folders; applying the
    // pattern is left to the file list.
    QStringList files = *taken;
    // The order handed over is not relied on. This sort regards case, so "B.BMP" comes before
    // "a.bmp" here, while the file list shows them the other way round.
    files.sort();
    EXPECT_EQ(files, (QStringList{"B.BMP", "a.bmp", "c.wav"}));
    EXPECT_FALSE(folders.takeFiles()); // handed over once

    // Written after the folder was read: d.bmp stays out of the list until refresh, which proves
    // that setPath with names did not read the folder.
    gw::test::writeText(dir.path() / "d.bmp", "x");
    gw::ui::FileListBox list;
    list.setPattern("*.bmp");
    list.setPath(dir.path(), files);
    EXPECT_EQ(namesOf(list), (QStringList{"a.bmp", "B.BMP"}));
    list.refresh();
    EXPECT_EQ(namesOf(list), (QStringList{"a.bmp", "B.BMP", "d.bmp"}));

    // Taken for later: nothing shows until the pattern is set, and then without a reading.
    list.setPathUnread(dir.path(), {"x.bmp", "y.wav"});
    // Neither x.bmp nor y.wav exists in the folder, so a list that read the disk could not show
    // them. The earlier "*.bmp" pattern does not fill the list either; it waits for the next
    // setPattern.
    EXPECT_TRUE(list.unread());
    EXPECT_EQ(list.count(), 0);
    list.setPattern("*.wav");
    EXPECT_FALSE(list.unread());
    EXPECT_EQ(namesOf(list), QStringList{"y.wav"});
}

// What the list shows, a screen reader is told, row by row, and the keyboard moves the
// selection as it moves the highlight.
TEST(FileListBoxTest, RowsReachScreenReadersAndTheKeyboard) {
    gw::test::TempDir dir("gw-filelist");
    for (const char* n : {"b.bmp", "a.bmp", "C.bmp"})
        gw::test::writeText(dir.path() / n, "x");
    gw::ui::FileListBox list;
    list.setPattern("*.bmp");
    list.setPath(dir.path());
    list.resize(200, 200);
    list.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(iface, nullptr);
    QStringList told;
    // The rows are reached as children of the list's accessible interface, in the order shown; a
    // missing child is skipped and would show up as a shorter list.
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* row = iface->child(i))
            told << row->text(QAccessible::Name);
    EXPECT_EQ(told, (QStringList{"a.bmp", "b.bmp", "C.bmp"}));

    QStringList clicked;
    QObject::connect(&list, &gw::ui::FileListBox::fileClicked,
                     [&](const QString& name) { clicked << name; });
    list.setFocus();
    // Setting the row from code announces the name just as the keys do, so "a.bmp" is the first
    // entry in clicked; Down then adds "b.bmp" and End "C.bmp".
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.selectedName(), "C.bmp");
    EXPECT_EQ(clicked, (QStringList{"a.bmp", "b.bmp", "C.bmp"}));
    // Row -1 means no current row in Qt, and the selected name becomes empty with it.
    list.setCurrentRow(-1);
    EXPECT_TRUE(list.selectedName().isEmpty());
}

TEST(DirListBoxTest, ShowsTheRootTheFoldersDownToTheCurrentOneAndItsSubfolders) {
    gw::test::TempDir dir("gw-dirlist");
    fs::create_directories(dir.path() / "b sub");
    fs::create_directories(dir.path() / "A sub");
    gw::test::writeText(dir.path() / "file.bmp", "x");
    gw::ui::DirListBox list;
    // The added "." and empty part make a path that ends in "/./"; path() must give the plain
    // folder back.
    list.setPath(dir.path() / "." / "");
    EXPECT_EQ(list.path(), dir.path());
    // Without the root, the number of parts is the depth. For /tmp/x it is 2: row 0 is the root, 1
    // is tmp, 2 is x, and the two subfolders follow as rows 3 and 4, five rows in all. file.bmp
    // gets no row.
    const fs::path below = dir.path().relative_path();
    const auto depth = std::distance(below.begin(), below.end());
    ASSERT_EQ(list.count(), int(depth) + 1 + 2);
    EXPECT_EQ(list.rowPath(0), dir.path().root_path());
    EXPECT_EQ(list.rowPath(int(depth)), dir.path());
    EXPECT_EQ(list.currentRow(), int(depth));
    EXPECT_EQ(list.rowPath(int(depth) + 1), dir.path() / "A sub");
    EXPECT_EQ(list.rowPath(int(depth) + 2), dir.path() / "b sub");
    // A file is refused by throwing, and the list must keep the folder it had.
    EXPECT_THROW(list.setPath(dir.path() / "file.bmp"), gw::Failure);
    EXPECT_EQ(list.path(), dir.path());
}

TEST(DriveListBoxTest, OffersTheRootAndTheHomeFolder) {
    const auto roots = gw::ui::hostRoots();
    // Going through UTF-16 lets std::filesystem convert the name by itself, so a home folder with
    // letters beyond ASCII does not depend on the narrow encoding.
    const fs::path home = QDir::homePath().toStdU16String();
    EXPECT_NE(std::find(roots.begin(), roots.end(), home.root_path()), roots.end());
#ifdef _WIN32
    // Windows has drives: the home folder is found on its own.
    const fs::path homeDrive = home.root_path();
#else
    // One root: the home folder is offered beside it, as the player's usual "drive".
    const fs::path homeDrive = home;
#endif
    EXPECT_NE(std::find(roots.begin(), roots.end(), homeDrive), roots.end());
    gw::ui::DriveListBox drives;
    drives.fillRoots();
    // The subfolder need not exist. Where "/" and the home folder are both offered, both contain
    // it, and the closer one, home, must be chosen.
    drives.showDriveOf(home / "some folder");
    EXPECT_EQ(drives.drive(), homeDrive);
}

} // namespace
} // namespace gw::uitest

namespace gw::uitest {
namespace {

// A whole path typed into Filename: a folder is gone to, a file is opened from where it is;
// never glued onto the folder shown.
TEST_F(ChooserPictureTest, ATypedWholePathOpensThatFolderOrThatFile) {
    mainWindow().list(mw::kTeamList).setCurrentRow(4);
    const fs::path photos = root() / "photos";
    fs::create_directories(photos);
    writeBytes(photos / "mine.bmp", bitmapBytes(256, 256, 8, 77));
    fs::path shownAfterFolder;
    // A text the box would not hold, so that the empty name expected below cannot come from a step
    // that did not run.
    QString nameAfterFolder = "unseen";
    queueChooser([&](ChooserDriver& c) {
        // Starting in another folder shows that the typed path, not the current folder, decides
        // where OPEN goes.
        c.folders().setPath(carDir());
        c.textBox(ch::kFileNameBox).setText(QString::fromStdString(photos.string()));
        // For a folder OPEN goes there, empties the name box and leaves the chooser open, so the
        // same step can go on to the second path.
        c.click(ch::kOpenButton);
        shownAfterFolder = c.files().path();
        nameAfterFolder = c.textBox(ch::kFileNameBox).text();
        // From the photos folder, a file of another folder by its whole path.
        c.textBox(ch::kFileNameBox)
            .setText(QString::fromStdString((userDir() / "other.bmp").string()));
        c.click(ch::kOpenButton);
    });
    // Writing the file after queueing is in time, since the step runs during the click below.
    writeBytes(userDir() / "other.bmp", bitmapBytes(256, 256, 8, 78));
    click(mw::kNewCarButton);

    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(shownAfterFolder, photos);
    EXPECT_EQ(nameAfterFolder, "");
    // mine.bmp lies in the photos folder with different bytes, so opening the wrong file would be
    // noticed here.
    EXPECT_EQ(readBytes(carDir() / "car04.bmp"), readBytes(userDir() / "other.bmp"));
    EXPECT_FALSE(main().chooser().isVisible());
}

// A refused name stays for the player to correct, but the next opening does not offer it.
TEST_F(ChooserPictureTest, ARefusedNameIsNotLeftForTheNextOpening) {
    const fs::path fake = userDir() / "fake.bmp";
    gw::test::writeText(fake, "this is no bitmap");
    queueChooserFile(fake);
    // This step still finds the refused name in the box; the opening queued below must find it
    // empty.
    queueChooserKeptOpen("fake.bmp");
    click(mw::kNewCarButton);
    ASSERT_EQ(messages.records.size(), 1u);

    QString offered = "unseen";
    // The name is read before anything else is done to the chooser, so it is what the player would
    // be offered.
    queueChooser([&](ChooserDriver& c) {
        offered = c.textBox(ch::kFileNameBox).text();
        c.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    EXPECT_EQ(offered, "");
}

} // namespace
} // namespace gw::uitest
