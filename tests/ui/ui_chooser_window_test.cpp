// The chooser window itself: its refusals, CANCEL and the close box, what survives between
// openings, the wave details, the drive list, the keyboard, and the file list's pattern.

#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/chooser_lists.h"
#include "ui/chooser_procedures.h"
#include "ui/conversion_preview.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <set>
#include <vector>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;
using gw::ui::MsgIcon;

namespace gw::uitest {
namespace {

// Fixture for scripted openings of the chooser. A test queues a step first and then clicks the
// button that opens the window. The step works the open chooser through its driver and copies what
// it sees into locals, which the test checks once the click has returned. Those locals are
// captured by reference, so they must outlive the click.
class ChooserTest : public StartedUiTest {
  protected:
    // Can be called more than once in a test: create_directories accepts a folder that is already
    // there, so the same path comes back with its files untouched.
    fs::path userDir() {
        const fs::path d = root() / "user files";
        fs::create_directories(d);
        return d;
    }

    // Opens the chooser in the mode REPLACE asks for, without needing a sound row; OPEN
    // counts its runs instead of replacing a sound.
    void openSoundChooser(ChooserStep step) {
        // The step has to be queued before open() is called, because it is what drives the window
        // and closes it again.
        queueChooser(std::move(step));
        gw::ui::ChooserRequest r;
        r.mode = gw::ui::ChooserMode::OpenSound;
        r.caption = "Select Replacement SOUND";
        r.onOpen = [this](gw::ui::FileChooser&) { ++soundOpens; };
        main().chooser().open(std::move(r));
    }

    // Counts over the whole test and is not reset between openings, so a test with two openings
    // checks the running total.
    int soundOpens = 0;

    static void clickFile(ChooserDriver& f, const QString& name) {
        const int row = rowOf(f.files(), name);
        // A fatal assertion leaves only this helper, not the step that called it. It also keeps
        // the -1 of a missing name away from setCurrentRow, where it would just clear the current
        // row.
        ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
        f.files().setCurrentRow(row);
        // A picture chosen to open is read on the conversion panel's thread; the preview shows
        // it once it is read.
        auto& conversion = f.get<gw::ui::ConversionPreview>(ch::kConvertFrame);
        // With the panel hidden there is no preview to wait for, so the same helper serves
        // openings that convert nothing.
        if (conversion.isVisible())
            conversion.waitForPreview();
    }

    // The order here is the order of the expected lists in the tests: rate, channels, bits, size,
    // verdict. waveBytes takes the bits before the channels, so waveBytes(22050, 16, 4, 2044) is
    // read back as 22050, 4, 16, 2000.
    static constexpr std::array kDetailValues{ch::kRateValue, ch::kChannelsValue,
                                              ch::kResolutionValue, ch::kSizeValue,
                                              ch::kVerdictValue};

    // Returns copies of the texts, so they can still be compared after the chooser has closed or
    // moved on to another file.
    static QStringList details(const WindowDriver& f) {
        QStringList texts;
        for (const auto& value : kDetailValues)
            texts << f.label(value).text();
        return texts;
    }
};

TEST_F(ChooserTest, EmptyNameIsRefusedAndCancelStillRunsTheAfterCloseSteps) {
    // Row 3 goes with car03.bmp, the file rewritten below. A row other than 0 also shows that the
    // selection is kept and not merely reset to the first line.
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    const auto replacement = bitmapBytes(256, 256, 8, 41);
    bool stayedOpen = false;
    queueChooser([&](ChooserDriver& f) {
        f.textBox(ch::kFileNameBox).clear();
        f.click(ch::kOpenButton);
        // Has to be read here, between OPEN and CANCEL, since after the click the chooser is
        // hidden in either case.
        stayedOpen = f.chooser.isVisible();
        // The picture changes behind the editor's back; CANCEL's after-close steps show it.
        writeBytes(carDir() / "car03.bmp", replacement);
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);

    EXPECT_TRUE(stayedOpen);
    // Exactly one message: OPEN with an empty name gives it, and CANCEL adds none although the
    // name box is still empty.
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "No file has been selected");
    EXPECT_EQ(messages.records[0].title, "Error");
    EXPECT_EQ(messages.records[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(main().chooser().isVisible());
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 3);
    // The file was rewritten while the chooser was open, so the box can match it only if the
    // picture was read again after the selection was made.
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), fileImage(carDir() / "car03.bmp"));
    EXPECT_EQ(mainWindow().button(mw::kInsertCarButton).text(), "INSERT - WILLIAMS");
}

TEST_F(ChooserTest, SecondOpeningShowsThePreviousFolderAndNameAndRowZeroHasASignColumn) {
    const fs::path dir = userDir();
    QString title;
    queueChooser([&](ChooserDriver& f) {
        title = f.chooser.windowTitle();
        // The folder is set before the name because a change of folder empties the name box.
        f.folders().setPath(dir);
        f.textBox(ch::kFileNameBox).setText("paint.bmp");
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    // Two spaces stand before the 0: one separates the words and one is the column kept for a
    // sign, which stays blank for a number that is not negative.
    EXPECT_EQ(title, "Select Replacement Car bitmap for image  0");
    EXPECT_TRUE(title.endsWith("image  0"));

    fs::path shownDir;
    QString shownName, saveTitle;
    // This step sets nothing and only reads. The second opening comes from the save button, so
    // folder and name are shown to carry over from one mode to another, while the title follows
    // the new mode.
    queueChooser([&](ChooserDriver& f) {
        shownDir = f.files().path();
        shownName = f.textBox(ch::kFileNameBox).text();
        saveTitle = f.chooser.windowTitle();
        f.click(ch::kCancelButton);
    });
    click(mw::kSaveCarButton);
    EXPECT_EQ(shownDir, dir);
    EXPECT_EQ(shownName, "paint.bmp");
    EXPECT_EQ(saveTitle, "Save Current CAR Image  0");
}

TEST_F(ChooserTest, CloseBoxDiscardsTheWindowAndTheNextUseStartsInItsDesignState) {
    mainWindow().list(mw::kTeamList).setCurrentRow(2);
    // Leaves traces in the window, a name and a visible details frame, so that the checks below
    // can tell a newly built window from the old one shown again.
    queueChooser([](ChooserDriver& f) {
        f.textBox(ch::kFileNameBox).setText("something.bmp");
        f.frame(ch::kDetailsFrame).show();
        f.chooser.close();
    });
    click(mw::kNewCarButton);
    // Must come before the call of chooser() below, which builds a window when there is none and
    // would hide that the old one is gone.
    EXPECT_EQ(main().existingChooser(), nullptr);
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 2); // the after-close steps ran

    gw::ui::FileChooser& chooser = main().chooser();
    const WindowDriver fresh(chooser);
    // No request has been opened on this window, so title, button text and pattern are those it is
    // built with and not those of a mode.
    EXPECT_EQ(chooser.windowTitle(), "F1RS");
    EXPECT_EQ(fresh.button(ch::kOpenButton).text(), "&OPEN");
    EXPECT_EQ(fresh.get<gw::ui::FileListBox>(ch::kFileList).pattern(), "*.f1c");
    EXPECT_TRUE(fresh.textBox(ch::kFileNameBox).text().isEmpty());
    EXPECT_TRUE(fresh.frame(ch::kDetailsFrame).isHidden());
    EXPECT_TRUE(fresh.get<QFrame>(ch::kCarSetProgress).isHidden());
    EXPECT_FALSE(fresh.picture(ch::kPreview).hasPicture());
}

TEST_F(ChooserTest, WaveDetailsGiveTheVerdictAndOpenRefusesOnlyAClickedNo) {
    const fs::path dir = userDir();
    // The canonical header takes 44 bytes, so 2044 bytes in all leave the 2000 shown as the size,
    // and 50044 leave 50000.
    writeBytes(dir / "quad.wav", waveBytes(22050, 16, 4, 2044));
    writeBytes(dir / "mono.wav", waveBytes(44100, 8, 1, 50044));
    // The blank at the end belongs to the message, and the comparison below is exact.
    const QString refusal =
        "This sound will not work with the editor as its not the correct format ";

    QStringList quad, mono;
    bool refusedStayedOpen = false;
    openSoundChooser([&](ChooserDriver& f) {
        f.folders().setPath(dir);
        clickFile(f, "quad.wav");
        quad = details(f);
        f.click(ch::kOpenButton);
        refusedStayedOpen = f.chooser.isVisible();
        // Clicked straight after the refusal in the same opening, so the details and the verdict
        // must be replaced by those of the new file.
        clickFile(f, "mono.wav");
        mono = details(f);
        f.click(ch::kCancelButton);
    });
    EXPECT_EQ(quad, (QStringList{"22050", "4", "16", "2000", "NO"}));
    EXPECT_EQ(mono, (QStringList{"44100", "1", "8", "50000", "YES"}));
    EXPECT_TRUE(refusedStayedOpen);
    // One message for the whole opening: OPEN on quad.wav gives it, while clicking either file
    // gives none. The NO in the details is therefore silent until OPEN.
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, refusal);
    EXPECT_EQ(messages.records[0].title, "Gridwerk");
    EXPECT_EQ(messages.records[0].icon, MsgIcon::None);
    EXPECT_EQ(soundOpens, 0) << "a refused OPEN runs no procedure";

    // A typed name is inspected at OPEN: the same refusal, the chooser stays with the name.
    messages.clear();
    // Sets no folder: the typed names are looked for in the one left by the opening before. No row
    // is clicked either, so the details can only come from the inspection at OPEN.
    openSoundChooser([&](ChooserDriver& f) {
        f.textBox(ch::kFileNameBox).setText("quad.wav");
        f.click(ch::kOpenButton);
        EXPECT_TRUE(f.chooser.isVisible());
        EXPECT_EQ(details(f), (QStringList{"22050", "4", "16", "2000", "NO"}));
        // The refused name is selected as a whole, so that typing replaces it.
        EXPECT_EQ(f.textBox(ch::kFileNameBox).selectedText(), "quad.wav");
        // A typed usable wave goes on to the procedure.
        f.textBox(ch::kFileNameBox).setText("mono.wav");
        f.click(ch::kOpenButton);
    });
    // Still the single refusal of quad.wav, so mono.wav went through without a message. The count
    // of 1 below is this opening's, as the first one ended at 0.
    EXPECT_EQ(messages.texts(), QStringList{refusal});
    EXPECT_FALSE(main().chooser().isVisible());
    EXPECT_EQ(soundOpens, 1);
}

TEST_F(ChooserTest, AWaveThatCannotBeCheckedIsRefusedAsNoWaveNamingIt) {
    const fs::path dir = userDir();
    gw::test::writeText(dir / "notes.wav", "not a wave at all");
    // Both ways to name a file must end in the same refusal: a click, which inspects the file
    // before OPEN, and a typed name, which is inspected at OPEN.
    for (bool clicked : {true, false}) {
        SCOPED_TRACE(clicked ? "clicked" : "typed");
        // Each round expects exactly one message, so the record of the round before has to go
        // first.
        messages.clear();
        openSoundChooser([&](ChooserDriver& f) {
            f.folders().setPath(dir);
            if (clicked) {
                clickFile(f, "notes.wav");
            } else {
                f.textBox(ch::kFileNameBox).setText("notes.wav");
            }
            f.click(ch::kOpenButton);
            EXPECT_TRUE(f.chooser.isVisible());
            EXPECT_EQ(f.textBox(ch::kFileNameBox).selectedText(), "notes.wav");
            f.click(ch::kCancelButton);
        });
        ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
        // Only the start is compared, so the message may go on with a reason. It must name the
        // file, and the check after it keeps the bare text of a run-time error out of it.
        EXPECT_TRUE(messages.records[0].text.startsWith(
            "notes.wav is not a wave the editor can read, so it cannot replace the sound."))
            << messages.records[0].text.toStdString();
        EXPECT_FALSE(messages.records[0].text.contains("Type mismatch"));
    }
    EXPECT_EQ(soundOpens, 0);
}

TEST_F(ChooserTest, PictureModesReadNoWaveDetails) {
    const fs::path dir = userDir();
    writeBytes(dir / "quad.wav", waveBytes(22050, 16, 4, 2044));
    QStringList shown;
    queueChooser([&](ChooserDriver& f) {
        // The labels are emptied first, so a text found in them after the click could only have
        // come from reading the wave.
        for (const auto& value : kDetailValues)
            f.label(value).clear();
        // Puts waves into the list whatever pattern the picture mode has set. Without a row for
        // quad.wav, clickFile would fail before the test reached its point.
        f.files().setPattern("*.wav");
        f.folders().setPath(dir);
        clickFile(f, "quad.wav");
        shown = details(f);
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    EXPECT_EQ(shown, (QStringList{"", "", "", "", ""}));
}

TEST_F(ChooserTest, UnreadableWaveLeavesNoDetailsAndNoVerdict) {
    const fs::path dir = userDir();
    writeBytes(dir / "gone.wav", waveBytes(44100, 16, 2, 1044));
    QStringList shown;
    openSoundChooser([&](ChooserDriver& f) {
        f.folders().setPath(dir);
        // Stands for the verdict of an earlier file. If the failed read left it in place, the
        // chooser would vouch for a wave it could not check.
        f.label(ch::kVerdictValue).setText("YES");
        fs::remove(dir / "gone.wav"); // vanished after it was listed
        clickFile(f, "gone.wav");
        shown = details(f);
        f.click(ch::kCancelButton);
    });
    EXPECT_EQ(shown, (QStringList{"", "", "", "", ""}));
}

TEST_F(ChooserTest, PreviewOnlyForBmpInSmallOrCapitalLetters) {
    const fs::path dir = userDir();
    writeBytes(dir / "upper.BMP", bitmapBytes(32, 64, 8, 3));
    writeBytes(dir / "mixed.Bmp", bitmapBytes(32, 64, 8, 4));
    gw::test::writeText(dir / "broken.bmp", "not a picture");
    QStringList listed;
    // Each flag starts as the opposite of what is expected, so the test also fails if the step
    // never runs.
    bool mixedShown = true, upperShown = false, brokenShown = true;
    QString nameAfterMixed;
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(dir);
        for (int i = 0; i < f.files().count(); ++i)
            listed << f.files().text(i);
        // The order of the three clicks matters. mixed.Bmp comes before a picture has been shown,
        // and broken.bmp comes after upper.BMP, so the preview that upper.BMP left must be taken
        // away and not just stay empty.
        clickFile(f, "mixed.Bmp");
        mixedShown = f.picture(ch::kPreview).hasPicture();
        nameAfterMixed = f.textBox(ch::kFileNameBox).text();
        clickFile(f, "upper.BMP");
        upperShown = f.picture(ch::kPreview).hasPicture();
        clickFile(f, "broken.bmp");
        brokenShown = f.picture(ch::kPreview).hasPicture();
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    // The list takes the ending in each of the three spellings; only the preview is particular
    // about it. mixed.Bmp is listed and its name goes to the name box, but it gets no picture.
    EXPECT_EQ(listed, (QStringList{"broken.bmp", "mixed.Bmp", "upper.BMP"}));
    EXPECT_FALSE(mixedShown);
    EXPECT_EQ(nameAfterMixed, "mixed.Bmp");
    EXPECT_TRUE(upperShown);
    EXPECT_FALSE(brokenShown);
    // A file that cannot be shown leaves the preview empty without a message, so moving through
    // the list is not interrupted.
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(ChooserTest, AnInaccessibleDriveIsReportedAndTheDriveListPutBack) {
    const fs::path dir = userDir();
    fs::path dirAfter;
    QString driveBefore, driveAfter;
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(dir);
        driveBefore = f.drives().currentText();
        f.drives().addItem("/no such drive", "/no such drive");
        // The new entry is the last one, at count() - 1. Selecting it makes the chooser try the
        // drive at once, so folder and drive can be read on the next lines.
        f.drives().setCurrentIndex(f.drives().count() - 1);
        dirAfter = f.folders().path();
        driveAfter = f.drives().currentText();
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "An Error occured whilst trying to access this Drive");
    EXPECT_EQ(messages.records[0].title, "Drive Error");
    EXPECT_EQ(messages.records[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dirAfter, dir);
    // Guards the comparison below, which would also hold if both texts were empty.
    EXPECT_FALSE(driveBefore.isEmpty());
    EXPECT_EQ(driveAfter, driveBefore);
}

TEST_F(ChooserTest, ADriveChangeOpensItsRootAndTheChosenPathHasOneSeparatorThere) {
    fs::path dirAfter, fileDir;
    std::string chosen;
    // The root of the drive the user's folders are on ("/" on Linux, "C:\\" on Windows).
    const fs::path root = userDir().root_path();
    queueChooser([&](ChooserDriver& f) {
        // Looks the drive up by the path stored with its entry and not by the text shown, which
        // may be worded differently.
        const int rootRow = f.drives().findData(QString::fromStdU16String(root.u16string()));
        ASSERT_GE(rootRow, 0);
        {
            // Keeps the box quiet while its row is set, so the signal sent below is the only one.
            // It also covers a root that is already the current row, where setting the row would
            // send nothing. The block ends with the scope, before that signal.
            QSignalBlocker quiet(&f.drives());
            f.drives().setCurrentIndex(rootRow);
        }
        emit f.drives().driveChosen(); // as the user's pick does
        dirAfter = f.folders().path();
        fileDir = f.files().path();
        f.textBox(ch::kFileNameBox).setText("sky");
        chosen = f.chooser.chosenPath();
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    EXPECT_EQ(dirAfter, root);
    EXPECT_EQ(fileDir, root);
    // A root already ends in a separator, so nothing may be put between it and the name: on Linux
    // "/" and "sky" give "/sky", not "//sky".
    EXPECT_EQ(chosen, root.string() + "sky");
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(ChooserTest, DirectoryChangeListsTheFolderAndEmptiesTheName) {
    const fs::path dir = userDir();
    fs::create_directories(dir / "sub");
    writeBytes(dir / "sub" / "a.bmp", bitmapBytes(8, 8, 8, 1));
    QString nameAfter;
    // Starts at -1, which a count of files cannot be, so a step that did not run cannot pass for
    // an empty or a filled folder.
    int listedAfter = -1;
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(dir);
        f.textBox(ch::kFileNameBox).setText("left over");
        // The row is found by its path, because the list may hold other folders besides the one
        // wanted and their number depends on where the test runs.
        for (int i = 0; i < f.folders().count(); ++i)
            if (f.folders().rowPath(i) == dir / "sub") {
                emit f.folders().itemDoubleClicked(f.folders().item(i));
                // The double click moves the chooser to another folder, so the rows being walked
                // may no longer be there.
                break;
            }
        nameAfter = f.textBox(ch::kFileNameBox).text();
        listedAfter = f.files().count();
        EXPECT_EQ(f.files().path(), dir / "sub");
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    EXPECT_TRUE(nameAfter.isEmpty());
    EXPECT_EQ(listedAfter, 1);
}

TEST_F(ChooserTest, KeyboardOpensWithEnterAndDoubleClickAndCancelsWithEscape) {
    const fs::path dir = userDir();
    writeBytes(dir / "a.bmp", bitmapBytes(256, 256, 8, 5));
    writeBytes(dir / "b.bmp", bitmapBytes(256, 256, 8, 6));

    // Escape is CANCEL: the car picture stays.
    const auto before = readBytes(carDir() / "car00.bmp");
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(dir);
        f.textBox(ch::kFileNameBox).setText("a.bmp");
        // The key goes to the window and not to a control in it, so Escape must work wherever the
        // focus is.
        QTest::keyClick(&f.chooser, Qt::Key_Escape);
    });
    click(mw::kNewCarButton);
    EXPECT_FALSE(main().chooser().isVisible());
    EXPECT_EQ(readBytes(carDir() / "car00.bmp"), before);

    // Enter in the name box is OPEN.
    queueChooser([](ChooserDriver& f) {
        f.textBox(ch::kFileNameBox).setText("a.bmp");
        QTest::keyClick(&f.textBox(ch::kFileNameBox), Qt::Key_Return);
    });
    click(mw::kNewCarButton);
    // The folder was kept from the cancelled opening, so the bare name finds a.bmp. At 256 x 256
    // and 8 bits it is already in the form of the slot, so the game's file becomes an exact copy.
    EXPECT_EQ(readBytes(carDir() / "car00.bmp"), readBytes(dir / "a.bmp"));

    // The list follows the keyboard, and a double click on a file is OPEN.
    QString afterDown;
    queueChooser([&](ChooserDriver& f) {
        f.files().setFocus();
        // Row 0 is a.bmp, so one press of Down lands on b.bmp. The name box must follow without a
        // click.
        f.files().setCurrentRow(0);
        QTest::keyClick(&f.files(), Qt::Key_Down);
        afterDown = f.textBox(ch::kFileNameBox).text();
        // A double click as the window system delivers it: a click, then the second press.
        const QPoint at = f.files().rowRect(f.files().currentRow()).center();
        // The mouse events go to the viewport, which is the widget that receives them in a Qt item
        // view and whose coordinates the row's rectangle uses.
        QTest::mouseClick(f.files().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(f.files().viewport(), Qt::LeftButton, {}, at);
    });
    click(mw::kNewCarButton);
    EXPECT_EQ(afterDown, "b.bmp");
    EXPECT_FALSE(main().chooser().isVisible());
    // car00.bmp held the bytes of a.bmp from the opening before, so those of b.bmp can only have
    // come from the double click.
    EXPECT_EQ(readBytes(carDir() / "car00.bmp"), readBytes(dir / "b.bmp"));
    EXPECT_TRUE(messages.records.empty());
}

// Each mode is looked up by its place in the table; a line out of order would give a mode another
// mode's caption, pattern and question.
TEST(ChooserModeTable, EachLineIsFoundByItsOwnModeAndNoTwoModesShareACaption) {
    std::set<QString> captions;
    for (const gw::ui::ChooserModeLine& line : gw::ui::kChooserModes) {
        // Compares addresses and not contents: the lookup must return this very line of the table,
        // and two lines with equal contents would not pass for each other.
        EXPECT_EQ(&gw::ui::chooserMode(line.mode), &line);
        // insert() gives false as its second value when the caption is already in the set, which
        // marks the second mode that uses it.
        EXPECT_TRUE(captions.insert(gw::ui::openCaption(line.mode)).second)
            << line.openCaption << " is the caption of two modes";
        EXPECT_FALSE(gw::ui::filePattern(line.mode).isEmpty()) << line.openCaption;
    }
    EXPECT_EQ(captions.size(), gw::ui::kChooserModes.size());
}

// A mode that asks before replacing or converting asks about what its request names: a request
// without it would let OPEN write over a file, or convert a picture, unasked.
TEST_F(ChooserTest, TheRequestsOfTheModesThatAskCarryWhatTheyAskAbout) {
    using gw::ui::ChooserMode;
    using gw::ui::ChooserQuestion;
    // The requests are built but not opened. The caption "c" is a filler, since only the mode and
    // the two callbacks are looked at.
    const std::vector<gw::ui::ChooserRequest> requests{
        gw::ui::pictureRequest(ChooserMode::OpenPicture, gw::ImageSlot::Car, "c", context(),
                               nullptr),
        gw::ui::pictureRequest(ChooserMode::SavePicture, gw::ImageSlot::Track, "c", context(),
                               nullptr),
        gw::ui::carSetRequest(ChooserMode::OpenCarSet, "c", context()),
        gw::ui::carSetRequest(ChooserMode::SaveCarSet, "c", context()),
    };
    for (const gw::ui::ChooserRequest& r : requests) {
        const ChooserQuestion q = gw::ui::chooserMode(r.mode).question;
        // Holds in both directions: a mode that asks must have the callback, and a mode that does
        // not ask must leave it empty. The same goes for confirm below.
        EXPECT_EQ(bool(r.writes), q == ChooserQuestion::ReplaceFile)
            << openCaption(r.mode).toStdString();
        EXPECT_EQ(bool(r.confirm), q == ChooserQuestion::ConvertPicture)
            << openCaption(r.mode).toStdString();
    }
}

} // namespace
} // namespace gw::uitest

namespace gw::uitest {
namespace {

// The next opening with a file still highlighted shows that file's preview, as a click does;
// an empty preview is not in the accessibility tree at all.
TEST_F(ChooserTest, AnOpeningWithAHighlightedFileShowsItsPreview) {
    const fs::path dir = userDir();
    writeBytes(dir / "mine.bmp", bitmapBytes(256, 256, 8, 61));
    bool emptyHeard = true;
    queueChooser([&](ChooserDriver& f) {
        // Read before a file is clicked, while the preview has nothing to show.
        emptyHeard = f.picture(ch::kPreview).isVisible();
        f.folders().setPath(dir);
        clickFile(f, "mine.bmp");
        ASSERT_TRUE(f.picture(ch::kPreview).hasPicture());
        f.click(ch::kOpenButton); // OPEN clears the preview
    });
    click(mw::kNewCarButton);
    EXPECT_FALSE(emptyHeard) << "the empty preview is shown (and heard)";
    // Stops here if OPEN gave a message, since the second opening relies on the first having gone
    // through.
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();

    QString name;
    bool shown = false;
    // No file is clicked in this step, so the preview can only come from the opening itself. The
    // wait is needed because the picture is read on the panel's thread.
    queueChooser([&](ChooserDriver& f) {
        name = f.textBox(ch::kFileNameBox).text();
        f.get<gw::ui::ConversionPreview>(ch::kConvertFrame).waitForPreview();
        shown = f.picture(ch::kPreview).hasPicture() && f.picture(ch::kPreview).isVisible();
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    EXPECT_EQ(name, "mine.bmp");
    EXPECT_TRUE(shown) << "the highlighted file has no preview";
}

// Folder rows are indented on the screen; a listener hears the folder's name alone.
TEST_F(ChooserTest, FolderNamesAreHeardWithoutTheirIndent) {
    const fs::path dir = userDir() / "deeper";
    fs::create_directories(dir);
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(userDir());
        // The interface belongs to Qt's own cache, so the test must not delete it.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&f.folders());
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->tableInterface(), nullptr);
        QStringList heard;
        for (int r = 0; r < f.folders().count(); ++r) {
            heard << list->tableInterface()->cellAt(r, 0)->text(QAccessible::Name);
        }
        EXPECT_TRUE(heard.contains("user files")) << heard.join("|").toStdString();
        EXPECT_TRUE(heard.contains("deeper")) << heard.join("|").toStdString();
        // Each row is checked, not just the two known names, so a parent folder that kept its
        // indent would show as well.
        for (const QString& h : heard) {
            EXPECT_EQ(h, h.trimmed());
        }
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
}

} // namespace
} // namespace gw::uitest
