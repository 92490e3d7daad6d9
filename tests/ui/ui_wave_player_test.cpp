// The windows' player loads its module only at the first play; without a module it says so
// in a box and stays silent.

#include "tests/support/test_support.h"
#include "ui/message_box.h"
#include "ui/wave_player.h"

#include <QString>
#include <gtest/gtest.h>

namespace gw::uitest {
namespace {

QString qpath(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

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
    const auto notAModule = dir.path() / "gridwerk-player.so";
    test::writeText(notAModule, "this is no shared library");
    const auto wave = dir.path() / "sound.wav";
    const std::vector<QStringList> cases = {
        {qpath(dir.path() / "missing" / "gridwerk-player.so")},
        {qpath(notAModule)},
        {qpath(dir.path() / "missing.so"), qpath(notAModule)},
    };
    for (const QStringList& paths : cases) {
        SCOPED_TRACE(paths.join(", ").toStdString());
        ui::MessageRecorder messages;
        auto player = ui::makeWavePlayer(paths);
        bool unplayable = false;
        player->setUnplayableHandler([&](const QString&) { unplayable = true; });
        player->prepare();
        for (std::size_t press = 1; press <= 2; ++press) {
            player->play(qpath(wave));
            ASSERT_EQ(messages.records.size(), press);
            EXPECT_TRUE(messages.records.back().text.contains("gridwerk-player"));
            EXPECT_TRUE(messages.records.back().text.contains("could not be loaded"));
            EXPECT_EQ(messages.records.back().title, "Gridwerk");
            EXPECT_EQ(messages.records.back().icon, ui::MsgIcon::Warning);
        }
        EXPECT_EQ(player->lastPath(), qpath(wave));
        EXPECT_FALSE(unplayable) << "a missing player is not the file's fault";
    }
}

TEST(WavePlayerModule, TheBuiltModuleIsFoundAndPlaysWithoutABox) {
    // The default places: beside the program or where the build put the module.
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

} // namespace
} // namespace gw::uitest
