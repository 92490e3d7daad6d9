// NEW CARSET and SAVE CARSET through the chooser: the twelve car pictures into one file and
// back, the refusal of a file that is no car set, and the progress bar.

#include "install/team_table.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/chooser_lists.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/twips.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;

namespace gw::uitest {
namespace {

// Drives SAVE CARSET and NEW CARSET through the chooser and judges them by the bytes on disk, the
// messages recorded and the picture shown. A test queues what is to happen in the chooser first
// and clicks the button afterwards, since the queued step runs during that click. The car pictures
// are read before and after to see what changed, while the set files lie in a folder of their own.
// A refused load must leave the pictures as they were, and a failed save must leave no set file.
// The last test opens no set and drives the progress bar directly.
class CarSetTest : public StartedUiTest {
  protected:
    // Picture k stands at position k, so comparing two results checks contents and order at once.
    std::vector<std::vector<std::byte>> pictures() const {
        std::vector<std::vector<std::byte>> all;
        for (int k = 0; k < 12; ++k)
            all.push_back(readBytes(carDir() / gw::carFileName(k)));
        return all;
    }
    fs::path setsDir() {
        const fs::path d = root() / "sets";
        fs::create_directories(d);
        return d;
    }
};

TEST_F(CarSetTest, SaveThenLoadRoundTripsAllTwelvePictures) {
    const auto original = pictures();
    // An 8-bit picture of 256 x 256 takes 54 bytes of headers, 4 x 256 of palette and 65536 of
    // pixels: 66614 together.
    for (const auto& p : original)
        ASSERT_EQ(p.size(), 66614u);
    QString savingCaption, titleSave;
    queueChooser([&](ChooserDriver& f) {
        titleSave = f.chooser.windowTitle();
        f.folders().setPath(setsDir());
        // Typed without an ending; the file is looked for as paint.cst below, so the save has to
        // add it.
        f.textBox(ch::kFileNameBox).setText("paint");
        f.click(ch::kOpenButton);
        savingCaption = f.button(ch::kOpenButton).text();
    });
    click(mw::kSaveCarSetButton);
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(titleSave, "Save Current CARSET");
    EXPECT_EQ(savingCaption, "SAVING CARSET...");
    // 799392 is 12 x 66616: a record in the set is two bytes longer than its picture file.
    ASSERT_EQ(fs::file_size(setsDir() / "paint.cst"), 799392u);
    // isHidden asks for the bar's own state, so a closed chooser alone does not make this true.
    EXPECT_TRUE(chooserWindow().get<QFrame>(ch::kCarSetProgress).isHidden());

    // Puts other pictures, seeds 100 to 111, over all twelve; otherwise the comparison after the
    // load would pass even if nothing had been written.
    for (int k = 0; k < 12; ++k)
        writeBytes(carDir() / gw::carFileName(k), bitmapBytes(256, 256, 8, 100 + k));
    mainWindow().list(mw::kTeamList).setCurrentRow(6); // NEW CARSET shows the chooser's row, 0 here
    QString loadingCaption, titleLoad, pattern;
    queueChooser([&](ChooserDriver& f) {
        titleLoad = f.chooser.windowTitle();
        pattern = f.files().pattern();
        const int row = rowOf(f.files(), "paint.cst");
        // A failed ASSERT leaves only this queued step, not the test, and keeps a negative row
        // from being chosen.
        ASSERT_GE(row, 0);
        f.files().setCurrentRow(row);
        f.click(ch::kOpenButton);
        loadingCaption = f.button(ch::kOpenButton).text();
    });
    click(mw::kNewCarSetButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(titleLoad, "Open new CARSET");
    EXPECT_EQ(pattern, "*.cst");
    EXPECT_EQ(loadingCaption, "LOADING CARSET...");
    EXPECT_TRUE(pictures() == original);
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 0);
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), fileImage(carDir() / "car00.bmp"));
    EXPECT_TRUE(chooserWindow().get<QFrame>(ch::kCarSetProgress).isHidden());
}

TEST_F(CarSetTest, AShortSetIsRefusedAndNoPictureChanges) {
    const auto before = pictures();
    // Eleven full records, 732776 bytes, so just the twelfth is lacking. The pictures must stay
    // unchanged although eleven of them could have been filled.
    writeBytes(setsDir() / "short.cst", std::vector<std::byte>(66616 * 11, std::byte{7}));
    queueChooserFile(setsDir() / "short.cst");
    queueChooserKeptOpen("short.cst");
    click(mw::kNewCarSetButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.startsWith("Error  62 - "))
        << messages.records[0].text.toStdString();
    EXPECT_TRUE(messages.records[0].text.contains("short.cst"));
    EXPECT_EQ(messages.records[0].icon, gw::ui::MsgIcon::None);
    EXPECT_TRUE(pictures() == before);
    EXPECT_TRUE(chooserWindow().get<QFrame>(ch::kCarSetProgress).isHidden());
}

TEST_F(CarSetTest, AMissingSetIsReportedAndNotCreated) {
    // setsDir() creates the folder, so only the file itself is missing.
    queueChooserFile(setsDir() / "none.cst");
    queueChooserKeptOpen("none.cst");
    click(mw::kNewCarSetButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.startsWith("Error  53 - "))
        << messages.records[0].text.toStdString();
    EXPECT_FALSE(fs::exists(setsDir() / "none.cst"));
}

TEST_F(CarSetTest, SaveWithAMissingPictureIsReportedAndTheTargetIsNotWritten) {
    // Seven pictures come before this one, so the check that paint.cst does not exist also rules
    // out a set left half written.
    fs::remove(carDir() / "car07.bmp");
    queueChooserFile(setsDir() / "paint.cst");
    queueChooserKeptOpen("paint.cst");
    click(mw::kSaveCarSetButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.startsWith("Error  53 - "))
        << messages.records[0].text.toStdString();
    EXPECT_TRUE(messages.records[0].text.contains("car07.bmp"));
    EXPECT_FALSE(fs::exists(setsDir() / "paint.cst"));
}

TEST_F(CarSetTest, CancelOnNewCarsetStillReloadsTheShownPicture) {
    mainWindow().list(mw::kTeamList).setCurrentRow(0);
    const auto changed = bitmapBytes(256, 256, 8, 77);
    queueChooser([&](ChooserDriver& f) {
        // Changed while the chooser is open, after row 0 was chosen: the window can match the file
        // afterwards only by reading it again on CANCEL.
        writeBytes(carDir() / "car00.bmp", changed);
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarSetButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), fileImage(carDir() / "car00.bmp"));
}

TEST_F(CarSetTest, TheProgressBarStartsAt130TwipsAndGrows260ARecord) {
    gw::ui::FileChooser& f = main().chooser();
    const QFrame& progress = WindowDriver(f).get<QFrame>(ch::kCarSetProgress);
    gw::CarSetProgress& bar = f.carSetProgress();
    bar.started();
    // isVisibleTo tells whether the bar would show if the chooser did; isVisible would also need
    // the chooser itself to be open.
    EXPECT_TRUE(progress.isVisibleTo(&f));
    EXPECT_EQ(progress.width(), gw::ui::tw(130));
    for (int k = 0; k < 12; ++k) {
        bar.recordDone(k);
        // The width follows the count of finished records and does not add to the 130 of the
        // start: k = 0 gives 260, k = 11 gives 3120.
        EXPECT_EQ(progress.width(), gw::ui::tw(260 * (k + 1))) << k;
    }
    EXPECT_EQ(progress.width(), gw::ui::tw(3120));
    bar.finished();
    EXPECT_TRUE(progress.isHidden());
}

} // namespace
} // namespace gw::uitest
