// The windows' player loads its module only at the first play; without a module it says so
// in a box and stays silent.

#include "tests/e2e/child_process.h"
#include "tests/support/test_support.h"
#include "ui/message_box.h"
#include "ui/wave_player.h"

#include <QDir>
#include <QString>
#include <gtest/gtest.h>

namespace gw::uitest {
namespace {

// Bridges std::filesystem paths to the QString arguments of the player functions. fromStdString
// decodes UTF-8, so a path's narrow form has to be UTF-8 for the comparisons below to hold.
QString qpath(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// The one place given holds no module, so a load attempted by prepare() would have to fail. With
// no box recorded and prepared() turned true, preparing is shown to be separate from loading.
TEST(WavePlayerModule, PrepareLoadsNothingAndShowsNothing) {
    ui::MessageRecorder messages;
    auto player = ui::makeWavePlayer(QStringList{"/nowhere/gridwerk-player.so"});
    EXPECT_FALSE(player->prepared());
    player->prepare();
    EXPECT_TRUE(player->prepared());
    EXPECT_TRUE(player->lastPath().isEmpty());
    EXPECT_TRUE(messages.records.empty());
}

TEST(WavePlayerModule, AModuleThatCannotBeLoadedIsReportedAtEveryPlay) {
    test::TempDir dir;
    // This file exists but is no library, so it fails in the loader itself, unlike the missing
    // paths, which fail because nothing is there.
    const auto notAModule = dir.path() / "gridwerk-player.so";
    test::writeText(notAModule, "this is no shared library");
    // The wave is never written to disk: only its path matters here, because the missing module
    // has to be reported whatever the file holds.
    const auto wave = dir.path() / "sound.wav";
    const std::vector<QStringList> cases = {
        {qpath(dir.path() / "missing" / "gridwerk-player.so")},
        {qpath(notAModule)},
        {qpath(dir.path() / "missing.so"), qpath(notAModule)},
    };
    for (const QStringList& paths : cases) {
        SCOPED_TRACE(paths.join(", ").toStdString());
        // A fresh recorder for each case starts the count at zero, which the comparison with press
        // relies on.
        ui::MessageRecorder messages;
        auto player = ui::makeWavePlayer(paths);
        bool unplayable = false;
        player->setUnplayableHandler([&](const QString&) { unplayable = true; });
        player->prepare();
        // press is also the number of boxes expected so far: one after the first play, two after
        // the second. A player that reported the failure only once would stop at one and fail the
        // second round.
        for (std::size_t press = 1; press <= 2; ++press) {
            player->play(qpath(wave));
            ASSERT_EQ(messages.records.size(), press);
            const QString& text = messages.records.back().text;
            EXPECT_TRUE(text.contains("gridwerk-player"));
            EXPECT_TRUE(text.contains("could not be loaded"));
            // Every place looked at is named, each on its own line with why it held none.
            for (const QString& path : paths) {
                // In the third case the text must hold both the missing.so line and the
                // gridwerk-player.so line. The leading newline and the colon pin each path to the
                // start of its own line.
                EXPECT_TRUE(text.contains("\n" + QDir::toNativeSeparators(path) + ": "))
                    << text.toStdString();
            }
            EXPECT_EQ(messages.records.back().title, "Gridwerk");
            EXPECT_EQ(messages.records.back().icon, ui::MsgIcon::Warning);
        }
        // The path is remembered although nothing could be played.
        EXPECT_EQ(player->lastPath(), qpath(wave));
        EXPECT_FALSE(unplayable) << "a missing player is not the file's fault";
    }
}

// Calls the loader directly, without a player or a box: an empty result means no module was
// loaded, and the reasons come back through the second argument.
TEST(WavePlayerModule, WhyNamesEveryPlaceAndWhatWasWrongThere) {
    test::TempDir dir;
    const auto notAModule = dir.path() / "bad" / "gridwerk-player.so";
    std::filesystem::create_directories(notAModule.parent_path());
    test::writeText(notAModule, "this is no shared library");
    const QString missing = qpath(dir.path() / "missing" / "gridwerk-player.so");
    QString why;
    EXPECT_TRUE(ui::loadPlayerModule({missing, qpath(notAModule)}, &why).isEmpty());
    const QStringList lines = why.split('\n');
    // The count has to be settled before the lines are indexed. It also rules out a trailing
    // newline, since split would then give a third, empty part.
    ASSERT_EQ(lines.size(), 2) << why.toStdString();
    EXPECT_EQ(lines[0], QDir::toNativeSeparators(missing) + ": not there");
    EXPECT_TRUE(lines[1].startsWith(QDir::toNativeSeparators(qpath(notAModule)) + ": "));
    // The 2 stands for the colon and space after the path, so at least one more character must
    // follow. The loader's own wording is not compared.
    EXPECT_GT(lines[1].size(), qpath(notAModule).size() + 2) << "the loader's reason is given";
}

TEST(WavePlayerModule, TheBuiltModuleIsFoundAndPlaysWithoutABox) {
    // The default places of this test program: its copy of the module beside it.
    test::TempDir dir;
    const auto wave = dir.path() / "sound.wav";
    test::writeText(wave, "no wave, but the player only finds that out while loading");
    ui::MessageRecorder messages;
    auto player = ui::makeWavePlayer();
    player->prepare();
    player->play(qpath(wave));
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(player->lastPath(), qpath(wave));
}

TEST(WavePlayerModule, AnInstalledEditorFindsItsModuleAndStarts) {
    test::TempDir dir;
    const auto prefix = dir.path() / "prefix";
    // Installs from the build folder into a prefix inside the temporary folder, so the build must
    // be complete before this test runs.
    const test::ChildResult install = test::runChild(
        GRIDWERK_TEST_CMAKE, {"--install", GRIDWERK_TEST_BUILD_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(install.exitCode, 0) << install.err;
    const auto bin = prefix / "bin";
    ASSERT_TRUE(std::filesystem::exists(bin / "gridwerk"));
    ASSERT_TRUE(std::filesystem::exists(bin / "gridwerk-cli"));

    // Installed, the module is not beside the program but in the library folder.
    const QStringList places = ui::playerModulePlaces(qpath(bin));
    ASSERT_EQ(places.size(), 2);
    EXPECT_FALSE(std::filesystem::exists(places[0].toStdString()));
    EXPECT_TRUE(std::filesystem::exists(places[1].toStdString())) << places[1].toStdString();
    // The installed editor loads its own module, although the build's is still there.
    const test::ChildResult check =
        test::runChild(bin / "gridwerk", {"--check-player"}, {{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    // The whole output is compared because exit code 0 would not tell which copy was loaded; the
    // printed path does.
    EXPECT_EQ(check.out, "sound player: " + places[1].toStdString() + "\n");
    const auto wave = dir.path() / "sound.wav";
    test::writeText(wave, "no wave, but the player only finds that out while loading");
    ui::MessageRecorder messages;
    // The places are passed explicitly, since the default ones belong to this test program and not
    // to the installed editor.
    auto player = ui::makeWavePlayer(places);
    player->prepare();
    player->play(qpath(wave));
    EXPECT_TRUE(messages.records.empty());

    // The installed programs run on a game installation without the build tree.
    const auto game = dir.path() / "game";
    // The sample program runs from the build tree and must succeed first, as both installed
    // programs then get its folder as their --prefix.
    const test::ChildResult sample =
        test::runChild(std::filesystem::path(GRIDWERK_TEST_BUILD_DIR) / "bin" / "gridwerk-sample",
                       {game.string()});
    ASSERT_EQ(sample.exitCode, 0) << sample.err;
    const test::ChildResult started =
        test::runChild(bin / "gridwerk", {"--prefix", game.string(), "--quit-after-start"},
                       {{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(started.exitCode, 0) << started.err;
    EXPECT_NE(started.out.find("shown "), std::string::npos);
    const test::ChildResult listed =
        test::runChild(bin / "gridwerk-cli", {"--prefix", game.string(), "locate"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
}

TEST(WavePlayerModule, AProgramAwayFromItsModuleLooksOnlyBesideItself) {
    // A copy of the built editor in a folder of its own, the build tree still in place: it
    // finds no module, since it looks only relative to where it is, and says where it looked.
    test::TempDir dir;
    const auto bin = dir.path() / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::copy_file(std::filesystem::path(GRIDWERK_TEST_BUILD_DIR) / "bin" / "gridwerk",
                               bin / "gridwerk");
    const test::ChildResult check =
        test::runChild(bin / "gridwerk", {"--check-player"}, {{"QT_QPA_PLATFORM", "offscreen"}});
    // Failure shows as status 1 with nothing on standard output; the reasons go to standard error.
    EXPECT_EQ(check.exitCode, 1) << check.out;
    EXPECT_TRUE(check.out.empty()) << check.out;
    for (const QString& place : ui::playerModulePlaces(qpath(bin))) {
        EXPECT_NE(check.err.find(place.toStdString() + ": not there"), std::string::npos)
            << check.err;
    }
    // A place tried in the build tree would be named in the report too, so its path must not
    // appear there.
    EXPECT_EQ(check.err.find(GRIDWERK_TEST_BUILD_DIR), std::string::npos) << check.err;

    // Put beside it, the module is found there.
    const auto module = (bin / "gridwerk-player.so").string();
    // Confirms that the copy's target is the first place looked at. The same program and arguments
    // then give status 0 instead of 1, with the added module as the only difference.
    ASSERT_EQ(ui::playerModulePlaces(qpath(bin)).front().toStdString(), module);
    std::filesystem::copy_file(
        std::filesystem::path(GRIDWERK_TEST_BUILD_DIR) / "bin" / "gridwerk-player.so", module);
    const test::ChildResult found =
        test::runChild(bin / "gridwerk", {"--check-player"}, {{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(found.out, "sound player: " + module + "\n");
}

} // namespace
} // namespace gw::uitest
