// A mod install killed (SIGKILL) at each of its writing calls in turn, through the preloaded
// fault library: right after the kill every game file is wholly its content before or after
// the install, and the next command leaves the whole installation either as before (the
// install undone, no mod listed) or as a finished install (the mod listed).

#include "fault_trace.h"

#include <csignal>
#include <fstream>
#include <set>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Matches names such as ".car03.bmp.gw-XXXXXXXXXX": a leading dot and ".gw-" somewhere in the
// name. A kill can leave such a file behind, so snapshots must not count it.
bool isWriterTemp(const fs::path& p) {
    const std::string n = p.filename().string();
    return n.starts_with(".") && n.find(".gw-") != std::string::npos;
}

// Maps each regular file to its full bytes. Keys are relative to `dir` with forward slashes, so
// snapshots taken at different moments compare directly with ==. Empty folders and file times do
// not take part.
Files snapshot(const fs::path& dir) {
    Files out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file() || isWriterTemp(e.path()))
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[fs::relative(e.path(), dir).generic_string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

// `to` is removed first because a copy alone would keep files that exist only there, such as
// temporaries from an earlier kill. The two trees must not contain one another.
void replaceTree(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

} // namespace

// The mod is built on a second installation, so the one under test still holds the old content and
// the install has something to change. `base_` keeps a copy of that starting state for every
// round.
class KilledModInstall : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        ASSERT_EQ(run({"cars", "extract"}).exitCode, 0);
        // The mod is made on an installation of its own: car 3, sound 7 and the options.
        const fs::path maker = scratch() / "maker";
        ASSERT_EQ(runChild(binDir() / "gridwerk-sample", {maker.string()}).exitCode, 0);
        // The maker's commands get their own data folder, so nothing they record reaches the one
        // the tested installs use.
        const auto on = [&](std::vector<std::string> args) {
            args.insert(args.begin(), {"--prefix", maker.string()});
            return runChild(binDir() / "gridwerk-cli", args, {{"XDG_DATA_HOME", makerData()}});
        };
        ASSERT_EQ(on({"cars", "extract"}).exitCode, 0);
        const fs::path cars = maker / "drive_c" / "Program Files" / "F1RS" / "f1datab" / "voitures";
        fs::copy_file(cars / "car05.bmp", cars / "car03.bmp", fs::copy_options::overwrite_existing);
        ASSERT_EQ(on({"sound-set", "7", "--volume", "90", "--loop-end", "100"}).exitCode, 0);
        ASSERT_EQ(on({"options", "--music", "OFF", "--volume", "3", "--fade", "40"}).exitCode, 0);
        const ChildResult built =
            on({"mod", "build", mod().string(), "--name", "Killed", "--version", "1.0.0", "--cars",
                "3", "--sounds", "7", "--options"});
        ASSERT_EQ(built.exitCode, 0) << built.err;
        base_ = scratch() / "base";
        replaceTree(root(), base_);
    }
    std::string makerData() const { return (scratch() / "maker-data").string(); }
    fs::path mod() const { return scratch() / "killed.gwmod"; }
    fs::path dataHome() const { return scratch() / "data"; }
    // Overrides any data folder in `env`, so the command sees the records a killed install left in
    // `dataHome()`.
    ChildResult run(const std::vector<std::string>& args,
                    std::map<std::string, std::string> env = {}) const {
        env["XDG_DATA_HOME"] = dataHome().string();
        return cli(args, env);
    }
    fs::path base_;
};

TEST_F(KilledModInstall, EveryKillLeavesWholeFilesAndTheNextCommandFinishesOrUndoes) {
    const Files before = snapshot(root());
    const fs::path traceFile = scratch() / "trace.txt";
    // The clean run, traced, on an empty data folder: the calls to kill at, and the result.
    fs::remove_all(dataHome());
    auto env = faultEnvironment(traceFile);
    // Replaces the data folder chosen by faultEnvironment: the killed install and the next command
    // must share one.
    env["XDG_DATA_HOME"] = dataHome().string();
    const ChildResult clean = cli({"mod", "install", mod().string()}, env);
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    const Files after = snapshot(root());
    // With equal snapshots, every later old-or-new check would pass without proving anything.
    ASSERT_NE(before, after);
    // Holds call numbers from the clean trace, not positions in this list: open 1, write 2, close
    // 3, rename 4 gives 2 and 4.
    std::vector<long> steps;
    for (const TraceCall& c : readTrace(traceFile).calls)
        if (c.call == "write" || c.call == "pwrite" || c.call == "rename" || c.call == "renameat" ||
            c.call == "fsync" || c.call == "fdatasync" || c.call == "ftruncate")
            steps.push_back(c.index);
    ASSERT_GT(steps.size(), 10u);

    int undone = 0, finished = 0;
    for (const long step : steps) {
        SCOPED_TRACE("killed at call " + std::to_string(step));
        // Each round needs the same tree and an empty data folder, so that call number `step` is
        // the same call as in the clean run.
        replaceTree(base_, root());
        fs::remove_all(dataHome());
        fs::remove(traceFile);
        auto killEnv = faultEnvironment(traceFile, step, "kill");
        killEnv["XDG_DATA_HOME"] = dataHome().string();
        const ChildResult killed = cli({"mod", "install", mod().string()}, killEnv);
        // A run that ends by itself never reached the chosen call and would otherwise be tallied
        // as an outcome.
        ASSERT_EQ(killed.signal, SIGKILL) << killed.err;

        const Files now = snapshot(root());
        // Files are judged one by one, so a mix of old and new files is accepted here; a file the
        // install adds can match only `after`.
        for (const auto& [name, bytes] : now) {
            const bool old = before.contains(name) && before.at(name) == bytes;
            const bool fresh = after.contains(name) && after.at(name) == bytes;
            EXPECT_TRUE(old || fresh) << name << " is neither its old nor its new content";
        }

        const ChildResult next = run({"--json", "mod", "list"});
        ASSERT_EQ(next.exitCode, 0) << next.err;
        const nlohmann::json mods = jsonOf(next)["mods"];
        // Taken after the listing command, because that command is what must settle the
        // interrupted install.
        const Files settled = snapshot(root());
        if (mods.empty()) {
            EXPECT_EQ(settled, before) << "no mod is listed, but the install is not undone";
            ++undone;
        } else {
            EXPECT_EQ(settled, after) << "the mod is listed, but its install is not whole";
            ++finished;
        }
        if (::testing::Test::HasFailure())
            break;
    }
    std::cout << "mod install killed at " << steps.size() << " calls: " << undone
              << " undone at the next command, " << finished << " finished\n";
    // Both outcomes must occur, showing that the kills fell on both sides of the point where the
    // install counts as done.
    EXPECT_GT(undone, 0);
    EXPECT_GT(finished, 0);
}

} // namespace gw::test
