// The sound commands on the sample's bank and waves: the table as the bank holds it,
// INSERT SETTINGS, REPLACE, wave inspection, and the export and import of every sound.

#include "cli_fixture.h"
#include "platform/le_bytes.h"

#include <cstdint>
#include <filesystem>
#include <map>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

// Records are 92 bytes long and start at byte 1736, so row 2 begins at 1920 and row 29 at 4404.
constexpr std::size_t recordAt(int row) {
    return 1736 + 92 * static_cast<std::size_t>(row);
}

// A canonical 44-byte-header wave with `dataBytes` bytes of (non-silent) samples.
std::vector<std::byte> wave(std::int32_t rate, std::int16_t channels, std::int16_t bits,
                            std::size_t dataBytes) {
    return test::waveFile(rate, channels, bits, dataBytes);
}

// The fields are in the order recordOf fills them, since its brace list assigns by position.
// Narrow bank fields are widened to int, so a failed comparison prints numbers.
struct Record {
    std::int32_t stored, size, dataStart;
    int volume, looped;
    std::int32_t loopStart, loopEnd, sampleRate;
    int bits, channels;
};

Record recordOf(const std::vector<std::byte>& bank, int row) {
    // The caller must pass a bank that holds the whole record, as nothing is checked here. The
    // offsets passed to the readers count from the start of the record, not of the bank.
    std::span<const std::byte> r(bank.data() + recordAt(row), 92);
    return {le::i32(r, 0),  le::i32(r, 4),  le::i32(r, 8),  le::u8(r, 12),  le::i16(r, 40),
            le::i32(r, 44), le::i32(r, 48), le::i32(r, 52), le::i16(r, 56), le::i16(r, 58)};
}

// The bytes of the bank outside the nine written fields of record `row`.
std::vector<std::byte> outsideWrittenFields(std::vector<std::byte> bank, int row) {
    // Each pair is an offset within the record and a width, 29 bytes in all. The looped field at
    // offset 40 is left out on purpose, so a change to it shows up in the comparison.
    const std::pair<std::size_t, std::size_t> fields[] = {
        {0, 4}, {4, 4}, {8, 4}, {12, 1}, {44, 4}, {48, 4}, {52, 4}, {56, 2}, {58, 2}};
    for (const auto& [at, width] : fields)
        for (std::size_t i = 0; i < width; ++i)
            bank[recordAt(row) + at + i] = std::byte{0};
    // The bank came in by value, so the caller's bytes are untouched. Two banks that match after
    // this blanking differ at most in the nine fields of that one row.
    return bank;
}

} // namespace

class CliSoundsTest : public CliTest {
  protected:
    fs::path bank() const { return host(kDataDir + "resson\\bnk_0.bnm"); }
    fs::path waveOf(const std::string& name) const {
        return host(kDataDir + "resson\\" + name + ".wav");
    }
};

TEST_F(CliSoundsTest, SoundsListsEveryRecordAsTheBankHoldsIt) {
    const ChildResult r = cli({"sounds"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto lines = linesOf(r.out);
    // One header line and 30 records.
    ASSERT_EQ(lines.size(), 31u);
    // A header line names the columns first.
    EXPECT_EQ(lines[0], "row\tname\tstored\tsize\tvolume\tlooped\tloopStart\tloopEnd\t"
                        "sampleRate\tbits\tchannels\tactualSize");
    // With the header gone, a line's index equals its row number.
    lines.erase(lines.begin());
    // The expected values are decoded from the bank file itself, so the test holds whatever values
    // the sample carries.
    const auto bankBytes = readBytes(bank());
    for (int row = 0; row < 30; ++row) {
        const auto f = fieldsOf(lines[static_cast<std::size_t>(row)]);
        ASSERT_EQ(f.size(), 12u) << lines[static_cast<std::size_t>(row)];
        const Record rec = recordOf(bankBytes, row);
        EXPECT_EQ(f[0], std::to_string(row));
        EXPECT_EQ(f[2], std::to_string(rec.stored));
        EXPECT_EQ(f[3], std::to_string(rec.size));
        EXPECT_EQ(f[4], std::to_string(rec.volume));
        EXPECT_EQ(f[5], std::to_string(rec.looped));
        EXPECT_EQ(f[6], std::to_string(rec.loopStart));
        EXPECT_EQ(f[7], std::to_string(rec.loopEnd));
        EXPECT_EQ(f[8], std::to_string(rec.sampleRate));
        EXPECT_EQ(f[9], std::to_string(rec.bits));
        EXPECT_EQ(f[10], std::to_string(rec.channels));
        // The actual size comes from the wave file and not from the bank: its length less the
        // 44-byte header. The cast to a signed type comes first so that a file shorter than 44
        // bytes would give a negative number and not wrap.
        EXPECT_EQ(f[11], std::to_string(static_cast<long long>(fs::file_size(waveOf(f[1]))) - 44));
    }
    // Record has no name, so a few names are checked as literals. Rows 4 and 5 carry the same one
    // because they share a wave.
    EXPECT_EQ(fieldsOf(lines[0])[1], "Change11");
    EXPECT_EQ(fieldsOf(lines[4])[1], "B30P1a");
    EXPECT_EQ(fieldsOf(lines[5])[1], "B30P1a");
    EXPECT_EQ(fieldsOf(lines[27])[1], "old 9-1");
    EXPECT_EQ(fieldsOf(lines[29])[1], "F015M");
}

TEST_F(CliSoundsTest, SoundsJsonMatchesTheTextAndGivesNullForAMissingWave) {
    // Without its wave, row 8 has no actual size to report, while its bank record can still be
    // read.
    fs::remove(waveOf("Sable")); // row 8
    const ChildResult text = cli({"sounds"});
    const ChildResult js = cli({"sounds", "--json"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    ASSERT_EQ(js.exitCode, 0) << js.err;
    const nlohmann::json j = jsonOf(js);
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 30u);
    auto lines = linesOf(text.out);
    // The order matters: keys[k] is compared with column k of the text form.
    const char* keys[] = {"row",       "name",    "stored",     "size", "volume",   "looped",
                          "loopStart", "loopEnd", "sampleRate", "bits", "channels", "actualSize"};
    // The text form's header names its columns as the JSON form names its keys.
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(fieldsOf(lines[0]), std::vector<std::string>(std::begin(keys), std::end(keys)));
    lines.erase(lines.begin());
    for (std::size_t row = 0; row < 30; ++row) {
        const auto f = fieldsOf(lines[row]);
        EXPECT_EQ(j[row].size(), 12u);
        for (std::size_t k = 0; k < 12; ++k) {
            const nlohmann::json& v = j[row][keys[k]];
            // Strings are taken out with get because dump would add quotes; null stands for the
            // empty column of the text form.
            const std::string asText = v.is_string() ? v.get<std::string>()
                                       : v.is_null() ? ""
                                                     : v.dump();
            EXPECT_EQ(asText, f[k]) << "row " << row << " key " << keys[k];
        }
    }
    EXPECT_TRUE(j[8]["actualSize"].is_null());
    EXPECT_EQ(fieldsOf(lines[8])[11], "");
    // Row 7 still has its wave, which shows that the null belongs to row 8 alone.
    EXPECT_TRUE(j[7]["actualSize"].is_number_integer());
}

TEST_F(CliSoundsTest, SoundSetWritesTheNineFieldsAndNothingElse) {
    const auto before = readBytes(bank());
    // The two fractions show how halves are rounded: to the even neighbour, so 12.5 becomes 12 and
    // 13.5 becomes 14.
    const ChildResult r = cli({"sound-set", "3", "--size", "12.5", "--loop-start", "-1",
                               "--loop-end", "13.5", "--volume", "200", "--stored", "Internally",
                               "--rate", "44100", "--channels", "Stereo", "--bits", "8"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const auto after = readBytes(bank());
    const Record rec = recordOf(after, 3);
    EXPECT_EQ(rec.size, 12);
    EXPECT_EQ(rec.loopStart, -1);
    EXPECT_EQ(rec.loopEnd, 14);
    EXPECT_EQ(rec.volume, 200);
    // "Internally" is stored as 1 and brings a data start of 0 with it, though no option names the
    // data start.
    EXPECT_EQ(rec.stored, 1);
    EXPECT_EQ(rec.dataStart, 0);
    EXPECT_EQ(rec.sampleRate, 44100);
    EXPECT_EQ(rec.channels, 2);
    EXPECT_EQ(rec.bits, 8);
    // No option given here sets the looped flag, so it must keep the value it had before.
    EXPECT_EQ(rec.looped, recordOf(before, 3).looped);
    // This covers the other 29 records and the bytes around them as well as the rest of row 3.
    EXPECT_EQ(outsideWrittenFields(after, 3), outsideWrittenFields(before, 3));

    // Reading the row again shows exactly what was written.
    const nlohmann::json j = jsonOf(cli({"--json", "sounds"}));
    EXPECT_EQ(j[3]["size"], 12);
    EXPECT_EQ(j[3]["loopStart"], -1);
    EXPECT_EQ(j[3]["volume"], 200);
    EXPECT_EQ(j[3]["sampleRate"], 44100);
}

TEST_F(CliSoundsTest, SoundSetKeepsTheRecordAsReadForOptionsNotGiven) {
    const auto before = readBytes(bank());
    // The old record is the reference: the command has to read the row first and write back what
    // no option replaced.
    const Record old = recordOf(before, 6);
    const ChildResult r = cli({"sound-set", "6", "--stored", "Externally"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Record rec = recordOf(readBytes(bank()), 6);
    EXPECT_EQ(rec.stored, 0);
    // The data start follows the stored choice: 44, the length of a canonical wave header, for an
    // external sound.
    EXPECT_EQ(rec.dataStart, 44);
    EXPECT_EQ(rec.size, old.size);
    EXPECT_EQ(rec.loopStart, old.loopStart);
    EXPECT_EQ(rec.loopEnd, old.loopEnd);
    EXPECT_EQ(rec.volume, old.volume);
    EXPECT_EQ(rec.sampleRate, old.sampleRate);
    EXPECT_EQ(rec.bits, old.bits);
    EXPECT_EQ(rec.channels, old.channels);
}

TEST_F(CliSoundsTest, SoundSetRefusesABadBoxAndLeavesTheBankUnchanged) {
    struct Case {
        std::vector<std::string> args;
        std::string prefix;
    };
    // Number 6 answers a value out of range, number 13 a text that is not a number, including the
    // empty one. Volume has one byte, so 256 is the first value too large; 2147483648 is one more
    // than a signed 32-bit size can hold.
    const Case cases[] = {
        {{"--volume", "256"}, "Error  6 - "},      {{"--volume", "-1"}, "Error  6 - "},
        {{"--size", "2147483648"}, "Error  6 - "}, {{"--size", ""}, "Error  13 - "},
        {{"--loop-end", "12abc"}, "Error  13 - "},
    };
    const auto before = readBytes(bank());
    for (const Case& c : cases) {
        std::vector<std::string> args{"sound-set", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ChildResult r = cli(args);
        EXPECT_EQ(r.exitCode, 1) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.err.rfind(c.prefix, 0), 0u) << r.err;
        // The message must be a single line.
        EXPECT_EQ(linesOf(r.err).size(), 1u) << r.err;
    }
    // One comparison after the loop is enough, since a write by any case would leave a difference.
    EXPECT_EQ(readBytes(bank()), before);
}

TEST_F(CliSoundsTest, SoundSetOnAShortBankFailsWithoutLengtheningIt) {
    auto bytes = readBytes(bank());
    // The bank now ends 40 bytes into the last record, at byte 4444. The volume byte at offset 12
    // is still there, yet the command must fail because the record is incomplete.
    bytes.resize(recordAt(29) + 40);
    writeBytes(bank(), bytes);
    const ChildResult r = cli({"sound-set", "29", "--volume", "3"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("Error  62 - ", 0), 0u) << r.err;
    // Comparing whole vectors also compares their lengths, so padding the file out to a full
    // record would be noticed.
    EXPECT_EQ(readBytes(bank()), bytes);
}

TEST_F(CliSoundsTest, AMissingBankIsFailure53AndIsNotCreated) {
    fs::remove(bank());
    // The wave is a playable one, so the missing bank is the only reason for sound-replace to
    // fail.
    writeBytes(scratch() / "ok.wav", wave(22050, 1, 16, 100));
    const std::vector<std::vector<std::string>> cases = {
        {"sounds"},
        {"sound-set", "0", "--volume", "9"},
        {"sound-replace", "0", (scratch() / "ok.wav").string()},
    };
    for (const auto& args : cases) {
        const ChildResult r = cli(args);
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_EQ(r.err.rfind("Error  53 - ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("bnk_0.bnm"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // Opening a file for writing can create it, so the test makes sure that no command left an
    // empty bank behind.
    EXPECT_FALSE(fs::exists(bank()));
}

TEST_F(CliSoundsTest, SoundReplaceCopiesTheWaveAndTakesItsFactsIntoTheRecord) {
    const fs::path mine = scratch() / "mine.wav";
    writeBytes(mine, wave(22050, 2, 16, 100000));
    const auto before = readBytes(bank());
    // If the record already held this size, the check after the command would prove nothing.
    ASSERT_NE(recordOf(before, 2).size, 100000);

    const ChildResult r = cli({"sound-replace", "2", mine.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Row 2 plays concret1. The file is copied whole, header included.
    EXPECT_EQ(readBytes(waveOf("concret1")), readBytes(mine));
    const auto after = readBytes(bank());
    const Record rec = recordOf(after, 2);
    // The record's size counts sample bytes only, without the 44-byte header.
    EXPECT_EQ(rec.size, 100000);
    EXPECT_EQ(rec.stored, 0);
    EXPECT_EQ(rec.dataStart, 44);
    EXPECT_EQ(rec.sampleRate, 22050);
    EXPECT_EQ(rec.channels, 2);
    EXPECT_EQ(rec.bits, 16);
    EXPECT_EQ(outsideWrittenFields(after, 2), outsideWrittenFields(before, 2));

    const nlohmann::json j = jsonOf(cli({"sounds", "--json"}));
    // This value is measured from the copied file and the next is read from the bank; after a
    // replacement they agree.
    EXPECT_EQ(j[2]["actualSize"], 100000);
    EXPECT_EQ(j[2]["size"], 100000);
}

TEST_F(CliSoundsTest, SoundReplaceWithKeepSettingsWritesTheRecordAsRead) {
    const fs::path mine = scratch() / "mine.wav";
    // The new wave is playable, so the option is the only thing that keeps its facts out of the
    // record.
    writeBytes(mine, wave(44100, 1, 8, 5000));
    const Record old = recordOf(readBytes(bank()), 4);

    const ChildResult r = cli({"sound-replace", "4", mine.string(), "--keep-settings"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Rows 4 and 5 share the one wave; only row 4's record is written.
    EXPECT_EQ(readBytes(waveOf("B30P1a")), readBytes(mine));
    const Record rec = recordOf(readBytes(bank()), 4);
    EXPECT_EQ(rec.size, old.size);
    EXPECT_EQ(rec.sampleRate, old.sampleRate);
    EXPECT_EQ(rec.channels, old.channels);
    EXPECT_EQ(rec.bits, old.bits);
    EXPECT_EQ(rec.volume, old.volume);
    const nlohmann::json j = jsonOf(cli({"sounds", "--json"}));
    EXPECT_EQ(j[4]["actualSize"], 5000);
    // Row 5 was not named in the command, but its actual size follows the shared file.
    EXPECT_EQ(j[5]["actualSize"], 5000);
}

TEST_F(CliSoundsTest, SoundReplaceRefusesAWaveTheGameCannotPlay) {
    const fs::path odd = scratch() / "odd.wav";
    // The rate is what rules this wave out: 11025 also gets the verdict NO from wave-info, while
    // 22050 with the same channels and bits gets YES.
    writeBytes(odd, wave(11025, 1, 16, 400));
    const auto bankBefore = readBytes(bank());
    const auto waveBefore = readBytes(waveOf("Gasol"));

    const ChildResult r = cli({"sound-replace", "12", odd.string()});
    EXPECT_EQ(r.exitCode, 1);
    // This refusal is compared whole, with the space before the line end, and has no "Error" and
    // number in front.
    EXPECT_EQ(r.err, "This sound will not work with the editor as its not the correct format \n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readBytes(bank()), bankBefore);
    EXPECT_EQ(readBytes(waveOf("Gasol")), waveBefore);
}

TEST_F(CliSoundsTest, SoundReplaceWithAMissingWaveIsFailure53) {
    const auto waveBefore = readBytes(waveOf("Gasol"));
    const ChildResult r = cli({"sound-replace", "12", (scratch() / "nothere.wav").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("Error  53 - ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("nothere.wav"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(waveOf("Gasol")), waveBefore);
}

TEST_F(CliSoundsTest, WaveInfoGivesTheFactsAndTheVerdict) {
    struct Case {
        std::string name;
        std::vector<std::byte> bytes;
        std::string line; // after the path
        bool usable;
    };
    std::vector<std::byte> headerOnly = wave(44100, 2, 8, 0);
    std::vector<std::byte> stub = wave(22050, 1, 16, 0);
    // Twenty bytes end inside the 44-byte header. The facts are then reported as 0 and the size as
    // 20 - 44 = -24.
    stub.resize(20);
    // The rate, the bits and the channels each have a case where they alone are unacceptable. A
    // wave without samples still counts as usable, since the verdict does not depend on the size.
    const std::vector<Case> cases = {
        {"a.wav", wave(22050, 1, 16, 1000), "22050\t1\t16\t1000\tYES", true},
        {"b.wav", wave(44100, 2, 8, 10), "44100\t2\t8\t10\tYES", true},
        {"c.wav", wave(11025, 1, 16, 10), "11025\t1\t16\t10\tNO", false},
        {"d.wav", wave(22050, 1, 24, 12), "22050\t1\t24\t12\tNO", false},
        {"e.wav", wave(22050, 6, 16, 12), "22050\t6\t16\t12\tNO", false},
        {"f.wav", headerOnly, "44100\t2\t8\t0\tYES", true},
        {"g.wav", stub, "0\t0\t0\t-24\tNO", false},
    };
    // All files go into one call, and the results must come back in the order of the arguments.
    std::vector<std::string> args{"wave-info"};
    for (const Case& c : cases) {
        writeBytes(scratch() / c.name, c.bytes);
        args.push_back((scratch() / c.name).string());
    }
    const ChildResult text = cli(args);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const auto lines = linesOf(text.out);
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(lines[i], (scratch() / cases[i].name).string() + "\t" + cases[i].line);

    // Here the option stands before the command; other tests put it after.
    args.insert(args.begin(), "--json");
    const ChildResult js = cli(args);
    ASSERT_EQ(js.exitCode, 0) << js.err;
    const nlohmann::json j = jsonOf(js);
    ASSERT_EQ(j.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto f = fieldsOf(lines[i]);
        EXPECT_EQ(j[i]["path"], f[0]);
        EXPECT_EQ(j[i]["sampleRate"].dump(), f[1]);
        EXPECT_EQ(j[i]["channels"].dump(), f[2]);
        EXPECT_EQ(j[i]["bits"].dump(), f[3]);
        EXPECT_EQ(j[i]["size"].dump(), f[4]);
        EXPECT_EQ(j[i]["usable"], cases[i].usable);
    }
}

TEST_F(CliSoundsTest, WaveInfoOnAMissingFileIsFailure53) {
    const ChildResult r = cli({"wave-info", (scratch() / "gone.wav").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("Error  53 - ", 0), 0u) << r.err;
}

// Every file of the sound folder with its bytes.
std::map<std::string, std::vector<std::byte>> ressonBytes(const fs::path& dir) {
    // Keying by file name makes the comparison independent of the directory's order, and a file
    // that was added or removed shows up as a difference too.
    std::map<std::string, std::vector<std::byte>> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file())
            out[e.path().filename().string()] = readBytes(e.path());
    return out;
}

TEST_F(CliSoundsTest, ExportThenImportUnchangedWritesNothing) {
    const fs::path dir = scratch() / "exported";
    const ChildResult ex = cli({"sounds", "export", dir.string()});
    ASSERT_EQ(ex.exitCode, 0) << ex.err;
    // An exported wave is named by its row, a dash and the sound's name, so sounds that share a
    // wave get separate files.
    EXPECT_EQ(readBytes(dir / "27-old 9-1.wav"), readBytes(waveOf("old 9-1")));
    EXPECT_TRUE(fs::exists(dir / "sounds.json"));
    const auto before = ressonBytes(ressonDir());

    const ChildResult im = cli({"sounds", "import", dir.string(), "--json"});
    ASSERT_EQ(im.exitCode, 0) << im.err;
    const nlohmann::json j = jsonOf(im);
    EXPECT_EQ(j["changes"].size(), 0u);
    // With no differences found, the import reports that it applied nothing, even though this was
    // not a dry run.
    EXPECT_EQ(j["applied"], false);
    EXPECT_EQ(ressonBytes(ressonDir()), before);
}

TEST_F(CliSoundsTest, ImportOfOneEditedWaveShowsItAndChangesOnlyThatSound) {
    const fs::path dir = scratch() / "exported";
    ASSERT_EQ(cli({"sounds", "export", dir.string()}).exitCode, 0);
    // Three seconds of mono 16-bit sound at 22050 samples a second: 132300 bytes.
    const auto edited = wave(22050, 1, 16, 3 * 22050 * 2);
    writeBytes(dir / "13-Tvis01.wav", edited);
    auto before = ressonBytes(ressonDir());

    const ChildResult dry = cli({"sounds", "import", dir.string(), "--dry-run"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    const auto lines = linesOf(dry.out);
    ASSERT_EQ(lines.size(), 2u) << dry.out;
    EXPECT_EQ(lines[0], "row\tname\tfile\tchanges\twarning");
    // Only the start of the line is fixed, because the difference in seconds depends on the length
    // of the sample's own wave.
    EXPECT_EQ(lines[1].rfind("13\tTvis01\t13-Tvis01.wav\twave 13-Tvis01.wav: ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("s longer than the current wave"), std::string::npos) << lines[1];
    EXPECT_EQ(ressonBytes(ressonDir()), before); // a dry run writes nothing

    const ChildResult im = cli({"sounds", "import", dir.string()});
    ASSERT_EQ(im.exitCode, 0) << im.err;
    // The real import prints the same table as the dry run, so what was previewed is what gets
    // done.
    EXPECT_EQ(linesOf(im.out), lines);
    auto after = ressonBytes(ressonDir());
    EXPECT_EQ(after.at("Tvis01.wav"), edited);
    EXPECT_EQ(recordOf(after.at("bnk_0.bnm"), 13).size, 3 * 22050 * 2);
    EXPECT_EQ(outsideWrittenFields(after.at("bnk_0.bnm"), 13),
              outsideWrittenFields(before.at("bnk_0.bnm"), 13));
    // The two files that were meant to change have been checked above; once they are taken out of
    // both maps, everything else must be identical.
    for (auto* m : {&before, &after}) {
        m->erase("Tvis01.wav");
        m->erase("bnk_0.bnm");
    }
    EXPECT_EQ(after, before);
}

TEST_F(CliSoundsTest, ImportRefusesAWaveTheGameCannotPlayAndWritesNothing) {
    const fs::path dir = scratch() / "mine";
    fs::create_directories(dir);
    // The folder holds a single wave, named without a row number and with no sounds.json beside
    // it.
    writeBytes(dir / "Gasol.wav", wave(11025, 1, 16, 500));
    const auto before = ressonBytes(ressonDir());
    const ChildResult r = cli({"sounds", "import", dir.string(), "--json"});
    EXPECT_EQ(r.exitCode, 1);
    const nlohmann::json j = jsonOf(r);
    // With --json the failure is reported as a document too, with its number under error.
    EXPECT_EQ(j["error"]["number"], 13);
    EXPECT_EQ(ressonBytes(ressonDir()), before);
}

} // namespace gw::test
