// EXPORT ALL and IMPORT ALL on the sample's sound folder.
#include "install/sound_table.h"
#include "platform/le_bytes.h"
#include "sample_installation.h"
#include "sound_game.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_export.h"
#include "sounds/sound_import_plan.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace gw {
namespace {
namespace fs = std::filesystem;

// Every file of a folder with its bytes.
std::map<std::string, std::vector<std::byte>> folderBytes(const fs::path& dir) {
    // Keyed by file name, so two snapshots compare equal whatever order the directory iterator
    // returns. Subfolders are skipped, and a file that appears or vanishes makes the maps differ
    // just as changed bytes do.
    std::map<std::string, std::vector<std::byte>> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file())
            out[e.path().filename().string()] = test::readBytes(e.path());
    return out;
}

// Each test gets its own game and its own temporary folder. The order of the members matters: dir
// is built from out.path(), so out has to be declared before it. The fixture only names the "all
// sounds" folder and does not create it.
struct Transfer : ::testing::Test {
    test::SoundGame g;
    test::TempDir out{"gw-sound-export"};
    fs::path dir = out.path() / "all sounds";

    Transfer() { sample::writeSoundFolder(g.resson()); }

    // Parses the file afresh on each call, so it shows what is on disk now. The byte vector has no
    // terminating zero, hence the begin and end pointers.
    nlohmann::json records() const {
        const std::vector<std::byte> b = test::readBytes(dir / "sounds.json");
        return nlohmann::json::parse(reinterpret_cast<const char*>(b.data()),
                                     reinterpret_cast<const char*>(b.data()) + b.size());
    }
    void writeRecords(const nlohmann::json& j) const {
        const std::string t = j.dump(2);
        test::writeBytes(
            dir / "sounds.json",
            std::vector<std::byte>(reinterpret_cast<const std::byte*>(t.data()),
                                   reinterpret_cast<const std::byte*>(t.data()) + t.size()));
    }
    // Plans and applies in one step, so a failure in either stage reaches the caller. Tests that
    // look at the plan, or change files between the two stages, call the two functions themselves.
    void import() { applySoundImport(g.paths, g.state, planSoundImport(g.paths, g.state, dir)); }
};

TEST_F(Transfer, ExportWritesEveryWaveAsItIsAndEveryRecord) {
    const SoundExportResult r = exportSounds(g.paths, g.state, dir);
    // Counts rows, not distinct wave files: rows 4 and 5 both play B30P1a, which is exported once
    // for each of them, as 04-B30P1a.wav and 05-B30P1a.wav.
    EXPECT_EQ(r.waves, 30);
    EXPECT_TRUE(r.missingWaves.empty());
    for (int row = 0; row < SoundTable::rowCount; ++row) {
        const std::string name(soundName(row));
        EXPECT_EQ(test::readBytes(dir / exportedWaveName(row)), test::readBytes(g.wave(name)))
            << row;
    }
    // The prefix is the row in two digits, counted from zero, and a space in the sound's name is
    // kept.
    EXPECT_EQ(exportedWaveName(4), "04-B30P1a.wav");
    EXPECT_EQ(exportedWaveName(27), "27-old 9-1.wav");
    const nlohmann::json j = records();
    // Has to stop the test on a mismatch, because the loop below indexes the const array and
    // nlohmann's const operator[] does not check bounds.
    ASSERT_EQ(j.size(), 30u);
    for (int row = 0; row < SoundTable::rowCount; ++row) {
        const SoundEntry e = readSoundRecord(g.bankRef(), row);
        const nlohmann::json& r = j[static_cast<std::size_t>(row)];
        EXPECT_EQ(r["row"], row);
        EXPECT_EQ(r["name"], std::string(soundName(row)));
        EXPECT_EQ(r["file"], exportedWaveName(row));
        EXPECT_EQ(r["stored"], e.stored);
        EXPECT_EQ(r["size"], e.size);
        EXPECT_EQ(r["volume"], e.volume);
        EXPECT_EQ(r["looped"], e.looped);
        EXPECT_EQ(r["loopStart"], e.loopStart);
        EXPECT_EQ(r["loopEnd"], e.loopEnd);
        EXPECT_EQ(r["sampleRate"], e.sampleRate);
        EXPECT_EQ(r["bits"], e.bits);
        EXPECT_EQ(r["channels"], e.channels);
    }
}

TEST_F(Transfer, AMissingWaveIsLeftOutAndSaid) {
    fs::remove(g.wave("Gasol"));
    const SoundExportResult r = exportSounds(g.paths, g.state, dir);
    EXPECT_EQ(r.waves, 29);
    // Gasol is the sound of row 12. Its record stays in the array with a null file, so the index
    // of a record still equals its row.
    EXPECT_EQ(r.missingWaves, std::vector<int>{12});
    EXPECT_FALSE(fs::exists(dir / exportedWaveName(12)));
    EXPECT_TRUE(records()[12]["file"].is_null());
}

TEST_F(Transfer, ImportingAnUnchangedExportWritesNothing) {
    exportSounds(g.paths, g.state, dir);
    const auto before = folderBytes(g.resson());
    // Equal bytes alone would not reveal a bank rewritten with the same content; the write time
    // can.
    const auto bankTime = fs::last_write_time(g.bank());
    const SoundImportPlan plan = planSoundImport(g.paths, g.state, dir);
    EXPECT_TRUE(plan.empty());
    EXPECT_TRUE(plan.unmatched.empty());
    applySoundImport(g.paths, g.state, plan);
    EXPECT_EQ(folderBytes(g.resson()), before);
    EXPECT_EQ(fs::last_write_time(g.bank()), bankTime);
}

TEST_F(Transfer, AnEditedWaveChangesExactlyThatSound) {
    // The export has to come first: it creates the folder and supplies the unchanged files against
    // which the one edited wave stands out.
    exportSounds(g.paths, g.state, dir);
    // Sound 9 (I07b22) becomes a longer 44100 Hz 16-bit stereo wave.
    const std::vector<std::byte> edited = test::waveBytes(44100, 2, 16, 4 * 60000);
    test::writeBytes(dir / exportedWaveName(9), edited);
    auto before = folderBytes(g.resson());
    // A copy rather than a reference, since the bank's entry is erased from the map further down
    // while this test still compares whole folders.
    const std::vector<std::byte> bankBefore = before.at("bnk_0.bnm");

    const SoundImportPlan plan = planSoundImport(g.paths, g.state, dir);
    ASSERT_EQ(plan.items.size(), 1u);
    const SoundImportItem& item = plan.items[0];
    EXPECT_EQ(item.row, 9);
    EXPECT_TRUE(item.waveChanges);
    ASSERT_FALSE(item.changes.empty());
    // The wave's difference is the first entry of the list, ahead of any changed record fields.
    EXPECT_NE(item.changes[0].find("longer than the current wave"), std::string::npos)
        << item.changes[0];
    applySoundImport(g.paths, g.state, plan);

    auto after = folderBytes(g.resson());
    EXPECT_EQ(after.at("I07b22.wav"), edited);
    const SoundEntry e = readSoundRecord(g.bankRef(), 9);
    // The size is the sound data in bytes without the header: 60000 frames of 2 channels at 2
    // bytes each make 240000.
    EXPECT_EQ(e.size, 4 * 60000);
    EXPECT_EQ(e.sampleRate, 44100);
    EXPECT_EQ(e.channels, 2);
    EXPECT_EQ(e.bits, 16);
    EXPECT_EQ(e.stored, 0);
    // The import has to refresh the table in memory along with the bank on disk, or the two would
    // disagree until the next load.
    EXPECT_EQ(g.state.sounds()[9], e);
    // Every other byte of the bank, and every other wave, as before.
    const std::vector<std::byte>& bankAfter = after.at("bnk_0.bnm");
    ASSERT_EQ(bankAfter.size(), bankBefore.size());
    // Only the usedSpan bytes from this offset on may differ. The equal sizes checked above keep
    // the index valid in both vectors.
    const std::size_t rec = SoundTable::recordOffset(9);
    for (std::size_t i = 0; i < bankAfter.size(); ++i)
        if (i < rec || i >= rec + SoundTable::usedSpan) {
            ASSERT_EQ(bankAfter[i], bankBefore[i]) << "byte " << i;
        }
    // The two files that were meant to change are taken out of both snapshots, so the rest can be
    // compared whole. This has to follow the byte loop, because bankAfter refers into the map.
    after.erase("I07b22.wav");
    after.erase("bnk_0.bnm");
    before.erase("I07b22.wav");
    before.erase("bnk_0.bnm");
    EXPECT_EQ(after, before);
    // And the import again now finds nothing to do.
    EXPECT_TRUE(planSoundImport(g.paths, g.state, dir).empty());
}

TEST_F(Transfer, AnEditedRecordChangesOnlyItsFields) {
    exportSounds(g.paths, g.state, dir);
    nlohmann::json j = records();
    j[7]["volume"] = 17;
    j[7]["loopEnd"] = 1234;
    j[8]["size"] = 5; // not taken: the size follows the wave
    writeRecords(j);
    const std::vector<std::byte> bankBefore = test::readBytes(g.bank());
    const SoundEntry old7 = readSoundRecord(g.bankRef(), 7);
    const SoundEntry old8 = readSoundRecord(g.bankRef(), 8);
    const SoundImportPlan plan = planSoundImport(g.paths, g.state, dir);
    // One item, not two: the edited size in row 8 produces no change, so that row does not enter
    // the plan.
    ASSERT_EQ(plan.items.size(), 1u);
    EXPECT_EQ(plan.items[0].changes,
              (std::vector<std::string>{"loopEnd " + std::to_string(old7.loopEnd) + " -> 1234",
                                        "volume " + std::to_string(old7.volume) + " -> 17"}));
    import();
    // Starting from the old record and altering two fields makes the comparison cover the other
    // fields as well, which must have kept their values.
    SoundEntry want = old7;
    want.volume = 17;
    want.loopEnd = 1234;
    EXPECT_EQ(readSoundRecord(g.bankRef(), 7), want);
    EXPECT_EQ(readSoundRecord(g.bankRef(), 8), old8);
    const std::vector<std::byte> bankAfter = test::readBytes(g.bank());
    const std::size_t rec = SoundTable::recordOffset(7);
    for (std::size_t i = 0; i < bankAfter.size(); ++i)
        if (i < rec || i >= rec + SoundTable::usedSpan) {
            ASSERT_EQ(bankAfter[i], bankBefore[i]) << "byte " << i;
        }
}

TEST_F(Transfer, FilesAreMatchedByNumberOrByName) {
    // Made by hand because no export runs here. The folder therefore has no sounds.json, and the
    // waves alone are enough for a plan.
    fs::create_directories(dir);
    const std::vector<std::byte> a = test::waveBytes(22050, 1, 8, 500);
    const std::vector<std::byte> b = test::waveBytes(22050, 1, 16, 800);
    // The number decides and the rest of the name is ignored, so these bytes end up in Gasol, the
    // wave of row 12.
    test::writeBytes(dir / "12-anything.wav", a);
    test::writeBytes(dir / "B30P1a.wav", b); // rows 4 and 5 share that wave
    test::writeBytes(dir / "unknown.wav", a);
    const SoundImportPlan plan = planSoundImport(g.paths, g.state, dir);
    std::vector<int> rows;
    for (const auto& i : plan.items)
        rows.push_back(i.row);
    // Three files give three items, but not one each: B30P1a.wav serves rows 4 and 5, while
    // unknown.wav gives none and is reported without stopping the import.
    EXPECT_EQ(rows, (std::vector<int>{4, 5, 12}));
    EXPECT_EQ(plan.unmatched, std::vector<std::string>{"unknown.wav"});
    applySoundImport(g.paths, g.state, plan);
    EXPECT_EQ(test::readBytes(g.wave("Gasol")), a);
    EXPECT_EQ(test::readBytes(g.wave("B30P1a")), b);
    EXPECT_EQ(readSoundRecord(g.bankRef(), 4).size, 800);
    EXPECT_EQ(readSoundRecord(g.bankRef(), 5).size, 800);
}

// One way to spoil an exported folder: make receives that folder and edits it, and failure is the
// number the import must then fail with.
struct RefusalCase {
    const char* what;
    std::function<void(const fs::path&)> make;
    int failure;
};

// Adds the parameter through WithParamInterface because Transfer already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class ImportRefusal : public Transfer, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ImportRefusal, WritesNothing) {
    exportSounds(g.paths, g.state, dir);
    GetParam().make(dir);
    // Taken after make has run, which is fine because make touches the export folder and this
    // snapshot is of the game's own folder.
    const auto before = folderBytes(g.resson());
    EXPECT_EQ(test::failureOf([&] { import(); }).number(), GetParam().failure);
    EXPECT_EQ(folderBytes(g.resson()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImportRefusal,
    ::testing::Values(
        RefusalCase{"a wave the game cannot play",
                    [](const fs::path& d) {
                        // Mono and 16 bits are accepted, so the rate of 11025 Hz is what rules
                        // this wave out.
                        test::writeBytes(d / "03-vbrboo.wav", test::waveBytes(11025, 1, 16, 99));
                    },
                    13},
        RefusalCase{"two waves for the shared wave file",
                    [](const fs::path& d) {
                        // The exported 04-B30P1a.wav still holds the old sound, so rows 4 and 5
                        // now ask for different bytes in the one file they share.
                        test::writeBytes(d / "05-B30P1a.wav", test::waveBytes(22050, 1, 16, 90));
                    },
                    5},
        RefusalCase{"a broken sounds.json",
                    [](const fs::path& d) { test::writeText(d / "sounds.json", "[{\"row\": "); },
                    13},
        RefusalCase{"a loop end past every integer of the record",
                    [](const fs::path& d) {
                        // This is 2 to the power 64 minus 1, which fits only an unsigned 64-bit
                        // integer. Converted carelessly to a signed one it would become -1, so it
                        // must be refused before any narrowing.
                        test::writeText(d / "sounds.json",
                                        "[{\"row\": 2, \"loopEnd\": 18446744073709551615}]");
                    },
                    6},
        RefusalCase{"a volume past 255",
                    [](const fs::path& d) {
                        // The first value past the limit; cut down to 8 bits it would silently
                        // turn into 0.
                        test::writeText(d / "sounds.json", "[{\"row\": 2, \"volume\": 256}]");
                    },
                    6}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "a broken
        // sounds.json" becomes a_broken_sounds_json. The cast matters because isalnum is undefined
        // for negative char values.
        std::string n = info.param.what;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST_F(Transfer, AFailurePartWayPutsBackWhatItChanged) {
    exportSounds(g.paths, g.state, dir);
    test::writeBytes(dir / exportedWaveName(1), test::waveBytes(22050, 1, 16, 1000));
    test::writeBytes(dir / exportedWaveName(20), test::waveBytes(22050, 1, 16, 2000));
    nlohmann::json j = records();
    j[25]["volume"] = 3;
    writeRecords(j);
    const auto before = folderBytes(g.resson());
    const SoundImportPlan plan = planSoundImport(g.paths, g.state, dir);
    // Rows 1 and 20 have new waves and row 25 a new volume, so there is work both before and after
    // the item that will fail.
    ASSERT_EQ(plan.items.size(), 3u);
    // The second wave goes away after the plan was made: the first is then already copied.
    fs::remove(dir / exportedWaveName(20));
    const Failure f = test::failureOf([&] { applySoundImport(g.paths, g.state, plan); });
    EXPECT_EQ(f.number(), 53);
    EXPECT_NE(f.description().find("as it was"), std::string::npos) << f.description();
    // Compares the whole folder, so it would also catch a leftover temporary or backup file, not
    // just a wave that was not restored.
    EXPECT_EQ(folderBytes(g.resson()), before);
}

} // namespace
} // namespace gw
