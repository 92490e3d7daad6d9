// A backup that cannot be made stops the action: with a file-size limit (a full disk) or a
// read-only backup folder, every writing action fails before the game file is touched, says
// why and where, and leaves the installation and the backups as they were.

#include "backup/backup_store.h"
#include "backup/sha256.h"
#include "cars/car_tool_steps.h"
#include "fault_support.h"
#include "platform/failure.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_options.h"
#include "sounds/sound_replacement.h"
#include "sounds/sound_settings.h"
#include "state/game_paths.h"
#include "test_support.h"
#include "tools/tool_runner.h"
#include "tracks/track_tool_steps.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/resource.h>

namespace gw::test {
namespace {
namespace fs = std::filesystem;

// One writing action as a table row. The tests snapshot the installation, run `work`, then look
// for `kept` in the failure's text and compare the installation with the snapshot. The closures in
// `work` hold `this`, so a row must not outlive the fixture that made it.
struct Action {
    std::string name;
    std::string kept;     ///< the game file whose original cannot be kept
    std::size_t keptSize; ///< its size
    std::function<void()> work;
};

// Members are built in the order they stand and destroyed in reverse: the folder comes first
// because the variables and the installation take their paths from it, and the runner last because
// it refers to the host and the wait.
class BackupFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tools' pictures are there, and circuit 10 was extracted before its INSERT.
        runner_.run(carExtractAllCommand(state_.gamePaths().CarDir), nullptr);
        extractTrack(runner_, state_, 9, nullptr);
        fs::copy_file(
            inst_.host(soundWaveName(state_.gamePaths().DataDir, std::string(soundName(16)))),
            dir_ / "chosen.wav");
        // The tests take the mere existence of this log as proof that a tool ran, so whatever the
        // extractions above logged has to go before a test begins.
        fs::remove(dir_ / "tools.log");
    }

    std::vector<Action> actions();
    BackupStore store() const { return BackupStore::forGame(inst_.paths(), state_); }
    // A missing file makes `file_size` throw, so a wrong game path shows up while the table is
    // built and not as a refusal of the action under test.
    std::size_t sizeOf(const std::string& gamePath) const {
        return static_cast<std::size_t>(fs::file_size(inst_.host(gamePath)));
    }

    TempDir dir_{"gw-faults-backup"};
    ScopedVariable dataHome_{"XDG_DATA_HOME", (dir_ / "data").string()};
    ScopedVariable toolLog_{"GRIDWERK_STANDIN_LOG", (dir_ / "tools.log").string()};
    ScopedVariable toolFail_{"GRIDWERK_STANDIN_FAIL", ""};
    SampleInstall inst_{dir_ / "inst"};
    EditorState state_ = inst_.state();
    SystemToolHost host_{inst_.paths()};
    PatientWait wait_;
    ToolRunner runner_{host_, wait_};
};

// Sizes are read when the table is built, so each test calls this after its own preparation. The
// order counts too: the read-only test removes the options entry by its position.
std::vector<Action> BackupFaults::actions() {
    const HostPaths& paths = inst_.paths();
    const std::string bank = bankPath(state_.gamePaths().DataDir);
    const std::string wave = soundWaveName(state_.gamePaths().DataDir, std::string(soundName(4)));
    const std::string ini = soundIniPathFromCarDir(state_.gamePaths().CarDir);
    const std::string archive = carArchivePath(state_.gamePaths().CarDir);
    return {
        {"INSERT SETTINGS", bank, sizeOf(bank),
         [this, &paths] {
             SoundPanel p = panelFromEntry(loadSoundRow(paths, state_, 7));
             p.volume = "1";
             writeSoundSettings(paths, state_, 7, p);
         }},
        {"REPLACE", wave, sizeOf(wave),
         [this, &paths] {
             // The wave set out by SetUp is a copy of sound 16, so this replaces sound 4 with
             // another of the game's own sounds.
             SoundPanel p = panelFromEntry(loadSoundRow(paths, state_, 4));
             replaceSound(paths, state_, 4, hostFile(dir_ / "chosen.wav"), false, {}, p);
         }},
        {"INSERT SOUND OPTIONS", ini, sizeOf(ini),
         [this, &paths] { writeSoundOptions(paths, state_, "OFF", "2", "3"); }},
        {"cars INSERT", archive, sizeOf(archive),
         [this] { insertCar(runner_, state_, 3, nullptr); }},
        {"cars INSERT ALL", archive, sizeOf(archive),
         [this] { insertAllCars(runner_, state_, nullptr, {}); }},
    };
}

// Each action runs in a child process because a lowered file-size limit stays with the process
// that set it; the checks afterwards run in the parent, without the limit.
TEST_F(BackupFaults, AFullDiskDuringTheCopyRefusesTheActionWithTheSpaceNeededAndWhere) {
    for (const Action& a : actions()) {
        SCOPED_TRACE(a.name);
        const Snapshot before = snapshotOf(inst_.root());
        // Half the original's size makes the copy break off partway: an original of 10000 bytes
        // gets a limit of 5000.
        const std::size_t limit = a.keptSize / 2;
        const ChildOutcome o = runInChild(
            [limit] {
                // Writing past the limit raises SIGXFSZ, which by default ends the process.
                // Ignored, it lets the write fail with EFBIG, an error the program can report.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit r{limit, limit};
                if (::setrlimit(RLIMIT_FSIZE, &r) != 0)
                    throw std::runtime_error("setrlimit failed");
            },
            a.work);
        ASSERT_TRUE(o.ran) << o.other;
        ASSERT_TRUE(o.failed);
        EXPECT_EQ(o.number, err::DiskFull) << o.description;
        EXPECT_NE(o.description.find("the original of " + a.kept), std::string::npos)
            << o.description;
        // The space asked for is the whole original plus 4096 bytes, whatever part was already
        // copied: 10000 bytes give "needs 14096 bytes in" and the backup folder.
        EXPECT_NE(o.description.find("needs " + std::to_string(a.keptSize + 4096) + " bytes in " +
                                     store().folder().string()),
                  std::string::npos)
            << o.description;
        EXPECT_NE(o.description.find("was not changed"), std::string::npos) << o.description;
        EXPECT_EQ(differences(before, snapshotOf(inst_.root())), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(dir_ / "tools.log")) << "a tool ran";
        // Read from disk by the parent: the broken-off copy must not be listed as a kept file, and
        // the next check wants no temporary of it left either.
        EXPECT_EQ(store().load().files.size(), 0u);
        EXPECT_EQ(writerTemporaries(dir_ / "data"), std::vector<fs::path>{});
        // HasFailure covers the whole test so far, so after one failed expectation no later action
        // prints its line.
        if (!HasFailure())
            std::cout << "full disk while keeping " << a.kept << " (" << a.keptSize
                      << " bytes, limit " << limit << "): " << a.name << " refused, "
                      << err::DiskFull << ", game unchanged" << std::endl;
    }
}

TEST_F(BackupFaults, AReadOnlyBackupFolderRefusesTheActionAndChangesNothing) {
    // The installation's backup folder exists (the first options write made it) and is then
    // marked read-only, with its copies folder.
    writeSoundOptions(inst_.paths(), state_, "OFF", "7", "40");
    const fs::path folder = store().folder();
    const std::string manifest = readText(folder / "manifest.json");
    PermissionGuard guard;
    // Read and search stay allowed, so the manifest can still be loaded and the copies folder
    // entered; only creating, renaming or deleting entries in the two folders is refused.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec;
    guard.set(folder / "copies", readOnly);
    guard.set(folder, readOnly);
    std::vector<Action> cases = actions();
    // Index 2 is INSERT SOUND OPTIONS in the order of `actions()`. Its original was kept by the
    // write at the top of this test, so it would need no new copy and would not be refused.
    cases.erase(cases.begin() + 2); // the options file is kept already
    // Here `kept` is not a path but the words the failure must contain, and the size 0 is not used
    // by this test. Row 9 is circuit 10, as rows count from 0.
    cases.push_back(
        {"tracks INSERT", "circuit 10", 0, [this] { insertTrack(runner_, state_, 9, nullptr); }});
    // These actions run in the test's own process, since the permissions belong to the folders and
    // not to a process. The failure can therefore be caught with its type, which the dynamic_cast
    // below needs.
    for (const Action& a : cases) {
        SCOPED_TRACE(a.name);
        const Snapshot before = snapshotOf(inst_.root());
        try {
            a.work();
            ADD_FAILURE() << "the action went on without its backup";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::PermissionDenied) << f.description();
            // Told apart from a failure of the action's own work, which the windows word
            // differently.
            EXPECT_NE(dynamic_cast<const BackupNotKept*>(&f), nullptr) << f.description();
            EXPECT_NE(f.description().find(folder.string()), std::string::npos) << f.description();
            EXPECT_NE(f.description().find(a.kept), std::string::npos) << f.description();
        }
        EXPECT_EQ(differences(before, snapshotOf(inst_.root())), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(dir_ / "tools.log")) << "a tool ran";
        // The text is compared whole, so even an entry added for a copy that was never made would
        // show.
        EXPECT_EQ(readText(folder / "manifest.json"), manifest);
    }
}

} // namespace
} // namespace gw::test
