/*
 * Checks how the texts and list rows of a SoundPanel become the fields of a SoundEntry and how
 * these reach the table and the bank. Tables of cases cover the number conversions and the row
 * conversions, and panelFromEntry is tested for the way back. The later tests run
 * writeSoundSettings on a temporary game folder filled with patterned bytes. It converts field by
 * field into the table in EditorState and writes the bank after that, so a bad box leaves the
 * earlier fields changed in the table but the bank untouched.
 */
#include "sound_game.h"
#include "sounds/decimal_scan.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_settings.h"

#include <functional>
#include <gtest/gtest.h>

namespace gw {
namespace {
using test::SoundGame;

enum class Kind { Int32, Volume, Int16 };

struct ConversionCase {
    Kind kind;
    std::string text;
    std::int64_t expected; // when failure is 0
    int failure;
};

std::int64_t convert(Kind k, const std::string& text) {
    switch (k) {
    case Kind::Int32:
        return int32Field(text, "Sound Size");
    case Kind::Volume:
        return volumeField(text, "Volume");
    case Kind::Int16:
        return int16Field(text, "Resolution");
    }
    // Each Kind returns inside the switch. This line covers a value outside the enum, since
    // running off the end of the function would be undefined.
    return 0;
}

class BoxConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(BoxConversion, ConvertsOrFailsWithTheRightNumber) {
    const ConversionCase& c = GetParam();
    if (c.failure == 0) {
        EXPECT_EQ(convert(c.kind, c.text), c.expected) << '"' << c.text << '"';
    } else {
        EXPECT_EQ(test::failureOf([&] { convert(c.kind, c.text); }).number(), c.failure)
            << '"' << c.text << '"';
    }
}

// Failure 13 is a type mismatch and 6 an overflow. The range is checked after rounding:
// "2147483647.5" is a tie that goes to the even 2147483648 and overflows, while "-2147483648.5"
// goes to -2147483648 and fits. Likewise "255.5" becomes 256 and is refused as a volume, but
// "-0.5" becomes 0 and passes. The long tail in "12.500000000000000000001" must count as more than
// half and give 13; a double would lose it and give 12.
INSTANTIATE_TEST_SUITE_P(
    Table, BoxConversion,
    ::testing::Values(
        // rounding half to even, either sign
        ConversionCase{Kind::Int32, "12.5", 12, 0}, ConversionCase{Kind::Int32, "13.5", 14, 0},
        ConversionCase{Kind::Int32, "-2.5", -2, 0}, ConversionCase{Kind::Int32, "-3.5", -4, 0},
        ConversionCase{Kind::Int32, "12.500000000000000000001", 13, 0},
        ConversionCase{Kind::Int32, "12.49999", 12, 0}, ConversionCase{Kind::Int32, "0.5", 0, 0},
        ConversionCase{Kind::Int32, ".5", 0, 0}, ConversionCase{Kind::Int32, "1.", 1, 0},
        ConversionCase{Kind::Int32, "+7", 7, 0}, ConversionCase{Kind::Int32, " 7 ", 7, 0},
        ConversionCase{Kind::Int32, "\t-1", -1, 0}, ConversionCase{Kind::Int32, "007", 7, 0},
        // not numbers
        ConversionCase{Kind::Int32, "", 0, 13}, ConversionCase{Kind::Int32, "   ", 0, 13},
        ConversionCase{Kind::Int32, "abc", 0, 13}, ConversionCase{Kind::Int32, "1e3", 0, 13},
        ConversionCase{Kind::Int32, "0x10", 0, 13}, ConversionCase{Kind::Int32, "12abc", 0, 13},
        ConversionCase{Kind::Int32, ".", 0, 13}, ConversionCase{Kind::Int32, "-", 0, 13},
        ConversionCase{Kind::Int32, "1 2", 0, 13}, ConversionCase{Kind::Int32, "1,5", 0, 13},
        ConversionCase{Kind::Int32, "- 5", 0, 13}, ConversionCase{Kind::Int32, "1..2", 0, 13},
        // signed 32-bit range, also for digit strings far beyond any machine number
        ConversionCase{Kind::Int32, "2147483647", 2147483647, 0},
        ConversionCase{Kind::Int32, "2147483648", 0, 6},
        ConversionCase{Kind::Int32, "2147483647.5", 0, 6},
        ConversionCase{Kind::Int32, "2147483646.5", 2147483646, 0},
        ConversionCase{Kind::Int32, "-2147483648", -2147483648LL, 0},
        ConversionCase{Kind::Int32, "-2147483648.5", -2147483648LL, 0},
        ConversionCase{Kind::Int32, "-2147483649", 0, 6},
        ConversionCase{Kind::Int32, std::string(400, '9'), 0, 6},
        ConversionCase{Kind::Int32, "-" + std::string(400, '9') + ".5", 0, 6},
        ConversionCase{Kind::Int32, "0." + std::string(400, '9'), 1, 0},
        // volume 0 to 255
        ConversionCase{Kind::Volume, "255", 255, 0}, ConversionCase{Kind::Volume, "0", 0, 0},
        ConversionCase{Kind::Volume, "256", 0, 6}, ConversionCase{Kind::Volume, "-1", 0, 6},
        ConversionCase{Kind::Volume, "255.5", 0, 6}, ConversionCase{Kind::Volume, "-0.5", 0, 0},
        ConversionCase{Kind::Volume, "x", 0, 13},
        // resolution, signed 16 bits
        ConversionCase{Kind::Int16, "16", 16, 0}, ConversionCase{Kind::Int16, "32767", 32767, 0},
        ConversionCase{Kind::Int16, "32768", 0, 6},
        ConversionCase{Kind::Int16, "-32768", -32768, 0},
        ConversionCase{Kind::Int16, "-32769", 0, 6}));

TEST(BoxFailure, NamesTheBox) {
    const Failure notNumber = test::failureOf([] { int32Field("12abc", soundlabel::size); });
    EXPECT_EQ(notNumber.description(), "Type mismatch: Sound Size is not a number");
    const Failure range = test::failureOf([] { volumeField("256", soundlabel::volume); });
    EXPECT_NE(range.description().find("Volume"), std::string::npos) << range.description();
}

TEST(DecimalScan, ReadsANumberAtTheStartOfATextAndStops) {
    struct Case {
        const char* text;
        std::size_t length;
        std::int64_t rounded;
    };
    // Unlike the box conversions, the scan accepts text after the number and reports how far it
    // got. Leading blanks count in the length, so "  40" gives 4, and "7.5x" stops after 3
    // characters and rounds to 8. Length 0 means no number was found.
    for (const Case& c :
         {Case{"3 ; comment", 1, 3}, Case{"  40", 4, 40}, Case{"7.5x", 3, 8}, Case{"abc", 0, 0},
          Case{"", 0, 0}, Case{"-", 0, 0}, Case{"2.", 2, 2}, Case{"1e3", 1, 1}}) {
        const DecimalScan s = scanDecimal(c.text);
        EXPECT_EQ(s.length, c.length) << c.text;
        EXPECT_EQ(s.rounded, c.rounded) << c.text;
    }
}

TEST(ListConversion, RowsGiveTheFieldValues) {
    EXPECT_EQ(storedFromRow(0), 0);
    EXPECT_EQ(storedFromRow(1), 1);
    // With no selection, stored becomes -1 and channels 0 without a failure, whereas the sample
    // rate and the resolution are refused.
    EXPECT_EQ(storedFromRow(kNoSelection), -1);
    EXPECT_EQ(channelsFromRow(0), 1);
    EXPECT_EQ(channelsFromRow(1), 2);
    EXPECT_EQ(channelsFromRow(kNoSelection), 0);
    EXPECT_EQ(sampleRateFromRow(0), 22050);
    EXPECT_EQ(sampleRateFromRow(1), 44100);
    EXPECT_EQ(bitsFromRow(0), 8);
    EXPECT_EQ(bitsFromRow(1), 16);

    const Failure noRate = test::failureOf([] { sampleRateFromRow(kNoSelection); });
    EXPECT_EQ(noRate.number(), err::InvalidArgument);
    EXPECT_EQ(noRate.description(), "Invalid procedure call or argument: no Sample Rate selected");
    EXPECT_EQ(test::failureOf([] { bitsFromRow(kNoSelection); }).number(), err::InvalidArgument);
    for (int bad : {2, -2}) {
        EXPECT_EQ(test::failureOf([&] { storedFromRow(bad); }).number(), err::InvalidArgument);
        EXPECT_EQ(test::failureOf([&] { channelsFromRow(bad); }).number(), err::InvalidArgument);
        EXPECT_EQ(test::failureOf([&] { sampleRateFromRow(bad); }).number(), err::InvalidArgument);
        EXPECT_EQ(test::failureOf([&] { bitsFromRow(bad); }).number(), err::InvalidArgument);
    }
}

TEST(PanelFromEntry, ShowsTheFieldsAndKeepsListsForOutOfListValues) {
    // The two types order their members differently. An entry holds stored, size, volume, looped,
    // loop start, loop end, rate, bits, channels; a panel holds size, loop start, loop end,
    // looped, volume, then the rows for stored, rate, channels, bits. The 8 bits and 2 channels
    // here therefore end up as channels row 1 and bits row 0.
    SoundEntry e{1, 4096, 200, 1, -1, 4000, 44100, 8, 2};
    const SoundPanel shown = panelFromEntry(e);
    EXPECT_EQ(shown, (SoundPanel{"4096", "-1", "4000", "1", "200", 1, 1, 1, 0}));

    const SoundPanel previous{"x", "x", "x", "x", "x", 0, 0, 0, 1};
    SoundEntry odd{7, 0, 0, 0, 0, 0, 11025, 24, 6};
    // 7, 11025, 6 and 24 are in none of the lists, so the four rows come from previous, while the
    // five texts are replaced.
    EXPECT_EQ(panelFromEntry(odd, previous), (SoundPanel{"0", "0", "0", "0", "0", 0, 0, 0, 1}));
    EXPECT_EQ(panelFromEntry(odd), (SoundPanel{"0", "0", "0", "0", "0", -1, -1, -1, -1}));
}

// A panel that converts cleanly: every field differs from the bank's pattern.
SoundPanel goodPanel() {
    // Converts to size 12, loop start -1, loop end 14, volume 7, stored 0, rate 22050, 2 channels
    // and 16 bits. The fourth text, "0", is the looped value, which the write does not take from
    // the panel.
    return {"12.5", "-1", "13.5", "0", "007", 0, 0, 1, 1};
}

TEST(WriteSoundSettings, WritesTheConvertedPanelIntoTableAndBank) {
    SoundGame g;
    g.writeBank(test::patternBytes(test::kFullBankSize));
    const std::int16_t looped = readSoundRecord(g.bankRef(), 9).looped;
    SoundEntry before = g.state.sounds()[9];
    before.looped = looped;
    // The table row gets the bank's looped value first. Writing settings leaves that field alone,
    // so table and bank can then be compared with one expected entry.
    g.state.setSound(9, before);

    writeSoundSettings(g.paths, g.state, 9, goodPanel());

    const SoundEntry expected{0, 12, 7, looped, -1, 14, 22050, 16, 2};
    EXPECT_EQ(g.state.sounds()[9], expected);
    EXPECT_EQ(readSoundRecord(g.bankRef(), 9), expected);
    const auto bank = test::readBytes(g.bank());
    const std::size_t rec = SoundTable::recordOffset(9);
    EXPECT_EQ(le::i32(bank, rec + 0), 0);
    EXPECT_EQ(le::i32(bank, rec + 8), 44);
    // Showing the row again gives the values as written, the looped field unchanged.
    EXPECT_EQ(panelFromEntry(readSoundRecord(g.bankRef(), 9)),
              (SoundPanel{"12", "-1", "14", std::to_string(looped), "7", 0, 0, 1, 1}));
}

TEST(WriteSoundSettings, InternallyWritesOneAndDataStartZero) {
    SoundGame g;
    g.writeBank(test::patternBytes(test::kFullBankSize));
    SoundPanel p = goodPanel();
    p.storedRow = 1;
    writeSoundSettings(g.paths, g.state, 0, p);
    const auto bank = test::readBytes(g.bank());
    EXPECT_EQ(le::i32(bank, 1736 + 0), 1);
    EXPECT_EQ(le::i32(bank, 1736 + 8), 0);
}

struct BadBoxCase {
    const char* name;
    std::function<void(SoundPanel&)> spoil;
    int failure;
    // Doubles as the index of the box that fails: 3 means size, loop start and loop end were
    // converted and volume was refused.
    int fieldsConverted; // how many of the eight fields got their new value first
};

class BadBox : public ::testing::TestWithParam<BadBoxCase> {};

TEST_P(BadBox, LeavesTheBankByteForByteAndKeepsEarlierFields) {
    const BadBoxCase& c = GetParam();
    SoundGame g;
    const auto before = test::patternBytes(test::kFullBankSize);
    g.writeBank(before);
    // None of the converted values is 5, so a field that still reads 5 was not reached.
    const SoundEntry old{5, 5, 5, 5, 5, 5, 5, 5, 5};
    g.state.setSound(3, old);
    SoundPanel p = goodPanel();
    c.spoil(p);

    EXPECT_EQ(test::failureOf([&] { writeSoundSettings(g.paths, g.state, 3, p); }).number(),
              c.failure);
    EXPECT_EQ(test::readBytes(g.bank()), before);

    // In conversion order: size, loopStart, loopEnd, volume, stored, sampleRate, channels, bits.
    const SoundEntry converted{0, 12, 7, 5, -1, 14, 22050, 16, 2};
    const SoundEntry& now = g.state.sounds()[3];
    const std::vector<std::pair<std::int64_t, std::int64_t>> order{
        {now.size, converted.size},         {now.loopStart, converted.loopStart},
        {now.loopEnd, converted.loopEnd},   {now.volume, converted.volume},
        {now.stored, converted.stored},     {now.sampleRate, converted.sampleRate},
        {now.channels, converted.channels}, {now.bits, converted.bits}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(order[i].first, i < c.fieldsConverted ? order[i].second : 5) << "field " << i;
    EXPECT_EQ(now.looped, 5);
}

// Numbers 13, 6 and 5 stand for type mismatch, overflow and invalid argument. NoResolution spoils
// the last field in the order, so the other seven already hold their new values when it fails.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BadBox,
    ::testing::Values(
        BadBoxCase{"EmptySize", [](SoundPanel& p) { p.size = ""; }, 13, 0},
        BadBoxCase{"LoopEndTooBig", [](SoundPanel& p) { p.loopEnd = "2147483648"; }, 6, 2},
        BadBoxCase{"Volume256", [](SoundPanel& p) { p.volume = "256"; }, 6, 3},
        BadBoxCase{"VolumeMinusOne", [](SoundPanel& p) { p.volume = "-1"; }, 6, 3},
        BadBoxCase{"NoRate", [](SoundPanel& p) { p.rateRow = kNoSelection; }, 5, 5},
        BadBoxCase{"NoResolution", [](SoundPanel& p) { p.bitsRow = kNoSelection; }, 5, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteSoundSettings, RowOutsideTheListChangesNothing) {
    SoundGame g;
    // Eleven extra records make the bank long enough to contain the place where row 30 would lie.
    // A write there would succeed and change the pattern, instead of being stopped by the end of
    // the file.
    const auto before = test::patternBytes(test::kFullBankSize + 92 * 11);
    g.writeBank(before);
    for (int row : {-1, 30}) {
        EXPECT_EQ(test::failureOf([&] {
                      writeSoundSettings(g.paths, g.state, row, goodPanel());
                  }).number(),
                  err::InvalidArgument);
    }
    EXPECT_EQ(test::readBytes(g.bank()), before);
    EXPECT_EQ(g.state.sounds(), SoundRows{});
}

TEST(WriteSoundSettings, MissingBankFailsAfterTheTableWasUpdated) {
    SoundGame g;
    // SoundGame creates the folders but no bank. The size in the table is 12, from "12.5",
    // although the write failed, and the failed write must not create the file.
    EXPECT_EQ(
        test::failureOf([&] { writeSoundSettings(g.paths, g.state, 2, goodPanel()); }).number(),
        err::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(g.bank()));
    EXPECT_EQ(g.state.sounds()[2].size, 12);
}

} // namespace
} // namespace gw
