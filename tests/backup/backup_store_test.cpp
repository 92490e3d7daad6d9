// The store of one installation: where it lies, what keeping an original writes, that the
// first original is never replaced, the three states, and manifests that are not ours.

#include "backup/backup_manifest.h"
#include "backup/backup_store.h"
#include "backup/sha256.h"
#include "backup_game.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"

#include <gtest/gtest.h>
#include <regex>

namespace gw::test {
namespace {
namespace fs = std::filesystem;

// Works on the store directly, in the order a writing step must follow: keepOriginal, then the
// write, then recordWritten. A write that is recorded counts as the editor's, and one that is not
// counts as another program's; the tests build the three states from this difference. load gives
// the manifest as it now stands, and stateOf compares an entry with the file on disk. Before that
// come the rules for where the store lies and what its folder is called.
void overwrite(const fs::path& file, const std::string& text) {
    writeText(file, text);
}

TEST(BackupLocation, TheDataFolderComesFromTheEnvironment) {
    TempDir dir;
    const ScopedDataHome home(dir / "data");
#ifdef _WIN32
    // The program's folder is written with a capital here and in small letters on other systems,
    // where letter case can matter.
    EXPECT_EQ(userBackupsFolder(), dir / "data" / "Gridwerk" / "backups");
#else
    EXPECT_EQ(userBackupsFolder(), dir / "data" / "gridwerk" / "backups");
    // A relative XDG_DATA_HOME does not count; HOME's .local/share does.
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    ::setenv("HOME", (dir / "home").c_str(), 1);
    // The folders .local and share are added to HOME; XDG_DATA_HOME would take their place if it
    // were absolute.
    EXPECT_EQ(userBackupsFolder(), dir / "home" / ".local" / "share" / "gridwerk" / "backups");
    ::unsetenv("XDG_DATA_HOME");
    const std::string home2 = (dir / "home").string();
    ::unsetenv("HOME");
    // With both variables gone there is nowhere to put backups. The failure names the variable the
    // user can set.
    try {
        userBackupsFolder();
        ADD_FAILURE() << "no failure without HOME";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PathNotFound);
        EXPECT_NE(f.description().find("XDG_DATA_HOME"), std::string::npos);
    }
    ::setenv("HOME", home2.c_str(), 1);
#endif
}

TEST(BackupLocation, OneFolderPerGameFolderNamedAfterIt) {
    const std::string a = installationFolderName("/games/F1RS");
#ifdef _WIN32
    // The name is folded to small letters, and the other spelling gives the same digits too,
    // because Windows treats both as one folder.
    EXPECT_TRUE(std::regex_match(a, std::regex("f1rs-[0-9a-f]{16}"))) << a;
    EXPECT_EQ(installationFolderName("/GAMES/f1rs"), a);
#else
    EXPECT_TRUE(std::regex_match(a, std::regex("F1RS-[0-9a-f]{16}"))) << a;
#endif
    // The name has to come out the same each time, or backups made earlier would not be found
    // again.
    EXPECT_EQ(installationFolderName("/games/F1RS"), a);
    // Both folders are called F1RS, so the readable part is equal and the sixteen digits keep the
    // two stores apart.
    EXPECT_NE(installationFolderName("/other/F1RS"), a);
    const std::string odd = installationFolderName("/games/F1 Racing: Sim");
    // The space and the colon each become an underscore, so the colon and space together give two.
    // Letter case is ignored because the name is folded on Windows.
    EXPECT_TRUE(std::regex_match(odd, std::regex("F1_Racing__Sim-[0-9a-f]{16}", std::regex::icase)))
        << odd;
    // A root folder has no name of its own, so "game" takes its place.
    EXPECT_TRUE(std::regex_match(installationFolderName("/"), std::regex("game-[0-9a-f]{16}")));
}

TEST(BackupLocation, TheGameFolderOfTheState) {
    EditorState s;
    // No game found yet gives an empty text, not a failure.
    EXPECT_EQ(gameFolderOf(s), "");
    s.foundGame("C:\\G\\f1datab\\voitures\\");
    // The state is given the car folder. The game folder lies two levels up and the data folder
    // one, and both keep their closing backslash.
    EXPECT_EQ(gameFolderOf(s), "C:\\G\\");
    EXPECT_EQ(s.gamePaths().DataDir, "C:\\G\\f1datab\\");
}

TEST(BackupStoreTest, KeepingCopiesTheOriginalAndRecordsItOnce) {
    BackupGame g;
    BackupStore store = g.store();
    EXPECT_FALSE(fs::exists(store.folder())) << "a store is made at its first keep only";
    // Read before the keep, so it can be compared with both the returned hash and the stored copy.
    const std::vector<std::byte> original = readBytes(g.host(g.bank()));

    const auto now = store.keepOriginal(g.bank(), "INSERT SETTINGS of sound 3 (vbrboo)");
    ASSERT_TRUE(now);
    // The result is the hash of the file as it stands at the call, which here is still the
    // original.
    EXPECT_EQ(*now, sha256Hex(original));
    EXPECT_EQ(store.folder().parent_path(), userBackupsFolder());
    const BackupManifest m = store.load();
    ASSERT_EQ(m.files.size(), 1u);
    const KeptFile& k = m.files[0];
    EXPECT_EQ(k.path, "C:\\F1RS\\f1datab\\resson\\bnk_0.bnm");
    EXPECT_EQ(k.size, original.size());
    EXPECT_EQ(k.sha256, sha256Hex(original));
    EXPECT_EQ(k.takenBy, "INSERT SETTINGS of sound 3 (vbrboo)");
    EXPECT_TRUE(std::regex_match(k.takenAt, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
    // Stays empty until recordWritten is called: keeping an original says nothing about a write.
    EXPECT_FALSE(k.lastWritten);
    EXPECT_EQ(m.gameFolder, "C:\\F1RS\\");
    // The copy is found by the hash of its content, so the entry needs no other name for it.
    EXPECT_EQ(readBytes(store.copyFile(*k.sha256).host), original);

    // The editor writes, keeps again before its next write: the first original stays.
    overwrite(g.host(g.bank()), "first change");
    // Records the hash of the file on disk, so it has to come after the write; called before it,
    // the old content would be noted.
    store.recordWritten(g.bank());
    store.keepOriginal(g.bank(), "REPLACE of sound 4 (B30P1a)");
    overwrite(g.host(g.bank()), "second change");
    store.recordWritten(g.bank());
    const BackupManifest after = store.load();
    // The second keep finds the file's entry and adds none. The label about sound 4 is dropped
    // along with the bytes of the first change.
    ASSERT_EQ(after.files.size(), 1u);
    EXPECT_EQ(after.files[0].sha256, k.sha256);
    EXPECT_EQ(after.files[0].takenBy, k.takenBy);
    EXPECT_EQ(after.files[0].takenAt, k.takenAt);
    EXPECT_EQ(after.files[0].lastWritten, sha256Hex(bytesOf("second change")));
    EXPECT_EQ(readBytes(store.copyFile(*k.sha256).host), original);
}

TEST(BackupStoreTest, EachStateFromTheFileAsItNowStands) {
    struct Case {
        const char* name;
        // Run after the original has been kept, so each case holds just what happens from then on.
        std::function<void(BackupGame&, BackupStore&)> steps;
        BackupState state;
    };
    const std::string ini = "C:\\F1RS\\cpa\\dll\\Snd_cpa.ini";
    // A file that matches its original is Unchanged, even after writes. One that matches the last
    // recorded write is ChangedByEditor, and anything else is ChangedElsewhere. The order counts:
    // a file the editor wrote back to its original matches both hashes and is Unchanged.
    const Case cases[] = {
        {"kept, not written yet", [](BackupGame&, BackupStore&) {}, BackupState::Unchanged},
        {"written by the editor",
         [&](BackupGame& g, BackupStore& s) {
             overwrite(g.host(ini), "mine");
             s.recordWritten(ini);
         },
         BackupState::ChangedByEditor},
        {"written back to the original by the editor",
         [&](BackupGame& g, BackupStore& s) {
             // Has to be read before the next line replaces the content.
             const auto old = readBytes(g.host(ini));
             overwrite(g.host(ini), "mine");
             s.recordWritten(ini);
             writeBytes(g.host(ini), old);
             s.recordWritten(ini);
         },
         BackupState::Unchanged},
        {"changed by another program after the editor's write",
         [&](BackupGame& g, BackupStore& s) {
             overwrite(g.host(ini), "mine");
             s.recordWritten(ini);
             // Not recorded, so the file differs from both hashes on record.
             overwrite(g.host(ini), "theirs");
         },
         BackupState::ChangedElsewhere},
        {"changed elsewhere, then written over by the editor",
         [&](BackupGame& g, BackupStore& s) {
             overwrite(g.host(ini), "mine");
             s.recordWritten(ini);
             overwrite(g.host(ini), "theirs");
             // At the end the file matches the last recorded write, and still the state is
             // ChangedElsewhere. This call meets "theirs" where "mine" was recorded, and what it
             // found outlasts the editor's next write.
             s.keepOriginal(ini, "INSERT SOUND OPTIONS");
             overwrite(g.host(ini), "theirs and mine");
             s.recordWritten(ini);
         },
         BackupState::ChangedElsewhere},
        {"removed by another program",
         [&](BackupGame& g, BackupStore&) { fs::remove(g.host(ini)); },
         BackupState::ChangedElsewhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that the single entry expected below belongs to this case.
        BackupGame g;
        BackupStore store = g.store();
        store.keepOriginal(ini, "INSERT SOUND OPTIONS");
        c.steps(g, store);
        const BackupManifest m = store.load();
        ASSERT_EQ(m.files.size(), 1u);
        EXPECT_EQ(store.stateOf(m.files[0]), c.state);
    }
}

TEST(BackupStoreTest, AFileThatIsNotThereIsKeptAsAbsentOnlyWhenTheActionMakesIt) {
    BackupGame g;
    BackupStore store = g.store();
    fs::remove(g.host(g.wave(7)));
    // False says that the action does not make the file. There is nothing to keep, and not even a
    // manifest is written.
    EXPECT_FALSE(store.keepOriginal(g.wave(7), "INSERT SETTINGS", false));
    EXPECT_FALSE(fs::exists(store.manifestFile().host));
    // Also returns nothing, as there is no content to hash, but this time the absence is recorded.
    // The result alone does not tell the two calls apart.
    EXPECT_FALSE(store.keepOriginal(g.wave(7), "REPLACE of sound 7 (Herbe1)", true));
    const BackupManifest m = store.load();
    ASSERT_EQ(m.files.size(), 1u);
    // Neither size nor hash: this is how an entry says that there was no file.
    EXPECT_FALSE(m.files[0].size);
    EXPECT_FALSE(m.files[0].sha256);
    EXPECT_EQ(store.stateOf(m.files[0]), BackupState::Unchanged);
    writeText(g.host(g.wave(7)), "RIFF...");
    store.recordWritten(g.wave(7));
    // There was no original to differ from, so the mere presence of the recorded file makes it a
    // change.
    EXPECT_EQ(store.stateOf(store.load().files[0]), BackupState::ChangedByEditor);
}

TEST(BackupStoreTest, AManifestThatIsNotOursIsRefusedAndNothingIsKeptOverIt) {
    // A manifest with nothing wrong in it, from which two of the cases differ in a single path, so
    // the refusal can be put down to that path.
    const std::string valid = [] {
        BackupManifest m;
        m.gameFolder = "C:\\F1RS\\";
        m.files.push_back({"C:\\F1RS\\f1datab\\resson\\bnk_0.bnm",
                           4,
                           std::string(64, 'a'),
                           "2025-01-01T00:00:00Z",
                           "INSERT SETTINGS",
                           std::nullopt,
                           false,
                           {}});
        return m.encode();
    }();
    // Searches the encoded text, where JSON doubles each backslash; that is why the arguments have
    // four. A text that is not found is reported here, before replace throws on the position.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = valid;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    // The first two cannot be read as a manifest. The third climbs out of the game folder, and the
    // fourth stays inside it but names a picture that is no file of the editor's writing.
    // Restoring from either would write where the editor has no business.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"not JSON", "kept: everything"},
        {"a file outside the game", with("f1datab\\\\resson\\\\bnk_0.bnm", "..\\\\..\\\\boot.ini")},
        {"a game file the editor never writes",
         with("resson\\\\bnk_0.bnm", "voitures\\\\car03.bmp")},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        BackupGame g;
        BackupStore store = g.store();
        // Made by hand, since the store creates its folder at the first keep and the bad manifest
        // has to be there before that.
        fs::create_directories(store.folder());
        writeText(store.manifestFile().host, text);
        const auto bank = readBytes(g.host(g.bank()));
        try {
            // The manifest is read before anything is kept, so its failure stops the action while
            // the game file is still untouched.
            store.keepOriginal(g.bank(), "INSERT SETTINGS");
            ADD_FAILURE() << "kept over a manifest that is not ours";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::TypeMismatch);
            EXPECT_NE(f.description().find(store.manifestFile().shown), std::string::npos)
                << f.description();
            EXPECT_NE(f.description().find("bnk_0.bnm was not changed"), std::string::npos)
                << f.description();
        }
        // The refused manifest stays as it was, so whatever it describes is not lost.
        EXPECT_EQ(readText(store.manifestFile().host), text);
        EXPECT_EQ(readBytes(g.host(g.bank())), bank);
    }
}

TEST(BackupStoreTest, TheGameFolderSpeltAnotherWayFindsTheSameBackups) {
    BackupGame g;
    g.store().keepOriginal(g.bank(), "INSERT SETTINGS");
    EditorState other;
    other.foundGame("c:\\f1rs\\F1DATAB\\voitures\\");
    const BackupStore store = BackupStore::forGame(g.paths, other);
    // The folder name is the same for both spellings, although letter case counts for host folders
    // on some systems.
    EXPECT_EQ(store.folder(), g.store().folder());
    const BackupManifest m = store.load();
    ASSERT_EQ(m.files.size(), 1u);
    // The game folder part follows the spelling of the state that opened the store, "c:\f1rs\".
    // The rest keeps the spelling it was stored with, so f1datab stays small although this state
    // says F1DATAB.
    EXPECT_EQ(m.files[0].path, "c:\\f1rs\\f1datab\\resson\\bnk_0.bnm");
}

} // namespace
} // namespace gw::test
