// gridwerk-cli finds the game as the editor does, and reports failures and usage errors
// with their exit codes.

#include "cli_fixture.h"

#include <filesystem>

namespace gw::test {
namespace fs = std::filesystem;

TEST_F(CliTest, LocatePrintsTheGamePathsInTheGamesForm) {
    const ChildResult r = cli({"locate"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The whole output is compared, closing backslashes included: the car and data folders end in
    // one, the circuits folder does not.
    EXPECT_EQ(r.out, "CarDir=C:\\Program Files\\F1RS\\f1datab\\voitures\\\n"
                     "DataDir=C:\\Program Files\\F1RS\\f1datab\\\n"
                     "CircuitsDir=C:\\Program Files\\F1RS\\f1datab\\Circuits\n"
                     "SoundIniPath=C:\\Program Files\\F1RS\\cpa\\dll\\Snd_cpa.ini\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, LocateJsonAddsTheHostPaths) {
    const ChildResult r = cli({"--json", "locate"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json j = jsonOf(r);
    EXPECT_EQ(j["CarDir"], kCarDir);
    EXPECT_EQ(j["DataDir"], kDataDir);
    EXPECT_EQ(j["CircuitsDir"], kCircuitsDir);
    EXPECT_EQ(j["SoundIniPath"], kSoundIni);
    // The host paths name the sample's real folders and files.
    EXPECT_TRUE(fs::is_directory(j["host"]["CarDir"].get<std::string>()));
    EXPECT_TRUE(fs::is_directory(j["host"]["DataDir"].get<std::string>()));
    EXPECT_TRUE(fs::is_directory(j["host"]["CircuitsDir"].get<std::string>()));
    EXPECT_TRUE(fs::is_regular_file(j["host"]["SoundIniPath"].get<std::string>()));
    // carDir gets its path through HostPaths in the test process, so this checks that the child
    // process maps the game path to the same host path.
    EXPECT_EQ(fs::path(j["host"]["CarDir"].get<std::string>()), carDir());
}

TEST_F(CliTest, DriveMayBeGivenMoreThanOnce) {
    // D: points to a folder this test never creates. That does no harm here, because the game lies
    // on C:, which comes from the prefix.
    const ChildResult r = cli({"--drive", "D=" + (scratch() / "nothing").string(), "locate"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(linesOf(r.out).at(0), "CarDir=" + kCarDir);
}

TEST_F(CliTest, GlobalOptionsMayFollowTheCommand) {
    // cli puts --prefix before these arguments, so this command line has global options on both
    // sides of the command.
    const ChildResult r = cli({"locate", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(jsonOf(r)["CircuitsDir"], kCircuitsDir);
}

TEST_F(CliTest, LocateUsesADirectoryValueThatIsAHostPathAsItIs) {
    const fs::path plain = scratch() / "plain";
    ASSERT_EQ(runChild(binDir() / "gridwerk-sample", {plain.string(), "--flat"}).exitCode, 0);
    // cliBare is needed here: cli would add --prefix, while this flat sample is to be found
    // through its Windows directory alone.
    const ChildResult r =
        cliBare({"--windows-dir", (plain / "windows").string(), "--json", "locate"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json j = jsonOf(r);
    // The directory value is a host path ending in "/", and the program's own backslash part is
    // added to it unchanged, giving .../plain/F1RS/f1datab\voitures\. The host entry checked below
    // must still lead to the real folder.
    const std::string game = (plain / "F1RS").string() + "/";
    EXPECT_EQ(j["CarDir"], game + "f1datab\\voitures\\");
    EXPECT_EQ(j["CircuitsDir"], game + "f1datab\\Circuits");
    EXPECT_TRUE(fs::is_directory(j["host"]["CarDir"].get<std::string>()));
}

TEST_F(CliTest, TheWindowsDirectoryMayComeFromTheEnvironment) {
    // Inside the prefix it brings the prefix's drive C: with it.
    const ChildResult r =
        runChild(binDir() / "gridwerk-cli", {"locate"},
                 {{"GRIDWERK_WINDOWS_DIR", windowsDir().string()}, {"WINEPREFIX", ""}}, scratch());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(linesOf(r.out).at(0), "CarDir=" + kCarDir);
}

TEST_F(CliTest, AMissingUbiIniIsFailure53) {
    fs::remove(windowsDir() / "ubisoft" / "Ubi.ini");
    for (const char* command : {"locate", "sounds", "options"}) {
        const ChildResult r = cli({command});
        EXPECT_EQ(r.exitCode, 1) << command;
        EXPECT_EQ(r.out, "") << command;
        // With a prefix given, the failure is a single line; the list of places looked at belongs
        // to the search without options.
        ASSERT_EQ(linesOf(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("Error  53 - ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Ubi.ini"), std::string::npos) << r.err;
    }
}

TEST_F(CliTest, UbiIniWithoutADirectoryEntryIsFailure62) {
    // The file is there and its line names the right folder, yet this form does not count as the
    // entry. The failure is therefore 62, not the 53 of a missing file.
    writeText(windowsDir() / "ubisoft" / "Ubi.ini",
              "[F1RS]\r\ndirectory=C:\\Program Files\\F1RS\\\r\n");
    const ChildResult r = cli({"locate"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("Error  62 - ", 0), 0u) << r.err;
}

TEST_F(CliTest, UsageErrorsExitWith2) {
    // Several values lie just past an edge: 256 is one more than a colour byte holds, and volume
    // 11 is one above the 10 that the options command accepts. "1,2" is one colour part short, and
    // "on" fails because the music value is matched with its case, as ON or OFF.
    const std::vector<std::vector<std::string>> cases = {
        {},                                    // no command
        {"frobnicate"},                        // unknown command
        {"--drive", "CC", "locate"},           // not X=DIR
        {"--windows-dir"},                     // option without its value
        {"cars"},                              // group without its command
        {"sound-set", "30"},                   // row out of range
        {"sound-set", "x"},                    // row not a number
        {"sound-set", "0", "--rate", "11025"}, // not one of the list's entries
        {"cars", "insert", "12"},
        {"cars", "insert", "3", "--transparent", "256,0,0"},
        {"cars", "insert", "3", "--transparent", "1,2"},
        {"cars", "insert", "3", "--depth", "9"},
        {"tracks", "extract", "0"},
        {"tracks", "insert", "17"},
        {"options", "--volume", "11"},
        {"options", "--music", "on"},
    };
    for (const auto& args : cases) {
        // cli adds --prefix even to the empty list, so the first case is a command line with a
        // global option and no command.
        const ChildResult r = cli(args);
        std::string shown;
        for (const auto& a : args)
            shown += a + " ";
        EXPECT_EQ(r.exitCode, 2) << shown << "\n" << r.err;
        EXPECT_NE(r.err, "") << shown;
        EXPECT_EQ(r.out, "") << shown;
    }
    // toolRuns is also empty when there is no log, so this holds only if each of these mistakes
    // was refused before a tool was started.
    EXPECT_TRUE(toolRuns().empty());
}

TEST_F(CliTest, HelpExitsWith0) {
    // Run without --prefix, so help must not depend on an installation. It goes to standard
    // output, unlike the usage errors, which leave that empty.
    const ChildResult r = cliBare({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("sound-replace"), std::string::npos);
}

} // namespace gw::test
