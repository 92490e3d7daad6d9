#include "platform/folder_matches.h"
#include "platform/host_paths.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw {
namespace {
namespace fs = std::filesystem;

#ifndef _WIN32
class FolderMatchesTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    FolderMatches matches;
    fs::path resolve(const std::vector<std::string>& parts) {
        return matches.resolve(dir.path(), parts);
    }
};

// An installation whose folders are spelt in another case than the paths ask for them.
TEST_F(FolderMatchesTest, EachFolderIsListedOnceForAllThePathsThroughIt) {
    fs::create_directories(dir / "GAME/f1DATAB/Resson");
    fs::create_directories(dir / "GAME/f1DATAB/VOITURES");
    for (const char* wave : {"a.wav", "b.wav", "c.wav"})
        test::writeText(dir / "GAME/f1DATAB/Resson" / wave, "x");
    test::writeText(dir / "GAME/f1DATAB/VOITURES/car00.bmp", "x");

    EXPECT_EQ(resolve({"game", "f1datab", "resson", "a.wav"}), dir / "GAME/f1DATAB/Resson/a.wav");
    // Resson itself is not listed: a.wav exists just as written, so nothing has to be searched for
    // in it.
    EXPECT_EQ(matches.listings(), 3); // the root, GAME and f1DATAB
    EXPECT_EQ(resolve({"game", "f1datab", "resson", "b.wav"}), dir / "GAME/f1DATAB/Resson/b.wav");
    EXPECT_EQ(resolve({"Game", "F1datab", "RESSON", "c.wav"}), dir / "GAME/f1DATAB/Resson/c.wav");
    // A sibling folder was seen in the same listing.
    EXPECT_EQ(resolve({"game", "f1datab", "voitures", "car00.bmp"}),
              dir / "GAME/f1DATAB/VOITURES/car00.bmp");
    EXPECT_EQ(resolve({"game", "f1datab", "voitures"}), dir / "GAME/f1DATAB/VOITURES");
    // Still three, though one request spelt the folders in yet another case: what is remembered
    // serves any spelling.
    EXPECT_EQ(matches.listings(), 3);
}

TEST_F(FolderMatchesTest, AFileIsLookedForAfreshEachTime) {
    fs::create_directories(dir / "Cars");
    // A miss must not be remembered, or the CAR03.BMP written next would stay hidden behind the
    // name as written.
    EXPECT_EQ(resolve({"cars", "car03.bmp"}), dir / "Cars/car03.bmp"); // not there: as written
    test::writeText(dir / "Cars/CAR03.BMP", "written by a tool");
    EXPECT_EQ(resolve({"cars", "car03.bmp"}), dir / "Cars/CAR03.BMP");
    fs::remove(dir / "Cars/CAR03.BMP");
    test::writeText(dir / "Cars/Car03.bmp", "written again");
    EXPECT_EQ(resolve({"cars", "car03.bmp"}), dir / "Cars/Car03.bmp");
}

TEST_F(FolderMatchesTest, AFolderMadeDuringTheRunIsFound) {
    fs::create_directories(dir / "Game");
    // From the first missing part on, the names stay as written; once MODS exists, the same
    // request has to match it.
    EXPECT_EQ(resolve({"game", "mods", "x.bmp"}), dir / "Game/mods/x.bmp");
    fs::create_directories(dir / "Game/MODS");
    EXPECT_EQ(resolve({"game", "mods", "x.bmp"}), dir / "Game/MODS/x.bmp");
}

TEST_F(FolderMatchesTest, ARememberedFolderRenamedDuringTheRunIsFoundAgain) {
    fs::create_directories(dir / "Game/Resson");
    test::writeText(dir / "Game/Resson/a.wav", "x");
    EXPECT_EQ(resolve({"game", "resson", "a.wav"}), dir / "Game/Resson/a.wav");
    // Both remembered levels go stale here, so the old spelling of either one would lead to a path
    // that no longer exists.
    fs::rename(dir / "Game", dir / "GAME");
    fs::rename(dir / "GAME/Resson", dir / "GAME/RESSON");
    EXPECT_EQ(resolve({"game", "resson", "a.wav"}), dir / "GAME/RESSON/a.wav");
    EXPECT_EQ(resolve({"game", "resson"}), dir / "GAME/RESSON");
}

TEST_F(FolderMatchesTest, TheNameAsWrittenWinsOverOneInAnotherCase) {
    fs::create_directories(dir / "a/Voitures");
    fs::create_directories(dir / "a/voitures");
    fs::create_directories(dir / "B");
    for (int round = 0; round < 2; ++round) { // the second time from what is remembered
        // The root's own folder a must not be taken for the missing one below B.
        EXPECT_EQ(resolve({"b", "a", "x"}), dir / "B/a/x");
        EXPECT_EQ(resolve({"a", "voitures", "x"}), dir / "a/voitures/x");
        EXPECT_EQ(resolve({"a", "Voitures", "x"}), dir / "a/Voitures/x");
    }
}

TEST_F(FolderMatchesTest, AFolderSpeltAsWrittenWinsAlsoOverAListingMadeBeforeIt) {
    // The parent is listed first (the path asks for a case it does not hold), then a
    // folder spelt as the paths ask is made beside the one in another case.
    fs::create_directories(dir / "a/Voitures");
    EXPECT_EQ(resolve({"a", "voitures", "new.bmp"}), dir / "a/Voitures/new.bmp");
    const long listed = matches.listings();
    fs::create_directories(dir / "a/voitures");
    EXPECT_EQ(resolve({"a", "voitures", "new.bmp"}), dir / "a/voitures/new.bmp");
    EXPECT_EQ(resolve({"a", "Voitures", "new.bmp"}), dir / "a/Voitures/new.bmp");
    EXPECT_EQ(resolve({"a", "voitures"}), dir / "a/voitures");
    // A path in a third case still finds one of the two, and the second time from memory.
    const fs::path third = resolve({"a", "VOITURES", "new.bmp"});
    EXPECT_TRUE(third == dir / "a/voitures/new.bmp" || third == dir / "a/Voitures/new.bmp")
        << third;
    EXPECT_EQ(resolve({"a", "VOITURES", "new.bmp"}), third);
    EXPECT_LE(matches.listings(), listed + 4);

    // Through the mapping, where a new file would be written.
    fs::create_directories(dir / "drive/F1RS/Cars");
    HostConfig c;
    c.addDrive("C=" + (dir / "drive").string());
    const HostPaths paths(c);
    EXPECT_EQ(paths.toHost("C:\\F1RS\\cars\\car00.bmp"), dir / "drive/F1RS/Cars/car00.bmp");
    fs::create_directories(dir / "drive/F1RS/cars");
    EXPECT_EQ(paths.toHost("C:\\F1RS\\cars\\car00.bmp"), dir / "drive/F1RS/cars/car00.bmp");
}

// The folder spelt as written is looked for in each folder on the way, also through more
// folders than handles are held on, and in a folder put where a remembered one was.
TEST_F(FolderMatchesTest, AFolderSpeltAsWrittenIsFoundAtEveryDepth) {
    std::vector<std::string> asked;
    fs::path odd = dir.path();
    for (int k = 0; k < 80; ++k) {
        asked.push_back("Level" + std::to_string(k));
        odd /= "lEVEL" + std::to_string(k);
    }
    fs::create_directories(odd);
    asked.push_back("x.wav");
    EXPECT_EQ(resolve(asked), odd / "x.wav");
    // Spelt as written at the first level, deep down, and past the first 64 folders.
    for (const int depth : {0, 40, 75}) {
        fs::path at = dir.path();
        for (int k = 0; k < depth; ++k)
            at /= "lEVEL" + std::to_string(k);
        fs::create_directory(at / asked[depth]);
        fs::path expected = at / asked[depth];
        for (int k = depth + 1; k < 80; ++k)
            expected /= asked[k];
        EXPECT_EQ(resolve(asked), expected / "x.wav") << depth;
        fs::remove_all(at / asked[depth]);
        EXPECT_EQ(resolve(asked), odd / "x.wav") << depth;
    }

    // Folders replaced by others of the same names: the new ones are looked in.
    fs::create_directories(dir / "b/Voitures");
    for (int round = 0; round < 2; ++round) // the second time from what is remembered
        EXPECT_EQ(resolve({"B", "voitures", "y.bmp"}), dir / "b/Voitures/y.bmp");
    fs::rename(dir / "b", dir / "old-b");
    fs::create_directories(dir / "b/Voitures");
    fs::create_directories(dir / "b/voitures");
    EXPECT_EQ(resolve({"B", "voitures", "y.bmp"}), dir / "b/voitures/y.bmp");
    // The same with the base itself replaced.
    fs::create_directories(dir / "base/Cars");
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(matches.resolve(dir / "base", {"cars", "z.bmp"}), dir / "base/Cars/z.bmp");
    fs::rename(dir / "base", dir / "old-base");
    fs::create_directories(dir / "base/Cars");
    fs::create_directories(dir / "base/cars");
    EXPECT_EQ(matches.resolve(dir / "base", {"cars", "z.bmp"}), dir / "base/cars/z.bmp");
}

TEST_F(FolderMatchesTest, ALinkToAFolderIsAFolder) {
    fs::create_directories(dir / "drive_c/Games");
    fs::create_directories(dir / "dosdevices");
    // The link's target is relative to dosdevices, where the link lies. The results below keep the
    // link's name and do not show drive_c.
    fs::create_directory_symlink("../drive_c", dir / "dosdevices/C:");
    EXPECT_EQ(resolve({"dosdevices", "c:", "games"}), dir / "dosdevices/C:/Games");
    const long listed = matches.listings();
    EXPECT_EQ(resolve({"dosdevices", "c:", "games", "x"}), dir / "dosdevices/C:/Games/x");
    EXPECT_EQ(matches.listings(), listed + 1); // only Games, for the missing x
}

// Through the path mapping: one HostPaths remembers for the run what it matched.
TEST_F(FolderMatchesTest, HostPathsFindsOddCaseFoldersAndNewFilesInThem) {
    fs::create_directories(dir / "drive/F1RS/F1DATAB/VOITURES");
    HostConfig c;
    c.addDrive("C=" + (dir / "drive").string());
    const HostPaths paths(c);
    EXPECT_EQ(paths.toHost("C:\\f1rs\\f1datab\\voitures\\temp.cat"),
              dir / "drive/F1RS/F1DATAB/VOITURES/temp.cat");
    test::writeText(dir / "drive/F1RS/F1DATAB/VOITURES/TEMP.CAT", "x");
    EXPECT_EQ(paths.toHost("C:\\f1rs\\f1datab\\voitures\\temp.cat"),
              dir / "drive/F1RS/F1DATAB/VOITURES/TEMP.CAT");
    // A copy of the mapping matches the same way.
    const HostPaths copy = paths;
    // The closing backslash comes back as a closing slash, which counts when fs::path values are
    // compared.
    EXPECT_EQ(copy.toHost("C:\\f1rs\\f1datab\\voitures\\"), dir / "drive/F1RS/F1DATAB/VOITURES/");
}
#endif

} // namespace
} // namespace gw
