/*
 * Checks what happens when a chosen wave replaces one of the game's sounds. The first tests turn
 * wave facts into texts and apply them to a SoundPanel with no files involved. The Replacement
 * tests then run replaceSound on a temporary game folder and compare the panel, the game's wave,
 * the bank record and the table in EditorState. Together they pin down the order of the steps: row
 * check, wave details if auto insert is on, wave copy, settings. A failure leaves the results of
 * the steps before it in place.
 */
#include "sound_game.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_replacement.h"
#include "sounds/wave_facts.h"

#include <gtest/gtest.h>

namespace gw {
namespace {
using test::SoundGame;

struct DetailCase {
    WaveDetailTexts details;
    SoundPanel before;
    SoundPanel after;
    int failure;
};

class WaveDetails : public ::testing::TestWithParam<DetailCase> {};

TEST_P(WaveDetails, UpdateThePanelInOrder) {
    const DetailCase& c = GetParam();
    SoundPanel p = c.before;
    EXPECT_EQ(test::failureOf([&] { applyWaveDetailsToPanel(p, c.details); }).number(), c.failure);
    EXPECT_EQ(p, c.after);
}

const SoundPanel kOld{"10", "1", "2", "0", "90", 1, 1, 0, 0};

// The details are size, rate, channels, resolution and status, and are applied in that order, with
// the stored row set to 0 before the rate is looked at. Number 13 is a type mismatch and 0 means
// no failure. With "two" as channels, the size "9" and rate row 0 are already taken when the
// failure comes, while the channels and resolution rows keep their old values.
INSTANTIATE_TEST_SUITE_P(
    Table, WaveDetails,
    ::testing::Values(
        DetailCase{{"100000", "22050", "2", "16", "YES"},
                   kOld,
                   {"100000", "1", "2", "0", "90", 0, 0, 1, 1},
                   0},
        DetailCase{{"50000", "44100", "1", "8", "YES"},
                   {"", "", "", "", "", -1, -1, -1, -1},
                   {"50000", "", "", "", "", 0, 1, 0, 0},
                   0},
        // values none of the lists holds leave those lists alone
        DetailCase{
            {"7", "11025", "6", "24", "NO"}, kOld, {"7", "1", "2", "0", "90", 0, 1, 0, 0}, 0},
        // a typed name leaves the captions empty: size and storage are taken, the rate fails
        DetailCase{{"", "", "", "", ""}, kOld, {"", "1", "2", "0", "90", 0, 1, 0, 0}, 13},
        DetailCase{
            {"9", "22050", "two", "16", "YES"}, kOld, {"9", "1", "2", "0", "90", 0, 0, 0, 0}, 13},
        DetailCase{
            {"9", "22050", "1", "", "YES"}, kOld, {"9", "1", "2", "0", "90", 0, 0, 0, 0}, 13}));

TEST(WaveDetails, Selecting44100RunsTheHook) {
    int calls = 0;
    SoundPanel p;
    applyWaveDetailsToPanel(p, {"1", "44100", "1", "8", "YES"}, [&] {
        EXPECT_EQ(p.rateRow, 1); // already selected when the hook runs
        EXPECT_EQ(p.channelsRow, kNoSelection);
        ++calls;
    });
    // The rate row is still 1 from the first call, yet the hook must stay silent, because the rate
    // being applied now is 22050.
    applyWaveDetailsToPanel(p, {"1", "22050", "1", "8", "YES"}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(WaveDetails, DetailTextsShowTheFacts) {
    const WaveFacts f{44100, 1, 8, 50000, true};
    const WaveDetailTexts t = detailTextsFor(f);
    EXPECT_EQ(t.size, "50000");
    EXPECT_EQ(t.rate, "44100");
    EXPECT_EQ(t.channels, "1");
    EXPECT_EQ(t.resolution, "8");
    EXPECT_EQ(t.status, "YES");
    EXPECT_EQ(detailTextsFor({22050, 4, 16, -3, false}).size, "-3");
}

struct Replacement : ::testing::Test {
    SoundGame g;
    std::vector<std::byte> bankBefore = test::patternBytes(test::kFullBankSize);
    test::TempDir elsewhere{"gw-chosen"};

    void SetUp() override {
        g.writeBank(bankBefore);
        test::writeBytes(g.wave("B30P1a"), test::waveBytes(11025, 1, 8, 10));
    }
    // Writes to one fixed name, so a second call in the same test would overwrite the first wave.
    // The FileRef pairs the real temporary path with the D: name that failure messages show.
    FileRef chosen(const std::vector<std::byte>& bytes) {
        test::writeBytes(elsewhere / "new sound.wav", bytes);
        return {elsewhere / "new sound.wav", "D:\\mine\\new sound.wav"};
    }
    WaveDetailTexts detailsOf(const FileRef& wave) { return detailTextsFor(inspectWave(wave)); }
};

TEST_F(Replacement, AutoInsertTakesTheWaveFactsIntoPanelAndRecord) {
    const auto wave = test::waveBytes(22050, 2, 16, 100000);
    const FileRef w = chosen(wave);
    SoundPanel panel = panelFromEntry(readSoundRecord(g.bankRef(), 4));

    replaceSound(g.paths, g.state, 4, w, true, detailsOf(w), panel);

    EXPECT_EQ(panel.size, "100000");
    EXPECT_EQ(panel.storedRow, 0);
    EXPECT_EQ(panel.rateRow, 0);
    EXPECT_EQ(panel.channelsRow, 1);
    EXPECT_EQ(panel.bitsRow, 1);
    EXPECT_EQ(test::readBytes(g.wave("B30P1a")), wave);

    const SoundEntry e = readSoundRecord(g.bankRef(), 4);
    EXPECT_EQ(e.size, 100000);
    EXPECT_EQ(e.stored, 0);
    EXPECT_EQ(e.sampleRate, 22050);
    EXPECT_EQ(e.channels, 2);
    EXPECT_EQ(e.bits, 16);
    SoundEntry inTable = g.state.sounds()[4]; // never loaded here, so only looped differs
    inTable.looped = e.looped;
    EXPECT_EQ(inTable, e);
    const auto bank = test::readBytes(g.bank());
    // A stored value of 0 goes with 44 at offset 8 of the record, the length of the canonical wave
    // header in front of the samples.
    EXPECT_EQ(le::i32(bank, SoundTable::recordOffset(4) + 8), 44);
    EXPECT_EQ(
        waveSizeExcludingHeader(g.paths.file(soundWaveName(g.state.gamePaths().DataDir, "B30P1a"))),
        100000);

    // Row 5 shares the wave, but its record is untouched.
    const std::size_t r5 = SoundTable::recordOffset(5);
    EXPECT_TRUE(std::equal(bank.begin() + r5, bank.begin() + r5 + 92, bankBefore.begin() + r5));
}

TEST_F(Replacement, WithoutAutoInsertTheOldPanelIsWrittenBack) {
    // These values all have rows in the panel's lists, so the panel converts back to the same
    // record. The byte pattern from SetUp would not do: its sample rate matches no row, and
    // writing a panel without a rate fails.
    const SoundEntry old{1, 4096, 200, 0, 10, 4000, 44100, 8, 1};
    writeSoundRecord(g.bankRef(), 5, old);
    const auto bankBeforeReplace = test::readBytes(g.bank());
    SoundPanel panel = panelFromEntry(readSoundRecord(g.bankRef(), 5));
    const SoundPanel shown = panel;
    const auto wave = test::waveBytes(22050, 2, 16, 777);
    const FileRef w = chosen(wave);

    replaceSound(g.paths, g.state, 5, w, false, detailsOf(w), panel);

    EXPECT_EQ(panel, shown);
    EXPECT_EQ(test::readBytes(g.wave("B30P1a")), wave);
    SoundEntry back = readSoundRecord(g.bankRef(), 5);
    back.looped = old.looped;
    EXPECT_EQ(back, old);
    EXPECT_EQ(test::readBytes(g.bank()), bankBeforeReplace);
}

TEST_F(Replacement, EmptyRateFailsBeforeAnythingIsCopied) {
    const auto oldWave = test::readBytes(g.wave("B30P1a"));
    const FileRef w = chosen(test::waveBytes(22050, 2, 16, 5));
    SoundPanel panel = panelFromEntry(readSoundRecord(g.bankRef(), 4));
    const Failure f = test::failureOf(
        [&] { replaceSound(g.paths, g.state, 4, w, true, WaveDetailTexts{}, panel); });
    EXPECT_EQ(f.number(), err::TypeMismatch);
    // rfind with position 0 looks at the start of the text alone, so this checks that the report
    // begins with these words.
    EXPECT_EQ(errorReport(f).rfind("Error  13 - ", 0), 0u) << errorReport(f);
    EXPECT_EQ(panel.size, "");
    EXPECT_EQ(panel.storedRow, 0);
    EXPECT_EQ(test::readBytes(g.wave("B30P1a")), oldWave);
    EXPECT_EQ(test::readBytes(g.bank()), bankBefore);
}

TEST_F(Replacement, MissingSourceFailsNamingItAndWritesNothing) {
    const auto oldWave = test::readBytes(g.wave("B30P1a"));
    SoundPanel panel = panelFromEntry(readSoundRecord(g.bankRef(), 4));
    const FileRef missing{elsewhere / "gone.wav", "D:\\mine\\gone.wav"};
    // Auto insert is off, so the empty details are not applied. With it on, the empty rate would
    // fail first with a type mismatch and hide the missing file.
    const Failure f = test::failureOf(
        [&] { replaceSound(g.paths, g.state, 4, missing, false, WaveDetailTexts{}, panel); });
    EXPECT_EQ(f.number(), err::FileNotFound);
    EXPECT_NE(f.description().find("D:\\mine\\gone.wav"), std::string::npos) << f.description();
    EXPECT_EQ(test::readBytes(g.wave("B30P1a")), oldWave);
    EXPECT_EQ(test::readBytes(g.bank()), bankBefore);
}

TEST_F(Replacement, FailedSettingsKeepTheCopiedWave) {
    const auto wave = test::waveBytes(22050, 1, 8, 3);
    const FileRef w = chosen(wave);
    SoundPanel panel = panelFromEntry(readSoundRecord(g.bankRef(), 27));
    // The size and loop values convert, then 256 exceeds the volume limit of 255. Volume comes
    // before the sample rate in the conversion order, so the rate row that the pattern record
    // lacks does not fail first. By then the wave has been copied, and it stays.
    panel.volume = "256";
    EXPECT_EQ(test::failureOf([&] {
                  replaceSound(g.paths, g.state, 27, w, false, detailsOf(w), panel);
              }).number(),
              err::Overflow);
    EXPECT_EQ(test::readBytes(g.wave("old 9-1")), wave);
    EXPECT_EQ(test::readBytes(g.bank()), bankBefore);
}

TEST_F(Replacement, AWaveTooLongForItsRecordIsRefusedBeforeTheCopy) {
    // A sparse wave of 2 GiB and a little: its size does not fit the record's 32 bits.
    const auto header = test::waveBytes(22050, 1, 16, 0);
    test::writeBytes(elsewhere / "long.wav", header);
    // Without its 44 header bytes the wave measures 2147483648, one more than a signed 32-bit
    // field can hold.
    std::filesystem::resize_file(elsewhere / "long.wav", (std::uintmax_t{1} << 31) + 44);
    const FileRef w{elsewhere / "long.wav", "D:\\mine\\long.wav"};
    const auto oldWave = test::readBytes(g.wave("B30P1a"));
    SoundPanel panel = panelFromEntry(readSoundRecord(g.bankRef(), 4));
    const Failure f =
        test::failureOf([&] { replaceSound(g.paths, g.state, 4, w, true, detailsOf(w), panel); });
    EXPECT_EQ(f.number(), err::Overflow);
    EXPECT_NE(f.description().find("Sound Size"), std::string::npos) << f.description();
    EXPECT_EQ(panel.size, "2147483648"); // the details were taken, as the window shows them
    EXPECT_EQ(test::readBytes(g.wave("B30P1a")), oldWave);
    EXPECT_EQ(test::readBytes(g.bank()), bankBefore);
    // The refused replacement must also leave no file with ".gw-" in its name beside the game's
    // waves.
    for (const auto& e : std::filesystem::directory_iterator(g.resson()))
        EXPECT_EQ(e.path().filename().string().find(".gw-"), std::string::npos) << e.path();
}

TEST_F(Replacement, AFailureAfterTheCopySaysTheWaveWasReplacedAndWhich) {
    const FileRef w = chosen(test::waveBytes(22050, 1, 8, 3));
    // The panel has to be read before the bank is cut. At 2000 bytes the bank ends inside record
    // 2, which covers bytes 1920 to 2011, so the same read would fail afterwards.
    SoundPanel panel = panelFromEntry(readSoundRecord(g.bankRef(), 4));
    std::filesystem::resize_file(g.bank(), 2000); // too short for record 4
    const Failure f =
        test::failureOf([&] { replaceSound(g.paths, g.state, 4, w, true, detailsOf(w), panel); });
    EXPECT_EQ(f.number(), err::PastEnd);
    EXPECT_NE(f.description().find("C:\\F1RS\\f1datab\\resson\\B30P1a.wav was already replaced"),
              std::string::npos)
        << f.description();
    EXPECT_NE(f.description().find("D:\\mine\\new sound.wav"), std::string::npos);
    EXPECT_EQ(test::readBytes(g.wave("B30P1a")), test::readBytes(w.host));
}

TEST_F(Replacement, RowOutsideTheListDoesNothing) {
    const FileRef w = chosen(test::waveBytes(22050, 1, 8, 3));
    SoundPanel panel;
    EXPECT_EQ(test::failureOf([&] {
                  replaceSound(g.paths, g.state, 30, w, true, detailsOf(w), panel);
              }).number(),
              err::InvalidArgument);
    // The details were valid, so an untouched panel shows that the row is checked before they are
    // applied. Rows run from 0 to 29.
    EXPECT_EQ(panel, SoundPanel{});
}

} // namespace
} // namespace gw
