/*
 * Checks the sentence a user reads when a chosen wave is compared with a sound's current one, and
 * the separate warning about its loop. Each table row builds WaveFacts in memory, so no wave file
 * is needed, and passes them with the loop's frames to compareWaves. The test then compares the
 * full text and whether a warning is present.
 */
#include "sounds/wave_comparison.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

WaveFacts facts(std::int32_t rate, std::int16_t channels, std::int16_t bits, double seconds) {
    WaveFacts f;
    f.sampleRate = rate;
    f.channels = channels;
    f.bitsPerSample = bits;
    f.formatTag = kPcmFormatTag;
    // Rounds to whole frames before turning them into bytes: 0.5 s at 22050 Hz is 11025 frames,
    // and mono 16-bit makes that 22050 bytes.
    f.sizeExcludingHeader = static_cast<std::int64_t>(seconds * rate + 0.5) * channels * (bits / 8);
    f.usable = isUsableWave(f.formatTag, rate, channels, bits);
    return f;
}

// An empty current stands for a sound without a wave. The loop bounds are in frames, not bytes.
struct CompareCase {
    std::optional<WaveFacts> current;
    WaveFacts chosen;
    std::int32_t loopStart, loopEnd;
    std::string text;
    bool warned;
};

class Compare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(Compare, SaysEachDifferenceAndTheLoop) {
    const CompareCase& c = GetParam();
    const WaveComparison r = compareWaves(c.current, c.chosen, c.loopStart, c.loopEnd);
    EXPECT_EQ(r.text(), c.text);
    EXPECT_EQ(r.loopWarning.has_value(), c.warned);
}

// Lengths normally show one decimal, but 1.0 against 1.03 s needs two, or the difference would
// read as 0.0. A loop ending at 22050 in a wave of 22050 frames still fits, so the end may equal
// the frame count.
INSTANTIATE_TEST_SUITE_P(
    Table, Compare,
    ::testing::Values(
        CompareCase{facts(22050, 1, 16, 1.0), facts(22050, 1, 16, 2.9), 0, 0,
                    "1.9 s longer than the current wave", false},
        CompareCase{facts(44100, 2, 16, 1.0), facts(22050, 1, 8, 0.5), 0, 0,
                    "0.5 s shorter than the current wave; 22050 Hz instead of 44100 Hz; Mono "
                    "instead of Stereo; 8 bits instead of 16",
                    false},
        CompareCase{facts(22050, 1, 16, 1.0), facts(22050, 1, 16, 1.0), 100, 22050,
                    "as long as the current wave", false},
        // the same length at another rate is not the same frames
        CompareCase{facts(22050, 1, 16, 1.0), facts(44100, 1, 16, 1.0), 0, 0,
                    "about as long as the current wave; 44100 Hz instead of 22050 Hz", false},
        CompareCase{facts(22050, 1, 16, 1.0), facts(22050, 1, 16, 1.03), 0, 0,
                    "0.03 s longer than the current wave", false},
        CompareCase{facts(22050, 1, 16, 1.0), facts(22050, 1, 16, 0.5), 2205, 22050,
                    "0.5 s shorter than the current wave; the loop (frames 2205 to 22050) lies "
                    "outside the new wave's 11025 frames",
                    true},
        CompareCase{std::nullopt, facts(22050, 1, 16, 0.5), 0, 0, "the sound has no wave yet",
                    false}));

} // namespace
} // namespace gw
