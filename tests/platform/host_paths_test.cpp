/*
 * Turns Windows paths, host paths and mixtures of both into host paths through HostPaths, set up
 * from a HostConfig. A drive letter is looked up first, from a drive option or the Wine prefix,
 * and the remaining parts are then matched against the disk without regard to case. The
 * configuration tests check which drive options are accepted and which values come from the
 * environment. The last test covers the number format used in error reports.
 */
#include "platform/failure.h"
#include "platform/host_paths.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw {
namespace {
namespace fs = std::filesystem;

#ifndef _WIN32
class HostPathsTest : public ::testing::Test {
  protected:
    test::TempDir dir;
};

TEST_F(HostPathsTest, DriveCFromWinePrefixDriveC) {
    fs::create_directories(dir / "prefix/drive_c/F1RS/f1datab/voitures");
    HostConfig c;
    c.winePrefix = dir / "prefix";
    HostPaths p(c);
    EXPECT_EQ(p.toHost("C:\\F1RS\\f1datab\\voitures\\car03.bmp"),
              dir / "prefix/drive_c/F1RS/f1datab/voitures/car03.bmp");
    // No such folder was created: the name is derived from the prefix and given whether or not it
    // exists.
    EXPECT_EQ(p.windowsDirectory(), (dir / "prefix/drive_c/windows").string());
}

TEST_F(HostPathsTest, DosdevicesLinkWinsOverDriveC) {
    fs::create_directories(dir / "prefix/dosdevices");
    fs::create_directories(dir / "elsewhere/F1RS");
    // The link leads outside the prefix, so F1RS can only be found by going through it. The result
    // keeps the link's own path.
    fs::create_directory_symlink(dir / "elsewhere", dir / "prefix/dosdevices/d:");
    HostConfig c;
    c.winePrefix = dir / "prefix";
    HostPaths p(c);
    EXPECT_EQ(p.toHost("D:\\F1RS\\x.ini"), dir / "prefix/dosdevices/d:/F1RS/x.ini");
    EXPECT_TRUE(fs::exists(p.toHost("d:\\f1rs")));
}

TEST_F(HostPathsTest, DriveOptionMapsALetter) {
    fs::create_directories(dir / "game/F1RS");
    HostConfig c;
    // The prefix does not exist, so the drive option alone can supply the letter, given here in
    // lower case and asked for in both.
    c.winePrefix = dir / "nowhere";
    c.addDrive("e=" + (dir / "game").string());
    HostPaths p(c);
    EXPECT_EQ(p.toHost("E:\\F1RS\\"), dir / "game/F1RS/");
    EXPECT_EQ(p.toHost("e:"), dir / "game");
}

TEST_F(HostPathsTest, DotDotNeverClimbsAboveADrivesRoot) {
    fs::create_directories(dir / "c/F1RS");
    HostConfig c;
    c.addDrive("C=" + (dir / "c").string());
    HostPaths p(c);
    // Each ".." at the root is dropped, so three of them leave etc\passwd below the drive's
    // folder, not the host's /etc.
    EXPECT_EQ(p.toHost("C:\\..\\..\\etc\\passwd"), dir / "c/etc/passwd");
    EXPECT_EQ(p.toHost("C:\\F1RS\\..\\F1RS\\.\\x"), dir / "c/F1RS/x");
}

TEST_F(HostPathsTest, ExistingComponentsMatchWithoutCase) {
    fs::create_directories(dir / "F1RS/f1datab/Resson");
    test::writeText(dir / "F1RS/f1datab/Resson/BNK_0.BNM", "x");
    HostPaths p(HostConfig{});
    // Slashes and backslashes both separate parts here, even within one path.
    const std::string game = dir.path().string() + "/f1rs/F1DATAB\\resson\\bnk_0.bnm";
    EXPECT_EQ(p.toHost(game), dir / "F1RS/f1datab/Resson/BNK_0.BNM");
    // A missing component ends the matching; the rest is taken as written.
    EXPECT_EQ(p.toHost(dir.path().string() + "/f1rs/New\\Sub\\a.bmp"), dir / "F1RS/New/Sub/a.bmp");
}

TEST_F(HostPathsTest, ExactNameWinsWhenSeveralDifferOnlyInCase) {
    fs::create_directories(dir / "a/Voitures");
    fs::create_directories(dir / "a/voitures");
    HostPaths p(HostConfig{});
    EXPECT_EQ(p.toHost(dir.path().string() + "/a/voitures"), dir / "a/voitures");
}

TEST_F(HostPathsTest, RelativeValuesAreRelativeToTheCurrentFolder) {
    fs::create_directories(dir / "F1datab/Voitures");
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    fs::current_path(dir.path());
    HostPaths p(HostConfig{});
    // A relative value stays relative in the result, though its parts are still matched against
    // the disk.
    EXPECT_EQ(p.toHost("f1datab\\voitures\\"), fs::path("F1datab/Voitures/"));
    EXPECT_TRUE(fs::is_directory(p.toHost("f1datab\\voitures\\")));
    fs::current_path(before);
}

TEST_F(HostPathsTest, RelativeFoldersOfTheConfigurationSurviveAChangeOfFolder) {
    fs::create_directories(dir / "game/F1RS");
    fs::create_directories(dir / "elsewhere");
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    HostConfig c;
    c.addDrive("C=game");
    c.windowsDir = "win";
    HostPaths p(c);
    // The move comes after the construction, so "game" and "win" must have been tied to the
    // earlier folder by then.
    fs::current_path(dir / "elsewhere");
    EXPECT_EQ(p.toHost("C:\\F1RS\\x"), dir / "game/F1RS/x");
    EXPECT_EQ(p.windowsDirectory(), (dir / "win").string());
    fs::current_path(before);
}

TEST_F(HostPathsTest, HostAbsolutePathWithBackslashTail) {
    fs::create_directories(dir / "F1RS/f1datab/voitures");
    HostPaths p(HostConfig{});
    EXPECT_EQ(p.toHost((dir / "F1RS/").string() + "f1datab\\voitures\\"),
              dir / "F1RS/f1datab/voitures/");
}

TEST(HostConfigTest, BadDriveSpecIsRefused) {
    HostConfig c;
    for (const char* bad : {"", "C", "C:", "1=/x", "CC=/x", "C=/"}) {
        // The one accepted entry: a single letter, an equals sign and a folder, be it only the
        // root. The others lack a part, use a digit or give two letters.
        if (std::string(bad) == "C=/") {
            EXPECT_NO_THROW(c.addDrive(bad));
            continue;
        }
        EXPECT_THROW(c.addDrive(bad), Failure) << bad;
    }
}

TEST(HostConfigTest, EnvironmentGivesWindowsDirPrefixAndLauncher) {
    ::setenv("GRIDWERK_WINDOWS_DIR", "/w", 1);
    ::setenv("WINEPREFIX", "/p", 1);
    ::setenv("GRIDWERK_TOOL_LAUNCHER", "/usr/bin/wine-stable", 1);
    HostConfig c = HostConfig::fromEnvironment();
    ::unsetenv("GRIDWERK_WINDOWS_DIR");
    ::unsetenv("WINEPREFIX");
    ::unsetenv("GRIDWERK_TOOL_LAUNCHER");
    // The variables are already unset, so the configuration must hold its own values.
    EXPECT_EQ(c.windowsDir, fs::path("/w"));
    EXPECT_EQ(c.winePrefix, fs::path("/p"));
    EXPECT_EQ(c.toolLauncher, "/usr/bin/wine-stable");
    EXPECT_EQ(HostPaths(c).windowsDirectory(), "/w");
}
#endif

TEST(SignedDecimal, SignColumn) {
    EXPECT_EQ(signedDecimal(53), " 53");
    EXPECT_EQ(signedDecimal(0), " 0");
    EXPECT_EQ(signedDecimal(-1), "-1");
    // Two blanks before 53: one belongs to the text, the other is the sign column, which a
    // negative number fills with its minus.
    EXPECT_EQ(errorReport(Failure(53, "File not found")), "Error  53 - File not found");
}

} // namespace
} // namespace gw
