// A process killed with SIGKILL at random moments while it keeps originals, writes over
// them and restores them, over and over: after every kill the manifest can be read, every
// kept copy matches its SHA-256 and is the true original of its file, and each game file is
// wholly one of the contents written to it.

#include "backup/backup_restore.h"
#include "backup/backup_store.h"
#include "backup/sha256.h"
#include "cars/car_tool_steps.h"
#include "fault_support.h"
#include "platform/failure.h"
#include "sanitized_build.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_options.h"
#include "sounds/sound_replacement.h"
#include "sounds/sound_settings.h"
#include "state/game_paths.h"
#include "test_support.h"
#include "tools/tool_runner.h"
#include "tracks/track_tool_steps.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace gw::test {
namespace {
namespace fs = std::filesystem;

constexpr int kKills = kSanitizedBuild ? 40 : 160;
constexpr std::uint32_t kSeed = 20270119;
constexpr int kRows[] = {0, 4, 9, 16, 22};

class KilledBackups : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            const fs::path w = dir_ / ("wave" + std::to_string(i) + ".wav");
            writeBytes(w, waveFile(22050, 1, 16, 4000 + 1000 * static_cast<std::size_t>(i)));
            waves_.push_back(w);
        }
        for (const std::string& f : files())
            pristine_[f] = contentOf(inst_.host(f));
        // The two options files the child writes in turn (the backups this makes are
        // cleared before the first kill).
        const std::string ini = soundIniPathFromCarDir(state_.gamePaths().CarDir);
        EditorState s = state_;
        for (int i = 0; i < 2; ++i) {
            writeSoundOptions(inst_.paths(), s, i % 2 ? "OFF" : "ON", i % 2 ? "3" : "7", "40");
            options_.push_back(contentOf(inst_.host(ini)));
        }
        writeBytes(inst_.host(ini), pristine_[ini]);
    }

    std::vector<std::string> files() const {
        std::vector<std::string> out{bankPath(state_.gamePaths().DataDir),
                                     soundIniPathFromCarDir(state_.gamePaths().CarDir)};
        for (int row : kRows)
            out.push_back(soundWaveName(state_.gamePaths().DataDir, std::string(soundName(row))));
        return out;
    }

    // The child's endless work: REPLACE of a few sounds, INSERT SOUND OPTIONS, and now and
    // then everything restored.
    [[noreturn]] void work(int pipeFd) {
        const HostPaths& paths = inst_.paths();
        EditorState state = state_;
        PatientWait wait;
        SystemToolHost host(paths);
        ToolRunner runner(host, wait);
        for (int i = 0;; ++i) {
            const int row = kRows[static_cast<std::size_t>(i) % std::size(kRows)];
            SoundPanel panel = panelFromEntry(loadSoundRow(paths, state, row));
            const FileRef wave = hostFile(waves_[static_cast<std::size_t>(i % 2)]);
            replaceSound(paths, state, row, wave, false, {}, panel);
            writeSoundOptions(paths, state, i % 2 ? "OFF" : "ON", i % 2 ? "3" : "7", "40");
            if (i % 4 == 3) {
                BackupStore store = BackupStore::forGame(paths, state);
                std::vector<std::string> ids;
                for (const BackupItem& item : listBackups(store))
                    ids.push_back(item.id);
                restoreBackups(store,
                               {carPicturesAfterRestore(runner, state, nullptr),
                                circuitTools(runner, nullptr)},
                               ids, true);
            }
            const char c = 'w';
            if (::write(pipeFd, &c, 1) != 1)
                break;
        }
        ::_exit(3);
    }

    TempDir dir_{"gw-faults-backup-kill"};
    ScopedVariable dataHome_{"XDG_DATA_HOME", (dir_ / "data").string()};
    SampleInstall inst_{dir_ / "inst"};
    EditorState state_ = inst_.state();
    std::vector<fs::path> waves_;
    std::map<std::string, std::vector<std::byte>> pristine_;
    std::vector<std::vector<std::byte>> options_;
};

bool readOneByte(int fd) {
    char c;
    for (;;) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        return n == 1;
    }
}

TEST_F(KilledBackups, TheManifestAndEveryKeptCopyStaySoundThroughEveryKill) {
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<int> settleDist(0, 2);
    std::uniform_int_distribution<int> delayDist(0, 6000);
    const BackupStore store = BackupStore::forGame(inst_.paths(), state_);
    int survived = 0, freshStores = 0, keptSeen = 0, writerTemps = 0;
    std::set<std::string> manifestsSeen;
    for (int k = 0; k < kKills; ++k) {
        // Now and then the backups start afresh from the pristine game, so that kills also
        // fall while originals are first kept.
        if (k % 6 == 0) {
            fs::remove_all(store.folder());
            for (const auto& [file, bytes] : pristine_)
                writeBytes(inst_.host(file), bytes);
            ++freshStores;
        }
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            try {
                work(fds[1]);
            } catch (...) {
            }
            ::_exit(4);
        }
        ::close(fds[1]);
        for (int seen = 0, settle = settleDist(rng); seen < settle && readOneByte(fds[0]);)
            ++seen;
        std::this_thread::sleep_for(std::chrono::microseconds(delayDist(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself (status " << status << ") after kill " << k;

        BackupManifest m;
        try {
            m = store.load();
        } catch (const Failure& f) {
            FAIL() << "kill " << k << " left a manifest that cannot be read: " << f.description();
        }
        // The backups' state on disk is the manifest with the journal of writes beside it.
        if (fs::exists(store.manifestFile().host))
            manifestsSeen.insert(readText(store.manifestFile().host) + "\n--journal--\n" +
                                 (fs::exists(store.journalFile().host)
                                      ? readText(store.journalFile().host)
                                      : std::string()));
        EXPECT_EQ(verifyBackups(store).size(), 0u) << "kill " << k;
        for (const KeptFile& kept : m.files) {
            ++keptSeen;
            ASSERT_TRUE(kept.sha256) << kept.path;
            EXPECT_EQ(contentOf(store.copyFile(*kept.sha256).host), pristine_.at(kept.path))
                << "kill " << k << ": the kept copy of " << kept.path << " is not its original";
        }
        // The game files are each wholly one of what was written to them; the bank keeps
        // its length (its records are written in place).
        const std::vector<std::vector<std::byte>> waves{contentOf(waves_[0]), contentOf(waves_[1])};
        for (const auto& [file, bytes] : pristine_) {
            const std::vector<std::byte> now = contentOf(inst_.host(file));
            bool whole = now == bytes;
            if (file == bankPath(state_.gamePaths().DataDir))
                whole = now.size() == bytes.size();
            else if (file == soundIniPathFromCarDir(state_.gamePaths().CarDir))
                whole = whole || now == options_[0] || now == options_[1];
            else
                whole = whole || now == waves[0] || now == waves[1];
            EXPECT_TRUE(whole) << "kill " << k << ": " << file << " is torn";
        }
        // Every change was the editor's, wherever the kill fell: none is taken for another
        // program's, before or after the next start's repair.
        BackupStore next = BackupStore::forGame(inst_.paths(), state_);
        for (int pass = 0; pass < 2; ++pass) {
            try {
                for (const BackupItem& item : listBackups(next))
                    EXPECT_NE(item.state, BackupState::ChangedElsewhere)
                        << "kill " << k << (pass ? ", repaired: " : ": ") << item.id;
                if (pass == 0)
                    next.repairInterruptedWrites();
            } catch (const Failure& f) {
                ADD_FAILURE() << "kill " << k << ": " << f.description();
            }
        }
        for (const fs::path& p : writerTemporaries(dir_.path())) {
            ++writerTemps;
            fs::remove(p);
        }
        if (HasFailure())
            break;
        ++survived;
    }
    EXPECT_EQ(survived, kKills);
    // The kills met the backups in many states, early (no manifest yet, a few entries) and
    // full: a good share of the kills finds a manifest and journal not seen before.
    EXPECT_GE(manifestsSeen.size(), static_cast<std::size_t>(kKills / 8));
    std::cout << "backup kills survived: " << survived << " of " << kKills << " (seed " << kSeed
              << "; " << freshStores << " fresh stores, " << manifestsSeen.size()
              << " distinct manifests with their journals, " << keptSeen << " kept copies checked, "
              << writerTemps << " writer temporaries left by kills)" << std::endl;
}

} // namespace
} // namespace gw::test
