// The chooser window itself: its refusals, CANCEL and the close box, what survives between
// openings, the wave details, the drive list, the keyboard, and the file list's pattern.

#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/editor_context.h"
#include "ui/frm_files.h"
#include "ui/frm_files_lists.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;
using gw::ui::MsgIcon;

namespace gw::uitest {
namespace {

class ChooserTest : public StartedUiTest {
  protected:
    fs::path userDir() {
        const fs::path d = root() / "user files";
        fs::create_directories(d);
        return d;
    }

    // Opens the chooser the way REPLACE does, without needing a sound row.
    void openSoundChooser(std::function<void(frmfiles&)> step) {
        frmfiles& f = main().files();
        f.fraDetails->show();
        for (QLabel* l : {f.lblSndRate, f.lblSndChan, f.lblSndReso, f.lblSndSize, f.lblStatus})
            l->clear();
        f.cmd1->setText("&OPEN SOUND");
        f.File1->setPattern("*.wav");
        f.setWindowTitle("Select Replacement SOUND");
        queueChooser(thenClose(std::move(step)));
        f.showModal();
    }

    static void clickFile(frmfiles& f, const QString& name) {
        const int row = rowOf(f.File1, name);
        ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
        f.File1->setCurrentRow(row);
    }

    static QStringList details(const frmfiles& f) {
        return {f.lblSndRate->text(), f.lblSndChan->text(), f.lblSndReso->text(),
                f.lblSndSize->text(), f.lblStatus->text()};
    }
};

TEST_F(ChooserTest, EmptyNameIsRefusedAndCancelStillRunsTheAfterCloseSteps) {
    main().LstTeams->setCurrentRow(3);
    const auto replacement = bitmapBytes(256, 256, 8, 41);
    bool stayedOpen = false;
    queueChooser(thenClose([&](frmfiles& f) {
        f.txtFileName->clear();
        f.cmd1->click();
        stayedOpen = f.isVisible();
        // The picture changes behind the editor's back; CANCEL's after-close steps show it.
        writeBytes(carDir() / "car03.bmp", replacement);
        f.Command2->click();
    }));
    click("Command1");

    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "No file has been selected");
    EXPECT_EQ(messages.records[0].title, "Error");
    EXPECT_EQ(messages.records[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(main().files().isVisible());
    EXPECT_EQ(main().LstTeams->currentRow(), 3);
    EXPECT_EQ(shownImage(main().picCar), fileImage(carDir() / "car03.bmp"));
    EXPECT_EQ(main().Command2->text(), "INSERT - WILLIAMS");
}

TEST_F(ChooserTest, SecondOpeningShowsThePreviousFolderAndNameAndRowZeroHasASignColumn) {
    const fs::path dir = userDir();
    QString title;
    queueChooser(thenClose([&](frmfiles& f) {
        title = f.windowTitle();
        f.Dir1->setPath(dir);
        f.txtFileName->setText("paint.bmp");
        f.Command2->click();
    }));
    click("Command1");
    EXPECT_EQ(title, "Select Replacement Car bitmap for image  0");
    EXPECT_TRUE(title.endsWith("image  0"));

    fs::path shownDir;
    QString shownName, saveTitle;
    queueChooser(thenClose([&](frmfiles& f) {
        shownDir = f.File1->path();
        shownName = f.txtFileName->text();
        saveTitle = f.windowTitle();
        f.Command2->click();
    }));
    click("Command4");
    EXPECT_EQ(shownDir, dir);
    EXPECT_EQ(shownName, "paint.bmp");
    EXPECT_EQ(saveTitle, "Save Current CAR Image  0");
}

TEST_F(ChooserTest, CloseBoxDiscardsTheWindowAndTheNextUseStartsInItsDesignState) {
    main().LstTeams->setCurrentRow(2);
    queueChooser(thenClose([](frmfiles& f) {
        f.txtFileName->setText("something.bmp");
        f.fraDetails->show();
        f.close();
    }));
    click("Command1");
    EXPECT_EQ(main().filesIfLoaded(), nullptr);
    EXPECT_EQ(main().LstTeams->currentRow(), 2); // the after-close steps ran

    frmfiles& fresh = main().files();
    EXPECT_EQ(fresh.windowTitle(), "F1RS");
    EXPECT_EQ(fresh.ChooserMode(), "&OPEN");
    EXPECT_EQ(fresh.File1->pattern(), "*.f1c");
    EXPECT_TRUE(fresh.txtFileName->text().isEmpty());
    EXPECT_TRUE(fresh.fraDetails->isHidden());
    EXPECT_TRUE(fresh.speCarset->isHidden());
    EXPECT_FALSE(fresh.imgPreview->hasPicture());
}

TEST_F(ChooserTest, WaveDetailsGiveTheVerdictAndOpenRefusesOnlyAClickedNo) {
    const fs::path dir = userDir();
    writeBytes(dir / "quad.wav", waveBytes(22050, 16, 4, 2044));
    writeBytes(dir / "mono.wav", waveBytes(44100, 8, 1, 50044));
    const QString refusal =
        "This sound will not work with the editor as its not the correct format ";

    QStringList quad, mono;
    bool refusedStayedOpen = false;
    openSoundChooser([&](frmfiles& f) {
        f.Dir1->setPath(dir);
        clickFile(f, "quad.wav");
        quad = details(f);
        f.cmd1->click();
        refusedStayedOpen = f.isVisible();
        clickFile(f, "mono.wav");
        mono = details(f);
        f.Command2->click();
    });
    EXPECT_EQ(quad, (QStringList{"22050", "4", "16", "2000", "NO"}));
    EXPECT_EQ(mono, (QStringList{"44100", "1", "8", "50000", "YES"}));
    EXPECT_TRUE(refusedStayedOpen);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, refusal);
    EXPECT_EQ(messages.records[0].title, "Gridwerk");
    EXPECT_EQ(messages.records[0].icon, MsgIcon::None);

    // A typed name is not inspected, so nothing refuses it.
    messages.clear();
    openSoundChooser([&](frmfiles& f) {
        f.txtFileName->setText("quad.wav");
        f.cmd1->click();
    });
    EXPECT_FALSE(messages.texts().contains(refusal));
    EXPECT_FALSE(main().files().isVisible());
}

TEST_F(ChooserTest, PictureModesReadNoWaveDetails) {
    const fs::path dir = userDir();
    writeBytes(dir / "quad.wav", waveBytes(22050, 16, 4, 2044));
    QStringList shown;
    queueChooser(thenClose([&](frmfiles& f) {
        for (QLabel* l : {f.lblSndRate, f.lblSndChan, f.lblSndReso, f.lblSndSize, f.lblStatus})
            l->clear();
        f.File1->setPattern("*.wav");
        f.Dir1->setPath(dir);
        clickFile(f, "quad.wav");
        shown = details(f);
        f.Command2->click();
    }));
    click("Command1");
    EXPECT_EQ(shown, (QStringList{"", "", "", "", ""}));
}

TEST_F(ChooserTest, UnreadableWaveLeavesNoDetailsAndNoVerdict) {
    const fs::path dir = userDir();
    writeBytes(dir / "gone.wav", waveBytes(44100, 16, 2, 1044));
    QStringList shown;
    openSoundChooser([&](frmfiles& f) {
        f.Dir1->setPath(dir);
        f.lblStatus->setText("YES");
        fs::remove(dir / "gone.wav"); // vanished after it was listed
        clickFile(f, "gone.wav");
        shown = details(f);
        f.Command2->click();
    });
    EXPECT_EQ(shown, (QStringList{"", "", "", "", ""}));
}

TEST_F(ChooserTest, PreviewOnlyForBmpInSmallOrCapitalLetters) {
    const fs::path dir = userDir();
    writeBytes(dir / "upper.BMP", bitmapBytes(32, 64, 8, 3));
    writeBytes(dir / "mixed.Bmp", bitmapBytes(32, 64, 8, 4));
    gw::test::writeText(dir / "broken.bmp", "not a picture");
    QStringList listed;
    bool mixedShown = true, upperShown = false, brokenShown = true;
    QString nameAfterMixed;
    queueChooser(thenClose([&](frmfiles& f) {
        f.Dir1->setPath(dir);
        for (int i = 0; i < f.File1->count(); ++i)
            listed << f.File1->item(i)->text();
        clickFile(f, "mixed.Bmp");
        mixedShown = f.imgPreview->hasPicture();
        nameAfterMixed = f.txtFileName->text();
        clickFile(f, "upper.BMP");
        upperShown = f.imgPreview->hasPicture();
        clickFile(f, "broken.bmp");
        brokenShown = f.imgPreview->hasPicture();
        f.Command2->click();
    }));
    click("Command1");
    EXPECT_EQ(listed, (QStringList{"broken.bmp", "mixed.Bmp", "upper.BMP"}));
    EXPECT_FALSE(mixedShown);
    EXPECT_EQ(nameAfterMixed, "mixed.Bmp");
    EXPECT_TRUE(upperShown);
    EXPECT_FALSE(brokenShown);
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(ChooserTest, AnInaccessibleDriveIsReportedAndTheDriveListPutBack) {
    const fs::path dir = userDir();
    fs::path dirAfter;
    QString driveBefore, driveAfter;
    queueChooser(thenClose([&](frmfiles& f) {
        f.Dir1->setPath(dir);
        driveBefore = f.Drive1->currentText();
        f.Drive1->addItem("/no such drive", "/no such drive");
        f.Drive1->setCurrentIndex(f.Drive1->count() - 1);
        dirAfter = f.Dir1->path();
        driveAfter = f.Drive1->currentText();
        f.Command2->click();
    }));
    click("Command1");
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "An Error occured whilst trying to access this Drive");
    EXPECT_EQ(messages.records[0].title, "Drive Error");
    EXPECT_EQ(messages.records[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dirAfter, dir);
    EXPECT_FALSE(driveBefore.isEmpty());
    EXPECT_EQ(driveAfter, driveBefore);
}

TEST_F(ChooserTest, ADriveChangeOpensItsRootAndTheChosenPathHasOneSeparatorThere) {
    fs::path dirAfter, fileDir;
    std::string chosen;
    queueChooser(thenClose([&](frmfiles& f) {
        const int rootRow = f.Drive1->findData("/");
        ASSERT_GE(rootRow, 0);
        {
            QSignalBlocker quiet(f.Drive1);
            f.Drive1->setCurrentIndex(rootRow);
        }
        f.Drive1_Change(); // as the user's pick of the row does
        dirAfter = f.Dir1->path();
        fileDir = f.File1->path();
        f.txtFileName->setText("sky");
        chosen = f.ChosenPath();
        f.Command2->click();
    }));
    click("Command1");
    EXPECT_EQ(dirAfter, fs::path("/"));
    EXPECT_EQ(fileDir, fs::path("/"));
    EXPECT_EQ(chosen, "/sky");
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(ChooserTest, DirectoryChangeListsTheFolderAndEmptiesTheName) {
    const fs::path dir = userDir();
    fs::create_directories(dir / "sub");
    writeBytes(dir / "sub" / "a.bmp", bitmapBytes(8, 8, 8, 1));
    QString nameAfter;
    int listedAfter = -1;
    queueChooser(thenClose([&](frmfiles& f) {
        f.Dir1->setPath(dir);
        f.txtFileName->setText("left over");
        for (int i = 0; i < f.Dir1->count(); ++i)
            if (f.Dir1->rowPath(i) == dir / "sub") {
                emit f.Dir1->itemDoubleClicked(f.Dir1->item(i));
                break;
            }
        nameAfter = f.txtFileName->text();
        listedAfter = f.File1->count();
        EXPECT_EQ(f.File1->path(), dir / "sub");
        f.Command2->click();
    }));
    click("Command1");
    EXPECT_TRUE(nameAfter.isEmpty());
    EXPECT_EQ(listedAfter, 1);
}

TEST_F(ChooserTest, KeyboardOpensWithEnterAndDoubleClickAndCancelsWithEscape) {
    const fs::path dir = userDir();
    writeBytes(dir / "a.bmp", bitmapBytes(256, 256, 8, 5));
    writeBytes(dir / "b.bmp", bitmapBytes(256, 256, 8, 6));

    // Escape is CANCEL: the car picture stays.
    const auto before = readBytes(carDir() / "car00.bmp");
    queueChooser(thenClose([&](frmfiles& f) {
        f.Dir1->setPath(dir);
        f.txtFileName->setText("a.bmp");
        QTest::keyClick(&f, Qt::Key_Escape);
    }));
    click("Command1");
    EXPECT_FALSE(main().files().isVisible());
    EXPECT_EQ(readBytes(carDir() / "car00.bmp"), before);

    // Enter in the name box is OPEN.
    queueChooser(thenClose([](frmfiles& f) {
        f.txtFileName->setText("a.bmp");
        QTest::keyClick(f.txtFileName, Qt::Key_Return);
    }));
    click("Command1");
    EXPECT_EQ(readBytes(carDir() / "car00.bmp"), readBytes(dir / "a.bmp"));

    // The list follows the keyboard, and a double click on a file is OPEN.
    QString afterDown;
    queueChooser(thenClose([&](frmfiles& f) {
        f.File1->setFocus();
        f.File1->setCurrentRow(0);
        QTest::keyClick(f.File1, Qt::Key_Down);
        afterDown = f.txtFileName->text();
        emit f.File1->itemDoubleClicked(f.File1->currentItem());
    }));
    click("Command1");
    EXPECT_EQ(afterDown, "b.bmp");
    EXPECT_FALSE(main().files().isVisible());
    EXPECT_EQ(readBytes(carDir() / "car00.bmp"), readBytes(dir / "b.bmp"));
    EXPECT_TRUE(messages.records.empty());
}

} // namespace
} // namespace gw::uitest
