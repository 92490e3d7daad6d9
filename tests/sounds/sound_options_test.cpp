/*
 * Checks reading and writing of the sound options in Snd_cpa.ini. iniLines builds eighteen lines,
 * join turns them into text, and the tests store that text in a SoundGame's temporary folder
 * before calling readSoundOptions or writeSoundOptions. Results are then compared in the returned
 * lines, in the options held by the game's EditorState and in the text of the file itself. Failing
 * calls go through failureOf, so that the error number and message can be checked. splitIniLines
 * is tested on plain strings, without a folder.
 */
#include "sound_game.h"
#include "sounds/sound_options.h"

#include <gtest/gtest.h>

namespace gw {
namespace {
using test::SoundGame;

// Eighteen lines as the game keeps them; lines 5, 7 and 8 are filled in by the test. Line 2
// holds a comma and quotes, which are ordinary characters; line 10 starts with blanks.
std::vector<std::string> iniLines(const std::string& music, const std::string& satur,
                                  const std::string& fade) {
    return {"[SOUND]",
            "DRIVER=\"dsound, primary\"",
            "SXD_FREQ=22050",
            "SXD_BITS=16",
            "CD_ON_OFF=" + music,
            "SXD_CHANNELS=16",
            "SXD_DIST_SATUR=" + satur,
            "SXD_DIST_FADE=" + fade,
            "SXD_DOPPLER=1",
            "   SXD_ROLLOFF=2",
            "MASTER=100",
            "",
            "[CD]",
            "CD_TRACKS=8",
            "CD_VOLUME=80",
            "REVERB=0",
            "EAX=0",
            "END=1"};
}

// Puts eol between the lines, and after the final one if last is true: {"a", "b"} with "\n" gives
// "a\nb" or "a\nb\n". An empty list gives an empty text.
std::string join(const std::vector<std::string>& lines, const std::string& eol, bool last) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += lines[i] + (i + 1 < lines.size() || last ? eol : "");
    return out;
}

struct ReadCase {
    std::string music, satur, fade;
    std::string eol;
    bool finalBreak;
    std::string wantMusic;
    int wantSatur, wantFade;
    // Expected list rows, counted from 0, so the value 7 is row 6. {} means no row, and
    // {std::nullopt, true} is what 11 and 255 give, being above the last row of their lists.
    ListChoice musicRow, saturRow, fadeRow;
};

class ReadOptions : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadOptions, TakesTheValuesAfterTheKeys) {
    const ReadCase& c = GetParam();
    SoundGame g;
    const auto lines = iniLines(c.music, c.satur, c.fade);
    test::writeText(g.ini(), join(lines, c.eol, c.finalBreak));

    const auto all = readSoundOptions(g.paths, g.state);

    EXPECT_EQ(g.state.gamePaths().SoundIniPath, "C:\\F1RS\\cpa\\dll\\Snd_cpa.ini");
    EXPECT_EQ(all, lines);
    ASSERT_EQ(g.state.soundOptions().SoundIniLines.size(), 18u);
    for (std::size_t i = 0; i < 18; ++i)
        EXPECT_EQ(g.state.soundOptions().SoundIniLines[i], lines[i]) << "line " << i + 1;
    EXPECT_EQ(g.state.soundOptions().MusicOnOff, c.wantMusic);
    EXPECT_EQ(g.state.soundOptions().DistSatur, c.wantSatur);
    EXPECT_EQ(g.state.soundOptions().DistFade, c.wantFade);
    EXPECT_EQ(musicChoice(g.state.soundOptions().MusicOnOff), c.musicRow);
    EXPECT_EQ(saturChoice(g.state.soundOptions().DistSatur), c.saturRow);
    EXPECT_EQ(fadeChoice(g.state.soundOptions().DistFade), c.fadeRow);
}

// Numbers are read from the start of the text and rounded half to even: "3 ; quieter" gives 3,
// "40.5" gives 40 and "  41.5x" gives 42. Text that starts with no number, such as "loud", gives 0
// and no row. Music is kept exactly as written, so "on" and "OFF " with its blank are stored but
// match no row.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadOptions,
    ::testing::Values(ReadCase{"OFF", "7", "40", "\r\n", true, "OFF", 7, 40, {1}, {6}, {39}},
                      ReadCase{"ON", "10", "100", "\n", false, "ON", 10, 100, {0}, {9}, {99}},
                      ReadCase{"on", "1", "1", "\r\n", false, "on", 1, 1, {}, {0}, {0}},
                      ReadCase{
                          "OFF", "3 ; quieter", "40.5", "\r\n", true, "OFF", 3, 40, {1}, {2}, {39}},
                      ReadCase{"OFF ", " 2.5", "  41.5x", "\n", true, "OFF ", 2, 42, {}, {1}, {41}},
                      ReadCase{"", "loud", "", "\r\n", true, "", 0, 0, {}, {}, {}},
                      ReadCase{"ON",
                               "11",
                               "255",
                               "\r\n",
                               true,
                               "ON",
                               11,
                               255,
                               {0},
                               {std::nullopt, true},
                               {std::nullopt, true}}));

TEST(ReadOptions, KeepsLinesAfterTheEighteenth) {
    SoundGame g;
    auto lines = iniLines("ON", "5", "50");
    lines.push_back("EXTRA=1,2");
    lines.push_back("");
    lines.push_back("LAST");
    test::writeText(g.ini(), join(lines, "\r\n", true));
    EXPECT_EQ(readSoundOptions(g.paths, g.state), lines);
    // The table holds the first 18 lines only; what follows stays in the file.
    ASSERT_EQ(g.state.soundOptions().SoundIniLines.size(), 18u);
    EXPECT_EQ(g.state.soundOptions().SoundIniLines.back(), lines[17]);
}

struct BadFileCase {
    const char* name;
    std::string text; // "-": no file at all
    int failure;
    bool writeFailsToo; // a value above 255 is simply replaced by the rewrite
};

class BadOptionsFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadOptionsFile, FailsAndLeavesTheFileAsItWas) {
    const BadFileCase& c = GetParam();
    SoundGame g;
    if (c.text != "-")
        test::writeText(g.ini(), c.text);
    const Failure r = test::failureOf([&] { readSoundOptions(g.paths, g.state); });
    EXPECT_EQ(r.number(), c.failure);
    EXPECT_NE(r.description().find("Snd_cpa.ini"), std::string::npos) << r.description();
    // The choices passed here are valid, so a failure can come from the file alone. The two
    // out-of-range cases are left out because their write succeeds, and the file would then no
    // longer equal c.text below.
    if (c.writeFailsToo) {
        EXPECT_EQ(
            test::failureOf([&] { writeSoundOptions(g.paths, g.state, "ON", "1", "1"); }).number(),
            c.failure);
    }
    if (c.text == "-")
        EXPECT_FALSE(std::filesystem::exists(g.ini()));
    else
        EXPECT_EQ(test::readText(g.ini()), c.text);
}

std::string withLine(int n, const std::string& text) {
    auto lines = iniLines("OFF", "7", "40");
    lines[n - 1] = text;
    return join(lines, "\r\n", true);
}

// Keep n at 18 or less: resize cuts the list for a smaller n but would add empty lines for a
// larger one. With 17, the break after the last line must not count as an eighteenth line.
std::string firstLines(std::size_t n) {
    auto lines = iniLines("OFF", "7", "40");
    lines.resize(n);
    return join(lines, "\r\n", true);
}

// The short lines end inside the key: "CD_ON_OF" has 8 characters where "CD_ON_OFF=" has 10, so no
// value can start there and the result is PastEnd, not an empty value. 256 and -1 are the nearest
// whole numbers outside 0 to 255.
INSTANTIATE_TEST_SUITE_P(
    Files, BadOptionsFile,
    ::testing::Values(
        BadFileCase{"Missing", "-", err::FileNotFound, true},
        BadFileCase{"SeventeenLines", firstLines(17), err::PastEnd, true},
        BadFileCase{"Empty", "", err::PastEnd, true},
        BadFileCase{"ShortLine5", withLine(5, "CD_ON_OF"), err::PastEnd, true},
        BadFileCase{"ShortLine8", withLine(8, "SXD_DIST"), err::PastEnd, true},
        BadFileCase{"SaturAbove255", withLine(7, "SXD_DIST_SATUR=256"), err::Overflow, false},
        BadFileCase{"NegativeFade", withLine(8, "SXD_DIST_FADE=-1"), err::Overflow, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadOptions, MissingFolderFailsWithPathNotFound) {
    SoundGame g;
    std::filesystem::remove_all(g.ini().parent_path());
    EXPECT_EQ(test::failureOf([&] { readSoundOptions(g.paths, g.state); }).number(),
              err::PathNotFound);
}

TEST(WriteOptions, ReplacesLinesFiveSevenEightAndKeepsTheRest) {
    SoundGame g;
    auto lines = iniLines("OFF", "7", "40 ; far");
    test::writeText(g.ini(), join(lines, "\n", false));
    readSoundOptions(g.paths, g.state);
    // Someone changes another line between start-up and the press.
    lines[2] = "SXD_FREQ=44100";
    lines.push_back("AFTER=\"x,y\"");
    // The file now differs from what the earlier read stored in the state. The write has to start
    // from the file as it is now, or the 44100 and the added line would be lost.
    test::writeText(g.ini(), join(lines, "\n", false));

    writeSoundOptions(g.paths, g.state, "ON", "10", "100");

    auto expected = lines;
    expected[4] = "CD_ON_OFF=ON";
    expected[6] = "SXD_DIST_SATUR=10";
    expected[7] = "SXD_DIST_FADE=100";
    // The breaks change from "\n" to "\r\n" and a final one is added. The "; far" behind the old
    // fade value disappears, because the whole line is replaced.
    EXPECT_EQ(test::readText(g.ini()), join(expected, "\r\n", true));
    EXPECT_EQ(g.state.soundOptions().MusicOnOff, "ON");
    EXPECT_EQ(g.state.soundOptions().DistSatur, 10);
    EXPECT_EQ(g.state.soundOptions().DistFade, 100);
    EXPECT_EQ(g.state.soundOptions().SoundIniLines[2], "SXD_FREQ=44100"); // line 3

    // Read back, the file shows what was written.
    EditorState again;
    again.foundGame(g.state.gamePaths().CarDir);
    readSoundOptions(g.paths, again);
    EXPECT_EQ(again.soundOptions().MusicOnOff, "ON");
    EXPECT_EQ(again.soundOptions().DistSatur, 10);
    EXPECT_EQ(again.soundOptions().DistFade, 100);
}

struct BadChoiceCase {
    const char* name;
    std::optional<std::string> music, satur, fade;
    int failure;
    const char* names; // a word the message must hold
};

class BadChoice : public ::testing::TestWithParam<BadChoiceCase> {};

TEST_P(BadChoice, FailsNamingTheListAndWritesNothing) {
    const BadChoiceCase& c = GetParam();
    SoundGame g;
    // The text has no final break and a successful write adds one, so even a rewrite that kept the
    // same values would show up in the last check.
    const std::string text = join(iniLines("on", "7", "40"), "\r\n", false);
    test::writeText(g.ini(), text);
    const Failure f =
        test::failureOf([&] { writeSoundOptions(g.paths, g.state, c.music, c.satur, c.fade); });
    EXPECT_EQ(f.number(), c.failure);
    EXPECT_NE(f.description().find(c.names), std::string::npos) << f.description();
    EXPECT_EQ(test::readText(g.ini()), text);
}

// One choice is spoiled per case: no selection gives InvalidArgument, a value outside the list
// gives Overflow, and text that is no number gives TypeMismatch. Volume runs from 1 to 10, so 0
// and 11 are the nearest misses.
INSTANTIATE_TEST_SUITE_P(
    Choices, BadChoice,
    ::testing::Values(
        BadChoiceCase{"NoMusic", std::nullopt, "1", "1", err::InvalidArgument, "Music"},
        BadChoiceCase{"NoVolume", "ON", std::nullopt, "1", err::InvalidArgument, "Volume"},
        BadChoiceCase{"NoDistance", "ON", "1", std::nullopt, err::InvalidArgument, "Distance"},
        BadChoiceCase{"LowerCaseOn", "on", "1", "1", err::Overflow, "Music"},
        BadChoiceCase{"VolumeZero", "ON", "0", "1", err::Overflow, "Volume"},
        BadChoiceCase{"Volume11", "ON", "11", "1", err::Overflow, "Volume"},
        BadChoiceCase{"Distance101", "ON", "1", "101", err::Overflow, "Distance"},
        BadChoiceCase{"VolumeText", "ON", "ten", "1", err::TypeMismatch, "Volume"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitIniLines, SplitsAtLineBreaksOnly) {
    using V = std::vector<std::string>;
    EXPECT_EQ(splitIniLines(""), V{});
    EXPECT_EQ(splitIniLines("a"), V{"a"});
    EXPECT_EQ(splitIniLines("a\r\n"), V{"a"});
    EXPECT_EQ(splitIniLines("a\r\n\r\nb"), (V{"a", "", "b"}));
    // A lone "\r" is dropped at the very end of the text, but inside a line, as in "x\ry" below,
    // it stays an ordinary character.
    EXPECT_EQ(splitIniLines("a,\"b\"\nc\r"), (V{"a,\"b\"", "c"}));
    EXPECT_EQ(splitIniLines("x\ry\n"), V{"x\ry"});
}

} // namespace
} // namespace gw
