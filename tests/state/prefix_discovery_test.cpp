// Looking for the game in the launchers' prefixes: which prefixes count, that each is listed
// once however many places name it, that the launchers' own files are followed, and that
// only the named folders and the entries in them are looked at.

#include "state/prefix_discovery.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw {
namespace {
namespace fs = std::filesystem;

#ifndef _WIN32
// Fixture for the searches. gtest builds a new one for each test, so no test sees the folders of
// another. `home` itself does not exist until a test creates something in it.
class Discover : public ::testing::Test {
  protected:
    // Searches `home` with the environment given as a map; without one the environment is empty,
    // so WINEPREFIX and the XDG folders count as unset.
    Discovery run(std::map<std::string, std::string> env = {}) {
        return discoverInstallations(home, Environment::of(std::move(env)));
    }
    // Reduces each installation to its launcher, a space and the last folder of its prefix, in the
    // order found, so comparing the result checks the order as well. A prefix path ending in a
    // slash would give an empty folder name.
    static std::vector<std::string> launchers(const Discovery& d) {
        std::vector<std::string> out;
        for (const auto& i : d.found)
            out.push_back(i.launcher + " " + i.prefix.filename().string());
        return out;
    }
    // Gives the first entry with this path, or null. Paths are compared part by part without
    // asking the file system, so a link and its target are different here. The pointer leads into
    // `d`, which must outlive its use.
    const PlaceLooked* place(const Discovery& d, const fs::path& path) {
        for (const auto& p : d.looked)
            if (p.path == path)
                return &p;
        return nullptr;
    }
    test::TempDir dir;
    // Built from `dir`, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    fs::path home = dir / "home";
};

// Each case builds its prefix in a folder of its own. The reason for a refusal must match word for
// word, so a prefix refused for some other cause fails the test too.
TEST_F(Discover, APrefixCountsOnlyWithUbiIniNamingAGameFolderThatIsThere) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why; ///< nullptr: it counts
    };
    const Case cases[] = {
        {"plain", [](const fs::path& p) { test::writeGamePrefix(p); }, nullptr},
        {"upper",
         [](const fs::path& p) {
             // These names must be matched whatever their letter case, although the file system
             // here may tell the cases apart.
             test::writeGamePrefix(p, "C:\\F1RS\\", "WINDOWS", "UbiSoft", "UBI.INI");
         },
         nullptr},
        {"nogame",
         [](const fs::path& p) {
             // Made whole and then robbed of the game folder, so Ubi.ini is in order and only its
             // target is missing.
             test::writeGamePrefix(p, "C:\\F1RS\\");
             fs::remove_all(p / "drive_c" / "F1RS");
         },
         "Ubi.ini names the game folder C:\\F1RS\\, which is not there"},
        {"nodirectory",
         [](const fs::path& p) {
             test::writeGamePrefix(p);
             // Ubi.ini is replaced, not removed: the file is there, but its one entry stands under
             // [x] and not under the section that writeGamePrefix writes.
             test::writeText(p / "drive_c/windows/ubisoft/Ubi.ini", "[x]\r\ndirectory=C:\\\r\n");
         },
         "Ubi.ini has no \"Directory=\" entry"},
        {"noini", [](const fs::path& p) { fs::create_directories(p / "drive_c" / "windows"); },
         "no drive_c/windows/ubisoft/Ubi.ini"},
        {"notprefix", [](const fs::path& p) { fs::create_directories(p / "windows"); },
         "not a Wine prefix: no drive_c"},
    };
    for (const Case& c : cases) {
        const fs::path p = dir / c.name;
        c.make(p);
        // A refused prefix leaves its reason here; it is also printed when the first check fails.
        std::string why;
        const auto found = installationInPrefix(p, "Test", &why);
        EXPECT_EQ(found.has_value(), c.why == nullptr) << c.name << ": " << why;
        if (c.why) {
            EXPECT_EQ(why, c.why) << c.name;
        }
    }
    const auto plain = installationInPrefix(dir / "plain", "Test");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->gameDir, "C:\\Program Files\\F1RS\\");
    // Comparing paths takes the slash at the end into account, so `gameHost` must end in one just
    // as `gameDir` ends in a backslash.
    EXPECT_EQ(plain->gameHost, fs::absolute(dir / "plain") / "drive_c/Program Files/F1RS/");
}

// The first place that names the prefix gives it its launcher: WINEPREFIX is looked at before
// Lutris, so the single entry carries that label.
TEST_F(Discover, APrefixNamedInSeveralPlacesIsFoundOnce) {
    // Lutris names its prefix in ~/Games, which is looked at as a folder of prefixes too, and
    // WINEPREFIX names the same one again.
    const fs::path game = home / "Games" / "f1rs";
    test::writeGamePrefix(game);
    fs::create_directories(home / ".config/lutris/games");
    test::writeText(home / ".config/lutris/games/f1rs-1.yml",
                    "game:\n  prefix: " + game.string() + "\n");
    // The same folder spelt with ~ for the home folder and a slash at the end, in a file with the
    // longer extension .yaml, which must be read too.
    test::writeText(home / ".config/lutris/games/again.yaml", "game:\n  prefix: ~/Games/f1rs/\n");
    const Discovery d = run({{"WINEPREFIX", game.string()}});
    EXPECT_EQ(launchers(d), std::vector<std::string>{"WINEPREFIX f1rs"});
    const PlaceLooked* files = place(d, home / ".config/lutris/games");
    ASSERT_NE(files, nullptr);
    // This counts the prefixes named before repeats are dropped: both files name one folder and
    // still make 2.
    EXPECT_EQ(files->outcome, "2 game files, 2 prefixes named");
}

// Two libraries, the second outside the home folder and with a space in its name. The library list
// names the main one again and a link leads to it as well, so prefix 1001 can be reached by more
// than one path.
TEST_F(Discover, SteamPrefixesInEveryLibraryListedOnceEach) {
    const fs::path steam = home / ".local/share/Steam";
    const fs::path second = dir / "mnt" / "Steam Library";
    test::writeGamePrefix(steam / "steamapps/compatdata/1001/pfx");
    test::writeGamePrefix(second / "steamapps/compatdata/2002/pfx", "C:\\Games\\F1RS\\");
    fs::create_directories(second / "steamapps/compatdata/3003"); // a game without a prefix
    test::writeText(steam / "steamapps/libraryfolders.vdf",
                    "\"libraryfolders\"\n{\n \"0\"\n {\n  \"path\" \"" + steam.string() +
                        "\"\n }\n \"1\"\n {\n  \"path\" \"" + second.string() + "\"\n }\n}\n");
    // ~/.steam/steam is the usual link to the same Steam folder.
    fs::create_directories(home / ".steam");
    fs::create_directory_symlink(steam, home / ".steam/steam");
    const Discovery d = run();
    ASSERT_EQ(d.found.size(), 2u);
    // The Steam folder is met first through the link, and the prefix keeps that path instead of
    // the resolved one. Knowing the other path for the same folder therefore takes resolving the
    // link.
    EXPECT_EQ(d.found[0].prefix, home / ".steam/steam/steamapps/compatdata/1001/pfx");
    EXPECT_EQ(d.found[1].prefix, second / "steamapps/compatdata/2002/pfx");
    EXPECT_EQ(d.found[1].launcher, "Steam");
    const PlaceLooked* compat = place(d, second / "steamapps/compatdata");
    ASSERT_NE(compat, nullptr);
    // 3003 has no pfx folder and is not counted: 1 prefix, not 2.
    EXPECT_EQ(compat->outcome, "1 prefix, F1RS in 1");
    EXPECT_EQ(place(d, steam / "steamapps/libraryfolders.vdf"), nullptr); // the same folder
}

// Both XDG variables point outside `home`, where nothing is created, so the three results can come
// only from following the variables and the paths in Heroic's files.
TEST_F(Discover, HeroicsConfigurationAndXdgFoldersAreFollowed) {
    const fs::path named = dir / "elsewhere" / "My Game";
    test::writeGamePrefix(named);
    const fs::path xdgConfig = dir / "xdg-config";
    fs::create_directories(xdgConfig / "heroic/GamesConfig");
    // A game's own file names a prefix directly, not a folder of prefixes.
    test::writeText(xdgConfig / "heroic/GamesConfig/abc.json",
                    R"({"abc": {"winePrefix": ")" + named.string() + R"("}})");
    const fs::path folderOfPrefixes = dir / "heroic-default";
    test::writeGamePrefix(folderOfPrefixes / "Other Game", "C:\\G\\");
    // This setting names a folder whose entries are prefixes, so "Other Game" is found one level
    // below it.
    test::writeText(xdgConfig / "heroic/config.json",
                    R"({"defaultSettings": {"defaultWinePrefix": ")" + folderOfPrefixes.string() +
                        R"("}})");
    const fs::path xdgData = dir / "xdg-data";
    test::writeGamePrefix(xdgData / "bottles/bottles/bottle");
    const Discovery d =
        run({{"XDG_CONFIG_HOME", xdgConfig.string()}, {"XDG_DATA_HOME", xdgData.string()}});
    EXPECT_EQ(launchers(d),
              (std::vector<std::string>{"Bottles bottle", "Heroic My Game", "Heroic Other Game"}));
}

TEST_F(Discover, OnlyTheNamedFoldersAndTheEntriesInThemAreLookedAt) {
    // Deeper than one level below a named folder, nothing is found, however it is spelt.
    test::writeGamePrefix(home / "Games" / "deep" / "pfx");
    test::writeGamePrefix(home / "Documents" / "pfx");
    test::writeGamePrefix(home / ".PlayOnLinux" / "wineprefix" / "F1RS");
    const Discovery d = run();
    EXPECT_EQ(launchers(d), std::vector<std::string>{"PlayOnLinux F1RS"});
    // Folders that were passed over must not show up in the list either. The text searched is the
    // whole path, the temporary folder's part included, so that part must hold neither word.
    for (const PlaceLooked& p : d.looked) {
        const std::string s = p.path.string();
        EXPECT_EQ(s.find("Documents"), std::string::npos) << s;
        EXPECT_EQ(s.find("deep"), std::string::npos) << s;
    }
}

// Nothing is created here, not even `home`. Each launcher must still leave an entry with an
// absolute path and an outcome, so an empty result shows where the search went.
TEST_F(Discover, EveryLauncherIsLookedAtEvenWhenNothingIsThere) {
    const Discovery d = run({{"WINEPREFIX", (dir / "env-prefix").string()}});
    EXPECT_TRUE(d.found.empty());
    std::set<std::string> seen;
    for (const PlaceLooked& p : d.looked) {
        seen.insert(p.launcher);
        EXPECT_FALSE(p.outcome.empty()) << p.text();
        EXPECT_TRUE(p.path.is_absolute()) << p.text();
    }
    for (const char* l : {"WINEPREFIX", "Wine", "Lutris", "Bottles", "Bottles (Flatpak)", "Steam",
                          "Steam (Flatpak)", "PlayOnLinux", "Heroic", "Heroic (Flatpak)"})
        EXPECT_TRUE(seen.contains(l)) << l;
    // The environment's prefix is looked at before the launchers' places, so it is the first
    // entry.
    EXPECT_EQ(d.looked.front().text(), "WINEPREFIX: " + (dir / "env-prefix").string() +
                                           " (the prefix of the environment; not there)");
    // Without a home folder, only the environment's prefix is looked at.
    const Discovery noHome = discoverInstallations({}, Environment::of({}));
    // The environment is empty as well, which leaves no place to look at.
    EXPECT_TRUE(noHome.looked.empty());
}
// One folder in many spellings, as a hostile or broken launcher file may name it.
std::vector<std::string> spellings(const fs::path& folder, int n) {
    // The i-th spelling starts with i slashes and ends in nothing, "/" or "/./" by turns. For /t/a
    // and n = 3 that gives "/t/a", "//t/a/" and "///t/a/./". The number of slashes in front makes
    // every spelling a different string.
    std::vector<std::string> out;
    // Drops the leading slash, so the folder must be given as an absolute path.
    const std::string rest = folder.string().substr(1);
    for (int i = 1; i <= n; ++i) {
        std::string s(static_cast<std::size_t>(i), '/');
        out.push_back(s + rest + (i % 3 == 1 ? "" : i % 3 == 2 ? "/" : "/./"));
    }
    return out;
}

TEST_F(Discover, AFolderNamedInManySpellingsIsLookedAtAndListedOnce) {
    // Heroic names a folder of prefixes and Lutris one prefix, each 2,000 times.
    const fs::path folderOfPrefixes = dir / "heroic-default";
    test::writeGamePrefix(folderOfPrefixes / "Game", "C:\\G\\");
    const fs::path lutrisPrefix = dir / "lutris-prefix";
    test::writeGamePrefix(lutrisPrefix);
    // Heroic's file becomes one JSON array of 2,000 objects. It starts as "[", so a size over 1
    // means that an object is already there and a comma is needed. The leading slashes alone come
    // to 1 + 2 + ... + 2,000 = 2,001,000 characters in each of the two files.
    std::string heroic = "[", lutris;
    for (const std::string& s : spellings(folderOfPrefixes, 2000))
        heroic +=
            std::string(heroic.size() > 1 ? "," : "") + R"({"defaultWinePrefix": ")" + s + R"("})";
    heroic += "]";
    for (const std::string& s : spellings(lutrisPrefix, 2000))
        lutris += "game:\n  prefix: " + s + "\n";
    fs::create_directories(home / ".config/heroic");
    fs::create_directories(home / ".config/lutris/games");
    test::writeText(home / ".config/heroic/config.json", heroic);
    test::writeText(home / ".config/lutris/games/f1rs.yml", lutris);
    const Discovery d = run();
    EXPECT_EQ(launchers(d), (std::vector<std::string>{"Lutris lutris-prefix", "Heroic Game"}));
    // 4,000 names for two folders must not use up the limit on prefixes.
    EXPECT_FALSE(d.limitReached);
    // Keyed by the normalised path together with `what`, so a path may be listed in two roles but
    // not twice in the same one.
    std::map<std::string, int> times;
    for (const PlaceLooked& p : d.looked)
        ++times[p.path.lexically_normal().string() + " " + p.what];
    for (const auto& [place, n] : times)
        EXPECT_EQ(n, 1) << place;
    // The list has to grow with the folders, not with the 4,000 spellings of them.
    EXPECT_LT(d.looked.size(), 60u);
}

// None of the 40 prefixes named exists, yet they count towards the limit. With a limit of 25,
// ~/.wine takes one place and 24 of the named ones take the rest; the next ends the search before
// PlayOnLinux, the only place with the game, is reached.
TEST_F(Discover, TheSearchStopsAtItsLimitAndSaysWhere) {
    std::string lutris;
    for (int i = 0; i < 40; ++i)
        lutris += "game:\n  prefix: " + (dir / ("p" + std::to_string(i))).string() + "\n";
    fs::create_directories(home / ".config/lutris/games");
    test::writeText(home / ".config/lutris/games/many.yml", lutris);
    test::writeGamePrefix(home / ".PlayOnLinux/wineprefix/F1RS"); // after the limit
    const Discovery d = discoverInstallations(home, Environment::of({}), 25);
    EXPECT_TRUE(d.limitReached);
    EXPECT_TRUE(d.found.empty());
    ASSERT_FALSE(d.looked.empty());
    const PlaceLooked& last = d.looked.back();
    // The stop is an entry of its own at the end of the list, with its own `what`, and so stays
    // out of the count of prefixes below.
    EXPECT_EQ(last.what, "where the search stopped");
    EXPECT_EQ(last.outcome, "more than 25 prefixes named; the rest were not looked at");
    int prefixes = 0;
    for (const PlaceLooked& p : d.looked)
        prefixes += p.what == "named by a game file";
    EXPECT_EQ(prefixes, 25 - 1); // ~/.wine comes first
    // The same search with room for all of them finds the game.
    EXPECT_EQ(launchers(discoverInstallations(home, Environment::of({}))),
              std::vector<std::string>{"PlayOnLinux F1RS"});
}

// The size alone rules the file out: 77 MiB is 80,740,352 bytes, against a limit of 4,194,304.
// That outcome must differ from the one for a missing file, which a second search checks once the
// file is gone.
TEST_F(Discover, ALibraryListOverTheSizeLimitIsSaidToBeThereAndTooLarge) {
    const fs::path vdf = home / ".local/share/Steam/steamapps/libraryfolders.vdf";
    fs::create_directories(vdf.parent_path());
    test::writeText(vdf, "\"libraryfolders\"\n{\n");
    fs::resize_file(vdf, 77u << 20); // sparse: costs no disk
    const Discovery d = run();
    const PlaceLooked* p = place(d, vdf);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->outcome, "there but not read: 77 MiB, over the limit of 4 MiB for such a file");
    fs::remove(vdf);
    // The temporary Discovery lives until the end of the full expression, so the pointer into it
    // is still valid when it is read.
    EXPECT_EQ(place(run(), vdf)->outcome, "not there");
}

// The variables name the default folders again in other spellings. As none of these folders
// exists, the file system cannot tell that they are the same; the normalised paths have to.
TEST_F(Discover, XdgFoldersThatAreNotThereYetAddNoDuplicates) {
    struct Case {
        std::string config, data;
    };
    const Case cases[] = {
        {(home / ".config").string(), (home / ".local/share").string()},
        {(home / ".config/").string(), (home / ".local//share/").string()},
        {(home / "x/../.config").string(), (home / "./.local/share").string()},
    };
    for (const Case& c : cases) {
        const Discovery d = run({{"XDG_CONFIG_HOME", c.config}, {"XDG_DATA_HOME", c.data}});
        std::set<std::string> texts;
        // insert() reports false for a key already in the set, which is how a repeated entry
        // shows.
        for (const PlaceLooked& p : d.looked)
            EXPECT_TRUE(
                texts.insert(p.launcher + " " + p.path.lexically_normal().string() + " " + p.what)
                    .second)
                << c.config << ": " << p.text();
        // As many places as with both variables unset, so no place was lost along with the
        // repeats.
        EXPECT_EQ(d.looked.size(), run().looked.size()) << c.config;
    }
}
#endif

} // namespace
} // namespace gw
