// The backup commands on the sample installation: for every writing command the original is
// kept at its first change and left as it was by the next, `backup restore` gives it back
// byte for byte (a circuit through the tool's insert of its first-extracted pictures),
// `--all` restores everything, and `list` tells each state, refusing a file another program
// changed after the editor wrote it unless --force.

#include "bmp_image.h"
#include "cli_fixture.h"

#include <filesystem>
#include <functional>

namespace gw::test {
namespace fs = std::filesystem;
using sample::BmpImage;

namespace {

// These are the game's own backslash paths and they serve twice: host() turns one into the file on
// disk, and `backup list` reports the same spelling as the id of a kept original. Lookups in the
// map from kept() compare exactly, so another case or separator here would miss.
const std::string kBank = kDataDir + "resson\\bnk_0.bnm";
const std::string kIni = kSoundIni;
const std::string kArchive = kCarDir + "F1tdc.gar";
const std::string kWave4 = kDataDir + "resson\\B30P1a.wav";

// A picture with some pixels changed by `seed`, so each turn inserts something else.
void markPicture(const fs::path& file, int seed) {
    BmpImage img = BmpImage::load(file);
    // The first 16 pixels of row 5 go up by 1 + x + seed, wrapped to eight bits, so with seed 0
    // pixel 0 rises by 1 and pixel 15 by 16. The change builds on what the file holds now: marking
    // one picture with seed 0 and then 1 leaves pixel 0 three above its start.
    for (int x = 0; x < 16; ++x)
        img.setIndex(x, 5, static_cast<std::uint8_t>(img.index(x, 5) + 1 + x + seed));
    img.save(file);
}

} // namespace

// Tests here go through run() or ok() instead of cli(), so that the originals the tool keeps land
// under scratch() and not in the data folder of whoever runs the tests.
class CliBackupTest : public CliTest {
  protected:
    // Deleting this folder makes the tool forget every original it has kept.
    fs::path dataHome() const { return scratch() / "data"; }

    ChildResult run(const std::vector<std::string>& args,
                    std::map<std::string, std::string> env = {}) const {
        // `env` is taken by value so that it can be changed here; the assignment also overrides an
        // XDG_DATA_HOME passed by the caller.
        env["XDG_DATA_HOME"] = dataHome().string();
        return cli(args, env);
    }
    // ASSERT_EQ only leaves this helper. A command that fails is recorded as a failure, but the
    // calling test runs on with its next line.
    void ok(const std::vector<std::string>& args) const {
        const ChildResult r = run(args);
        ASSERT_EQ(r.exitCode, 0) << args[0] << " " << (args.size() > 1 ? args[1] : "") << "\n"
                                 << r.err;
    }
    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    nlohmann::json list() const {
        const ChildResult r = run({"backup", "list", "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return jsonOf(r);
    }
    /// Each kept original by its id.
    std::map<std::string, nlohmann::json> kept() const {
        std::map<std::string, nlohmann::json> out;
        // The document needs a name: looping over list()["kept"] directly would walk into a
        // temporary that is already gone. Each call runs the tool again, so the map is a snapshot
        // and must be fetched anew after a command.
        const nlohmann::json doc = list();
        for (const auto& k : doc["kept"])
            out[k["id"].get<std::string>()] = k;
        return out;
    }
    // A copy is found by its content hash alone: the listed folder, then "copies", then the
    // entry's sha256 as the file name.
    std::vector<std::byte> copyOf(const nlohmann::json& entry) const {
        const fs::path folder = list()["folder"].get<std::string>();
        return readBytes(folder / "copies" / entry["sha256"].get<std::string>());
    }
    void extractCars() { ok({"cars", "extract"}); }
};

// One row of the table below. `files` must name every game file the command changes, since the
// test compares its length with the number of kept originals.
struct WritingCommand {
    const char* name;
    std::function<void(int turn)> run; ///< turn 0 and 1 write differently
    std::vector<std::string> files;    ///< the game files it changes
};

// Each row runs the whole cycle: first write, second write, restore. A round ends with the game
// files back at their originals, which is the state the next row starts from.
TEST_F(CliBackupTest, EveryWritingCommandKeepsTheOriginalOnceAndRestoreGivesItBack) {
    const fs::path wave = scratch() / "mine.wav";
    const WritingCommand commands[] = {
        {"sound-set",
         [this](int turn) {
             ok({"sound-set", "7", "--volume", turn ? "3" : "200"});
         },
         {kBank}},
        {"sound-replace",
         [this, &wave](int turn) {
             // The wave has 3000 samples on turn 0 and 2000 on turn 1. Replacing a sound changes
             // the bank as well as the wave file, so this row expects two kept originals from one
             // command.
             writeBytes(wave, waveFile(22050, 1, 16, turn ? 2000 : 3000));
             ok({"sound-replace", "4", wave.string()});
         },
         {kWave4, kBank}},
        {"options",
         [this](int turn) {
             ok({"options", "--music", turn ? "ON" : "OFF"});
         },
         {kIni}},
        {"cars insert",
         [this](int turn) {
             // Extraction comes before the marking because it writes the pictures anew from the
             // archive; in the other order the mark would be lost.
             extractCars();
             markPicture(carDir() / "car03.bmp", turn);
             ok({"cars", "insert", "3"});
         },
         {kArchive}},
        {"cars insert --convert",
         [this](int turn) {
             extractCars();
             // A 24-bit picture is what --convert is for. Green is y + turn, so every pixel
             // differs between the two turns; on turn 1 row 255 wraps round to 0.
             BmpImage deep(256, 256, 24);
             for (int y = 0; y < 256; ++y)
                 for (int x = 0; x < 256; ++x)
                     deep.setColour(x, y, {std::uint8_t(x), std::uint8_t(y + turn), 90});
             deep.save(carDir() / "car06.bmp");
             ok({"cars", "insert", "6", "--convert"});
         },
         {kArchive}},
        {"cars insert-all",
         [this](int turn) {
             // Two pictures change but both go into the one archive, so a single original is
             // expected.
             extractCars();
             markPicture(carDir() / "car00.bmp", turn);
             markPicture(carDir() / "car11.bmp", turn);
             ok({"cars", "insert-all"});
         },
         {kArchive}},
    };
    for (const WritingCommand& c : commands) {
        SCOPED_TRACE(c.name);
        // Makes each command the first writer again. Originals stay listed after a restore, so
        // without this the archive kept for one row would still be there for the next and the
        // count below would be wrong.
        fs::remove_all(dataHome());
        std::map<std::string, std::vector<std::byte>> originals;
        for (const std::string& f : c.files)
            originals[f] = readBytes(host(f));

        c.run(0);
        auto first = kept();
        ASSERT_EQ(first.size(), c.files.size());
        for (const auto& [file, bytes] : originals) {
            // Checked before the lookups because operator[] on a map would quietly insert a null
            // entry for a missing id.
            ASSERT_TRUE(first.contains(file)) << file;
            EXPECT_EQ(first[file]["state"], "changed-by-editor") << file;
            EXPECT_EQ(first[file]["size"], bytes.size());
            EXPECT_EQ(copyOf(first[file]), bytes) << file;
            // Without a real change here, the comparison after the restore would pass even if the
            // restore did nothing.
            EXPECT_NE(readBytes(host(file)), bytes) << file << " was not changed";
        }

        c.run(1);
        auto second = kept();
        for (const auto& [file, bytes] : originals) {
            EXPECT_EQ(second[file]["sha256"], first[file]["sha256"]) << file;
            EXPECT_EQ(second[file]["takenAt"], first[file]["takenAt"]) << file;
            EXPECT_EQ(second[file]["takenBy"], first[file]["takenBy"]) << file;
            // This field has to move while the ones above stand still: it shows that the second
            // write was recorded without a second original being taken.
            EXPECT_NE(second[file]["lastWritten"], first[file]["lastWritten"]) << file;
            EXPECT_EQ(copyOf(second[file]), bytes) << file;
        }

        std::vector<std::string> args{"backup", "restore"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        const ChildResult r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (const auto& [file, bytes] : originals) {
            EXPECT_EQ(readBytes(host(file)), bytes) << file << " is not its original";
            EXPECT_NE(r.out.find("restored\t" + file + "\n"), std::string::npos) << r.out;
        }
        // A restore does not drop the entry; the original stays kept and only its state goes back.
        for (const auto& [id, entry] : kept())
            EXPECT_EQ(entry["state"], "unchanged") << id;
        // Game files other than the kept ones were never touched by the restore.
        for (const auto& f : {kBank, kIni, kArchive, kWave4}) {
            // What is checked is that no original is kept for a file outside this row's list.
            if (!originals.contains(f)) {
                EXPECT_FALSE(kept().contains(f)) << f;
            }
        }
    }
}

TEST_F(CliBackupTest, ARestoredArchiveHasItsPicturesExtractedAgain) {
    extractCars();
    const auto original = readBytes(carDir() / "car03.bmp");
    // The marked picture stays on disk after the insert, so only a new extraction from the
    // restored archive can bring back the bytes compared at the end.
    markPicture(carDir() / "car03.bmp", 0);
    ok({"cars", "insert", "3"});
    // Clearing the log leaves only the runs made by the restore to be counted.
    fs::remove(scratch() / "tools.log");
    const ChildResult r = run({"backup", "restore", "F1tdc.gar"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].back(), "all");
    EXPECT_EQ(readBytes(carDir() / "car03.bmp"), original);
}

TEST_F(CliBackupTest, ACircuitIsRestoredByTheToolsInsertOfItsFirstExtractedPictures) {
    const fs::path data = circuitsDir() / "f1circ.gar";
    const auto original = readBytes(data);
    ok({"tracks", "extract", "10"});
    const auto gameTrack = readBytes(circuitsDir() / "track10.bmp");
    const auto gameSky = readBytes(circuitsDir() / "skylin10.bmp");
    // There is no extraction between the turns, so the marks add up and the two inserts write
    // different pictures. With the extraction above, that makes three tool runs.
    for (int turn = 0; turn < 2; ++turn) {
        markPicture(circuitsDir() / "track10.bmp", turn);
        markPicture(circuitsDir() / "skylin10.bmp", turn);
        ok({"tracks", "insert", "10"});
    }
    EXPECT_NE(readBytes(data), original);
    auto k = kept();
    // A circuit is kept under its number and not under the path of f1circ.gar, and its entry lists
    // the two pictures it is restored from.
    ASSERT_TRUE(k.contains("circuit:10"));
    EXPECT_EQ(k["circuit:10"]["state"], "changed-by-editor");
    EXPECT_EQ(k["circuit:10"]["paths"],
              (nlohmann::json{kCircuitsDir + "\\track10.bmp", kCircuitsDir + "\\skylin10.bmp"}));
    // The extraction before the first INSERT was the original: no further run was needed.
    EXPECT_EQ(toolRuns().size(), 3u);

    fs::remove(scratch() / "tools.log");
    const ChildResult r = run({"backup", "restore", "circuit:10"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 2u);
    // A logged run begins with a folder. fs::equivalent compares the folder itself, so a different
    // spelling of the path or a symbolic link does not matter.
    EXPECT_TRUE(fs::equivalent(runs[0][0], circuitsDir()));
    // The first three words are skipped; what follows is the circuit number and, for an insert,
    // the two pictures. An insert therefore logs six words and an extraction four.
    EXPECT_EQ(std::vector<std::string>(runs[0].begin() + 3, runs[0].end()),
              (std::vector<std::string>{"10", "track10.bmp", "skylin10.bmp"}));
    EXPECT_EQ(std::vector<std::string>(runs[1].begin() + 3, runs[1].end()),
              std::vector<std::string>{"10"});
    // The game's data is what it was, and the pictures shown are the first-extracted ones.
    EXPECT_EQ(readBytes(data), original);
    EXPECT_EQ(readBytes(circuitsDir() / "track10.bmp"), gameTrack);
    EXPECT_EQ(readBytes(circuitsDir() / "skylin10.bmp"), gameSky);
    EXPECT_EQ(kept()["circuit:10"]["state"], "unchanged");
}

TEST_F(CliBackupTest, AFirstInsertWithoutAnExtractionExtractsTheOriginalFirst) {
    writeText(circuitsDir() / "track05.bmp", "");
    ok({"tracks", "extract", "5"});
    markPicture(circuitsDir() / "track05.bmp", 0);
    // Read before the insert, so the last check can tell that the additional extraction did not
    // cost the user the edited picture.
    const auto mine = readBytes(circuitsDir() / "track05.bmp");
    writeText(circuitsDir() / "f1circ.gar.note", "another program was here");
    fs::remove(scratch() / "tools.log");
    ok({"tracks", "insert", "5"});
    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size(), 4u) << "the original is extracted afresh first";
    EXPECT_EQ(runs[1].size(), 6u);
    EXPECT_EQ(readBytes(circuitsDir() / "track05.bmp"), mine) << "the user's picture is back";
}

TEST_F(CliBackupTest, RestoreAllPutsBackEveryKeptOriginal) {
    const std::vector<std::string> files{kBank, kIni, kArchive, kWave4};
    std::map<std::string, std::vector<std::byte>> originals;
    for (const std::string& f : files)
        originals[f] = readBytes(host(f));
    // Held apart from the map because this file has no entry under its own path; it comes back
    // through the circuit's original.
    const auto circuits = readBytes(circuitsDir() / "f1circ.gar");
    extractCars();
    markPicture(carDir() / "car02.bmp", 0);
    ok({"cars", "insert", "2"});
    ok({"sound-set", "1", "--volume", "4"});
    writeBytes(scratch() / "w.wav", waveFile(22050, 2, 16, 1200));
    ok({"sound-replace", "4", (scratch() / "w.wav").string()});
    ok({"options", "--fade", "99"});
    ok({"tracks", "extract", "1"});
    markPicture(circuitsDir() / "track01.bmp", 0);
    ok({"tracks", "insert", "1"});
    // Four files and one circuit. Both sound commands change the bank, yet it is kept once.
    ASSERT_EQ(kept().size(), 5u);

    const ChildResult r = run({"backup", "restore", "--all"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(linesOf(r.out).size(), 5u) << r.out;
    for (const auto& [file, bytes] : originals)
        EXPECT_EQ(readBytes(host(file)), bytes) << file;
    EXPECT_EQ(readBytes(circuitsDir() / "f1circ.gar"), circuits);
    for (const auto& [id, entry] : kept())
        EXPECT_EQ(entry["state"], "unchanged") << id;
}

TEST_F(CliBackupTest, AFileChangedElsewhereIsListedSoAndRestoredOnlyWithForce) {
    const auto original = readBytes(host(kIni));
    ok({"options", "--music", "OFF"});
    ok({"sound-set", "2", "--volume", "9"});
    // Read after the editor's own change, so the added line is the only thing that sets the file
    // apart from what the editor wrote.
    std::string text = readText(host(kIni));
    writeText(host(kIni), text + "ADDED_BY_ANOTHER_TOOL=1\r\n");

    const ChildResult listed = run({"backup", "list"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const auto lines = linesOf(listed.out);
    ASSERT_EQ(lines.size(), 2u) << listed.out;
    EXPECT_EQ(fieldsOf(lines[0])[0], kIni);
    EXPECT_EQ(fieldsOf(lines[0])[1], "changed elsewhere");
    EXPECT_EQ(fieldsOf(lines[1])[1], "changed by the editor");
    EXPECT_EQ(fieldsOf(lines[0])[4], "INSERT SOUND OPTIONS");

    // The bank has no conflict of its own. It must still stay as it is, because one refused file
    // stops the whole `--all` restore before anything is put back.
    const auto bank = readBytes(host(kBank));
    const ChildResult refused = run({"backup", "restore", "--all"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find(kIni), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(readText(host(kIni)), text + "ADDED_BY_ANOTHER_TOOL=1\r\n");
    EXPECT_EQ(readBytes(host(kBank)), bank) << "a refused restore restored something";

    const ChildResult refusedJson = run({"backup", "restore", "--all", "--json"});
    EXPECT_EQ(refusedJson.exitCode, 1);
    const nlohmann::json doc = jsonOf(refusedJson);
    EXPECT_EQ(doc["changedElsewhere"], nlohmann::json::array({kIni})) << refusedJson.out;
    EXPECT_EQ(doc["error"]["number"], 75);

    const ChildResult forced = run({"backup", "restore", "Snd_cpa.ini", "--force"});
    ASSERT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(readBytes(host(kIni)), original);
    EXPECT_EQ(kept()[kIni]["state"], "unchanged");
}

TEST_F(CliBackupTest, VerifyChecksEveryCopyAndNamesADamagedOne) {
    ok({"sound-set", "2", "--volume", "9"});
    ok({"options", "--music", "OFF"});
    ChildResult r = run({"backup", "verify"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A verify without problems leaves standard output empty and puts its summary on standard
    // error.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("2 kept originals"), std::string::npos) << r.err;

    const auto entry = kept()[kBank];
    const fs::path copy = fs::path(list()["folder"].get<std::string>()) / "copies" /
                          entry["sha256"].get<std::string>();
    // The file keeps its hash as its name while its content no longer matches the entry.
    writeText(copy, "damaged");
    r = run({"backup", "verify", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    const auto doc = jsonOf(r);
    // Only the bank is reported; the options original kept beside it is still intact.
    ASSERT_EQ(doc["problems"].size(), 1u) << r.out;
    EXPECT_EQ(doc["problems"][0]["id"], kBank);
    // And a restore does not use it.
    r = run({"backup", "restore", "bnk_0.bnm"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Error  57 - "), std::string::npos) << r.err;
}

TEST_F(CliBackupTest, NothingKeptYetAndCommandLinesThatNameNothing) {
    ChildResult r = run({"backup", "list", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(jsonOf(r)["kept"], nlohmann::json::array());
    // Only the parent is compared, so the name of the last folder is left open.
    EXPECT_EQ(fs::path(jsonOf(r)["folder"].get<std::string>()).parent_path(),
              dataHome() / "gridwerk" / "backups");
    // A dry run changes nothing, so it keeps nothing.
    writeText(circuitsDir() / "track10.bmp", "x");
    // One byte is enough, as the dry run only needs the picture files to exist.
    writeText(circuitsDir() / "skylin10.bmp", "x");
    ok({"cars", "insert", "3", "--dry-run"});
    ok({"tracks", "insert", "10", "--dry-run"});
    EXPECT_FALSE(fs::exists(dataHome() / "gridwerk"));

    // Exit code 2 is for a command line that makes no sense: no name at all, or a name together
    // with --all. A proper request for a file with no kept original gives 1.
    EXPECT_EQ(run({"backup", "restore"}).exitCode, 2);
    EXPECT_EQ(run({"backup", "restore", "bnk_0.bnm", "--all"}).exitCode, 2);
    r = run({"backup", "restore", "bnk_0.bnm"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("bnk_0.bnm"), std::string::npos) << r.err;
}

} // namespace gw::test
