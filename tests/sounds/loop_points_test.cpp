#include "install/sound_table.h"
#include "sample_installation.h"
#include "sound_game.h"
#include "sounds/loop_points.h"
#include "sounds/sound_bank.h"
#include "sounds/wave_facts.h"
#include "sounds/wave_samples.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

struct MarkerCase {
    std::int64_t start, end, frames;
    LoopMarkers expected;
    bool playable;
};

class Markers : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(Markers, AreShownInsideTheWaveAndFlaggedWhenOutside) {
    const MarkerCase& c = GetParam();
    const LoopMarkers m = loopMarkers(c.start, c.end, c.frames);
    EXPECT_EQ(m, c.expected);
    EXPECT_EQ(m.playable(), c.playable);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Markers,
    ::testing::Values(MarkerCase{100, 800, 800, {{100, 100, false}, {800, 800, false}}, true},
                      MarkerCase{0, 0, 800, {{0, 0, false}, {0, 0, false}}, false},
                      MarkerCase{-5, 900, 800, {{-5, 0, true}, {900, 800, true}}, false},
                      MarkerCase{700, 300, 800, {{700, 700, false}, {300, 300, false}}, false},
                      // in bytes a 16-bit stereo loop to the end would read four times too far
                      MarkerCase{0, 3200, 800, {{0, 0, false}, {3200, 800, true}}, false},
                      MarkerCase{10, 20, 0, {{10, 0, true}, {20, 0, true}}, false}));

// The unit of the loop fields, found from the sample bank and its waves: every looped sound
// of the sample loops to its end, and its loopEnd is its wave's frame count, which is its
// size only for 8-bit mono.
TEST(LoopUnit, TheBankCountsSampleFrames) {
    test::SoundGame g;
    sample::writeSoundFolder(g.resson());
    int looped = 0, wider = 0;
    for (int row = 0; row < SoundTable::rowCount; ++row) {
        const SoundEntry e = readSoundRecord(g.bankRef(), row);
        if (e.looped == 0)
            continue;
        ++looped;
        const WaveFacts f = inspectWave(hostFile(g.wave(std::string(soundName(row)))));
        const std::int64_t frames = framesOf(f);
        EXPECT_EQ(e.loopEnd, frames) << row;
        EXPECT_EQ(std::int64_t{e.size}, frames * blockAlignOf(f)) << row;
        EXPECT_LT(e.loopStart, e.loopEnd) << row;
        EXPECT_TRUE(loopMarkers(e.loopStart, e.loopEnd, frames).playable()) << row;
        if (blockAlignOf(f) > 1)
            ++wider;
    }
    EXPECT_EQ(looped, 7);
    EXPECT_GT(wider, 0); // at least one looped sound tells frames from bytes
}

TEST(WaveDescription, SaysLengthAndLoopAndWhatLiesOutside) {
    EXPECT_EQ(waveDescription(22050, 22050, loopMarkers(2205, 22050, 22050)),
              "1.00 s, 22050 frames at 22050 Hz; loop from frame 2205 (0.10 s) to frame 22050 "
              "(1.00 s)");
    EXPECT_EQ(waveDescription(4410, 44100, loopMarkers(0, 8820, 4410)),
              "0.10 s, 4410 frames at 44100 Hz; loop from frame 0 (0.00 s) to frame 8820 "
              "(0.20 s) outside the wave");
}

} // namespace
} // namespace gw
