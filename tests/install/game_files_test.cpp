// The installation's files: the list the backups keep originals of and what each is to the
// editor, whatever the letter case a path is written in.

#include "install/game_files.h"
#include "install/sound_table.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using Kind = GameFileRole::Kind;

// Each line checks two answers, the kind and the sound table row. The rows are compared as
// optionals, so a bank or options file that came back with row 0 instead of no row would fail.
TEST(GameFilesTest, EachKeptFileHasItsRole) {
    const std::string game = "C:\\Program Files\\F1RS\\";
    struct Case {
        std::string path;
        Kind kind;
        std::optional<int> waveRow;
    };
    // The first two lines are one bank path in two letter cases and must get the same role. The
    // last three are near misses: a picture and a second bank lying in folders that hold kept
    // files, and the bank's own relative path under another game folder.
    const Case cases[] = {
        {game + "f1datab\\resson\\bnk_0.bnm", Kind::Bank, std::nullopt},
        {game + "F1DATAB\\RESSON\\BNK_0.BNM", Kind::Bank, std::nullopt},
        {game + "f1datab\\resson\\Change11.wav", Kind::Wave, 0},
        {game + "f1datab\\resson\\herbe1.WAV", Kind::Wave, 7},
        // Rows 4 and 5 share one wave: it is the first row's.
        {game + "f1datab\\resson\\B30P1a.wav", Kind::Wave, 4},
        {game + "f1datab\\resson\\old 9-1.wav", Kind::Wave, 27},
        {game + "f1datab\\resson\\F015M.wav", Kind::Wave, SoundTable::rowCount - 1},
        {game + "cpa\\dll\\Snd_cpa.ini", Kind::SoundOptions, std::nullopt},
        {game + "f1datab\\voitures\\F1tdc.gar", Kind::CarArchive, std::nullopt},
        {game + "f1datab\\voitures\\car03.bmp", Kind::Other, std::nullopt},
        {game + "f1datab\\resson\\bnk_1.bnm", Kind::Other, std::nullopt},
        {"D:\\Other\\f1datab\\resson\\bnk_0.bnm", Kind::Other, std::nullopt},
    };
    for (const Case& c : cases) {
        const GameFileRole role = roleOfGameFile(game, c.path);
        EXPECT_EQ(role.kind, c.kind) << c.path;
        EXPECT_EQ(role.waveRow, c.waveRow) << c.path;
    }
}

TEST(GameFilesTest, TheKeptFilesAreTheBankTheWavesTheOptionsAndTheArchive) {
    const std::vector<std::string>& kept = keptGameFiles();
    // Index 0 is the bank, 1 to rowCount the waves, then come the options and the archive. The
    // waves are counted by table row, although rows 4 and 5 share a file.
    ASSERT_EQ(kept.size(), 1u + SoundTable::rowCount + 2u);
    EXPECT_EQ(kept.front(), "f1datab\\resson\\bnk_0.bnm");
    EXPECT_EQ(kept[1], "f1datab\\resson\\Change11.wav");
    EXPECT_EQ(kept[kept.size() - 2], "cpa\\dll\\Snd_cpa.ini");
    EXPECT_EQ(kept.back(), "f1datab\\voitures\\F1tdc.gar");
    const std::string game = "C:\\F1RS\\";
    // Every listed path goes back through roleOfGameFile, so a file added to the list without a
    // role fails here.
    for (const std::string& rel : kept)
        EXPECT_NE(roleOfGameFile(game, game + rel).kind, Kind::Other) << rel;
}

TEST(GameFilesTest, EveryCircuitHasATrackAndASkyPicture) {
    const std::vector<std::string> pictures = circuitPictureFiles("C:\\F1RS\\f1datab\\Circuits");
    // Sixteen circuits with two pictures each: circuit n has its track at 2(n - 1) and its sky one
    // later, so circuit 16's sky is at 31.
    ASSERT_EQ(pictures.size(), 32u);
    EXPECT_EQ(pictures[0], "C:\\F1RS\\f1datab\\Circuits\\track01.bmp");
    EXPECT_EQ(pictures[1], "C:\\F1RS\\f1datab\\Circuits\\skylin01.bmp");
    EXPECT_EQ(pictures[31], "C:\\F1RS\\f1datab\\Circuits\\skylin16.bmp");
}

TEST(GameFilesTest, FileNamesCompareWithoutLetterCase) {
    EXPECT_TRUE(sameFileName("C:\\F1RS\\Bnk_0.BNM", "c:\\f1rs\\bnk_0.bnm"));
    EXPECT_FALSE(sameFileName("bnk_0.bnm", "bnk_0.bnm "));
    EXPECT_FALSE(sameFileName("\xc3\x89", "\xc3\xa9")); // only ASCII letters fold
}

} // namespace
} // namespace gw
