// gridwerk-cli on a game folder named outside ASCII and Latin-1 ("Jeux/F1 Édition/Ωmega"):
// found, its options rewritten, its tool run in it, the original kept, every name as it is.

#include "cli_fixture.h"

#include <filesystem>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

// The UTF-8 bytes are split from the text after them because a \x escape takes every hex digit
// that follows: "\x89dition" would read the d as part of the escape.
const std::string kGame = "C:\\Jeux\\F1 \xC3\x89"
                          "dition\\\xCE\xA9"
                          "mega\\";

} // namespace

class CliUnicodeFolderTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        // An ASSERT failing in the base SetUp returns only from that function, so this stops
        // before anything is moved.
        ASSERT_FALSE(HasFatalFailure());
        // Only the parent is made: the rename needs it to exist, and gives the last folder its
        // name itself.
        fs::create_directories(moved().parent_path());
        fs::rename(gameDir(), moved());
        writeText(windowsDir() / "ubisoft" / "Ubi.ini",
                  "[F1 Racing Simulation]\r\nDirectory=" + kGame + "\r\n");
    }
    // The host's side of kGame, with drive_c standing for C:, so the two must change together.
    fs::path moved() const {
        return root() / "drive_c" / "Jeux" /
               "F1 \xC3\x89"
               "dition" /
               "\xCE\xA9"
               "mega";
    }
};

TEST_F(CliUnicodeFolderTest, EveryCommandWorksInTheFolderAndNamesItAsItIs) {
    const ChildResult located = cli({"--json", "locate"});
    ASSERT_EQ(located.exitCode, 0) << located.err;
    const nlohmann::json j = jsonOf(located);
    EXPECT_EQ(j["CarDir"], kGame + "f1datab\\voitures\\");
    EXPECT_EQ(j["SoundIniPath"], kGame + "cpa\\dll\\Snd_cpa.ini");
    // The closing "" gives the path a trailing separator, which counts when paths are compared:
    // "voitures/" differs from "voitures".
    EXPECT_EQ(fs::path(j["host"]["CarDir"].get<std::string>()),
              moved() / "f1datab" / "voitures" / "");
    EXPECT_EQ(linesOf(cli({"locate"}).out).at(0), "CarDir=" + kGame + "f1datab\\voitures\\");

    const ChildResult options = cli({"options", "--music", "OFF"});
    ASSERT_EQ(options.exitCode, 0) << options.err;
    EXPECT_EQ(linesOf(readText(moved() / "cpa" / "dll" / "Snd_cpa.ini")).at(4), "CD_ON_OFF=OFF");

    const ChildResult extracted = cli({"cars", "extract"});
    ASSERT_EQ(extracted.exitCode, 0) << extracted.err;
    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(fs::path(runs[0].at(0)), moved() / "f1datab" / "voitures");

    const ChildResult kept = cli({"--json", "backup", "list"});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_NE(kept.out.find("\xCE\xA9"
                            "mega"),
              std::string::npos)
        << kept.out;
}

} // namespace gw::test
