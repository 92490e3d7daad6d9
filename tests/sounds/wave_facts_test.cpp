/*
 * Checks how a wave file is judged from its header. The tests write small files, some cut short or
 * altered, and compare what inspectWave reads with the expected WaveFacts, including the YES or NO
 * verdict. The fields come from fixed offsets and the size is the file's length less 44 header
 * bytes, so the tests patch or cut files at exact byte positions. The last test covers
 * hasWaveHeader, which tells real waves from other files.
 */
#include "sound_game.h"
#include "sounds/wave_facts.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

struct WaveCase {
    std::int32_t rate;
    std::int16_t channels;
    std::int16_t bits;
    bool usable;
};

class WaveVerdict : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveVerdict, ReadsTheHeaderFieldsAndJudges) {
    const WaveCase& c = GetParam();
    test::TempDir dir;
    test::writeBytes(dir / "w.wav", test::waveBytes(c.rate, c.channels, c.bits, 1000));
    const WaveFacts f = inspectWave(hostFile(dir / "w.wav"));
    EXPECT_EQ(f.sampleRate, c.rate);
    EXPECT_EQ(f.channels, c.channels);
    EXPECT_EQ(f.bitsPerSample, c.bits);
    // The last argument of waveBytes is a byte count, so the size is 1000 for each kind, whatever
    // its frame width.
    EXPECT_EQ(f.sizeExcludingHeader, 1000);
    EXPECT_EQ(f.usable, c.usable);
    EXPECT_EQ(f.verdict(), c.usable ? "YES" : "NO");
    // This overload takes no format tag and has to agree with the verdict reached from the file.
    EXPECT_EQ(isUsableWave(c.rate, c.channels, c.bits), c.usable);
}

// The eight usable rows are the combinations of 22050 or 44100 Hz, one or two channels and 8 or 16
// bits. Each refused row breaks just one of these rules, so it shows that this rule alone is
// enough to refuse. The negative rate also shows that the field is read as signed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WaveVerdict,
    ::testing::Values(WaveCase{22050, 1, 8, true}, WaveCase{22050, 1, 16, true},
                      WaveCase{22050, 2, 8, true}, WaveCase{22050, 2, 16, true},
                      WaveCase{44100, 1, 8, true}, WaveCase{44100, 1, 16, true},
                      WaveCase{44100, 2, 8, true}, WaveCase{44100, 2, 16, true},
                      WaveCase{11025, 1, 16, false}, WaveCase{48000, 2, 16, false},
                      WaveCase{22050, 1, 24, false}, WaveCase{44100, 2, 32, false},
                      WaveCase{22050, 6, 16, false}, WaveCase{22050, 4, 16, false},
                      WaveCase{22050, 0, 16, false}, WaveCase{-22050, 1, 16, false}));

struct TagCase {
    const char* name;
    std::uint16_t tag;
    bool usable;
};

class WaveFormatTag : public ::testing::TestWithParam<TagCase> {};

TEST_P(WaveFormatTag, OnlyPlainPcmIsUsableWhateverItsRateWidthAndChannels) {
    // Every kind with a rate, a width and a channel count the game takes.
    test::TempDir dir;
    for (const auto& [rate, channels, bits] :
         {std::tuple{22050, 1, 16}, std::tuple{44100, 2, 8}, std::tuple{22050, 2, 16}}) {
        auto w = test::waveBytes(rate, std::int16_t(channels), std::int16_t(bits), 800);
        // Overwrites the two tag bytes at offset 20 and leaves the rest of a usable wave alone, so
        // only the tag can change the verdict.
        le::putU16(w, 20, GetParam().tag);
        test::writeBytes(dir / "t.wav", w);
        const WaveFacts f = inspectWave(hostFile(dir / "t.wav"));
        EXPECT_EQ(f.formatTag, GetParam().tag);
        EXPECT_EQ(f.sampleRate, rate);
        EXPECT_EQ(f.usable, GetParam().usable) << rate << " " << channels << " " << bits;
        EXPECT_EQ(f.verdict(), GetParam().usable ? "YES" : "NO");
        EXPECT_EQ(isUsableWave(GetParam().tag, rate, std::int16_t(channels), std::int16_t(bits)),
                  GetParam().usable);
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, WaveFormatTag,
                         ::testing::Values(TagCase{"Pcm", 1, true}, TagCase{"MsAdpcm", 2, false},
                                           TagCase{"Float", 3, false}, TagCase{"ALaw", 6, false},
                                           TagCase{"ULaw", 7, false},
                                           TagCase{"ImaAdpcm", 0x11, false},
                                           TagCase{"Gsm", 0x31, false}, TagCase{"Mp3", 0x55, false},
                                           TagCase{"Extensible", 0xFFFE, false},
                                           TagCase{"None", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaveFacts, HeaderOnlyWaveHasSizeZeroAndIsJudgedOnItsHeader) {
    test::TempDir dir;
    test::writeBytes(dir / "h.wav", test::waveBytes(44100, 1, 8, 0));
    const WaveFacts f = inspectWave(hostFile(dir / "h.wav"));
    // No sound data is not a reason for refusal; a caller that needs some has to look at the size
    // itself.
    EXPECT_EQ(f.sizeExcludingHeader, 0);
    EXPECT_EQ(f.verdict(), "YES");
}

TEST(WaveFacts, ExtraChunkKeepsTheFormatButCountsAsSound) {
    test::TempDir dir;
    auto w = test::waveBytes(22050, 2, 16, 500);
    // A LIST chunk of 26 bytes between "fmt " and "data".
    std::vector<std::byte> extra = test::bytesOf("LIST");
    // Keeps the four letters and fills up to 34 bytes, 8 of chunk header and 26 of content. The
    // length is then written over the filler at offset 4.
    extra.resize(8 + 26, std::byte{'x'});
    le::putU32(extra, 4, 26);
    // Offset 36 is the end of the 12-byte RIFF header and the 24-byte "fmt " chunk, so the format
    // fields before it do not move.
    w.insert(w.begin() + 36, extra.begin(), extra.end());
    test::writeBytes(dir / "x.wav", w);
    const WaveFacts f = inspectWave(hostFile(dir / "x.wav"));
    EXPECT_EQ(f.sampleRate, 22050);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.bitsPerSample, 16);
    // The size does not come from the "data" chunk: the file has 44 + 34 + 500 bytes, and taking
    // off 44 leaves 534.
    EXPECT_EQ(f.sizeExcludingHeader, 500 + 34);
    EXPECT_TRUE(f.usable);
}

TEST(WaveFacts, ShortFilesCountMissingBytesAsZero) {
    test::TempDir dir;
    const auto full = test::waveBytes(22050, 1, 16, 0);
    struct Case {
        std::size_t length;
        // Filled in the order rate, channels, bits, size, usable, format tag. The size goes
        // negative for files shorter than 44 bytes: 26 - 44 is -18.
        WaveFacts expected;
    };
    // 20 bytes: no field at all. 26: channels and the rate's low half, which is all of 22050.
    // 35: every field but the high byte of bits, which is 0 for 16 anyway.
    // The format tag (bytes 20 and 21) is missing at 20 bytes too.
    for (const Case& c :
         {Case{0, {0, 0, 0, -44, false, 0}}, Case{20, {0, 0, 0, -24, false, 0}},
          Case{21, {0, 0, 0, -23, false, 1}}, Case{26, {22050, 1, 0, -18, false, 1}},
          Case{35, {22050, 1, 16, -9, true, 1}}, Case{36, {22050, 1, 16, -8, true, 1}}}) {
        test::writeBytes(dir / "s.wav", {full.begin(), full.begin() + c.length});
        EXPECT_EQ(inspectWave(hostFile(dir / "s.wav")), c.expected) << c.length << " bytes";
    }
}

TEST(WaveFacts, HalfAFieldReadsItsLowBytes) {
    test::TempDir dir;
    // The rate needs its third byte too, so this shows the upper half of the field being read,
    // which 22050 would not.
    auto w = test::waveBytes(0x00AB5622, 1, 0x0110, 0);
    test::writeBytes(dir / "p.wav", {w.begin(), w.begin() + 35});
    const WaveFacts f = inspectWave(hostFile(dir / "p.wav"));
    EXPECT_EQ(f.sampleRate, 0x00AB5622);
    EXPECT_EQ(f.bitsPerSample, 0x10); // the high byte at 35 is missing
    // The rate is the cause here, since one channel and the 16 bits that were read would both
    // pass.
    EXPECT_FALSE(f.usable);
}

TEST(WaveFacts, MissingFileFailsNamingIt) {
    test::TempDir dir;
    // Pairs the path that is opened with the path shown to the user; the failure has to quote the
    // second one.
    const FileRef missing{dir / "none.wav", "C:\\waves\\none.wav"};
    const Failure f = test::failureOf([&] { inspectWave(missing); });
    EXPECT_EQ(f.number(), err::FileNotFound);
    EXPECT_NE(f.description().find("C:\\waves\\none.wav"), std::string::npos) << f.description();
    // A folder exists but cannot be read as a file, so it gets a different error from a missing
    // path.
    EXPECT_EQ(test::failureOf([&] { inspectWave(hostFile(dir.path())); }).number(),
              err::PathFileAccess);
}

} // namespace
} // namespace gw

namespace gw {
namespace {

TEST(WaveHeader, TellsAWaveFromAFileOnlyNamedLikeOne) {
    test::TempDir dir;
    test::writeBytes(dir / "w.wav", test::waveBytes(22050, 1, 16, 100));
    EXPECT_TRUE(hasWaveHeader(hostFile(dir / "w.wav")));
    // The AVI entry shows that "RIFF" alone is not enough, since the form type after the length
    // must be WAVE too. Its explicit length of 16 keeps the zero bytes, at which a plain literal
    // would end.
    struct {
        const char* name;
        std::string bytes;
    } notWaves[] = {{"text.wav", "not a wave at all"},
                    {"photo.wav", "\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00"},
                    {"riff-avi.wav", std::string("RIFF\x10\x00\x00\x00"
                                                 "AVI LIST",
                                                 16)},
                    {"short.wav", "RIFF"},
                    {"empty.wav", ""}};
    for (const auto& c : notWaves) {
        test::writeText(dir / c.name, c.bytes);
        EXPECT_FALSE(hasWaveHeader(hostFile(dir / c.name))) << c.name;
    }
    // A file too short for a header simply gives false, but one that cannot be found is an error.
    EXPECT_THROW(hasWaveHeader(hostFile(dir / "missing.wav")), Failure);
}

} // namespace
} // namespace gw
