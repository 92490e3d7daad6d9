// One Windows world per run: where the Windows directory, the drives and the tools'
// WINEPREFIX come from, for each way the world can be given, and what happens when nothing
// is given.

#include "platform/failure.h"
#include "state/windows_world.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw {
namespace {
namespace fs = std::filesystem;

#ifndef _WIN32
using Env = std::map<std::string, std::string>;

// Holds two complete prefixes with different game folders. A test can give one by option and the
// other by environment, and then see from the paths which of them was taken.
class WindowsWorldTest : public ::testing::Test {
  protected:
    // No HOME unless a test gives one, so nothing of the machine's own prefixes is found.
    World resolve(const WorldOptions& o, Env env = {}) {
        return resolveWorld(o, Environment::of(std::move(env)));
    }
    // Returns "<unset>" for a name that is not in the list, so a variable left out is not confused
    // with one set to an empty value.
    static std::string envOf(const HostPaths& p, const std::string& name) {
        for (const auto& [k, v] : p.toolEnvironment())
            if (k == name)
                return v;
        return "<unset>";
    }
    test::TempDir dir;
    fs::path prefix = dir / "pfx";
    fs::path other = dir / "other";
    void SetUp() override {
        test::writeGamePrefix(prefix);
        test::writeGamePrefix(other, "C:\\Games\\F1RS\\");
    }
};

TEST_F(WindowsWorldTest, APrefixGivesTheWindowsDirectoryTheDrivesAndTheToolsPrefix) {
    WorldOptions o;
    o.prefix = prefix;
    // Both variables point to the other prefix, so any value taken from the environment would show
    // up in the paths below.
    const World w = resolve(o, {{"WINEPREFIX", other.string()},
                                {"GRIDWERK_WINDOWS_DIR", (other / "drive_c/windows").string()}});
    ASSERT_EQ(w.source, WorldSource::Prefix);
    // With a prefix given there is no search, so there is no list of places either.
    EXPECT_FALSE(w.discovery);
    const HostPaths p(w.config);
    EXPECT_EQ(fs::path(p.windowsDirectory()), prefix / "drive_c" / "windows");
    EXPECT_EQ(p.toHost("C:\\Program Files\\F1RS\\"), prefix / "drive_c" / "Program Files/F1RS/");
    EXPECT_EQ(envOf(p, "WINEPREFIX"), prefix.string());
}

TEST_F(WindowsWorldTest, AWindowsDirectoryInsideAPrefixMeansThatPrefix) {
    fs::create_directories(prefix / "dosdevices");
    // The link stands for drive C: as in a Wine prefix. Its target is relative to dosdevices,
    // hence the "../".
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
    // Four spellings of one folder: plain, with a slash at the end, through the drive link, and
    // with a ".." in the middle. All must lead to exactly the same prefix path, since the tools
    // get it as text.
    const fs::path cases[] = {
        prefix / "drive_c" / "windows",
        prefix / "drive_c" / "windows" / "",
        prefix / "dosdevices" / "c:" / "windows",
        prefix / "x" / ".." / "drive_c" / "windows",
    };
    for (const fs::path& windows : cases) {
        WorldOptions o;
        o.windowsDir = windows;
        // The environment's prefix is another world and gives way to the option's.
        const World w = resolve(o, {{"WINEPREFIX", other.string()}});
        EXPECT_EQ(w.source, WorldSource::WindowsDir) << windows;
        // Stops the test here if there is no prefix, because the next line reads the value.
        ASSERT_TRUE(w.config.winePrefix) << windows;
        EXPECT_EQ(*w.config.winePrefix, prefix) << windows;
        EXPECT_EQ(envOf(HostPaths(w.config), "WINEPREFIX"), prefix.string()) << windows;
    }
}

// None of these folders is made, so the answer has to come from the parts of the name. Directly
// above windows there must be drive_c, or c: within dosdevices, in any case of letters; the prefix
// is what lies above that. A d: drive, or a c: outside dosdevices, gives no prefix.
TEST_F(WindowsWorldTest, ThePrefixOfAWindowsDirectoryIsReadFromItsName) {
    const std::pair<fs::path, std::optional<fs::path>> cases[] = {
        {"/p/drive_c/windows", fs::path("/p")},
        {"/p/DRIVE_C/WINDOWS/", fs::path("/p")},
        {"/p/dosdevices/c:/windows", fs::path("/p")},
        {"/p/DosDevices/C:/Windows", fs::path("/p")},
        {"/p/windows", std::nullopt},
        {"/p/dosdevices/d:/windows", std::nullopt},
        {"/p/c:/windows", std::nullopt},
        {"/drive_c/windows", fs::path("/")},
        {"/windows", std::nullopt},
        {"/", std::nullopt},
    };
    for (const auto& [windows, expected] : cases)
        EXPECT_EQ(prefixOfWindowsDir(windows), expected) << windows;
}

TEST_F(WindowsWorldTest, AWindowsDirectoryOutsideAPrefixTakesTheDrivesOfWinePrefix) {
    // The parent is called flat and not drive_c, so the Windows directory implies no prefix of its
    // own.
    fs::create_directories(dir / "flat" / "windows");
    WorldOptions o;
    o.windowsDir = dir / "flat" / "windows";
    const World with = resolve(o, {{"WINEPREFIX", other.string()}});
    // The source stays WindowsDir although the drives come from WINEPREFIX: it tells what settled
    // the world, not where each part is from.
    EXPECT_EQ(with.source, WorldSource::WindowsDir);
    EXPECT_EQ(with.config.winePrefix, std::optional<fs::path>(other));
    const World without = resolve(o, {{"HOME", (dir / "home").string()}});
    EXPECT_EQ(without.source, WorldSource::WindowsDir);
    EXPECT_FALSE(without.config.winePrefix); // ~/.wine, and the tools' own environment
    // With no prefix known, nothing is set for the tools, and they keep the environment they
    // inherit.
    EXPECT_TRUE(HostPaths(without.config).toolEnvironment().empty());
    EXPECT_FALSE(without.discovery);
}

TEST_F(WindowsWorldTest, TheEnvironmentGivesAWorldTooButTheCommandLineComesFirst) {
    const World fromPrefix = resolve({}, {{"WINEPREFIX", other.string()}});
    EXPECT_EQ(fromPrefix.source, WorldSource::WinePrefix);
    EXPECT_EQ(fromPrefix.config.winePrefix, std::optional<fs::path>(other));

    // The variable is treated like the option for a Windows directory: same source, and the prefix
    // is read from the folder's name.
    const World fromDir =
        resolve({}, {{"GRIDWERK_WINDOWS_DIR", (other / "drive_c/windows").string()}});
    EXPECT_EQ(fromDir.source, WorldSource::WindowsDir);
    EXPECT_EQ(fromDir.config.winePrefix, std::optional<fs::path>(other));

    // Option and variable name Windows directories in different prefixes. Both the directory and
    // the prefix must come from the option, not one from each.
    WorldOptions o;
    o.windowsDir = prefix / "drive_c" / "windows";
    const World option =
        resolve(o, {{"GRIDWERK_WINDOWS_DIR", (other / "drive_c/windows").string()}});
    EXPECT_EQ(option.config.winePrefix, std::optional<fs::path>(prefix));
    EXPECT_EQ(option.config.windowsDir, std::optional<fs::path>(prefix / "drive_c" / "windows"));
}

// Drives from one prefix and a Windows directory from another would mix two worlds, so the pair is
// refused and not settled by rank.
TEST_F(WindowsWorldTest, AWindowsDirectoryInAnotherPrefixThanThePrefixIsRefused) {
    WorldOptions o;
    o.prefix = prefix;
    o.windowsDir = other / "drive_c" / "windows";
    try {
        resolve(o);
        // Records the failure without leaving the test, so the pairs that are allowed further down
        // are still tried.
        ADD_FAILURE() << "two prefixes accepted";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::InvalidArgument);
        // The message must name both prefixes, so that the user can see which two are in conflict.
        EXPECT_NE(f.description().find(other.string()), std::string::npos) << f.description();
        EXPECT_NE(f.description().find(prefix.string()), std::string::npos) << f.description();
    }
    // The prefix's own Windows directory, or one in no prefix at all, goes with it.
    for (const fs::path& windows : {prefix / "drive_c" / "windows", dir / "plain" / "windows"}) {
        o.windowsDir = windows;
        const World w = resolve(o);
        EXPECT_EQ(w.config.winePrefix, std::optional<fs::path>(prefix)) << windows;
        EXPECT_EQ(w.config.windowsDir, std::optional<fs::path>(windows)) << windows;
    }
}

TEST_F(WindowsWorldTest, APrefixThatIsNotThereIsFailure76) {
    WorldOptions o;
    o.prefix = dir / "no such prefix";
    try {
        resolve(o);
        ADD_FAILURE() << "accepted";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PathNotFound);
        // The path is in the message, so a mistyped folder can be recognised.
        EXPECT_NE(f.description().find((dir / "no such prefix").string()), std::string::npos);
    }
}

TEST_F(WindowsWorldTest, ADriveOptionReplacesOneLetterOfThePrefix) {
    fs::create_directories(dir / "cd");
    WorldOptions o;
    o.prefix = prefix;
    // The letter may be small or capital. c= replaces a drive that the prefix already has, and D=
    // adds one.
    o.drives = {"c=" + (dir / "cd").string(), "D=" + (dir / "cd").string()};
    const HostPaths p(resolve(o).config);
    EXPECT_EQ(p.toHost("C:\\x"), dir / "cd" / "x");
    EXPECT_EQ(p.toHost("D:\\x"), dir / "cd" / "x");
    // The Windows directory stays in the prefix although C: now leads elsewhere: it is not looked
    // up through the drive.
    EXPECT_EQ(fs::path(p.windowsDirectory()), prefix / "drive_c" / "windows");
}

TEST_F(WindowsWorldTest, RelativeFoldersAreMadeAbsolute) {
    // The current folder belongs to the whole process, so it is kept here and put back before the
    // result is checked. The path must therefore have been made absolute inside resolve, while
    // "pfx" still had its meaning.
    const fs::path was = fs::current_path();
    fs::current_path(dir.path());
    WorldOptions o;
    o.prefix = "pfx";
    const World w = resolve(o);
    fs::current_path(was);
    EXPECT_EQ(w.config.winePrefix, std::optional<fs::path>(prefix));
}

TEST_F(WindowsWorldTest, TheToolLauncherIsACommandLineFromTheOptionElseTheEnvironment) {
    WorldOptions o;
    o.prefix = prefix;
    // With neither option nor variable the launcher is the single word wine.
    EXPECT_EQ(HostPaths(resolve(o).config).toolLauncherWords(), std::vector<std::string>{"wine"});
    // The variable holds a command line and not a path: it is split at the blank into program and
    // argument.
    const Env env{{"GRIDWERK_TOOL_LAUNCHER", "/opt/proton/proton run"}};
    EXPECT_EQ(HostPaths(resolve(o, env).config).toolLauncherWords(),
              (std::vector<std::string>{"/opt/proton/proton", "run"}));
    // The option wins over the variable that is still set. The quotes keep "wine 64" together as
    // one word and are themselves removed.
    o.toolLauncher = "flatpak-spawn --host 'wine 64'";
    EXPECT_EQ(HostPaths(resolve(o, env).config).toolLauncherWords(),
              (std::vector<std::string>{"flatpak-spawn", "--host", "wine 64"}));
}

TEST_F(WindowsWorldTest, MalformedOptionsAreRefusedBeforeAnythingIsLookedAt) {
    // Gives true only for a failure with the number InvalidArgument. A failure with another number
    // counts as not refused, so the kind of failure is checked as well.
    auto refused = [&](const WorldOptions& o, const Env& env) {
        try {
            checkWorldOptions(o, Environment::of(env));
            return false;
        } catch (const Failure& f) {
            return f.number() == err::InvalidArgument;
        }
    };
    WorldOptions badDrive;
    // Lacks the equals sign between letter and folder.
    badDrive.drives = {"CC"};
    EXPECT_TRUE(refused(badDrive, {}));
    WorldOptions badLauncher;
    // The quote is never closed, so the text cannot be split into words.
    badLauncher.toolLauncher = "wine 'open";
    EXPECT_TRUE(refused(badLauncher, {}));
    // A launcher from the environment goes through the same check as one from the option.
    EXPECT_TRUE(refused({}, {{"GRIDWERK_TOOL_LAUNCHER", "\"x"}}));
    // The counterpart: with nothing given there is nothing to refuse, which shows that the check
    // does not fail on everything.
    EXPECT_FALSE(refused({}, {}));
}

TEST_F(WindowsWorldTest, NothingGivenTheOneInstallationFoundIsUsed) {
    const fs::path home = dir / "home";
    // HOME is set in this test, so the search runs, and this is the one prefix it can find.
    test::writeGamePrefix(home / ".wine");
    const World w = resolve({}, {{"HOME", home.string()}});
    ASSERT_EQ(w.source, WorldSource::Discovered);
    ASSERT_TRUE(w.discovery);
    ASSERT_EQ(w.discovery->found.size(), 1u);
    EXPECT_EQ(w.config.winePrefix, std::optional<fs::path>(home / ".wine"));
    // The tools are told the prefix even though it is the default one, so they work in the same
    // world as the paths.
    EXPECT_EQ(envOf(HostPaths(w.config), "WINEPREFIX"), (home / ".wine").string());
}

TEST_F(WindowsWorldTest, SeveralFoundIsNotSettledAndListsThemWithHowToChoose) {
    const fs::path home = dir / "home";
    test::writeGamePrefix(home / ".wine");
    // The blank in the folder's name appears in the list as it is, without quotes.
    test::writeGamePrefix(home / "Games" / "f1 rs", "C:\\GOG Games\\F1RS\\");
    const World w = resolve({}, {{"HOME", home.string()}});
    EXPECT_EQ(w.source, WorldSource::SeveralFound);
    EXPECT_FALSE(w.settled());
    const std::string text = severalInstallationsFound(*w.discovery);
    // The whole text is compared, so order and line ends count. ~/.wine is listed before ~/Games,
    // whose entries go under Lutris, and the example takes the first one found.
    EXPECT_EQ(text, "2 installations of F1RS were found; choose one with --prefix DIR:\n"
                    "  Wine: prefix " +
                        (home / ".wine").string() +
                        ", game folder C:\\Program Files\\F1RS\\\n"
                        "  Lutris: prefix " +
                        (home / "Games" / "f1 rs").string() +
                        ", game folder C:\\GOG Games\\F1RS\\\n"
                        "For example: --prefix " +
                        (home / ".wine").string());
}

TEST_F(WindowsWorldTest, NoneFoundIsNotSettledAndSaysWhereItLookedAndWhatToPass) {
    const fs::path home = dir / "home";
    fs::create_directories(home / ".wine" / "drive_c"); // a prefix without the game
    const World w = resolve({}, {{"HOME", home.string()}});
    EXPECT_EQ(w.source, WorldSource::NoneFound);
    EXPECT_FALSE(w.settled());
    // The failure is returned and not thrown, so the caller decides what to do with it and the
    // text can be read here directly.
    const Failure f = noInstallationFound(*w.discovery);
    EXPECT_EQ(f.number(), err::FileNotFound);
    const std::string& text = f.description();
    // One line per place looked at, each with its launcher, and the options at the end.
    std::size_t lines = 0;
    for (const PlaceLooked& p : w.discovery->looked) {
        // The line ends and the two blanks are part of the search, so each place must have a whole
        // line of its own and not just appear somewhere.
        EXPECT_NE(text.find("\n  " + p.text() + "\n"), std::string::npos) << p.text();
        ++lines;
    }
    // Without this the loop would also pass on an empty list of places.
    EXPECT_GE(lines, 10u);
    EXPECT_NE(text.find("Wine: " + (home / ".wine").string() +
                        " (the default prefix; no drive_c/windows/ubisoft/Ubi.ini)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("--prefix DIR"), std::string::npos);
    EXPECT_NE(text.find("WINEPREFIX=DIR"), std::string::npos);
    // Ubi.ini's place is given in host form with slashes, so the text needs no backslash at all.
    EXPECT_EQ(text.find('\\'), std::string::npos) << "no backslash in a host path: " << text;
}
#endif

} // namespace
} // namespace gw
