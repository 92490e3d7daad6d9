// Two real gridwerk-cli processes at once on one installation: a write and a restore, a
// write and a reader, and a writer that finds the installation held by another. The lock is
// held across the whole action (keep, change, note; the tool runs too), states are read under
// a shared lock, and a writer that cannot have the lock in time is refused with its own number.

#include "bmp_image.h"
#include "cli_fixture.h"

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/file.h>
#include <unistd.h>

namespace gw::test {
namespace fs = std::filesystem;
using sample::BmpImage;

namespace {

const std::string kBank = kDataDir + "resson\\bnk_0.bnm";

void markPicture(const fs::path& file, int seed) {
    BmpImage img = BmpImage::load(file);
    for (int x = 0; x < 16; ++x)
        img.setIndex(x, 7, static_cast<std::uint8_t>(img.index(x, 7) + 1 + x + seed));
    img.save(file);
}

// The stand-in tools running from `folder` now, from /proc.
std::vector<int> toolsRunningFrom(const fs::path& folder) {
    std::vector<int> pids;
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string cmdline;
        try {
            cmdline = readText(e.path() / "cmdline");
        } catch (...) {
            continue;
        }
        const std::string program = cmdline.substr(0, cmdline.find('\0'));
        if (program.rfind(folder.string(), 0) == 0 && program.ends_with(".exe"))
            pids.push_back(std::stoi(name));
    }
    return pids;
}

// True while another process holds `lock` exclusively.
bool heldElsewhere(const fs::path& lock) {
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

} // namespace

class CliBackupRaceTest : public CliTest {
  protected:
    ChildResult run(const std::vector<std::string>& args,
                    std::map<std::string, std::string> env = {}) const {
        env["XDG_DATA_HOME"] = (scratch() / "data").string();
        return cli(args, env);
    }
    nlohmann::json list() const {
        const ChildResult r = run({"backup", "list", "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return jsonOf(r);
    }
    std::vector<std::string> changedElsewhere(const nlohmann::json& doc) const {
        std::vector<std::string> out;
        for (const auto& k : doc["kept"])
            if (k["state"] == "changed-elsewhere")
                out.push_back(k["id"].get<std::string>());
        return out;
    }
};

TEST_F(CliBackupRaceTest, AnInsertAndARestoreAllAtOnceNeverMeetHalfWay) {
    ASSERT_EQ(run({"cars", "extract"}).exitCode, 0);
    markPicture(carDir() / "car02.bmp", 0);
    ASSERT_EQ(run({"cars", "insert", "2"}).exitCode, 0);
    const std::vector<std::byte> original =
        readBytes(fs::path(list()["folder"].get<std::string>()) / "copies" /
                  list()["kept"][0]["sha256"].get<std::string>());
    constexpr int kPairs = 20;
    for (int pair = 0; pair < kPairs; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        markPicture(carDir() / "car02.bmp", pair + 1);
        auto insert = std::async(std::launch::async, [&] { return run({"cars", "insert", "2"}); });
        const ChildResult restore = run({"backup", "restore", "--all", "--force"});
        const ChildResult inserted = insert.get();
        ASSERT_EQ(inserted.exitCode, 0) << inserted.err;
        ASSERT_EQ(restore.exitCode, 0) << restore.err;
        // Either order is sound: the archive is the original or the editor's insert, and the
        // list says which, never "changed elsewhere".
        const nlohmann::json doc = list();
        ASSERT_EQ(changedElsewhere(doc), std::vector<std::string>{}) << doc.dump(1);
        const std::string state = doc["kept"][0]["state"].get<std::string>();
        if (state == "unchanged")
            EXPECT_EQ(readBytes(carDir() / "F1tdc.gar"), original);
        else
            EXPECT_EQ(state, "changed-by-editor");
    }
    // The next restore needs no --force.
    const ChildResult last = run({"backup", "restore", "--all"});
    EXPECT_EQ(last.exitCode, 0) << last.err;
    EXPECT_EQ(readBytes(carDir() / "F1tdc.gar"), original);
}

TEST_F(CliBackupRaceTest, AReaderDuringRecordWritesSeesOnlyTheEditorsOwnStates) {
    ASSERT_EQ(run({"sound-set", "7", "--volume", "3"}).exitCode, 0);
    std::atomic<bool> writing{true};
    auto writer = std::async(std::launch::async, [&] {
        std::vector<ChildResult> failed;
        for (int turn = 0; turn < 40; ++turn) {
            const ChildResult r = run({"sound-set", "7", "--volume", turn % 2 ? "3" : "200"});
            if (r.exitCode != 0)
                failed.push_back(r);
        }
        writing = false;
        return failed;
    });
    int reads = 0;
    std::vector<std::string> seen;
    while (writing || reads == 0) {
        const nlohmann::json doc = list();
        ++reads;
        for (const std::string& id : changedElsewhere(doc))
            seen.push_back(id);
    }
    const std::vector<ChildResult> failed = writer.get();
    EXPECT_TRUE(failed.empty()) << failed.front().err;
    EXPECT_EQ(seen, std::vector<std::string>{}) << "in " << reads << " reads";
    std::cout << "[ figures  ] " << reads << " reads while 40 record writes ran\n";
}

TEST_F(CliBackupRaceTest, AWriterThatCannotHaveTheLockInTimeIsRefusedWithItsOwnNumber) {
    ASSERT_EQ(run({"cars", "extract"}).exitCode, 0);
    ASSERT_EQ(run({"sound-set", "7", "--volume", "3"}).exitCode, 0); // makes the backups folder
    const fs::path lock = fs::path(list()["folder"].get<std::string>()) / "lock";
    const std::vector<std::byte> bank = readBytes(host(kBank));

    // A car insert whose tool never ends holds the installation until its tool is stopped.
    markPicture(carDir() / "car04.bmp", 1);
    auto hung = std::async(std::launch::async, [&] {
        return run({"--time-limit", "0", "cars", "insert", "4"},
                   {{"GRIDWERK_STANDIN_FAIL", "hang"}});
    });
    std::vector<int> tools;
    while ((tools = toolsRunningFrom(gameDir())).empty() || !heldElsewhere(lock))
        ASSERT_NE(hung.wait_for(std::chrono::milliseconds(10)), std::future_status::ready)
            << "the insert ended before its tool was seen: " << hung.get().err;

    const ChildResult refused = run({"--lock-wait", "1", "sound-set", "7", "--volume", "9"});
    for (int pid : tools)
        ::kill(pid, SIGKILL);
    const ChildResult insert = hung.get();

    EXPECT_EQ(refused.exitCode, 1) << refused.err;
    EXPECT_NE(refused.err.find("gridwerk-cli: waiting for another Gridwerk program"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("Error  55 - File already open"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find("Device I/O"), std::string::npos) << refused.err;
    EXPECT_EQ(readBytes(host(kBank)), bank);
    EXPECT_EQ(insert.exitCode, 1) << insert.err;
    // Once the lock is free the same write goes through.
    EXPECT_EQ(run({"--lock-wait", "1", "sound-set", "7", "--volume", "9"}).exitCode, 0);
}

} // namespace gw::test
