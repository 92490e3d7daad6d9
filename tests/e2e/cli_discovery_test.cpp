// gridwerk-cli finds the game without options in each launcher's layout of prefixes, under a
// home folder of the test's own; several found make it ask for a choice, none found make it
// say where it looked and what to pass.

#include "cli_fixture.h"

#include <filesystem>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

// One launcher's way of keeping a prefix with the game in it, under `home`; returns the
// prefix as discovery names it.
struct Layout {
    const char* launcher;
    // `elsewhere` is a folder outside `home`, for layouts whose prefix can only be reached through
    // a launcher's own configuration.
    std::function<fs::path(const fs::path& home, const fs::path& elsewhere)> make;
};

// The order matters: the tests below compare the program's list with this table index by index and
// pick the Steam entry as number 4. A new layout must go where the search reports it, and the
// message that says "7 installations" must change with it.
const Layout kLayouts[] = {
    {"Wine",
     [](const fs::path& home, const fs::path&) {
         writeGamePrefix(home / ".wine");
         return home / ".wine";
     }},
    {"Lutris",
     [](const fs::path& home, const fs::path& elsewhere) {
         // Outside ~/Games, so only the game file's "prefix:" entry leads to it.
         const fs::path prefix = elsewhere / "Lutris Prefixes" / "f1rs";
         writeGamePrefix(prefix);
         fs::create_directories(home / ".local/share/lutris/games");
         // The prefix is quoted and its path contains a blank, so the reader must drop the quotes
         // and keep the whole path.
         writeText(home / ".local/share/lutris/games/f1-racing-simulation-1700000000.yml",
                   "game:\n  exe: " + prefix.string() +
                       "/drive_c/Program Files/F1RS/F1RS.exe\n  prefix: '" + prefix.string() +
                       "'\nsystem: {}\nwine:\n  version: lutris-7.2\n");
         return prefix;
     }},
    {"Bottles",
     [](const fs::path& home, const fs::path&) {
         const fs::path p = home / ".local/share/bottles/bottles/Racing";
         // This layout's game folder is passed explicitly; the differing folders show that the
         // place is read from each prefix's Ubi.ini and not assumed.
         writeGamePrefix(p, "C:\\Program Files (x86)\\F1RS\\");
         return p;
     }},
    {"Bottles (Flatpak)",
     [](const fs::path& home, const fs::path&) {
         const fs::path p =
             home / ".var/app/com.usebottles.bottles/data/bottles/bottles/Games Bottle";
         writeGamePrefix(p);
         return p;
     }},
    {"Steam",
     [](const fs::path& home, const fs::path& elsewhere) {
         // The game in a second library that only libraryfolders.vdf names.
         const fs::path steam = home / ".local/share/Steam";
         const fs::path library = elsewhere / "SteamLibrary";
         // A prefix in the main library without the game in it. It must be passed over, or more
         // than one installation would be found.
         fs::create_directories(steam / "steamapps/compatdata/228980/pfx/drive_c");
         // Library "0" is the Steam folder itself, "1" the one that holds the game.
         writeText(steam / "steamapps/libraryfolders.vdf",
                   "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.string() +
                       "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + library.string() +
                       "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2270\"\t\t\"0\"\n\t\t}\n\t}\n}\n");
         fs::create_directories(home / ".steam");
         // A second way to the same Steam folder. The library is reachable by both paths but must
         // be listed once, as the single output line expected of locate --all shows. The link's
         // parent folder has to exist first.
         fs::create_directory_symlink(steam, home / ".steam/steam");
         const fs::path p = library / "steamapps/compatdata/2270/pfx";
         writeGamePrefix(p, "C:\\Program Files (x86)\\Steam\\steamapps\\common\\F1RS\\");
         return p;
     }},
    {"PlayOnLinux",
     [](const fs::path& home, const fs::path&) {
         const fs::path p = home / ".PlayOnLinux/wineprefix/F1RS";
         // The Windows folder, the ubisoft folder and the ini file are spelled in other letter
         // cases here, so this layout is found only if names are matched without regard to case.
         writeGamePrefix(p, "C:\\F1RS\\", "Windows", "Ubisoft", "UBI.INI");
         return p;
     }},
    {"Heroic",
     [](const fs::path& home, const fs::path&) {
         const fs::path p = home / "Games/Heroic/Prefixes/default/F1 Racing Simulation";
         writeGamePrefix(p, "C:\\GOG Games\\F1RS\\");
         return p;
     }},
};

} // namespace

class CliDiscoveryTest : public ::testing::Test {
  protected:
    fs::path home() const { return dir_.path() / "home"; }
    // A sibling of home(), so a search that merely walks the home folder cannot come upon it.
    fs::path elsewhere() const { return dir_.path() / "mnt"; }

    ChildResult cli(const std::vector<std::string>& args) const {
        // Unlike CliTest's cli, no --prefix is passed. HOME leads the search to the test's folder,
        // and the variables set to empty override those of whoever runs the tests, which could
        // otherwise name a real prefix or data folder.
        return runChild(binDir() / "gridwerk-cli", args,
                        {{"HOME", home().string()},
                         {"WINEPREFIX", ""},
                         {"GRIDWERK_WINDOWS_DIR", ""},
                         {"XDG_CONFIG_HOME", ""},
                         {"XDG_DATA_HOME", ""}},
                        dir_.path());
    }

    TempDir dir_{"gw-e2e-discovery"};
};

TEST_F(CliDiscoveryTest, EachLaunchersPrefixIsFoundWithoutOptions) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.launcher);
        // All layouts share one temporary folder. Without clearing both parts, the previous
        // launcher's prefix would still be there, and plain locate would exit with 2 for several
        // installations.
        fs::remove_all(home());
        fs::remove_all(elsewhere());
        fs::create_directories(home());
        const fs::path prefix = layout.make(home(), elsewhere());

        const ChildResult r = cli({"--json", "locate"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const nlohmann::json j = jsonOf(r);
        const std::string carDir = j["CarDir"].get<std::string>();
        EXPECT_TRUE(carDir.starts_with("C:\\")) << carDir;
        EXPECT_TRUE(carDir.ends_with("\\f1datab\\voitures\\")) << carDir;
        // The host folders lie in that prefix, and the car folder is really there.
        const fs::path hostCars = j["host"]["CarDir"].get<std::string>();
        EXPECT_TRUE(fs::is_directory(hostCars)) << hostCars;
        // The game form looks alike whichever prefix was chosen; the host path proves that it was
        // this layout's.
        EXPECT_TRUE(hostCars.string().starts_with((prefix / "drive_c").string())) << hostCars;

        const ChildResult all = cli({"locate", "--all"});
        ASSERT_EQ(all.exitCode, 0) << all.err;
        // Each line holds launcher, prefix and game folder, separated by tabs. The 17 characters
        // cut off are "f1datab\voitures\" (8 + 9), so "C:\F1RS\f1datab\voitures\" leaves
        // "C:\F1RS\".
        EXPECT_EQ(all.out, std::string(layout.launcher) + "\t" + prefix.string() + "\t" +
                               carDir.substr(0, carDir.size() - 17) + "\n");
    }
}

TEST_F(CliDiscoveryTest, SeveralFoundExitWith2ListingThemAndHowToChoose) {
    fs::create_directories(home());
    std::vector<fs::path> prefixes;
    // Filled in table order, so prefixes[i] belongs to kLayouts[i] in all checks below.
    for (const Layout& layout : kLayouts)
        prefixes.push_back(layout.make(home(), elsewhere()));

    const ChildResult r = cli({"locate"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    const auto lines = linesOf(r.err);
    // One line per installation, plus the heading and the closing example: 7 + 2 = 9.
    ASSERT_EQ(lines.size(), prefixes.size() + 2) << r.err;
    EXPECT_EQ(lines[0], "gridwerk-cli: 7 installations of F1RS were found; choose one with "
                        "--prefix DIR:");
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        // Compared only up to the drive, because the game folder differs between the layouts.
        EXPECT_TRUE(lines[i + 1].starts_with("  " + std::string(kLayouts[i].launcher) +
                                             ": prefix " + prefixes[i].string() +
                                             ", game folder C:\\"))
            << lines[i + 1];
    }
    EXPECT_EQ(lines.back(), "For example: --prefix " + prefixes[0].string());

    // Choosing one with --prefix settles it.
    const ChildResult chosen = cli({"--prefix", prefixes[4].string(), "locate"});
    EXPECT_EQ(chosen.exitCode, 0) << chosen.err;
    EXPECT_EQ(
        linesOf(chosen.out).at(0),
        "CarDir=C:\\Program Files (x86)\\Steam\\steamapps\\common\\F1RS\\f1datab\\voitures\\");

    // locate --all lists them all, also as JSON with the places looked at.
    const ChildResult all = cli({"locate", "--all"});
    EXPECT_EQ(all.exitCode, 0) << all.err;
    // With --all the list is what was asked for, so several installations are a success here and
    // not the exit code 2 of plain locate.
    EXPECT_EQ(linesOf(all.out).size(), prefixes.size());
    const ChildResult json = cli({"locate", "--all", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json j = jsonOf(json);
    ASSERT_EQ(j["installations"].size(), prefixes.size());
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        EXPECT_EQ(j["installations"][i]["launcher"], kLayouts[i].launcher);
        EXPECT_EQ(j["installations"][i]["prefix"], prefixes[i].string());
        EXPECT_TRUE(fs::is_directory(j["installations"][i]["gameHost"].get<std::string>()));
    }
    EXPECT_GE(j["looked"].size(), 10u);
}

TEST_F(CliDiscoveryTest, NoneFoundExitsWith1ListingEveryPlaceLookedAt) {
    fs::create_directories(home() / ".wine" / "drive_c"); // a prefix, but not the game's
    // Plain locate, a command that needs the game, and the listing must all fail alike. The first
    // element spells out its type so that the braced list has one; the others convert to it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"locate"}, {"sounds"}, {"locate", "--all"}}) {
        const ChildResult r = cli(args);
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_EQ(r.out, "");
        const auto lines = linesOf(r.err);
        ASSERT_GE(lines.size(), 12u) << r.err;
        EXPECT_EQ(
            lines[0].rfind("Error  53 - File not found (no installation of F1RS was found", 0), 0u)
            << lines[0];
        EXPECT_TRUE(lines[0].ends_with("Places looked at:")) << lines[0];
        // The default prefix comes first and says why it was rejected: its drive_c exists, but the
        // Ubi.ini is missing.
        EXPECT_EQ(lines[1], "  Wine: " + (home() / ".wine").string() +
                                " (the default prefix; no drive_c/windows/ubisoft/Ubi.ini)");
        // These launchers have nothing in this home folder, yet each must be named, including the
        // Flatpak Steam that no layout above covers.
        for (const char* launcher : {"Lutris", "Bottles", "Bottles (Flatpak)", "Steam",
                                     "Steam (Flatpak)", "PlayOnLinux", "Heroic"}) {
            bool listed = false;
            // Skips the heading and the closing advice. The ": " after the name keeps "Bottles"
            // from being satisfied by the "Bottles (Flatpak)" line, and the home path shows that
            // the search followed HOME.
            for (std::size_t i = 1; i + 1 < lines.size(); ++i)
                listed = listed || lines[i].starts_with("  " + std::string(launcher) + ": " +
                                                        home().string());
            EXPECT_TRUE(listed) << launcher << "\n" << r.err;
        }
        EXPECT_EQ(lines.back(), "Pass the game's Wine prefix with --prefix DIR or as "
                                "WINEPREFIX=DIR in the environment (or its Windows directory "
                                "with --windows-dir DIR).");
        // Host paths only, with "/": no place line holds a backslash.
        for (std::size_t i = 1; i + 1 < lines.size(); ++i)
            EXPECT_EQ(lines[i].find('\\'), std::string::npos) << lines[i];
    }
    // A command that needs no game still runs.
    writeBytes(dir_.path() / "w.wav", waveFile(22050, 1, 16, 100));
    // Run in the same home without an installation: the search must not be a condition for
    // commands that only read the files they are given.
    const ChildResult info = cli({"wave-info", (dir_.path() / "w.wav").string()});
    EXPECT_EQ(info.exitCode, 0) << info.err;
}

TEST_F(CliDiscoveryTest, ASearchStoppedAtItsLimitSaysSo) {
    // A game file naming more prefixes than the search looks at, after the one found.
    writeGamePrefix(home() / ".wine");
    std::string yml;
    // Writes 10001 entries, numbered 0 to 10000, none of which exists on disk.
    for (std::size_t i = 0; i <= 10000; ++i)
        yml += "prefix: " + (elsewhere() / std::to_string(i)).string() + "\n";
    fs::create_directories(home() / ".local/share/lutris/games");
    writeText(home() / ".local/share/lutris/games/many.yml", yml);

    const ChildResult all = cli({"locate", "--all"});
    // Reaching the limit is no failure: the installation found earlier is still listed and the
    // exit code is 0, while the notice goes to standard error and leaves the list clean for
    // scripts.
    EXPECT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(linesOf(all.out).size(), 1u) << all.out;
    EXPECT_NE(all.err.find("gridwerk-cli: the search stopped at Lutris: "), std::string::npos)
        << all.err;
    const ChildResult json = cli({"--json", "locate", "--all"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json j = jsonOf(json);
    EXPECT_EQ(j["limitReached"], true);
    // In JSON the stop is told twice, by the flag and by the last entry of the places, which marks
    // where the search ended.
    EXPECT_EQ(j["looked"].back()["what"], "where the search stopped");
    EXPECT_LT(j["looked"].size(), 10010u); // the named prefixes and a few places before them
}

} // namespace gw::test
