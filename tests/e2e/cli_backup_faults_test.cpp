// The backups' own faults, met through gridwerk-cli: a kept copy deleted or cut by hand, the
// manifest deleted by hand, a manifest far larger than any the editor writes, a manifest
// whose size is wrong though its digest is right, and a restore of one of two files one
// action changed together.

#include "cli_fixture.h"

#include <filesystem>

namespace gw::test {
namespace fs = std::filesystem;

namespace {
// Both paths are in game form. The same strings serve as ids in the backup list and, passed
// through host(), as the files on disk.
const std::string kBank = kDataDir + "resson\\bnk_0.bnm";
const std::string kWave4 = kDataDir + "resson\\B30P1a.wav";
} // namespace

// Commands run through this fixture share one data folder under scratch(), so a later command
// finds the backups an earlier one made.
class CliBackupFaultsTest : public CliTest {
  protected:
    ChildResult run(const std::vector<std::string>& args) const {
        return cli(args, {{"XDG_DATA_HOME", (scratch() / "data").string()}});
    }
    // Uses EXPECT rather than ASSERT because a fatal assertion needs a void function; a failed
    // command is reported, then its output is still parsed.
    nlohmann::json list() const {
        const ChildResult r = run({"backup", "list", "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return jsonOf(r);
    }
    // Asks the program for the folder, so call it while the manifest is intact: once that is
    // missing or too large, backup list exits with 1.
    fs::path folder() const { return list()["folder"].get<std::string>(); }
    // Copies are named by the SHA-256 of their content, so the path changes when a different
    // original is kept. Returns an empty path, with a test failure, when the bank is not kept.
    fs::path copyOfBank() const {
        // Held in a variable because looping over list()["kept"] directly would, before C++23,
        // walk into a temporary that is already destroyed.
        const nlohmann::json doc = list();
        for (const auto& k : doc["kept"])
            if (k["id"] == kBank)
                return folder() / "copies" / k["sha256"].get<std::string>();
        ADD_FAILURE() << "the bank is not kept";
        return {};
    }
};

TEST_F(CliBackupFaultsTest, AKeptCopyGoneOrCutStopsTheNextChangeUntilItIsForgotten) {
    // This first change is what makes the editor keep the original that the cases below damage.
    ASSERT_EQ(run({"sound-set", "7", "--volume", "3"}).exitCode, 0);
    const fs::path copy = copyOfBank();
    const std::vector<std::byte> original = readBytes(copy);
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* said;
    };
    const Case cases[] = {
        {"deleted", [&] { fs::remove(copy); }, "is missing"},
        {"cut", [&] { fs::resize_file(copy, 100); }, "is 100 bytes long instead of 4520"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the copy whole again before the next damage: the first case deletes it, and
        // resize_file in the second would throw on a missing file.
        writeBytes(copy, original);
        c.damage();
        // The bank already holds volume 3 here, so the comparison below is with the last accepted
        // change, not with the kept original.
        const std::vector<std::byte> bank = readBytes(host(kBank));
        const ChildResult r = run({"sound-set", "7", "--volume", "9"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("Error  53 - File not found (the kept original of " + kBank),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("bnk_0.bnm was not changed"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("gridwerk-cli backup verify"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("gridwerk-cli backup forget bnk_0.bnm"), std::string::npos) << r.err;
        EXPECT_EQ(readBytes(host(kBank)), bank);
    }
    // Forgotten, the bank as it is now is kept as its original at the next change.
    const std::vector<std::byte> now = readBytes(host(kBank));
    // The copy is still cut to 100 bytes from the last case, so forgetting has to work without a
    // sound copy.
    const ChildResult forgot = run({"backup", "forget", "bnk_0.bnm"});
    ASSERT_EQ(forgot.exitCode, 0) << forgot.err;
    EXPECT_TRUE(list()["kept"].empty());
    ASSERT_EQ(run({"sound-set", "7", "--volume", "9"}).exitCode, 0);
    // The path is looked up again, since the new original has another digest than the one in
    // `copy`. It is the bank with volume 3, as it stood before volume 9 was written.
    EXPECT_EQ(readBytes(copyOfBank()), now);
    // A file that was never kept cannot be forgotten.
    EXPECT_EQ(run({"backup", "forget", "Snd_cpa.ini"}).exitCode, 1);
}

TEST_F(CliBackupFaultsTest, ACircuitsKeptPictureGoneStopsItsNextInsertUntilItIsForgotten) {
    const fs::path data = circuitsDir() / "f1circ.gar";
    ASSERT_EQ(run({"tracks", "extract", "10"}).exitCode, 0);
    ASSERT_EQ(run({"tracks", "insert", "10"}).exitCode, 0);
    const nlohmann::json manifest = nlohmann::json::parse(readText(folder() / "manifest.json"));
    // Stops here unless there is exactly one circuit, because indexing a const JSON array past its
    // end is undefined.
    ASSERT_EQ(manifest["circuits"].size(), 1u) << manifest.dump(1);
    fs::remove(folder() / "copies" / manifest["circuits"][0]["track"]["sha256"].get<std::string>());
    // Read after the first insert, so equality later shows that the refused second insert left the
    // archive alone.
    const std::vector<std::byte> before = readBytes(data);

    const ChildResult r = run({"tracks", "insert", "10"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Error  53 - File not found (the kept original track10.bmp of circuit "
                         "10"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("nothing was inserted into circuit 10"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(data), before);

    ASSERT_EQ(run({"backup", "forget", "circuit:10"}).exitCode, 0);
    EXPECT_EQ(run({"tracks", "insert", "10"}).exitCode, 0);
    // The insert after the forget keeps the circuit afresh, under the same id that the forget
    // command took.
    EXPECT_EQ(list()["kept"][0]["id"], "circuit:10");
}

TEST_F(CliBackupFaultsTest, AManifestDeletedByHandIsNeverRebuiltFromChangedFiles) {
    ASSERT_EQ(run({"sound-set", "7", "--volume", "3"}).exitCode, 0);
    // Must come before the manifest is removed, because folder() relies on a backup list that
    // succeeds.
    const fs::path store = folder();
    const fs::path manifest = store / "manifest.json";
    const std::vector<std::byte> changed = readBytes(host(kBank));
    fs::remove(manifest);
    // A writer and a reader must both refuse. The first list spells out its type because the
    // loop's element type is deduced from it; bare braces give none.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"sound-set", "7", "--volume", "9"}, {"backup", "list"}}) {
        const ChildResult r = run(args);
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_NE(r.err.find("Error  53 - File not found (the backup record " + manifest.string() +
                             " is missing, though 1 kept originals"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("move that folder away"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readBytes(host(kBank)), changed);
    // Neither command may leave a new manifest behind, as that would record the changed bank as an
    // original.
    EXPECT_FALSE(fs::exists(manifest));
    // With the game files back as the copies hold them, nothing is lost and writes go on.
    fs::rename(store / "copies", scratch() / "moved");
    // With no copies beside it, a missing manifest counts as a fresh start, so the write succeeds
    // and creates one.
    ASSERT_EQ(run({"sound-set", "7", "--volume", "9"}).exitCode, 0);
    EXPECT_TRUE(fs::exists(manifest));
}

TEST_F(CliBackupFaultsTest, AHugeManifestIsRefusedOnItsSizeBeforeItIsRead) {
    ASSERT_EQ(run({"sound-set", "7", "--volume", "3"}).exitCode, 0);
    const fs::path manifest = folder() / "manifest.json";
    std::string text = readText(manifest);
    // The searched text is 12 characters long, so the 3145728 letters land inside the string
    // value. The JSON stays well formed and its length is the sole thing wrong.
    text.insert(text.find("\"takenBy\": \"") + 12, std::string(3u << 20, 'x'));
    writeText(manifest, text);
    const std::vector<std::byte> bank = readBytes(host(kBank));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"backup", "list"}, {"sound-set", "7", "--volume", "9"}}) {
        const ChildResult r = run(args);
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_NE(r.err.find("Error  13 - Type mismatch (the backup record " + manifest.string() +
                             " is " + std::to_string(text.size()) +
                             " bytes long, more than the 1048576 bytes"),
                  std::string::npos)
            << r.err;
    }
    EXPECT_EQ(readBytes(host(kBank)), bank);
}

TEST_F(CliBackupFaultsTest, AManifestSizeThatIsWrongIsToldAsSuchAndNothingIsRestored) {
    ASSERT_EQ(run({"sound-set", "7", "--volume", "3"}).exitCode, 0);
    const fs::path manifest = folder() / "manifest.json";
    std::string text = readText(manifest);
    const std::size_t at = text.find("\"size\": 4520");
    ASSERT_NE(at, std::string::npos) << text;
    // Both texts are 12 characters long, so one digit changes and the recorded SHA-256 still fits
    // the copy.
    text.replace(at, 12, "\"size\": 4521");
    writeText(manifest, text);
    const ChildResult verify = run({"backup", "verify"});
    EXPECT_EQ(verify.exitCode, 1);
    EXPECT_NE(verify.out.find("is 4520 bytes long, its record says 4521"), std::string::npos)
        << verify.out;
    // The digest is right, so blaming it would send the user after the wrong damage.
    EXPECT_EQ(verify.out.find("does not match its SHA-256"), std::string::npos) << verify.out;
    const std::vector<std::byte> bank = readBytes(host(kBank));
    const ChildResult restore = run({"backup", "restore", "bnk_0.bnm"});
    EXPECT_EQ(restore.exitCode, 1);
    EXPECT_NE(restore.err.find("not of the size and SHA-256 its record gives"), std::string::npos)
        << restore.err;
    // The bank still holds volume 3, which differs from the kept copy, so a restore that went
    // ahead would show here.
    EXPECT_EQ(readBytes(host(kBank)), bank);
}

TEST_F(CliBackupFaultsTest, RestoringOneOfAReplacementsFilesRestoresItsPartnerToo) {
    const std::vector<std::byte> wave = readBytes(host(kWave4));
    const std::vector<std::byte> bank = readBytes(host(kBank));
    writeBytes(scratch() / "mine.wav", waveFile(22050, 1, 16, 3000));
    ASSERT_EQ(run({"sound-replace", "4", (scratch() / "mine.wav").string()}).exitCode, 0);
    // Without a changed bank, finding it equal to the original after the restore would prove
    // nothing.
    ASSERT_NE(readBytes(host(kBank)), bank) << "the replacement did not write the record";
    std::map<std::string, nlohmann::json> kept;
    const nlohmann::json doc = list();
    for (const auto& k : doc["kept"])
        kept[k["id"].get<std::string>()] = k;
    // The link is recorded on both sides, so either file leads to the other.
    EXPECT_EQ(kept[kWave4]["partners"], nlohmann::json({kBank}));
    EXPECT_EQ(kept[kBank]["partners"], nlohmann::json({kWave4}));

    const ChildResult r = run({"backup", "restore", "B30P1a.wav"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The file that was asked for comes first, then its partner. The note about the extra file
    // goes to standard error, leaving this output easy to parse.
    EXPECT_EQ(r.out, "restored\t" + kWave4 + "\nrestored\t" + kBank + "\n");
    EXPECT_NE(r.err.find(kBank + " was restored too"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(host(kWave4)), wave);
    EXPECT_EQ(readBytes(host(kBank)), bank);
}

// A change made whose report cannot be written (standard output on a full disk): the error
// line says the change was made and names what changed, so a script does not redo or undo it.
TEST_F(CliTest, AReportLostAfterAChangeSaysTheChangeWasMadeNamingTheFiles) {
    // On this Linux device every write fails as if the disk were full, which loses the report but
    // not the change.
    ASSERT_TRUE(fs::exists("/dev/full"));
    ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
    writeBytes(scratch() / "a.wav", waveFile(22050, 1, 16, 100));
    const std::string cars = kCarDir;
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> named;
    };
    // Order matters: carset-save writes the paint.cst that the next case loads, even though its
    // own report is lost.
    const Case cases[] = {
        {{"options", "--music", "OFF"}, {kSoundIni}},
        {{"carset-save", (scratch() / "paint.cst").string()}, {"paint.cst", cars + "temp.cat"}},
        {{"--json", "carset-load", (scratch() / "paint.cst").string()},
         {"car00.bmp to car11.bmp in " + cars}},
        {{"--json", "sound-set", "7", "--volume", "5"}, {kBank}},
        {{"--json", "sound-replace", "4", (scratch() / "a.wav").string()}, {kWave4, kBank}},
    };
    for (const Case& c : cases) {
        // Two arguments are shown because the first is just --json in some cases.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ChildResult lost = cliWithOutput("/dev/full", c.args);
        EXPECT_EQ(lost.exitCode, 1);
        const std::string line = "Error  61 - Disk full (could not write the standard output); "
                                 "the change was made all the same: ";
        const std::size_t at = lost.err.find(line);
        ASSERT_NE(at, std::string::npos) << lost.err;
        // The search starts at the error line, so a name printed earlier does not count.
        for (const std::string& n : c.named)
            EXPECT_NE(lost.err.find(n, at), std::string::npos) << n << "\n" << lost.err;
    }
    // Checks on disk that the first case really took effect, as its error line claimed.
    EXPECT_NE(readText(host(kSoundIni)).find("CD_ON_OFF=OFF"), std::string::npos);
    // A command that changed nothing says nothing of the kind.
    const ChildResult read = cliWithOutput("/dev/full", {"options"});
    EXPECT_EQ(read.err.find("the change was made"), std::string::npos) << read.err;
}

} // namespace gw::test
