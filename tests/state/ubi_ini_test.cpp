/*
 * Follows the game folder from the text of Ubi.ini to the paths made from it. findDirectoryItem
 * takes the Directory= value out of a text, and locateCarDir reads the file below the Windows
 * directory and turns that value into the car folder. The data, circuits and sound paths are then
 * worked out from the car folder's string, so its exact form, with the backslash at the end,
 * matters to them. Failures are told apart by their number, which differs for a missing file, a
 * missing folder and a missing key.
 */
#include "platform/failure.h"
#include "state/game_paths.h"
#include "state/ubi_ini.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// One text and the value expected from it. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct UbiCase {
    const char* name;
    std::string text;
    std::string expected; // the Directory= value
};

class FindDirectoryItem : public ::testing::TestWithParam<UbiCase> {};

TEST_P(FindDirectoryItem, FindsTheValue) {
    EXPECT_EQ(findDirectoryItem(GetParam().text, "Ubi.ini"), GetParam().expected);
}

// Gives "Item0=x,Item1=x," and so on, with a comma at the end, to put many items in front of the
// key.
std::string manyItems(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "Item" + std::to_string(i) + "=x,";
    return s;
}

// Items end at a comma as well as at a line end: "X=1,Directory=E:\F1\,Y=2" gives E:\F1\. Blanks
// before an item and quotes around it are dropped, the first match wins, and an empty value is a
// valid result, not a failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindDirectoryItem,
    ::testing::Values(
        UbiCase{"FirstLine", "Directory=C:\\F1RS\\\r\n", "C:\\F1RS\\"},
        UbiCase{"BehindSectionHeader",
                "[F1 Racing Simulation]\r\nLanguage=English\r\nDirectory=C:\\F1RS\\\r\n",
                "C:\\F1RS\\"},
        UbiCase{"CommasBefore", "A=1,B=2,C=3\nDirectory=D:\\Games\\F1RS\\\n", "D:\\Games\\F1RS\\"},
        UbiCase{"KeyInsideCommaLine", "X=1,Directory=E:\\F1\\,Y=2\n", "E:\\F1\\"},
        UbiCase{"EmptyValue", "Directory=\r\n", ""},
        UbiCase{"NoFinalLineEnd", "[x]\nDirectory=C:\\Program Files\\F1RS\\",
                "C:\\Program Files\\F1RS\\"},
        UbiCase{"AfterFortyItems", manyItems(45) + "\nDirectory=C:\\Late\\\n", "C:\\Late\\"},
        UbiCase{"FirstOfTwo", "Directory=C:\\A\\\nDirectory=C:\\B\\\n", "C:\\A\\"},
        UbiCase{"LeadingBlanksDropped", "[x]\n   Directory=C:\\F1RS\\\n", "C:\\F1RS\\"},
        UbiCase{"QuotedItem", "\"Directory=C:\\Q\\\"\n", "C:\\Q\\"},
        UbiCase{"LowerCaseSkipped", "directory=C:\\No\\\nDirectory=C:\\Yes\\\n", "C:\\Yes\\"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindDirectoryItemFailures, NoKeyIsPastEndNamingTheFile) {
    // An empty text, two keys in the wrong case, and a right key without its equals sign: none of
    // them is a match.
    for (const char* text :
         {"", "directory=C:\\F1RS\\\r\n", "[x]\r\nDIRECTORY=C:\\\r\n", "Directory C:\\\n"}) {
        try {
            findDirectoryItem(text, "C:\\WINDOWS\\ubisoft\\Ubi.ini");
            FAIL() << "accepted: " << text;
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::PastEnd);
            // The file's name is passed in beside the text so that the message can say which file
            // lacks the key.
            EXPECT_NE(f.description().find("C:\\WINDOWS\\ubisoft\\Ubi.ini"), std::string::npos);
        }
    }
}

class LocateCarDir : public ::testing::Test {
  protected:
    test::TempDir dir;
    // Sets nothing but the Windows directory, which is all that finding Ubi.ini needs here; the
    // folder need not exist yet.
    HostPaths paths() const {
        HostConfig c;
        c.windowsDir = dir.path() / "windows";
        return HostPaths(c);
    }
};

TEST_F(LocateCarDir, ReadsUbiIniInTheWindowsDirectory) {
    std::filesystem::create_directories(dir / "windows/ubisoft");
    test::writeText(dir / "windows/ubisoft/Ubi.ini", "[F1RS]\r\nDirectory=C:\\F1RS\\\r\n");
    const std::string carDir = locateCarDir(paths());
    EXPECT_EQ(carDir, "C:\\F1RS\\f1datab\\voitures\\");
    EXPECT_EQ(dataDirFromCarDir(carDir), "C:\\F1RS\\f1datab\\");
    // The circuits folder comes without a backslash at its end, unlike the car and data folders,
    // so a file name cannot simply be appended to it.
    EXPECT_EQ(circuitsDirFromCarDir(carDir), "C:\\F1RS\\f1datab\\Circuits");
    // This file lies beside f1datab and not in it, so the path has to go back to the game folder
    // first.
    EXPECT_EQ(soundIniPathFromCarDir(carDir), "C:\\F1RS\\cpa\\dll\\Snd_cpa.ini");
}

TEST_F(LocateCarDir, FolderSpeltInAnotherCaseIsFound) {
    std::filesystem::create_directories(dir / "windows/UBISOFT");
    // Both the folder and the file are spelt differently from ubisoft/Ubi.ini, so each part of the
    // path needs the search without case.
    test::writeText(dir / "windows/UBISOFT/ubi.INI", "Directory=C:\\G\\\n");
    EXPECT_EQ(locateCarDir(paths()), "C:\\G\\f1datab\\voitures\\");
}

TEST_F(LocateCarDir, MissingFileIs53AndMissingFolderIs76) {
    // The folder is there but empty, which gives the failure for a missing file.
    std::filesystem::create_directories(dir / "windows/ubisoft");
    try {
        locateCarDir(paths());
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::FileNotFound);
        EXPECT_NE(f.description().find("Ubi.ini"), std::string::npos);
    }
    // Removing the folder itself changes the failure to a missing path. This remove works because
    // the folder is still empty.
    std::filesystem::remove(dir / "windows/ubisoft");
    try {
        locateCarDir(paths());
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PathNotFound);
    }
}

TEST_F(LocateCarDir, LowerCaseKeyOnlyFailsWith62) {
    std::filesystem::create_directories(dir / "windows/ubisoft");
    test::writeText(dir / "windows/ubisoft/Ubi.ini", "directory=C:\\F1RS\\\r\n");
    try {
        locateCarDir(paths());
        FAIL();
    } catch (const Failure& f) {
        // The file was found and read, so the failure is that of the missing key and not one of
        // the file.
        EXPECT_EQ(f.number(), err::PastEnd);
    }
}

TEST(GamePaths, EmptyDirectoryGivesRelativePaths) {
    const std::string carDir = carDirFromGameDir("");
    EXPECT_EQ(carDir, "f1datab\\voitures\\");
    EXPECT_EQ(dataDirFromCarDir(carDir), "f1datab\\");
    EXPECT_EQ(circuitsDirFromCarDir(carDir), "f1datab\\Circuits");
}

// The tail "f1datab\voitures\" has 7 + 1 + 8 + 1 = 17 characters. Cutting them off gives "C:\F1RS"
// back unchanged only if no separator was put in when the tail was added.
TEST(GamePaths, CuttingSeventeenCharactersGivesTheDirectoryBack) {
    for (std::string g : {"C:\\F1RS\\", "", "/home/u/F1RS/", "C:\\F1RS"})
        EXPECT_EQ(gameDirFromCarDir(carDirFromGameDir(g)), g);
}

// Both names are built on the data folder with its backslash at the end; the blank in the wave's
// name is kept.
TEST(GamePaths, BankAndWaveNames) {
    EXPECT_EQ(bankPath("C:\\F1RS\\f1datab\\"), "C:\\F1RS\\f1datab\\resson\\bnk_0.bnm");
    EXPECT_EQ(soundWaveName("C:\\F1RS\\f1datab\\", "old 9-1"),
              "C:\\F1RS\\f1datab\\resson\\old 9-1.wav");
}

} // namespace
} // namespace gw
