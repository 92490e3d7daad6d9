#include "sound_game.h"
#include "sounds/sound_bank.h"

#include <functional>
#include <gtest/gtest.h>

namespace gw {
namespace {
using test::SoundGame;

// One field to plant and read back: the raw bytes go in at offset within the record, and field
// picks the member to compare. Widening to 64 bits lets signed and unsigned members share one type
// without losing the sign.
struct FieldCase {
    const char* name;
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
    std::function<std::int64_t(const SoundEntry&)> field;
    std::int64_t expected;
};

class RecordLayout : public ::testing::TestWithParam<FieldCase> {};

// Values are little-endian, so 12 34 56 78 reads as 0x78563412 and fe ff as -2. The volume is an
// unsigned byte: 200 must not turn negative.
TEST_P(RecordLayout, ReadsEachFieldAtItsOffsetWithItsWidthAndSign) {
    const FieldCase& c = GetParam();
    SoundGame g;
    // The first row, one in the middle and the last, so a wrong start or a wrong distance between
    // records shows up.
    for (int row : {0, 5, 29}) {
        auto bank = test::patternBytes(test::kFullBankSize);
        // For the volume in row 5 this is 2196 + 12 = 2208.
        const std::size_t at = SoundTable::recordOffset(row) + c.offset;
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            bank[at + i] = static_cast<std::byte>(c.bytes[i]);
        g.writeBank(bank);
        EXPECT_EQ(c.field(readSoundRecord(g.bankRef(), row)), c.expected) << "row " << row;
    }
}

// The bytes around each field hold a pattern, so a wrong width or offset gives another value.
INSTANTIATE_TEST_SUITE_P(
    Fields, RecordLayout,
    ::testing::Values(
        FieldCase{"stored", 0, {0xff, 0xff, 0xff, 0xff}, [](auto& e) { return e.stored; }, -1},
        FieldCase{"storedOne", 0, {1, 0, 0, 0}, [](auto& e) { return e.stored; }, 1},
        FieldCase{"size", 4, {0x12, 0x34, 0x56, 0x78}, [](auto& e) { return e.size; }, 0x78563412},
        FieldCase{"volume", 12, {200}, [](auto& e) { return e.volume; }, 200},
        FieldCase{"looped", 40, {0xff, 0xff}, [](auto& e) { return e.looped; }, -1},
        FieldCase{
            "loopStart", 44, {0xff, 0xff, 0xff, 0xff}, [](auto& e) { return e.loopStart; }, -1},
        FieldCase{"loopEnd", 48, {0, 0, 0, 0x80}, [](auto& e) { return e.loopEnd; }, -2147483648LL},
        FieldCase{
            "sampleRate", 52, {0x22, 0x56, 0, 0}, [](auto& e) { return e.sampleRate; }, 22050},
        FieldCase{"bits", 56, {0xfe, 0xff}, [](auto& e) { return e.bits; }, -2},
        FieldCase{"channels", 58, {2, 0}, [](auto& e) { return e.channels; }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Both rows carry the same name, so a record looked up by name would give one of them the other's
// data. The row number has to decide.
TEST(SoundBank, RowsFourAndFiveReadTheirOwnRecords) {
    SoundGame g;
    auto bank = test::patternBytes(test::kFullBankSize);
    // Absolute positions, worked out by hand as 1736 + 92 * 4 and 1736 + 92 * 5, keep this test
    // independent of recordOffset.
    le::putI32(bank, 2104 + 4, 1111);
    le::putI32(bank, 2196 + 4, 2222);
    g.writeBank(bank);
    EXPECT_EQ(readSoundRecord(g.bankRef(), 4).size, 1111);
    EXPECT_EQ(readSoundRecord(g.bankRef(), 5).size, 2222);
    EXPECT_EQ(soundName(4), soundName(5));
}

TEST(SoundBank, TableHoldsThirtyNamesAndRecordOffsets) {
    EXPECT_EQ(SoundTable::names.size(), 30u);
    EXPECT_EQ(SoundTable::names[0], "Change11");
    EXPECT_EQ(SoundTable::names[4], "B30P1a");
    EXPECT_EQ(SoundTable::names[5], "B30P1a");
    EXPECT_EQ(SoundTable::names[27], "old 9-1");
    EXPECT_EQ(SoundTable::names[29], "F015M");
    EXPECT_EQ(SoundTable::recordOffset(0), 1736u);
    EXPECT_EQ(SoundTable::recordOffset(27), 4220u);
    // The last record starts at 1736 + 92 * 29 = 4404, and its 60 used bytes end at 4464, the
    // smallest bank size the tests accept.
    EXPECT_EQ(SoundTable::recordOffset(29) + SoundTable::usedSpan, 4464u);
}

// dataStart is the value expected at offset 8 of the record, which the writer derives from stored:
// 44 when stored is 0, and 0 for the other values tried.
struct WriteCase {
    int row;
    std::int32_t stored;
    std::int32_t dataStart;
};

class RecordWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(RecordWrite, ChangesOnlyTheNineFieldsOfTheRecord) {
    const WriteCase c = GetParam();
    SoundGame g;
    // A tail past the last record must survive too.
    const auto before = test::patternBytes(test::kFullBankSize + 50);
    g.writeBank(before);
    const SoundEntry old = readSoundRecord(g.bankRef(), c.row);

    SoundEntry e;
    e.stored = c.stored;
    // Negative numbers and the limits of each type, to show that the writer stores them as they
    // are, without clamping.
    e.size = -5;
    e.volume = 255;
    e.looped = 1234; // must not reach the file
    e.loopStart = 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so its negative cannot be
    // written directly as one.
    e.loopEnd = -2147483647 - 1;
    e.sampleRate = 44100;
    e.bits = -32768;
    e.channels = 2;
    writeSoundRecord(g.bankRef(), c.row, e);

    const auto after = test::readBytes(g.bank());
    ASSERT_EQ(after.size(), before.size());
    const std::size_t rec = SoundTable::recordOffset(c.row);
    // Tells whether the writer may change byte i of the file: bytes 0 to 12 of the record and 44
    // to 59. What lies between, including looped at 40, and the bytes from 60 to the next record
    // must stay.
    auto written = [&](std::size_t i) {
        if (i < rec || i >= rec + 60)
            return false;
        const std::size_t o = i - rec;
        return o < 13 || (o >= 44 && o < 60);
    };
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!written(i)) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i << " changed";
        }
    }

    // This field has no member in SoundEntry, so it is checked in the raw bytes.
    EXPECT_EQ(le::i32(after, rec + 8), c.dataStart);
    SoundEntry back = readSoundRecord(g.bankRef(), c.row);
    SoundEntry expected = e;
    // The value of looped read back is the one that was in the file before the write.
    expected.looped = old.looped;
    EXPECT_EQ(back, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, RecordWrite,
                         ::testing::Values(WriteCase{0, 0, 44}, WriteCase{5, 1, 0},
                                           WriteCase{17, -1, 0}, WriteCase{29, 7, 0}));

// Writing needs a bank that is already there. The failure number tells a missing file from a
// missing folder, and neither is created.
TEST(SoundBank, MissingBankFailsAndIsNotCreated) {
    SoundGame g;
    auto f = test::failureOf([&] { readSoundRecord(g.bankRef(), 0); });
    EXPECT_EQ(f.number(), err::FileNotFound);
    EXPECT_NE(f.description().find("bnk_0.bnm"), std::string::npos) << f.description();
    EXPECT_EQ(test::failureOf([&] { writeSoundRecord(g.bankRef(), 0, {}); }).number(),
              err::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(g.bank()));

    std::filesystem::remove_all(g.resson());
    EXPECT_EQ(test::failureOf([&] { writeSoundRecord(g.bankRef(), 0, {}); }).number(),
              err::PathNotFound);
    EXPECT_FALSE(std::filesystem::exists(g.resson()));
}

TEST(SoundBank, ShortBankFailsAndStaysAsItWas) {
    SoundGame g;
    // One byte short, so only the second byte of row 29's channels is missing. That must be enough
    // for both calls to fail.
    const auto before = test::patternBytes(test::kMinBankSize - 1);
    g.writeBank(before);
    EXPECT_EQ(test::failureOf([&] { readSoundRecord(g.bankRef(), 29); }).number(), err::PastEnd);
    SoundEntry e;
    e.size = 99;
    EXPECT_EQ(test::failureOf([&] { writeSoundRecord(g.bankRef(), 29, e); }).number(),
              err::PastEnd);
    // The fields that would still have fitted must not have been written either.
    EXPECT_EQ(test::readBytes(g.bank()), before);
    // The record before it still fits; one more byte and row 29 fits too.
    EXPECT_NO_THROW(writeSoundRecord(g.bankRef(), 28, e));
    EXPECT_EQ(test::readBytes(g.bank()).size(), before.size());
    g.writeBank(test::patternBytes(test::kMinBankSize));
    EXPECT_NO_THROW(writeSoundRecord(g.bankRef(), 29, e));
    EXPECT_EQ(readSoundRecord(g.bankRef(), 29).size, 99);
    EXPECT_EQ(test::readBytes(g.bank()).size(), test::kMinBankSize);
}

TEST(SoundBank, RowOutsideTheListFails) {
    SoundGame g;
    // Room for eleven more records makes rows 30 to 40 lie wholly inside the file. The failure
    // must therefore come from the check of the row, not from the end of the file.
    g.writeBank(test::patternBytes(test::kFullBankSize + 92 * 11));
    for (int row : {-1, 30, 40}) {
        EXPECT_EQ(test::failureOf([&] { readSoundRecord(g.bankRef(), row); }).number(),
                  err::InvalidArgument);
        EXPECT_EQ(test::failureOf([&] { writeSoundRecord(g.bankRef(), row, {}); }).number(),
                  err::InvalidArgument);
    }
}

TEST(SoundBank, LoadSoundRowFillsTheTableRow) {
    SoundGame g;
    auto bank = test::patternBytes(test::kFullBankSize);
    le::putI32(bank, SoundTable::recordOffset(3) + 52, 22050);
    g.writeBank(bank);
    const SoundEntry e = loadSoundRow(g.paths, g.state, 3);
    EXPECT_EQ(e.sampleRate, 22050);
    EXPECT_EQ(g.state.sounds()[3], e);
    EXPECT_EQ(g.state.sounds()[2], SoundEntry{});
}

TEST(SoundBank, WaveSizeIsLengthLessTheHeader) {
    SoundGame g;
    for (auto [length, expected] : std::vector<std::pair<std::size_t, std::int64_t>>{
             {0, -44}, {20, -24}, {44, 0}, {100044, 100000}}) {
        test::writeBytes(g.wave("old 9-1"), std::vector<std::byte>(length));
        const FileRef w = g.paths.file(soundWaveName(g.state.gamePaths().DataDir, "old 9-1"));
        EXPECT_EQ(waveSizeExcludingHeader(w), expected);
        EXPECT_EQ(waveSizeIfPresent(w), expected);
    }
    const FileRef missing = g.paths.file(soundWaveName(g.state.gamePaths().DataDir, "Sable"));
    EXPECT_EQ(test::failureOf([&] { waveSizeExcludingHeader(missing); }).number(),
              err::FileNotFound);
    EXPECT_EQ(waveSizeIfPresent(missing), std::nullopt);
}

} // namespace
} // namespace gw
