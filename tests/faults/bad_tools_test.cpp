// Stand-in tools that misbehave: one that never exits is stopped at the time-limit question
// and is gone afterwards; ones that exit at once without writing, exit with an error or
// crash make their run fail, naming the tool, its command and what it did not write, with
// nothing in the installation damaged. The next run works each time.

#include "cars/car_set_file.h"
#include "cars/car_tool_steps.h"
#include "child_process.h"
#include "fault_support.h"
#include "install/circuit_table.h"
#include "platform/failure.h"
#include "test_support.h"
#include "tools/tool_command.h"
#include "tools/tool_output_check.h"
#include "tools/tool_runner.h"
#include "tracks/track_tool_steps.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

// Handed to posix_spawn further down, so that the command line and the tool it starts inherit the
// GRIDWERK_STANDIN_ variables set with setenv.
extern char** environ;

namespace gw::test {
namespace {
namespace fs = std::filesystem;

// The processes whose argv[0] is `program`, from /proc.
std::vector<int> processesRunning(const fs::path& program) {
    std::vector<int> pids;
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        // Process folders in /proc have names of digits alone; the other entries there are
        // skipped.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string cmdline;
        try {
            cmdline = readText(e.path() / "cmdline");
        } catch (...) {
            continue; // ended meanwhile
        }
        // The arguments in cmdline are separated by NUL bytes, so the text before the first one is
        // argv[0]. The whole path must match, which keeps the same tool in another installation
        // out of the list. A process that has ended but was not yet waited for has an empty
        // cmdline and does not match.
        if (cmdline.substr(0, cmdline.find('\0')) == program.string())
            pids.push_back(std::stoi(name));
    }
    return pids;
}

// Answers the time-limit question: keep waiting `keepFor` times, then stop; notes which
// tool processes were running when asked.
class StopAfter : public ToolWait {
  public:
    StopAfter(int keepFor, fs::path program) : keepFor_(keepFor), program_(std::move(program)) {}
    void pump() override {}
    bool keepWaiting(const ToolCommand&, std::chrono::seconds) override {
        ++asked;
        for (int pid : processesRunning(program_))
            seen.push_back(pid);
        // The count was raised just above, so with `keepFor` 1 the first question gives 1 <= 1,
        // wait on, and the second 2 <= 1, stop. With 0 the first question already stops the tool.
        return asked <= keepFor_;
    }
    int asked = 0;
    // Filled at every question, so a process that lives through two of them is listed twice.
    std::vector<int> seen;

  private:
    int keepFor_;
    fs::path program_;
};

// A button that only keeps its colour, for the flashing while the insert starts.
class FakeFlashButton : public BusyButton {
  public:
    Rgb background() const override { return colour_; }
    void setBackground(Rgb c) override { colour_ = c; }

  private:
    Rgb colour_{1, 2, 3};
};

// Pads to two digits: 3 gives car03.bmp and 11 gives car11.bmp. `carDir` must end with its
// separator, as none is added.
std::string carPicture(const std::string& carDir, int k) {
    return carDir + "car" + (k < 10 ? "0" : "") + std::to_string(k) + ".bmp";
}

class BadTools : public ::testing::Test {
  protected:
    void SetUp() override {
        // A crashing tool must not drop a core file into the game folder.
        rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setenv("GRIDWERK_STANDIN_LOG", log_.c_str(), 1);
        ::unsetenv("GRIDWERK_STANDIN_DELAY_MS");
        ::unsetenv("GRIDWERK_STANDIN_FAIL");
        fs::create_directories(inst_.host("C:\\sets"));
        // A set file that is there beforehand lets a test tell a save that wrote new contents from
        // one that left the old bytes.
        writeBytes(inst_.host("C:\\sets") / "paint.cst", carSetBytes(300));
    }
    void TearDown() override {
        ::unsetenv("GRIDWERK_STANDIN_LOG");
        ::unsetenv("GRIDWERK_STANDIN_FAIL");
    }
    // Counts line ends, one for each run of a tool; a log not yet created counts as no runs.
    std::size_t runsLogged() const {
        if (!fs::exists(log_))
            return 0;
        const std::string text = readText(log_);
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    // Throws or records a failure when the extraction does not work. It also runs the tool once,
    // which callers have to add to the number of runs they expect in the log.
    void expectExtractionWorks(ToolRunner& runner) {
        extractAllCars(runner, state_, nullptr);
        for (int k = 0; k < CarSetFile::kRecords; ++k)
            EXPECT_EQ(fs::file_size(inst_.host(carPicture(state_.gamePaths().CarDir, k))),
                      CarSetFile::kPictureBytes);
    }

    // Declared first because the installation and the log lie inside it: it is there before they
    // are made and goes after them.
    TempDir dir_{"gw-faults-tools"};
    SampleInstall inst_{dir_ / "inst"};
    EditorState state_ = inst_.state();
    fs::path log_ = dir_ / "tools.log";
};

TEST_F(BadTools, AToolThatNeverExitsIsStoppedAtTheTimeLimitAndIsGoneAfterwards) {
    SystemToolHost host(inst_.paths());
    const fs::path program = inst_.host(state_.gamePaths().CarDir + "f1rstex.exe");
    // Allows one more wait, so the tool outlives the first question and is stopped at the second,
    // after about two limits of one second.
    StopAfter wait(1, program);
    ToolRunnerOptions options;
    options.timeLimit = std::chrono::seconds(1);
    ToolRunner runner(host, wait, defaultRandomSource(), options);

    ::setenv("GRIDWERK_STANDIN_FAIL", "hang", 1);
    const Snapshot before = snapshotOf(inst_.root());
    try {
        extractAllCars(runner, state_, nullptr);
        ADD_FAILURE() << "the run ended by itself";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::DeviceIO) << errorReport(f);
        EXPECT_NE(f.description().find("f1rstex.exe"), std::string::npos) << f.description();
    }
    // Asked once, answered "keep waiting", asked again, answered "stop".
    EXPECT_EQ(wait.asked, 2);
    ASSERT_FALSE(wait.seen.empty()) << "the hanging tool was not seen running";
    // A /proc entry stays until the ended process has been waited for, so this also shows that the
    // runner collected the tool and left no zombie. The search by program below could not show
    // that, as a zombie does not match there.
    for (int pid : wait.seen)
        EXPECT_FALSE(fs::exists("/proc/" + std::to_string(pid))) << "pid " << pid << " remains";
    EXPECT_EQ(processesRunning(program), std::vector<int>{});
    EXPECT_EQ(differences(before, snapshotOf(inst_.root())), std::vector<std::string>{});

    // The next run works; waited for without a limit that a busy machine could reach.
    ::unsetenv("GRIDWERK_STANDIN_FAIL");
    PatientWait patient;
    ToolRunner next(host, patient);
    expectExtractionWorks(next);
    // The hanging run has its line too, written before it hung; the second line is the extraction
    // that worked.
    EXPECT_EQ(runsLogged(), 2u);
}

// The extraction is destroyed without `finish()`, so the waiting must happen in its destructor.
// The delay of 300 ms keeps the tool busy when the scope closes; without it the tool might end in
// time by itself and the test would show nothing.
TEST_F(BadTools, AnExtractionNeverFinishedIsWaitedForAndLeavesWholePictures) {
    // Start-up starts the extraction early; when it stops before the extraction's step, the
    // tool is waited for, never killed halfway through a picture, and none is left running.
    SystemToolHost host(inst_.paths());
    const fs::path program = inst_.host(state_.gamePaths().CarDir + "f1rstex.exe");
    PatientWait wait;
    ToolRunner runner(host, wait);
    ::setenv("GRIDWERK_STANDIN_DELAY_MS", "300", 1);
    { CarExtraction abandoned(runner, state_); }
    ::unsetenv("GRIDWERK_STANDIN_DELAY_MS");
    EXPECT_TRUE(processesRunning(program).empty());
    EXPECT_EQ(runsLogged(), 1u);
    // A tool killed while writing would leave a picture shorter than the full size, or none at
    // all.
    for (int k = 0; k < CarSetFile::kRecords; ++k)
        EXPECT_EQ(fs::file_size(inst_.host(carPicture(state_.gamePaths().CarDir, k))),
                  CarSetFile::kPictureBytes);
}

// Start-up can begin an extraction early without being ready to report an error there, so the
// constructor must hold the failure back and `finish()` must throw it.
TEST_F(BadTools, AnExtractionThatCannotStartFailsAtItsFinishNotAtItsStart) {
    SystemToolHost host(inst_.paths());
    PatientWait wait;
    ToolRunner runner(host, wait);
    fs::remove(inst_.host(state_.gamePaths().CarDir + "f1rstex.exe"));
    // The optional lets the construction stand alone inside ASSERT_NO_THROW while the object lives
    // on for `finish()`.
    std::optional<CarExtraction> extraction;
    ASSERT_NO_THROW(extraction.emplace(runner, state_));
    try {
        extraction->finish(nullptr);
        ADD_FAILURE() << "an absent tool was taken for a run";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::FileNotFound) << errorReport(f);
    }
    EXPECT_EQ(runsLogged(), 0u);
}

TEST_F(BadTools, AnInsertThatNeverExitsAfterAConversionIsStoppedAtTheTimeLimit) {
    // The editor's road with backups on: the insert after a conversion is started, the
    // button flashes, then the insert is waited for (waitForEnd), and the limit holds there.
    SystemToolHost host(inst_.paths());
    const fs::path tex = inst_.host(state_.gamePaths().CarDir + "f1rstex.exe");
    {
        // The pictures are extracted by a runner of its own, before any fault is set and without
        // the one-second limit, which a busy machine could reach.
        PatientWait patient;
        ToolRunner first(host, patient);
        extractAllCars(first, state_, nullptr);
    }
    // `insertConvertedCar` is given no row, so it works on the one selected in the state; the
    // picture names car03 and ncar03 follow from it.
    selectCarRow(state_, 3);
    const fs::path picture = inst_.host(carPicture(state_.gamePaths().CarDir, 3));
    const fs::path archive = inst_.host(state_.gamePaths().CarDir + "F1tdc.gar");
    const auto archiveBefore = readBytes(archive);
    // With 0 the very first question stops the insert, hence the single question expected below.
    StopAfter wait(0, tex);
    ToolRunnerOptions options;
    options.timeLimit = std::chrono::seconds(1);
    ToolRunner runner(host, wait, defaultRandomSource(), options);
    ASSERT_NE(runner.host().gamePaths(), nullptr) << "backups would be off";

    // The converter writes nothing; once it has ended the converted picture is put in its
    // place, and the insert that follows is told to hang.
    ::setenv("GRIDWERK_STANDIN_FAIL", "nowrite", 1);
    FakeFlashButton button;
    const Failure f = failureOf([&] {
        // The callback runs between the two tools: it gets the converter already started, and the
        // insert starts only after it returns. That is the one moment at which the mode can change
        // from "nowrite" to "hang" so that each tool gets its own.
        insertConvertedCar(
            runner, inst_.paths(), state_, ConvertOptions{},
            [&](ChildProcess& converter) {
                while (!converter.waitFor(std::chrono::milliseconds(50))) {
                }
                // `copy_file` throws when the target exists, so this also holds the converter to
                // having written nothing. The copy stands in for the converted picture, without
                // which the insert would have no input.
                fs::copy_file(picture, picture.parent_path() / "ncar03.bmp");
                ::setenv("GRIDWERK_STANDIN_FAIL", "hang", 1);
            },
            &button);
    });
    EXPECT_EQ(f.number(), err::DeviceIO) << errorReport(f);
    EXPECT_NE(f.description().find("f1rstex.exe was stopped"), std::string::npos)
        << f.description();
    EXPECT_EQ(wait.asked, 1);
    ASSERT_FALSE(wait.seen.empty()) << "the hanging insert was not seen running";
    for (int pid : wait.seen)
        EXPECT_FALSE(fs::exists("/proc/" + std::to_string(pid))) << "pid " << pid << " remains";
    EXPECT_EQ(processesRunning(tex), std::vector<int>{});
    // The archive is what the insert writes to, so a tool stopped at the limit must not have
    // changed a byte of it.
    EXPECT_EQ(readBytes(archive), archiveBefore);
}

TEST_F(BadTools, AToolThatWritesNothingFailsItsRunNamingWhatIsMissing) {
    SystemToolHost host(inst_.paths());
    PatientWait wait;
    ToolRunner runner(host, wait);
    const FileRef set = inst_.paths().file("C:\\sets\\paint.cst");
    // Only ToolDidNothing is caught. A failure of another type leaves the helper and fails the
    // test, so an error from elsewhere cannot pass for a tool that wrote nothing.
    auto expectDidNothing = [](const std::function<void()>& run, int number,
                               const std::vector<std::string>& named) {
        try {
            run();
            ADD_FAILURE() << "the run passed for done";
        } catch (const ToolDidNothing& f) {
            EXPECT_EQ(f.number(), number) << errorReport(f);
            for (const std::string& n : named)
                EXPECT_NE(f.description().find(n), std::string::npos)
                    << n << " in " << f.description();
        }
    };
    const std::string tex = state_.gamePaths().CarDir + "f1rstex.exe " + state_.gamePaths().CarDir;
    // CircuitsDir has no separator at its end, unlike CarDir above, so one is put in before the
    // program's name.
    const std::string tradv =
        state_.gamePaths().CircuitsDir + "\\f1tradv.exe " + state_.gamePaths().CircuitsDir;
    std::size_t runs = 0;
    // The three modes differ in how the tool ends, but none writes a picture, so the same failure
    // and the same wording are expected of each.
    for (const char* mode : {"nowrite", "exit1", "crash"}) {
        SCOPED_TRACE(mode);
        ::setenv("GRIDWERK_STANDIN_FAIL", mode, 1);
        const Snapshot before = snapshotOf(inst_.root());

        // Each run fails itself, naming the tool, its command and the missing pictures.
        expectDidNothing([&] { extractAllCars(runner, state_, nullptr); }, err::FileNotFound,
                         {"f1rstex.exe ran but did not write car00.bmp to car11.bmp in " +
                              state_.gamePaths().CarDir,
                          "its command was " + tex + " all"});
        // Circuit rows count from 0 while the tool and its files count from 1: row 0 becomes
        // argument 1 and track01.bmp.
        expectDidNothing([&] { extractTrack(runner, state_, 0, nullptr); }, err::FileNotFound,
                         {"did not write track01.bmp", "its command was " + tradv + " 1"});
        runs += 2;
        EXPECT_EQ(runsLogged(), runs);

        // What comes next still meets the missing pictures and says which.
        try {
            // The save reads the pictures in order and stops at the first one missing, so
            // car00.bmp is the name it must give.
            saveCarSet(inst_.paths(), state_.gamePaths().CarDir, set, nullptr);
            ADD_FAILURE() << "the save went through without pictures";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::FileNotFound);
            EXPECT_NE(f.description().find(carPicture(state_.gamePaths().CarDir, 0)),
                      std::string::npos)
                << f.description();
        }
        const std::string track =
            circuitPicturePath(state_.gamePaths().CircuitsDir, trackFileName(1));
        try {
            readWholeFile(inst_.paths().file(track));
            ADD_FAILURE() << "the track picture is there";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::FileNotFound);
            EXPECT_NE(f.description().find(track), std::string::npos) << f.description();
        }
        // The snapshot was taken before both tools and the save, so none of them may have left a
        // file behind, not even an unfinished set.
        EXPECT_EQ(differences(before, snapshotOf(inst_.root())), std::vector<std::string>{});
    }
    ::unsetenv("GRIDWERK_STANDIN_FAIL");
    expectExtractionWorks(runner);
    extractTrack(runner, state_, 0, nullptr);
    runs += 2;

    // With the pictures of an earlier run there, a run that writes nothing leaves them as
    // they were: that is no extraction either, and an insertion must change what it writes.
    ::setenv("GRIDWERK_STANDIN_FAIL", "nowrite", 1);
    const Snapshot before = snapshotOf(inst_.root());
    // The number tells the two cases apart: FileNotFound when the pictures are absent, as in the
    // loop above, and PathFileAccess when they are there but unchanged by the run.
    expectDidNothing([&] { extractAllCars(runner, state_, nullptr); }, err::PathFileAccess,
                     {"car00.bmp to car11.bmp", "as they were before the run"});
    expectDidNothing([&] { extractTrack(runner, state_, 0, nullptr); }, err::PathFileAccess,
                     {"track01.bmp", "as it was before the run"});
    // Car rows go to the tool as they are, row 3 as "3 car03.bmp", while circuit row 0 in the next
    // insertion becomes "1 track01.bmp skylin01.bmp".
    expectDidNothing([&] { insertCar(runner, state_, 3, nullptr); }, err::PathFileAccess,
                     {"did not write F1tdc.gar", "its command was " + tex + " 3 car03.bmp"});
    expectDidNothing([&] { insertTrack(runner, state_, 0, nullptr); }, err::PathFileAccess,
                     {"changed no file in " + state_.gamePaths().CircuitsDir,
                      "its command was " + tradv + " 1 track01.bmp skylin01.bmp"});
    ::setenv("GRIDWERK_STANDIN_FAIL", "exit1", 1);
    // With this mode the tool also ends with an error, and the failure must give its exit status.
    expectDidNothing([&] { insertTrack(runner, state_, 0, nullptr); }, err::PathFileAccess,
                     {"f1tradv.exe ended with exit status 1"});
    // INSERT ALL stops at the first row whose insertion did nothing.
    ::setenv("GRIDWERK_STANDIN_FAIL", "nowrite", 1);
    std::vector<int> rows;
    expectDidNothing(
        [&] { insertAllCars(runner, state_, nullptr, [&](int row) { rows.push_back(row); }); },
        err::PathFileAccess, {"0 car00.bmp"});
    // The callback hears of a row only once its insertion is done, so failing at row 0 leaves the
    // list empty.
    EXPECT_TRUE(rows.empty());
    // Six runs since the last count: two extractions, one car insertion, two track insertions and
    // the single row that INSERT ALL tried. With the eight before them the log has 14 lines.
    EXPECT_EQ(runsLogged(), runs + 6);
    EXPECT_EQ(differences(before, snapshotOf(inst_.root())), std::vector<std::string>{});

    ::unsetenv("GRIDWERK_STANDIN_FAIL");
    // The same insertion that failed above now succeeds, so the refusals left nothing behind that
    // blocks later work.
    insertCar(runner, state_, 3, nullptr);
    saveCarSet(inst_.paths(), state_.gamePaths().CarDir, set, nullptr);
    EXPECT_EQ(fs::file_size(set.host), CarSetFile::kTotalSize);
}

TEST_F(BadTools, TheCommandLineFailsABadExtractionAndTheNextCommandStillMeetsNoPictures) {
    const std::vector<std::string> where = inst_.options();
    // `args` is taken by value because the installation's options are put in front of the command.
    // The variables are given for each call, so the mode of one command does not carry over to the
    // next.
    auto cli = [&](std::vector<std::string> args, const std::string& mode) {
        args.insert(args.begin(), where.begin(), where.end());
        return runChild(binDir() / "gridwerk-cli", args,
                        {{"GRIDWERK_STANDIN_FAIL", mode},
                         {"GRIDWERK_STANDIN_LOG", log_.string()},
                         {"GRIDWERK_WINDOWS_DIR", ""},
                         {"GRIDWERK_TOOL_LAUNCHER", ""}});
    };
    const fs::path set = inst_.host("C:\\sets\\paint.cst");
    std::size_t runs = 0;
    for (const char* mode : {"nowrite", "exit1", "crash"}) {
        SCOPED_TRACE(mode);
        const Snapshot before = snapshotOf(inst_.root());
        const ChildResult extract = cli({"cars", "extract"}, mode);
        EXPECT_EQ(extract.exitCode, 1) << extract.err;
        EXPECT_NE(extract.err.find("Error  53 - File not found (f1rstex.exe ran but did not write "
                                   "car00.bmp to car11.bmp"),
                  std::string::npos)
            << extract.err;
        // Raised by one in each mode although two commands run: only the extraction starts a tool,
        // the save reads pictures from disk.
        EXPECT_EQ(runsLogged(), ++runs);
        // A new process that knows nothing of the failed extraction, so it can only learn from the
        // disk that the pictures are missing.
        const ChildResult save = cli({"carset-save", set.string()}, "");
        EXPECT_EQ(save.exitCode, 1);
        EXPECT_NE(save.err.find("Error  53 - "), std::string::npos) << save.err;
        EXPECT_NE(save.err.find(carPicture(state_.gamePaths().CarDir, 0)), std::string::npos)
            << save.err;
        EXPECT_EQ(differences(before, snapshotOf(inst_.root())), std::vector<std::string>{});
    }
    const ChildResult extract = cli({"cars", "extract"}, "");
    EXPECT_EQ(extract.exitCode, 0) << extract.err;
    const ChildResult save = cli({"carset-save", set.string()}, "");
    EXPECT_EQ(save.exitCode, 0) << save.err;
    EXPECT_EQ(fs::file_size(set), CarSetFile::kTotalSize);
    // The size alone would also fit the set written by SetUp, so the contents must differ as well
    // to show that the save replaced it.
    EXPECT_NE(contentOf(set), carSetBytes(300));
}

// Waits up to `seconds` for `done`, looking every 10 ms.
template <class Done> bool within(double seconds, Done done) {
    // `done` is called at least once, even with no time to wait, and not again after it has
    // returned true. The waitpid condition below needs that, because a child can be collected only
    // once.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The command runs as a real process, because its death by the signal is part of what is checked
// and would end the test program too.
TEST_F(BadTools, ACommandLineAskedToStopStopsItsToolAndEndsByTheSignal) {
    const fs::path program = inst_.host(state_.gamePaths().CarDir + "f1rstex.exe");
    const fs::path errors = dir_ / "cli-stderr.txt";
    const std::string cli = (binDir() / "gridwerk-cli").string();
    const std::string prefix = inst_.root().string();
    ::setenv("GRIDWERK_STANDIN_FAIL", "hang", 1);
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        const Snapshot before = snapshotOf(inst_.root());
        // posix_spawn wants pointers to non-const characters but does not write through them,
        // hence the casts. The list must end with a null pointer, and the strings must live until
        // the call is made.
        std::vector<char*> argv{const_cast<char*>(cli.c_str()),    const_cast<char*>("--prefix"),
                                const_cast<char*>(prefix.c_str()), const_cast<char*>("cars"),
                                const_cast<char*>("extract"),      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // Emptied at each opening, so the text checked below comes from this signal's command and
        // not from the one before.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        // posix_spawn returns the error number itself, 0 meaning success, and does not report
        // through errno.
        ASSERT_EQ(posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);

        std::vector<int> tools;
        // The condition stores the list it found, so `tools` keeps the processes seen when it
        // became true. Waiting for them first makes the signal arrive while a tool is running and
        // not during the command's start.
        EXPECT_TRUE(within(20, [&] { return !(tools = processesRunning(program)).empty(); }))
            << "the tool was not seen running";
        ::kill(pid, sig);
        int status = 0;
        // WNOHANG makes waitpid return 0 while the command still runs, so each look is short and
        // the limit of 20 seconds holds.
        const bool ended = within(20, [&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
        // A command that ignored the signal is killed and collected before the assertion leaves
        // the test, so it does not run on behind the later ones.
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        ASSERT_TRUE(ended) << "the command did not end";
        // The command has to die of the signal itself: an ordinary exit with an error code would
        // not count, as the caller could not tell from it that the command was interrupted.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
        EXPECT_NE(readText(errors).find("stopped by signal"), std::string::npos)
            << readText(errors);
        // The tool ended before the command did: nothing is left to write into the game.
        for (int tool : tools)
            EXPECT_FALSE(fs::exists("/proc/" + std::to_string(tool))) << "pid " << tool;
        EXPECT_EQ(processesRunning(program), std::vector<int>{});
        EXPECT_EQ(differences(before, snapshotOf(inst_.root())), std::vector<std::string>{});
        for (int tool : processesRunning(program))
            ::kill(tool, SIGKILL); // a failed case leaves no tool hanging for the next
    }
}

} // namespace
} // namespace gw::test
