#include "platform/le_bytes.h"
#include "sound_game.h"
#include "sounds/peak_summary.h"
#include "sounds/wave_samples.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace gw {
namespace {

// A wave of `frames` frames whose samples follow a pseudo-random walk with a few spikes, so
// that each run's extremes lie at different places.
std::vector<std::byte> noisyWave(std::int32_t rate, std::int16_t channels, std::int16_t bits,
                                 std::int64_t frames, std::uint32_t seed) {
    const std::size_t bytesPer = static_cast<std::size_t>(channels * (bits / 8));
    std::vector<std::byte> w =
        test::waveFile(rate, channels, bits, static_cast<std::size_t>(frames) * bytesPer);
    std::span<std::byte> b(w);
    std::uint32_t x = seed | 1;
    std::size_t at = 44;
    for (std::int64_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            x = x * 1664525u + 1013904223u;
            if (bits == 16) {
                le::putI16(b, at, static_cast<std::int16_t>(x >> 16));
                at += 2;
            } else {
                le::putU8(b, at, static_cast<std::uint8_t>(x >> 24));
                at += 1;
            }
        }
    }
    return w;
}

WaveSamples decode(const std::vector<std::byte>& bytes) {
    return WaveSamples(bytes, waveFactsOf(bytes, bytes.size()), "test.wav");
}

// The extremes of frames [first, end) read sample by sample.
Peak direct(const WaveSamples& w, FrameRange r) {
    Peak p{std::numeric_limits<std::int16_t>::max(), std::numeric_limits<std::int16_t>::min()};
    for (std::int64_t f = r.first; f < r.end; ++f)
        for (int c = 0; c < w.channels(); ++c) {
            p.low = std::min(p.low, w.at(f, c));
            p.high = std::max(p.high, w.at(f, c));
        }
    return p;
}

struct WaveCase {
    std::int32_t rate;
    std::int16_t channels;
    std::int16_t bits;
    std::int64_t frames;
};

class PeakColumns : public ::testing::TestWithParam<WaveCase> {};

TEST_P(PeakColumns, MatchADirectComputationAtEveryWidth) {
    const WaveCase& c = GetParam();
    const WaveSamples w = decode(noisyWave(c.rate, c.channels, c.bits, c.frames, 77));
    ASSERT_EQ(w.frames(), c.frames);
    const PeakSummary s(w);
    EXPECT_EQ(s.frames(), c.frames);
    EXPECT_LE(static_cast<std::int64_t>(s.runs().size()), PeakSummary::kMaxRuns);
    const int runs = static_cast<int>(s.runs().size());
    for (int width : {1, 2, 7, 333, 1000, runs, runs + 5}) {
        const std::vector<Peak> peaks = s.columnPeaks(width);
        ASSERT_EQ(peaks.size(), static_cast<std::size_t>(width)) << width;
        std::int64_t next = 0;
        for (int col = 0; col < width; ++col) {
            const FrameRange r = s.columnFrames(col, width);
            ASSERT_LT(r.first, r.end) << "column " << col << " of " << width;
            if (width <= runs) {
                // The columns tile the wave: each starts where the one before ended.
                EXPECT_EQ(r.first, next) << "column " << col << " of " << width;
                next = r.end;
            }
            EXPECT_EQ(peaks[static_cast<std::size_t>(col)], direct(w, r))
                << "column " << col << " of " << width;
        }
        if (width <= runs) {
            EXPECT_EQ(next, c.frames) << width;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, PeakColumns,
                         ::testing::Values(WaveCase{22050, 1, 16, 1}, WaveCase{22050, 1, 8, 5000},
                                           WaveCase{44100, 2, 16, 44100},
                                           WaveCase{44100, 2, 8, 100003},
                                           WaveCase{22050, 2, 16, 8193}));

TEST(PeakSummary, EightBitSamplesAreCentredOnTheSixteenBitScale) {
    // Samples 0, 128 and 255: the lowest, silence and the highest of 8 bits.
    std::vector<std::byte> w = test::waveFile(22050, 1, 8, 3);
    w[44] = std::byte{0};
    w[45] = std::byte{128};
    w[46] = std::byte{255};
    const WaveSamples s = decode(w);
    EXPECT_EQ(s.at(0, 0), -32768);
    EXPECT_EQ(s.at(1, 0), 0);
    EXPECT_EQ(s.at(2, 0), 127 * 256);
    EXPECT_EQ(PeakSummary(s).columnPeaks(1), (std::vector<Peak>{{-32768, 127 * 256}}));
}

TEST(PeakSummary, StereoTakesBothChannelsAndAPartFrameIsLeftOut) {
    std::vector<std::byte> w = test::waveFile(22050, 2, 16, 9); // two frames and one byte
    std::span<std::byte> b(w);
    le::putI16(b, 44, 100);
    le::putI16(b, 46, -300);
    le::putI16(b, 48, 50);
    le::putI16(b, 50, 400);
    const WaveSamples s = decode(w);
    EXPECT_EQ(s.frames(), 2);
    EXPECT_EQ(PeakSummary(s).columnPeaks(1), (std::vector<Peak>{{-300, 400}}));
    EXPECT_EQ(PeakSummary(s).columnPeaks(2), (std::vector<Peak>{{-300, 100}, {50, 400}}));
}

TEST(PeakSummary, AWaveWithoutFramesHasNoColumns) {
    const PeakSummary s(decode(test::waveFile(22050, 1, 16, 0)));
    EXPECT_TRUE(s.columnPeaks(100).empty());
    EXPECT_EQ(s.columnFrames(0, 100), FrameRange{});
}

TEST(WaveSamples, AWaveTheEditorCannotUseIsRefused) {
    const std::vector<std::byte> w = test::waveFile(11025, 1, 16, 10);
    EXPECT_EQ(test::failureOf([&] { decode(w); }).number(), 13);
}

TEST(WaveSamples, ReadFromTheFileAsTheGameHasIt) {
    test::SoundGame g;
    const std::vector<std::byte> bytes = noisyWave(44100, 1, 16, 300, 5);
    test::writeBytes(g.wave("Gasol"), bytes);
    const WaveSamples s = readWaveSamples(hostFile(g.wave("Gasol")));
    EXPECT_EQ(s.frames(), 300);
    EXPECT_EQ(s.at(299, 0), le::i16(bytes, 44 + 2 * 299));
    EXPECT_EQ(test::failureOf([&] { readWaveSamples(hostFile(g.wave("none"))); }).number(), 53);
}

TEST(WaveExcerpt, HoldsTheFramesAskedForAsOftenAsAsked) {
    const WaveSamples s = decode(noisyWave(22050, 2, 16, 1000, 9));
    const std::vector<std::byte> part = waveExcerpt(s, 100, 250, 3);
    const WaveSamples p = decode(part);
    ASSERT_EQ(p.frames(), 450);
    EXPECT_EQ(p.facts().sampleRate, 22050);
    EXPECT_EQ(p.channels(), 2);
    for (std::int64_t f = 0; f < 450; ++f)
        for (int c = 0; c < 2; ++c)
            ASSERT_EQ(p.at(f, c), s.at(100 + f % 150, c)) << f;
    EXPECT_EQ(le::u32(part, 40), 450u * 4u);
    // Outside the wave: kept to it.
    EXPECT_EQ(decode(waveExcerpt(s, 900, 5000)).frames(), 100);
    EXPECT_EQ(decode(waveExcerpt(s, 700, 600)).frames(), 0);
}

TEST(LoopPlayback, PlaysToTheLoopEndThenTheLoopAgainAndAgain) {
    const WaveSamples s = decode(noisyWave(44100, 1, 16, 1000, 3));
    const WaveSamples p = decode(loopPlaybackWave(s, 600, 900, 3));
    ASSERT_EQ(p.frames(), 900 + 3 * 300);
    for (std::int64_t f = 0; f < 900; ++f)
        ASSERT_EQ(p.at(f, 0), s.at(f, 0)) << f;
    for (std::int64_t f = 900; f < p.frames(); ++f)
        ASSERT_EQ(p.at(f, 0), s.at(600 + (f - 900) % 300, 0)) << f;
    // A loop that holds nothing: the first part alone.
    EXPECT_EQ(decode(loopPlaybackWave(s, 900, 600, 3)).frames(), 600);
}

} // namespace
} // namespace gw
