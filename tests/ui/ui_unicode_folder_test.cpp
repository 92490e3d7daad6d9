// A game folder named outside ASCII and Latin-1: the editor finds it, runs the tools in it,
// shows its folders in the chooser and writes a car set into one of them.

#include "install/team_table.h"
#include "state/editor_state.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/chooser_lists.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"

#include <QLineEdit>
#include <QListWidget>

namespace fs = std::filesystem;

namespace gw::uitest {
namespace {

// "Jeux/F1 Édition/Ωmega": a letter of Latin-1 and one beyond it.
const std::string kParts[] = {"Jeux",
                              "F1 \xC3\x89"
                              "dition",
                              "\xCE\xA9"
                              "mega"};

class UnicodeFolderTest : public UiTest {
  protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "Windows reads Ubi.ini in its ANSI code page, which has no omega";
#endif
        UiTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        fs::path moved = windowsDir().parent_path();
        std::string game = "C:";
        for (const std::string& part : kParts) {
            moved /= fs::path(std::u8string(part.begin(), part.end()));
            game += "\\" + part;
        }
        fs::create_directories(moved.parent_path());
        fs::rename(gameDir(), moved);
        gw::test::writeText(windowsDir() / "ubisoft" / "Ubi.ini",
                            "[F1 Racing Simulation]\r\nDirectory=" + game + "\\\r\n");
        game_ = game + "\\";
        movedGame_ = moved;
        start();
        ASSERT_TRUE(started()) << messages.texts().join(" | ").toStdString();
    }
    fs::path movedCars() const {
        return movedGame_ / "f1datab" / "voitures";
    }

    std::string game_;
    fs::path movedGame_;
};

TEST_F(UnicodeFolderTest, TheEditorWorksInAGameFolderNamedOutsideLatin1) {
    const gw::GamePaths& found = context().state().gamePaths();
    EXPECT_EQ(found.CarDir, game_ + "f1datab\\voitures\\");
    EXPECT_EQ(found.DataDir, game_ + "f1datab\\");
    EXPECT_EQ(found.SoundIniPath, game_ + "cpa\\dll\\Snd_cpa.ini");
    EXPECT_EQ(context().paths().toHost(found.CarDir), movedCars() / "");

    // The start-up's extraction ran in the car folder and the pictures were read from it.
    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(fs::path(runs[0].cwd), movedCars());
    EXPECT_EQ(mainWindow().dropDown(mw::kLoadingMusicList).currentText(), "ON");

    // SAVE CARSET into a folder of the game: the chooser names it as it is and writes there.
    const fs::path sets = movedGame_ / "sets";
    fs::create_directories(sets);
    bool listed = false;
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(sets);
        listed = !f.folders().findItems(QString::fromUtf8(kParts[2]), Qt::MatchContains).isEmpty();
        f.textBox(ch::kFileNameBox).setText("paint");
        f.click(ch::kOpenButton);
    });
    click(mw::kSaveCarSetButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(listed) << "the folder list does not show " << kParts[2];
    ASSERT_TRUE(fs::exists(sets / "paint.cst"));
    EXPECT_EQ(fs::file_size(sets / "paint.cst"), 799392u);
}

} // namespace
} // namespace gw::uitest
