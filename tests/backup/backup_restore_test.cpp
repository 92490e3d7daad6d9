// Putting originals back: byte for byte, in one rename, refusing files changed elsewhere
// unless forced, never from a damaged copy; the archive's and circuits' pictures extracted
// afterwards; names resolved as the user types them; every copy checked by verify.

#include "backup/backup_restore.h"
#include "backup/circuit_backups.h"
#include "backup/sha256.h"
#include "backup_game.h"
#include "cars/car_tool_steps.h"
#include "platform/failure.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_options.h"
#include "sounds/sound_replacement.h"
#include "sounds/sound_settings.h"
#include "tracks/track_tool_steps.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {
namespace fs = std::filesystem;

// Lets the editor's steps change a game, which fills the backup store, then restores by id and
// compares the game's files with the bytes read in SetUp. Each call of the helper opens the store
// anew, so what one step hands to the next lies on disk or in g. Tool commands collect in
// g.tools.starts in the order they start, and the tests count and read runs there. Car and circuit
// steps need playTools to have run, which SetUp sees to.
struct Restore : ::testing::Test {
    BackupGame g;
    // Keyed by game path, the same spelling the store uses for ids; g.host turns a key into the
    // place where the bytes are read.
    std::map<std::string, std::vector<std::byte>> originals;

    // The wave is a file that change() leaves alone, so comparing it later shows that a restore
    // does not touch a file without a backup.
    void SetUp() override {
        g.playTools();
        for (const std::string& f : {g.bank(), g.ini(), g.archive(), g.wave(4)})
            originals[f] = readBytes(g.host(f));
    }
    // The editor changes the bank, the options and the archive.
    void change() {
        // The panel is filled from the bank as it now stands, so the volume is the one field set
        // by hand. Calling change() twice writes the same values twice.
        SoundPanel p = panelFromEntry(loadSoundRow(g.paths, g.state, 7));
        p.volume = "3";
        writeSoundSettings(g.paths, g.state, 7, p);
        writeSoundOptions(g.paths, g.state, "OFF", "2", "90");
        insertCar(g.runner, g.state, 2, nullptr);
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const BackupItem& i : listBackups(g.store()))
            out.push_back(i.id);
        return out;
    }
    // Both steps are supplied here, so the archive's and the circuits' extractions can run. Tests
    // that want a step left out call restoreBackups themselves.
    RestoreResult restore(const std::vector<std::string>& which, bool force = false) {
        BackupStore store = g.store();
        const RestoreSteps steps{carPicturesAfterRestore(g.runner, g.state, nullptr),
                                 circuitTools(g.runner, nullptr)};
        return restoreBackups(store, steps, which, force);
    }
};

TEST_F(Restore, EveryOriginalComesBackByteForByteAndCountsAsUnchanged) {
    change();
    change(); // a second round of changes leaves the originals as they were
    const RestoreResult r = restore(ids());
    // The order is that in which change() first writes the three files. The wave from SetUp is not
    // among them, since nothing was kept for it.
    EXPECT_EQ(r.restored, (std::vector<std::string>{g.bank(), g.ini(), g.archive()}));
    for (const auto& [file, bytes] : originals)
        EXPECT_EQ(readBytes(g.host(file)), bytes) << file;
    // The entries outlast the restore. They now read as unchanged because the files match their
    // originals again.
    for (const BackupItem& i : listBackups(g.store()))
        EXPECT_EQ(i.state, BackupState::Unchanged) << i.id;
    // What was put back is told by what it is to the editor, not by its path.
    EXPECT_TRUE(r.bank);
    EXPECT_TRUE(r.soundOptions);
    EXPECT_TRUE(r.carArchive);
    EXPECT_TRUE(r.waveRows.empty());
    EXPECT_TRUE(r.circuitsExtracted.empty());
    // After the archive, its pictures were extracted.
    EXPECT_TRUE(r.carsExtracted);
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(g.tools.starts.empty());
    // Just the last start is compared: the inserts of the two change() calls stand before it in
    // the list.
    EXPECT_EQ(g.tools.starts.back().text,
              "C:\\F1RS\\f1datab\\voitures\\f1rstex.exe C:\\F1RS\\f1datab\\voitures\\ all");
    // The editor's next change keeps nothing new: the original is still the first one.
    const BackupManifest before = g.manifest();
    change();
    // If a restore dropped its entries, this further change would keep the files afresh and the
    // count would grow.
    EXPECT_EQ(g.manifest().files.size(), before.files.size());
    EXPECT_EQ(g.keptBytes(g.bank()), originals[g.bank()]);
}

TEST_F(Restore, AFileChangedElsewhereIsRefusedUnlessForcedAndNothingIsRestored) {
    change();
    // Written without telling the store, so the options file matches neither its original nor what
    // the editor last wrote.
    writeText(g.host(g.ini()), "changed by another program\r\n");
    // The bytes after the editor's change, not the original ones: a refused restore must leave
    // these in place.
    const auto bankNow = readBytes(g.host(g.bank()));
    try {
        restore({g.bank(), g.ini()});
        ADD_FAILURE() << "restored over a change made elsewhere";
    } catch (const RestoreRefused& r) {
        // The bank could have been restored, so the refusal names the options file alone.
        EXPECT_EQ(r.ids(), std::vector<std::string>{g.ini()});
        EXPECT_NE(r.description().find(g.ini()), std::string::npos);
    }
    // The bank comes first in the request. A restore that checked each file just before writing it
    // would already have replaced the bank here; the check has to cover the whole request before
    // the first write.
    EXPECT_EQ(readBytes(g.host(g.bank())), bankNow) << "restored before refusing";
    EXPECT_EQ(readText(g.host(g.ini())), "changed by another program\r\n");
    restore({g.bank(), g.ini()}, true);
    EXPECT_EQ(readBytes(g.host(g.ini())), originals[g.ini()]);
    EXPECT_EQ(readBytes(g.host(g.bank())), originals[g.bank()]);
}

TEST_F(Restore, ADamagedCopyIsNeverUsed) {
    change();
    const BackupManifest m = g.manifest();
    // Neither pointer nor hash is tested first: change() has just kept the options file, and a
    // file that existed when kept has a hash.
    const FileRef copy = g.store().copyFile(*m.findFile(g.ini())->sha256);
    // The content no longer gives the hash by which the copy is found, and that is how the damage
    // shows.
    writeText(copy.host, "bit rot");
    const auto iniNow = readBytes(g.host(g.ini()));
    try {
        restore({g.ini()});
        ADD_FAILURE() << "restored from a damaged copy";
    } catch (const Failure& f) {
        // The copy is checked before the game file is written, so the failure leaves the editor's
        // version standing, as the comparison with iniNow confirms.
        EXPECT_EQ(f.number(), err::DeviceIO);
        EXPECT_NE(f.description().find(g.ini() + " was not restored"), std::string::npos)
            << f.description();
    }
    EXPECT_EQ(readBytes(g.host(g.ini())), iniNow);
    const std::vector<BackupProblem> problems = verifyBackups(g.store());
    // The copies of the bank and the archive are still sound, so one damaged copy gives one
    // problem, under the id of its own file.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].id, g.ini());
    EXPECT_NE(problems[0].what.find("does not match"), std::string::npos);
    // The same entry now fails for another reason: the text changes from a mismatch to a missing
    // copy, while the count stays at one.
    fs::remove(copy.host);
    ASSERT_EQ(verifyBackups(g.store()).size(), 1u);
    EXPECT_NE(verifyBackups(g.store())[0].what.find("missing"), std::string::npos);
}

TEST_F(Restore, VerifyFindsNothingWrongWithSoundCopies) {
    change();
    EXPECT_TRUE(verifyBackups(g.store()).empty());
    // Guards the line above, since an empty store would have no problems either. The three are the
    // bank, the options and the archive.
    EXPECT_EQ(listBackups(g.store()).size(), 3u);
}

TEST_F(Restore, AWaveTheEditorMadeIsRemovedAgain) {
    // With the wave gone, the replacement has to create it, and the store notes that there was no
    // file before.
    fs::remove(g.host(g.wave(7)));
    const fs::path chosen = g.root / "chosen.wav";
    writeBytes(chosen, waveFile(22050, 1, 8, 100));
    SoundPanel panel = panelFromEntry(loadSoundRow(g.paths, g.state, 7));
    replaceSound(g.paths, g.state, 7, hostFile(chosen), false, {}, panel);
    ASSERT_TRUE(fs::exists(g.host(g.wave(7))));
    const std::vector<BackupItem> items = listBackups(g.store());
    ASSERT_EQ(items.size(), 2u);
    // The wave is the first item. Having no size marks an original that was absent, so restoring
    // it means deleting the file.
    EXPECT_FALSE(items[0].size);
    // The wave alone is named; the bank is brought in by the restore itself.
    const RestoreResult r = restore({g.wave(7)});
    EXPECT_FALSE(fs::exists(g.host(g.wave(7))));
    // The wave and the bank record that describes it, its partner, went back together.
    EXPECT_EQ(r.waveRows, std::vector<int>{7});
    EXPECT_TRUE(r.bank);
    EXPECT_FALSE(r.soundOptions || r.carArchive || r.carsExtracted);
    // Absent now and absent when kept counts as a match.
    EXPECT_EQ(listBackups(g.store())[0].state, BackupState::Unchanged);
}

// The caller tells the restore what to run: without a step for the car archive none runs, and a
// circuit without its tool runs is refused before any of its pictures is written.
TEST_F(Restore, OnlyTheStepsTheCallerGivesRun) {
    insertCar(g.runner, g.state, 2, nullptr);
    // Counted after the insert, so its own run is not mistaken for one started by the restore.
    const std::size_t runs = g.tools.starts.size();
    BackupStore store = g.store();
    const RestoreResult r = restoreBackups(store, RestoreSteps{}, {g.archive()}, false);
    // The archive file is put back even without a step; what falls away is the extraction of its
    // pictures.
    EXPECT_TRUE(r.carArchive);
    EXPECT_FALSE(r.carsExtracted);
    EXPECT_EQ(g.tools.starts.size(), runs);

    extractTrack(g.runner, g.state, 9, nullptr);
    // The insert takes this text, and the next write changes it again. Three different contents
    // show at the end whether the restore wrote the picture before refusing.
    writeText(g.picture("track10.bmp"), "my track");
    insertTrack(g.runner, g.state, 9, nullptr);
    writeText(g.picture("track10.bmp"), "changed after");
    try {
        restoreBackups(store, RestoreSteps{}, {circuitBackupId(10)}, false);
        FAIL() << "restored a circuit without its tool runs";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::InternalError);
    }
    EXPECT_EQ(readText(g.picture("track10.bmp")), "changed after");
}

TEST_F(Restore, ACircuitIsInsertedAgainFromItsKeptPicturesThenExtracted) {
    // Rows count from 0 and circuits from 1, so row 9 is circuit 10 in the picture names, the
    // commands and the backup id.
    extractTrack(g.runner, g.state, 9, nullptr);
    writeText(g.picture("track10.bmp"), "my track");
    writeText(g.picture("skylin10.bmp"), "my sky");
    insertTrack(g.runner, g.state, 9, nullptr);
    EXPECT_EQ(listBackups(g.store()).back().state, BackupState::ChangedByEditor);

    std::vector<std::string> insertedPictures;
    // Reads the pictures at the moment a tool starts, because the extraction that follows the
    // insert writes the same files again.
    g.beforeTool = [&](const ToolCommand& c) {
        // An insert has four arguments: folder, number and two pictures. An extraction has two, so
        // it does not overwrite what was noted.
        if (c.args.size() == 4)
            insertedPictures = {readText(g.picture(c.args[2].text)),
                                readText(g.picture(c.args[3].text))};
    };
    const std::size_t before = g.tools.starts.size();
    const RestoreResult r = restore({circuitBackupId(10)});
    EXPECT_EQ(r.circuitsExtracted, std::vector<int>{10});
    // The insert stands at index before and the extraction at before + 1. The ASSERT keeps both
    // indexes in range.
    ASSERT_EQ(g.tools.starts.size(), before + 2);
    EXPECT_EQ(g.tools.starts[before].text,
              "C:\\F1RS\\f1datab\\Circuits\\f1tradv.exe C:\\F1RS\\f1datab\\Circuits 10 "
              "track10.bmp skylin10.bmp");
    EXPECT_EQ(insertedPictures, (std::vector<std::string>{"game track 10", "game sky 10"}));
    EXPECT_EQ(g.tools.starts[before + 1].text,
              "C:\\F1RS\\f1datab\\Circuits\\f1tradv.exe C:\\F1RS\\f1datab\\Circuits 10");
    const std::vector<BackupItem> items = listBackups(g.store());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].state, BackupState::Unchanged);
    // A circuit is one item with two paths, track first and then sky.
    EXPECT_EQ(items[0].paths,
              (std::vector<std::string>{"C:\\F1RS\\f1datab\\Circuits\\track10.bmp",
                                        "C:\\F1RS\\f1datab\\Circuits\\skylin10.bmp"}));
}

TEST_F(Restore, ACircuitChangedElsewhereIsRefusedUnlessForced) {
    writeText(g.picture("track03.bmp"), "my track");
    writeText(g.picture("skylin03.bmp"), "my sky");
    insertTrack(g.runner, g.state, 2, nullptr);
    // The circuits' data is what the check looks at, so changing it is enough; the pictures in the
    // folder need no change.
    writeText(g.circuitsData(), "CIRCUITS of another program\n");
    EXPECT_THROW(restore({circuitBackupId(3)}), RestoreRefused);
    EXPECT_EQ(readText(g.circuitsData()), "CIRCUITS of another program\n");
    restore({circuitBackupId(3)}, true);
    // The data tells which pictures went in. The game's pair shows that force used the kept copies
    // and not the user's pictures.
    EXPECT_NE(readText(g.circuitsData()).find("insert 3 game track 3 game sky 3"),
              std::string::npos);
    EXPECT_EQ(listBackups(g.store())[0].state, BackupState::Unchanged);
}

TEST_F(Restore, NamesAreResolvedAsTheUserTypesThem) {
    change();
    writeText(g.picture("track10.bmp"), "t");
    writeText(g.picture("skylin10.bmp"), "s");
    insertTrack(g.runner, g.state, 9, nullptr);
    const std::vector<BackupItem> items = listBackups(g.store());
    // Each case pairs typed names with the ids they must give. Letter case does not matter, and a
    // bare file name, a full game path or a host path will do. Ids follow the order of the names,
    // and repeats fold together: three spellings of circuit 10 and one options file give two ids,
    // not four.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{g.bank()}, {g.bank()}},
        {{"c:\\f1rs\\F1DATAB\\resson\\BNK_0.BNM"}, {g.bank()}},
        {{"bnk_0.bnm", "F1TDC.GAR"}, {g.bank(), g.archive()}},
        {{g.host(g.ini()).string()}, {g.ini()}},
        {{"circuit:10", "circuit 10", "10 - SILVERSTONE", "Snd_cpa.ini"},
         {circuitBackupId(10), g.ini()}},
    };
    for (const auto& [names, expected] : cases)
        EXPECT_EQ(resolveBackupNames(g.paths, items, names), expected) << names[0];
    // A file the store does not hold, a circuit without a backup, and a folder name that is part
    // of the paths but names no item.
    for (const char* unknown : {"bnk_1.bnm", "circuit:11", "F1RS"}) {
        try {
            resolveBackupNames(g.paths, items, {unknown});
            ADD_FAILURE() << unknown;
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::FileNotFound) << unknown;
            EXPECT_NE(f.description().find(unknown), std::string::npos);
        }
    }
}

} // namespace
} // namespace gw::test
