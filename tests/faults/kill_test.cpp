// A process killed with SIGKILL at random moments while it saves a car set, rewrites the
// sound options or writes a bank record, over and over: each time, every target is wholly
// one of the two contents being written in turn, never a mixture or a shortened file.

#include "cars/car_set_file.h"
#include "fault_support.h"
#include "platform/failure.h"
#include "sanitized_build.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_options.h"
#include "state/game_paths.h"
#include "test_support.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace gw::test {
namespace {
namespace fs = std::filesystem;

constexpr int kKillsPerTarget = kSanitizedBuild ? 50 : 200;
constexpr std::uint32_t kSeed = 20261222;

struct Whole {
    fs::path file;
    std::vector<std::vector<std::byte>> allowed; ///< the contents the file may have
};

struct KillTarget {
    std::string name;
    std::function<void(int i)> write; ///< write number i; even and odd ones differ
    std::vector<Whole> wholes;        ///< filled after one write of each kind
    fs::path watched;                 ///< the file whose content is counted
};

struct KillCounts {
    int kills = 0;
    int survived = 0;      ///< kills after which every file was whole
    int even = 0, odd = 0; ///< which content the watched file held
    long writesDone = 0;   ///< writes the children completed in all
    int temporaries = 0;   ///< writer temporaries a kill left behind (removed each time)
};

bool readOneByte(int fd) {
    char c;
    for (;;) {
        ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        return n == 1;
    }
}

long drain(int fd) {
    long n = 0;
    char buf[4096];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return n;
        n += r;
    }
}

// One child writing as fast as it can, killed after `settle` completed writes and a delay.
void killOnce(const KillTarget& t, int settle, std::chrono::microseconds delay, long& writesDone) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        try {
            for (int i = 0;; ++i) {
                t.write(i);
                const char c = 'w';
                if (::write(fds[1], &c, 1) != 1)
                    break;
            }
        } catch (...) {
        }
        ::_exit(3); // a write failed: the parent sees the child end on its own
    }
    ::close(fds[1]);
    int seen = 0;
    while (seen < settle && readOneByte(fds[0]))
        ++seen;
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    writesDone += seen + drain(fds[0]);
    ::close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writing child ended by itself (status " << status << ")";
}

class KilledWriter : public ::testing::Test {
  protected:
    TempDir dir_{"gw-faults-kill"};
    // The backups the options rewrites make are kept in the test's folder, whose writer
    // temporaries left by the kills are cleared with the installation's.
    ScopedVariable dataHome_{"XDG_DATA_HOME", (dir_ / "data").string()};
    SampleInstall inst_{dir_ / "inst"};
    EditorState state_ = inst_.state();

    KillCounts run(KillTarget& t, std::mt19937& rng);
};

KillCounts KilledWriter::run(KillTarget& t, std::mt19937& rng) {
    // One write of each kind in this process gives the two whole contents.
    t.write(1);
    std::vector<std::byte> odd = contentOf(t.watched);
    t.write(0);
    std::vector<std::byte> even = contentOf(t.watched);
    EXPECT_NE(even, odd) << t.name << ": the two writes must differ";
    for (Whole& w : t.wholes)
        if (w.allowed.empty())
            w.allowed.push_back(contentOf(w.file));
    t.wholes.push_back({t.watched, {even, odd}});

    std::uniform_int_distribution<int> settleDist(0, 2);
    std::uniform_int_distribution<int> delayDist(0, 5000);
    KillCounts c;
    for (int k = 0; k < kKillsPerTarget; ++k) {
        killOnce(t, settleDist(rng), std::chrono::microseconds(delayDist(rng)), c.writesDone);
        ++c.kills;
        bool whole = true;
        for (const Whole& w : t.wholes) {
            const std::vector<std::byte> now = contentOf(w.file);
            bool ok = false;
            for (const auto& a : w.allowed)
                ok = ok || now == a;
            EXPECT_TRUE(ok) << t.name << ": " << w.file << " is torn after kill " << k << " ("
                            << now.size() << " bytes)";
            whole = whole && ok;
        }
        if (!whole)
            break;
        ++c.survived;
        const std::vector<std::byte> now = contentOf(t.watched);
        (now == even ? c.even : c.odd)++;
        for (const fs::path& p : writerTemporaries(dir_.path())) {
            ++c.temporaries;
            fs::remove(p);
        }
    }
    std::cout << "kills survived: " << t.name << " " << c.survived << " of " << c.kills
              << " (content A " << c.even << ", content B " << c.odd << "; writes completed "
              << c.writesDone << "; writer temporaries left by kills " << c.temporaries << ")"
              << std::endl;
    return c;
}

TEST_F(KilledWriter, EveryTargetIsWhollyOldOrWhollyNewAfterEachKill) {
    const HostPaths& paths = inst_.paths();
    std::mt19937 rng(kSeed);
    std::cout << "seed " << kSeed << ", " << kKillsPerTarget << " kills per target" << std::endl;

    // Car sets saved in turn from two picture folders onto one set.
    const std::string setsDir = "C:\\sets\\";
    fs::create_directories(inst_.host("C:\\sets") / "a");
    fs::create_directories(inst_.host("C:\\sets") / "b");
    writeCarPictures(inst_.host(setsDir + "a"), 0);
    writeCarPictures(inst_.host(setsDir + "b"), 50);
    const FileRef set = paths.file(setsDir + "paint.cst");
    KillTarget carSet{
        "car set save",
        [&](int i) { saveCarSet(paths, setsDir + (i % 2 ? "b\\" : "a\\"), set, nullptr); },
        {},
        set.host};
    // Each folder's working file only ever holds that folder's set.
    carSet.wholes.push_back({inst_.host(setsDir + "a\\temp.cat"), {carSetBytes(0)}});
    carSet.wholes.push_back({inst_.host(setsDir + "b\\temp.cat"), {carSetBytes(50)}});

    const fs::path ini = inst_.host(soundIniPathFromCarDir(state_.gamePaths().CarDir));
    EditorState optionsState = state_;
    KillTarget options{"options rewrite",
                       [&](int i) {
                           writeSoundOptions(paths, optionsState, i % 2 ? "OFF" : "ON",
                                             i % 2 ? "3" : "7", i % 2 ? "100" : "40");
                       },
                       {},
                       ini};

    const FileRef bank = paths.file(bankPath(state_.gamePaths().DataDir));
    SoundEntry a = readSoundRecord(bank, 7);
    SoundEntry b = a;
    b.size = a.size + 1000;
    b.volume = static_cast<std::uint8_t>(a.volume ^ 0x55);
    b.loopStart = 12;
    b.loopEnd = 3456;
    b.sampleRate = a.sampleRate == 22050 ? 44100 : 22050;
    b.stored = a.stored ? 0 : 1;
    KillTarget record{"bank record write",
                      [&](int i) { writeSoundRecord(bank, 7, i % 2 ? b : a); },
                      {},
                      bank.host};

    for (KillTarget* t : {&carSet, &options, &record}) {
        SCOPED_TRACE(t->name);
        const KillCounts c = run(*t, rng);
        EXPECT_EQ(c.survived, kKillsPerTarget);
        // The kills met the file in both states, so they fell throughout the write cycle.
        EXPECT_GT(c.even, 0);
        EXPECT_GT(c.odd, 0);
    }
}

} // namespace
} // namespace gw::test
