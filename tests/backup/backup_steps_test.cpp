// Every writing step keeps the original of each game file before its first change and notes
// what it wrote after: the sound steps through their paths, the tool steps through the tool
// runner's host. A tool host that touches no files makes no backups.

#include "backup/backup_restore.h"
#include "backup/backup_store.h"
#include "backup/circuit_backups.h"
#include "backup/sha256.h"
#include "backup/write_journal.h"
#include "backup_game.h"
#include "cars/car_tool_steps.h"
#include "platform/failure.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_options.h"
#include "sounds/sound_replacement.h"
#include "sounds/sound_settings.h"
#include "sounds/wave_facts.h"
#include "tracks/track_tool_steps.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {
namespace fs = std::filesystem;

// Runs sound actions and tool steps on a game, then reads from the store's manifest which original
// was kept, under which label, and what was written last. The sound actions sit in a table shared
// by two tests; their two turns write different content, so a second run is a real change. For
// tool steps a hook saves the manifest just before each tool starts, which shows that keeping came
// before writing. After a step the recorded hash of a file must be that of the file on disk.
// panelOf gives a row's current settings with another volume.
SoundPanel panelOf(BackupGame& g, int row, const std::string& volume) {
    SoundPanel p = panelFromEntry(loadSoundRow(g.paths, g.state, row));
    p.volume = volume;
    return p;
}

struct SoundAction {
    const char* name;
    // Called before the action runs, so the originals can be read in time. A plain function
    // pointer is enough because these lambdas capture nothing.
    std::vector<std::string> (*files)(const BackupGame&); ///< the game files it changes
    std::function<void(BackupGame&, int turn)> run;       ///< turn 0 and 1 write differently
    // The exact label the manifest must carry. An action that changes two files puts the same
    // label on both.
    const char* takenBy;
};

// The journal test picks entries by turn % 3, so a change in the number of entries needs a change
// there too.
const SoundAction kSoundActions[] = {
    {"INSERT SETTINGS", [](const BackupGame& g) { return std::vector{g.bank()}; },
     [](BackupGame& g, int turn) {
         // Both volumes lie in the accepted range; 256 is refused, as a later test shows.
         writeSoundSettings(g.paths, g.state, 7, panelOf(g, 7, turn ? "12" : "200"));
     },
     "INSERT SETTINGS of sound 7 (Herbe1)"},
    {"REPLACE",
     [](const BackupGame& g) {
         // Replacing a sound changes two files: the wave, and the bank that holds its record.
         return std::vector{g.wave(4), g.bank()};
     },
     [](BackupGame& g, int turn) {
         // Each turn has its own chosen file, and the last argument of waveFile makes the two
         // waves differ.
         const fs::path chosen = g.root / ("chosen" + std::to_string(turn) + ".wav");
         writeBytes(chosen, waveFile(22050, 1, 16, turn ? 3000 : 5000));
         // The volume is 90 in both turns, so the bank's second change has to come from the
         // details of the chosen wave.
         SoundPanel panel = panelOf(g, 4, "90");
         replaceSound(g.paths, g.state, 4, hostFile(chosen), true,
                      detailTextsFor(inspectWave(hostFile(chosen))), panel);
     },
     "REPLACE of sound 4 (B30P1a)"},
    {"INSERT SOUND OPTIONS", [](const BackupGame& g) { return std::vector{g.ini()}; },
     [](BackupGame& g, int turn) {
         // Two of the three values change between turns, enough to give the file another hash.
         writeSoundOptions(g.paths, g.state, turn ? "OFF" : "ON", turn ? "3" : "9", "50");
     },
     "INSERT SOUND OPTIONS"},
};

TEST(BackupSteps, SoundStepsKeepEachOriginalAtTheFirstChangeAndNeverReplaceIt) {
    for (const SoundAction& a : kSoundActions) {
        SCOPED_TRACE(a.name);
        // A fresh game for each action, so the manifest holds that action's files and nothing from
        // the one before.
        BackupGame g;
        std::map<std::string, std::vector<std::byte>> originals;
        for (const std::string& f : a.files(g))
            originals[f] = readBytes(g.host(f));

        a.run(g, 0);
        BackupStore store = g.store();
        const BackupManifest first = store.load();
        // Equal counts, together with the lookups below, mean that no file beyond the listed ones
        // was kept.
        ASSERT_EQ(first.files.size(), originals.size());
        for (const auto& [file, bytes] : originals) {
            const KeptFile* k = first.findFile(file);
            ASSERT_NE(k, nullptr) << file;
            EXPECT_EQ(k->takenBy, a.takenBy);
            EXPECT_EQ(g.keptBytes(file), bytes) << file;
            // Without a real change the kept bytes would match the game file by themselves and the
            // check above would prove little.
            EXPECT_NE(readBytes(g.host(file)), bytes) << file << " was not changed";
            // The hash is taken after the action's last write to the file; an earlier one would
            // make the editor's own work look like another program's.
            EXPECT_EQ(k->lastWritten, sha256OfFile(g.paths.file(file)));
            EXPECT_EQ(store.stateOf(*k), BackupState::ChangedByEditor);
        }

        // The first manifest is a copy in memory, so it still shows the state after turn 0 when
        // the second is compared with it.
        a.run(g, 1);
        const BackupManifest second = store.load();
        for (const auto& [file, bytes] : originals) {
            const KeptFile* k = second.findFile(file);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->sha256, first.findFile(file)->sha256);
            EXPECT_EQ(k->takenAt, first.findFile(file)->takenAt);
            EXPECT_EQ(g.keptBytes(file), bytes) << file;
            EXPECT_EQ(k->lastWritten, sha256OfFile(g.paths.file(file)));
            // The one part of the entry that moves on. Hash, time and label belong to the original
            // and stay with it.
            EXPECT_NE(k->lastWritten, first.findFile(file)->lastWritten);
        }
    }
}

TEST(BackupSteps, ManyWritesKeepTheJournalSmallAndEveryWriteTheEditors) {
    // Each action's note waits in the journal until the manifest's next rewrite; a long run of
    // writes that needs no rewrite of its own folds them in before the journal grows large.
    BackupGame g;
    const BackupStore store = BackupStore::forGame(g.paths, g.state);
    // The peak is needed, not the last value, because the journal shrinks whenever its notes are
    // folded in.
    std::size_t most = 0;
    for (int turn = 0; turn < 90; ++turn) {
        // The remainder picks the action and the round picks the turn. For turn 4, 4 % 3 is 1,
        // REPLACE, and 4 / 3 % 2 is 1. For turn 7 it is REPLACE again, but 7 / 3 % 2 is 0. Ninety
        // turns make thirty rounds.
        kSoundActions[turn % 3].run(g, turn / 3 % 2);
        most = std::max(most, WriteJournal(store.journalFile()).read().size());
        // Checked after each write, while notes may still wait in the journal. The values written
        // must differ from the game's own, or the state would be Unchanged.
        for (const BackupItem& i : listBackups(store))
            ASSERT_EQ(i.state, BackupState::ChangedByEditor) << "turn " << turn << ": " << i.id;
    }
    // The two bounds hold the peak from both sides: above 10 the notes really do wait, and at 65
    // or below they are folded in time.
    EXPECT_GT(most, 10u) << "the notes were folded at every write";
    EXPECT_LE(most, 65u);
    // What the manifest holds with the notes taken in is what a reader sees.
    const BackupManifest m = store.load();
    for (const KeptFile& k : m.files) {
        const FileRef f = g.paths.file(k.path);
        EXPECT_EQ(k.lastWritten, sha256OfFile(f)) << k.path;
    }
}

TEST(BackupSteps, AFailedConversionKeepsNothing) {
    BackupGame g;
    // The volume 256 is refused while the panel is being converted, before the original would be
    // kept.
    SoundPanel panel = panelOf(g, 7, "256");
    EXPECT_THROW(writeSoundSettings(g.paths, g.state, 7, panel), Failure);
    // The store makes its folder at the first keep, so a missing folder means that nothing was
    // kept.
    EXPECT_FALSE(fs::exists(g.store().folder()));
}

// The fake f1rstex.exe, f1rspal.exe and f1tradv.exe; each test checks what the store held
// at the moment a tool started.
struct ToolBackups : ::testing::Test {
    BackupGame g;
    // Members are initialised in the order they are declared: g must stand above this line, and
    // the read comes before SetUp and before any tool.
    std::vector<std::byte> archive = readBytes(g.host(g.archive()));
    // One manifest for each tool start, in order.
    std::vector<BackupManifest> atStart;

    void SetUp() override {
        g.playTools();
        // Runs just before a tool starts, so a manifest without the archive here means the tool
        // could have changed it unkept.
        g.beforeTool = [this](const ToolCommand& c) {
            atStart.push_back(g.manifest());
            // The converter's result is left by the hook itself: the selected car's file name with
            // an n in front, in the car folder.
            if (c.programName() == "f1rspal.exe")
                writeText(g.host(g.state.gamePaths().CarDir + "n" + g.state.selection().CarFile),
                          "converted");
        };
    }
    void expectArchiveKeptBeforeEveryRun(const char* takenBy) {
        // With no tool start the loop would check nothing and pass. A failed ASSERT leaves this
        // helper only, and the calling test goes on.
        ASSERT_FALSE(atStart.empty());
        for (const BackupManifest& m : atStart) {
            const KeptFile* k = m.findFile(g.archive());
            ASSERT_NE(k, nullptr) << "a tool started before the archive was kept";
            EXPECT_EQ(k->takenBy, takenBy);
        }
        EXPECT_EQ(g.keptBytes(g.archive()), archive);
        const BackupManifest now = g.manifest();
        // Taken after the last run, so the hash on record must be that of the archive as the tool
        // left it.
        EXPECT_EQ(now.findFile(g.archive())->lastWritten, sha256OfFile(g.paths.file(g.archive())));
    }
};

TEST_F(ToolBackups, CarInsertKeepsTheArchiveBeforeTheToolRuns) {
    insertCar(g.runner, g.state, 3, nullptr);
    expectArchiveKeptBeforeEveryRun("cars INSERT of row 3 (WILLIAMS)");
    // The archive now holds the first insert's work. Keeping it again would lose the game's own
    // bytes.
    insertCar(g.runner, g.state, 5, nullptr);
    EXPECT_EQ(g.keptBytes(g.archive()), archive) << "the second insert replaced the original";
    EXPECT_EQ(g.store().stateOf(*g.manifest().findFile(g.archive())), BackupState::ChangedByEditor);
}

TEST_F(ToolBackups, InsertAllKeepsTheArchiveOnceBeforeTheFirstRow) {
    insertAllCars(g.runner, g.state, nullptr, {});
    // One start for each of the twelve rows, yet the label names the whole action and not its
    // first row.
    EXPECT_EQ(g.tools.starts.size(), 12u);
    expectArchiveKeptBeforeEveryRun("cars INSERT ALL");
}

TEST_F(ToolBackups, AConvertedInsertKeepsTheArchiveBeforeTheConverterStarts) {
    selectCarRow(g.state, 3);
    writeText(g.host(g.state.gamePaths().CarDir + "car03.bmp"), "24-bit picture");
    insertConvertedCar(g.runner, g.paths, g.state, {}, {}, nullptr);
    // The converter and then the insert. The archive is already in the manifest at the first of
    // the two.
    ASSERT_EQ(g.tools.starts.size(), 2u);
    expectArchiveKeptBeforeEveryRun("cars INSERT of row 3 (WILLIAMS), 24-bit");
}

TEST_F(ToolBackups, WhatAFailingRunLeftIsTheEditorsAndTheRunsFailureIsReported) {
    // The tool writes and then breaks, so the result has to be recorded on the failing path too.
    g.tools.onStart = [this](const ToolCommand&) {
        writeText(g.host(g.archive()), "half written");
        throw Failure(err::DeviceIO, "the tool broke");
    };
    try {
        insertCar(g.runner, g.state, 0, nullptr);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        // The tool's own text, unchanged: recording what was left behind must not hide or reword
        // the failure.
        EXPECT_EQ(f.description(), "the tool broke");
    }
    EXPECT_EQ(g.keptBytes(g.archive()), archive);
    // The half-written archive counts as the editor's change, so it can be restored without force.
    EXPECT_EQ(g.store().stateOf(*g.manifest().findFile(g.archive())), BackupState::ChangedByEditor);
}

TEST_F(ToolBackups, AHostWhoseToolsTouchNoFilesMakesNoBackups) {
    FakeRunner fake;
    insertCar(fake.runner, g.state, 3, nullptr);
    insertAllCars(fake.runner, g.state, nullptr, {});
    insertTrack(fake.runner, g.state, 9, nullptr);
    extractAllTracks(fake.runner, g.state, nullptr, {});
    // One car, twelve cars, one circuit and sixteen extractions. The circuit takes a single run,
    // because with nothing to keep no extraction goes before it.
    EXPECT_EQ(fake.host.starts.size(), 1u + 12u + 1u + 16u);
    EXPECT_FALSE(fs::exists(g.store().folder()));
}

// Circuits: the pictures as the game holds them are kept, never the user's.
struct CircuitBackups : ToolBackups {
    // These texts differ from the game's pictures, so a mix-up of the two pairs shows in the
    // comparisons.
    const std::vector<std::byte> mineTrack = bytesOf("my track 10");
    const std::vector<std::byte> mineSky = bytesOf("my sky 10");
    // Cuts each command down to its last arguments. The program's path has a backslash after
    // Circuits, so the first match with a space is the folder argument; 9 is the length of that
    // match. An extraction leaves "10", an insert "10 track10.bmp skylin10.bmp".
    std::vector<std::string> runs() const {
        std::vector<std::string> out;
        for (const ToolStart& s : g.tools.starts)
            out.push_back(s.text.substr(s.text.find("Circuits ") + 9));
        return out;
    }
    void userPictures() {
        writeBytes(g.picture("track10.bmp"), mineTrack);
        writeBytes(g.picture("skylin10.bmp"), mineSky);
    }
    void expectKeptGamePictures() {
        const BackupManifest m = g.manifest();
        const KeptCircuit* k = m.findCircuit(10);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(readBytes(g.store().copyFile(k->track.sha256).host), g.gamePictures[10].first);
        // The sky is optional in the game's pictures, so this helper suits circuits that have one.
        EXPECT_EQ(readBytes(g.store().copyFile(k->sky.sha256).host), *g.gamePictures[10].second);
        EXPECT_EQ(k->takenBy, "tracks INSERT of circuit 10 (10 - SILVERSTONE)");
        // A circuit carries a flag for the editor's change; a kept file has the hash of the last
        // write instead.
        EXPECT_TRUE(k->changedByEditor);
        // What was inserted is the user's pair.
        EXPECT_NE(readText(g.circuitsData()).find("insert 10 my track 10 my sky 10"),
                  std::string::npos);
        // The folder must still hold the user's pair, even when an extraction had to write over it
        // on the way.
        EXPECT_EQ(readBytes(g.picture("track10.bmp")), mineTrack);
        EXPECT_EQ(readBytes(g.picture("skylin10.bmp")), mineSky);
    }
};

TEST_F(CircuitBackups, InsertAfterAnExtractionKeepsThatExtractionWithoutAnotherRun) {
    extractTrack(g.runner, g.state, 9, nullptr);
    // The user's pictures replace the extracted ones before the insert, so the game's pair has to
    // come from what the store saved at the extraction.
    userPictures();
    insertTrack(g.runner, g.state, 9, nullptr);
    EXPECT_EQ(runs(), (std::vector<std::string>{"10", "10 track10.bmp skylin10.bmp"}));
    expectKeptGamePictures();
    // The saved extraction became the circuit's original and is no longer listed as an extraction.
    EXPECT_EQ(g.manifest().findExtracted(10), nullptr);
}

TEST_F(CircuitBackups, InsertWithoutAnExtractionExtractsFirstAndPutsTheUsersPicturesBack) {
    userPictures();
    insertTrack(g.runner, g.state, 9, nullptr);
    // The same two runs as in the test above, but here insertTrack started the extraction itself.
    EXPECT_EQ(runs(), (std::vector<std::string>{"10", "10 track10.bmp skylin10.bmp"}));
    expectKeptGamePictures();
    // The work folder stays, but nothing may be left in it once the user's pictures are back.
    EXPECT_TRUE(fs::is_empty(g.store().folder() / "work"));
    // A second insert extracts nothing more and keeps the first original.
    const KeptCircuit first = *g.manifest().findCircuit(10);
    insertTrack(g.runner, g.state, 9, nullptr);
    // One extraction and two inserts.
    EXPECT_EQ(runs().size(), 3u);
    EXPECT_EQ(*g.manifest().findCircuit(10), first);
}

TEST_F(CircuitBackups, AnExtractionFromBeforeAChangeElsewhereIsNotTakenAsTheOriginal) {
    extractAllTracks(g.runner, g.state, nullptr, {});
    // One saved extraction for each of the sixteen circuits.
    EXPECT_EQ(g.manifest().extracted.size(), 16u);
    writeText(g.circuitsData(), "CIRCUITS changed by another program\n");
    // The game's picture changes with the data, so a fresh extraction gives other bytes than the
    // saved one and the helper can tell which was kept.
    g.gamePictures[10].first = bytesOf("game track 10, as the other program left it");
    userPictures();
    insertTrack(g.runner, g.state, 9, nullptr);
    // Sixteen extractions, a fresh one and the insert. Index 16 is therefore the first run that
    // insertTrack started.
    ASSERT_EQ(runs().size(), 18u);
    EXPECT_EQ(runs()[16], "10") << "no fresh extraction before the insert";
    expectKeptGamePictures();
    // The extractions of the other fifteen circuits go as well, since they too were made before
    // the change.
    EXPECT_TRUE(g.manifest().extracted.empty());
}

TEST_F(CircuitBackups, ACircuitWithoutASkyInTheGameIsNotInsertedAndThePicturesStay) {
    g.gamePictures[10].second.reset();
    userPictures();
    extractTrack(g.runner, g.state, 9, nullptr); // leaves the user's sky: it is not the game's
    // The extraction wrote the game's track over the user's, so the user's is put back before the
    // insert is tried.
    writeBytes(g.picture("track10.bmp"), mineTrack);
    try {
        insertTrack(g.runner, g.state, 9, nullptr);
        ADD_FAILURE() << "inserted";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::FileNotFound);
        EXPECT_NE(f.description().find("skylin10.bmp"), std::string::npos) << f.description();
        EXPECT_NE(f.description().find("nothing was inserted into circuit 10"), std::string::npos)
            << f.description();
    }
    // Both runs are extractions: the test's own, and the one insertTrack made in search of the
    // sky. No insert followed.
    EXPECT_EQ(runs(), (std::vector<std::string>{"10", "10"}));
    EXPECT_EQ(readBytes(g.picture("track10.bmp")), mineTrack);
    EXPECT_EQ(readBytes(g.picture("skylin10.bmp")), mineSky);
    // Half a pair is not kept: without a sky to put back, the circuit could not be restored.
    EXPECT_EQ(g.manifest().findCircuit(10), nullptr);
    EXPECT_EQ(readText(g.circuitsData()), "CIRCUITS\n");
}

TEST_F(CircuitBackups, TheCircuitsFolderChangedElsewhereMarksEveryKeptCircuit) {
    userPictures();
    insertTrack(g.runner, g.state, 9, nullptr);
    writeBytes(g.picture("track02.bmp"), bytesOf("my track 2"));
    writeBytes(g.picture("skylin02.bmp"), bytesOf("my sky 2"));
    insertTrack(g.runner, g.state, 1, nullptr);
    const BackupStore store = g.store();
    // Loads the manifest anew at each call, so the states follow the folder as it changes. The
    // pair is circuit 2, then circuit 10, and both must have been inserted before the first call.
    auto states = [&] {
        const BackupManifest m = g.manifest();
        return std::pair{circuitState(store, m, *m.findCircuit(2)),
                         circuitState(store, m, *m.findCircuit(10))};
    };
    EXPECT_EQ(states(), std::pair(BackupState::ChangedByEditor, BackupState::ChangedByEditor));
    // Pictures changed in the folder are the user's, not the game's.
    writeBytes(g.picture("track10.bmp"), bytesOf("another of mine"));
    EXPECT_EQ(states(), std::pair(BackupState::ChangedByEditor, BackupState::ChangedByEditor));
    writeText(g.circuitsData(), "CIRCUITS changed by another program\n");
    // The circuits share one data file, so a change to it cannot be put down to one of them and
    // counts against both.
    EXPECT_EQ(states(), std::pair(BackupState::ChangedElsewhere, BackupState::ChangedElsewhere));
    // The editor's next insert does not make the other program's change its own.
    insertTrack(g.runner, g.state, 9, nullptr);
    EXPECT_EQ(states(), std::pair(BackupState::ChangedElsewhere, BackupState::ChangedElsewhere));
}

} // namespace
} // namespace gw::test
