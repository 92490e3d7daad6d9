// The look of the window of the kept originals: its standard buttons after a restore that ran
// the car tool, its columns on a screen of any scale, and its height from one opening to the
// next.

#include "tests/ui/ui_backup_support.h"
#include "tests/ui/ui_chooser_support.h"

#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <functional>

namespace fs = std::filesystem;

namespace gw::uitest {
namespace {

class BackupsLookTest : public BackupUiTest {
  protected:
    // NEW CAR on row 3 with a picture of our own, then INSERT: the archive's original is kept.
    void insertOwnCar(int seed) {
        fs::create_directories(root() / "paint");
        gw::test::writeBytes(root() / "paint" / "car.bmp", bitmapBytes(256, 256, 8, seed));
        mainWindow().tabs(mw::kTabs).setCurrentIndex(0);
        mainWindow().list(mw::kTeamList).setCurrentRow(3);
        queueChooserFile(root() / "paint" / "car.bmp");
        click(mw::kNewCarButton);
        click(mw::kInsertCarButton);
        ASSERT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    }
    static QImage look(const WindowDriver& w, gw::ui::ControlName name) {
        // What a person sees: the pixels, whatever form the grab takes.
        return w.button(name).grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// The restore of the car archive extracts the car pictures with the tool, which flashes the
// pressed button; afterwards both buttons are drawn as before, and so after a new opening.
TEST_F(BackupsLookTest, TheRestoreButtonsLookAsBeforeAfterARestoreThatRanTheCarTool) {
    int seed = 31;
    for (gw::ui::ControlName pressed : {bk::kRestoreButton, bk::kRestoreAllButton}) {
        SCOPED_TRACE(std::string(pressed.objectName));
        insertOwnCar(seed++);
        WindowDriver w = openBackups();
        choose(w, {archiveId()});
        ASSERT_TRUE(w.button(bk::kRestoreButton).isEnabled());
        const QImage restoreBefore = look(w, bk::kRestoreButton);
        const QImage restoreAllBefore = look(w, bk::kRestoreAllButton);
        const QString sheetBefore = w.button(pressed).styleSheet();
        const std::size_t runsBefore = toolRuns().size();

        w.click(pressed);

        ASSERT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
        ASSERT_GT(toolRuns().size(), runsBefore) << "the restore ran no tool";
        EXPECT_EQ(toolRuns().back().program(), "f1rstex.exe");
        choose(w, {archiveId()});
        EXPECT_EQ(w.button(pressed).styleSheet(), sheetBefore);
        EXPECT_EQ(look(w, bk::kRestoreButton), restoreBefore);
        EXPECT_EQ(look(w, bk::kRestoreAllButton), restoreAllBefore);

        w.click(bk::kCloseButton);
        WindowDriver again = openBackups();
        choose(again, {archiveId()});
        EXPECT_EQ(look(again, bk::kRestoreButton), restoreBefore);
        EXPECT_EQ(look(again, bk::kRestoreAllButton), restoreAllBefore);
        again.click(bk::kCloseButton);
    }
}

// The window opens at one height: with nothing kept, with one original and with more than
// its list shows at once, after the player made it larger or smaller and closed it, and after
// it was only closed.
TEST_F(BackupsLookTest, EveryOpeningIsAsHighAsTheFirstWhateverItsRowsAndItsLastSize) {
    struct Opening {
        const char* what;
        std::function<void()> before;
        int grow; ///< how much higher the player makes it before closing it
    };
    const Opening openings[] = {
        {"nothing kept", [] {}, 150},
        {"one original", [this] { insertOwnCar(31); }, -40},
        {"more originals than the list shows at once",
         [this] {
             for (int row = 0; row < 12; ++row) {
                 (void)store().keepOriginal(waveId(row), "test");
             }
             (void)store().keepOriginal(bankId(), "test");
         },
         0},
        {"closed only", [] {}, 0},
    };
    int height = 0;
    int rows = -1;
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.what);
        o.before();
        WindowDriver w = openBackups();
        gw::ui::BackupsWindow* window = main().existingBackups();
        ASSERT_NE(window, nullptr);
        const int shownRows = listOf(w).topLevelItemCount();
        if (std::string(o.what) != "closed only") {
            EXPECT_GT(shownRows, rows) << "the case shows no more rows than the one before";
        }
        rows = shownRows;
        if (height == 0) {
            height = window->height();
        }
        EXPECT_EQ(window->height(), height) << "with " << rows << " rows";
        if (const QScreen* screen = window->screen()) {
            EXPECT_LE(window->frameGeometry().height(), screen->availableGeometry().height());
        }
        if (o.grow != 0) {
            window->resize(window->width() + 80, window->height() + o.grow);
            ASSERT_EQ(window->height(), height + o.grow) << "the player could not resize it";
        }
        w.click(bk::kCloseButton);
        ASSERT_FALSE(window->isVisible());
    }
    EXPECT_GT(rows, 8) << "never more rows than the list shows at once";
}

} // namespace
} // namespace gw::uitest
