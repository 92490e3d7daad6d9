// The Windows directory as the system reports it, and its use by the path mapping: the game
// is found through it unless --windows-dir says otherwise, and paths map by identity unless a
// drive is moved with --drive.

#include "platform/host_paths.h"
#include "platform/windows_dir.h"
#include "state/ubi_ini.h"
#include "test_support.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace gw {
namespace {

// Lowercases byte by byte. The lambda takes unsigned char because std::tolower is undefined for a
// negative value other than EOF, which a plain char above 127 could give.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

TEST(WindowsDirectory, IsTheSystemsOwnFolderWithoutPaddingOrTrailingBackslash) {
    const std::string dir = systemWindowsDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_LT(dir.size(), 145u);
    EXPECT_EQ(dir.find('\0'), std::string::npos);
    // Fatal, so the drive checks below run only on text long enough to hold a letter, a colon and
    // a backslash.
    ASSERT_GE(dir.size(), 3u);
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(dir[0])));
    EXPECT_EQ(dir.substr(1, 2), ":\\");
    EXPECT_NE(dir.back(), '\\');
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // The system tells the same folder through the environment of every process.
    const char* windir = std::getenv("windir");
    // Must stop the test on null, since lower() would build a std::string from the pointer.
    ASSERT_NE(windir, nullptr);
    // Windows folder names ignore case, so C:\WINDOWS and C:\Windows have to count as equal.
    EXPECT_EQ(lower(dir), lower(windir));
}

TEST(WindowsDirectory, HostPathsUseItUnlessAFolderIsGiven) {
    EXPECT_EQ(HostPaths(HostConfig{}).windowsDirectory(), systemWindowsDirectory());
    HostConfig given;
    given.windowsDir = "D:\\Games\\windows";
    EXPECT_EQ(HostPaths(given).windowsDirectory(), "D:\\Games\\windows");
    EXPECT_EQ(ubiIniPath(systemWindowsDirectory()),
              systemWindowsDirectory() + "\\ubisoft\\Ubi.ini");
}

TEST(WindowsPaths, GameTextsAreHostPathsUnlessTheirDriveIsMoved) {
    test::TempDir dir("gw-win-drive");
    HostConfig cfg;
    // Only D is moved; C stays unmapped so that the first case can show identity.
    cfg.addDrive("D=" + dir.path().string());
    HostPaths paths(cfg);
    struct {
        const char* game;
        std::filesystem::path host;
    } cases[] = {
        {"C:\\Program Files\\F1RS\\f1datab\\voitures\\car03.bmp",
         "C:\\Program Files\\F1RS\\f1datab\\voitures\\car03.bmp"},
        {"D:\\F1RS\\f1datab\\Circuits", dir.path() / "F1RS\\f1datab\\Circuits"},
        {"d:\\F1RS\\", dir.path() / "F1RS\\"},
        {"f1datab\\voitures\\", "f1datab\\voitures\\"},
    };
    // With D moved to the temporary folder, "d:\F1RS\" becomes that folder plus "F1RS\": the drive
    // letter matches in either case, and the trailing backslash must survive because path
    // comparison tells "F1RS\" from "F1RS". The text without a drive comes back unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(paths.toHost(c.game), c.host) << c.game;
}

TEST(WindowsPaths, TheGameIsFoundThroughUbiIniInAGivenWindowsFolder) {
    test::TempDir dir("gw-win-ubi");
    std::filesystem::create_directories(dir / "windows" / "ubisoft");
    // The Directory line ends in a backslash and CRLF; a carriage return left in the value would
    // end up inside the expected path. No game folder is created here, so the ini text alone
    // supplies the location.
    test::writeText(dir / "windows" / "ubisoft" / "Ubi.ini",
                    "[F1 Racing Simulation]\r\nDirectory=C:\\Program Files\\F1RS\\\r\n");
    HostConfig cfg;
    cfg.windowsDir = (dir / "windows").string();
    EXPECT_EQ(locateCarDir(HostPaths(cfg)), "C:\\Program Files\\F1RS\\f1datab\\voitures\\");
}

} // namespace
} // namespace gw
