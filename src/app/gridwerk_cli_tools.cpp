/*
 * Runs a command's tool steps, or in a dry run only records them, and makes sure a stop signal
 * ends the tools before the command. runWithTools sets up the host, the wait policy and the
 * runner, then calls the steps; the host records each run and keeps each process it starts. The
 * signal handler only sets a process-wide flag, which the waits poll through StopOnSignal::check.
 * The exception thrown there travels back to runWithTools, which stops the tools and passes it on.
 */
#include "app/gridwerk_cli_tools.h"

#include "platform/process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ostream>
#include <string>

namespace gw::cli {

namespace {

// Zero means that no signal has come. The type is one that a signal handler may write, and nothing
// here sets it back to zero.
volatile std::sig_atomic_t stopSignal = 0;

#ifndef _WIN32
constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};
// Holds the earlier handler of kStopSignals[i] at index i. One array serves the whole process, so
// only one StopOnSignal may live at a time.
struct sigaction previous[std::size(kStopSignals)];

// Does no more than store the number, because a handler may not throw or stop processes itself. A
// later signal replaces an earlier one.
extern "C" void noteStop(int signal) {
    stopSignal = signal;
}
#endif

// A run that is only recorded: it has ended at once, with success.
class EndedProcess : public ChildProcess {
  public:
    bool waitFor(std::chrono::milliseconds) override { return true; }
    void kill() override {}
    int exitCode() const override { return 0; }
};

// Hands the runner a process that the host keeps too, so the command can wait for the
// tools the runner does not wait for (the insert after a conversion).
class SharedProcess : public ChildProcess {
  public:
    explicit SharedProcess(std::shared_ptr<ChildProcess> p) : p_(std::move(p)) {}
    bool waitFor(std::chrono::milliseconds timeout) override { return p_->waitFor(timeout); }
    void kill() override { p_->kill(); }
    int exitCode() const override { return p_->exitCode(); }

  private:
    std::shared_ptr<ChildProcess> p_;
};

// Nobody is there to ask whether to keep waiting: a run past the limit is stopped, and so is
// one that a signal asks the command to end.
class StopAtLimit : public ToolWait {
  public:
    explicit StopAtLimit(std::ostream& err) : err_(err) {}
    void pump() override { StopOnSignal::check(); }
    bool keepWaiting(const ToolCommand& command, std::chrono::seconds waited) override {
        err_ << "gridwerk-cli: " << command.programName() << " still runs after " << waited.count()
             << " seconds; stopping it\n";
        return false;
    }

  private:
    std::ostream& err_;
};

} // namespace

StopRequested::StopRequested(int sig)
    : std::runtime_error("stopped by signal " + std::to_string(sig)), signal(sig) {}

StopOnSignal::StopOnSignal() {
#ifndef _WIN32
    struct sigaction stop {};
    stop.sa_handler = noteStop;
    sigemptyset(&stop.sa_mask);
    stop.sa_flags = 0; // no restart: a wait on a tool wakes at once
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &stop, &previous[i]);
#endif
}

StopOnSignal::~StopOnSignal() {
#ifndef _WIN32
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &previous[i], nullptr);
#endif
}

int StopOnSignal::requested() noexcept {
    return stopSignal;
}

void StopOnSignal::check() {
    // The flag is read once into sig, so the number tested is also the number thrown even if
    // another signal arrives in between.
    if (const int sig = stopSignal)
        throw StopRequested(sig);
}

CliToolHost::CliToolHost(Session& session, bool dryRun, int expectedRuns)
    : session_(session), system_(session.paths()), dryRun_(dryRun), expectedRuns_(expectedRuns) {}

void CliToolHost::setCurrentDirectory(const std::string& gameDir) {
    if (!dryRun_)
        system_.setCurrentDirectory(gameDir);
}

void CliToolHost::plan(const ToolCommand& command) {
    const LaunchRequest request = system_.launchRequest(command);
    // The executed words stay empty on a host that sees the tools' windows; the launch text is
    // recorded in either case.
    runs_.push_back({command.workdir, command.text(), launchText(request),
                     hostSeesToolWindows() ? std::vector<std::string>{} : launchWords(request)});
}

std::unique_ptr<ChildProcess> CliToolHost::start(const ToolCommand& command) {
    // Recording comes first, so runs_.size() is already this run's number, counted from 1, in the
    // progress line below.
    plan(command);
    if (dryRun_)
        return std::make_unique<EndedProcess>();
    // With 12 expected runs the third shows "run 3 of 12". Should a 13th start, the larger count
    // wins and it shows "run 13 of 13".
    session_.progress(
        "run " + std::to_string(runs_.size()) + " of " +
        std::to_string(std::max(static_cast<std::size_t>(expectedRuns_), runs_.size())) + ": " +
        command.text());
    std::shared_ptr<ChildProcess> child = system_.start(command);
    // The host keeps its own share before handing one out, so waitForAll and stopAll still reach
    // the process after the runner has dropped its handle.
    started_.push_back(child);
    return std::make_unique<SharedProcess>(std::move(child));
}

bool CliToolHost::seesWindows() const {
    return !dryRun_ && system_.seesWindows();
}

bool CliToolHost::findWindow(const std::string& title) {
    return !dryRun_ && system_.findWindow(title);
}

std::optional<FileStamp> CliToolHost::stamp(const std::string& gamePath) {
    if (dryRun_)
        return std::nullopt;
    return system_.stamp(gamePath);
}

std::optional<std::map<std::string, FileStamp>>
CliToolHost::folderStamps(const std::string& gameDir) {
    if (dryRun_)
        return std::nullopt;
    return system_.folderStamps(gameDir);
}

const HostPaths* CliToolHost::gamePaths() const {
    return dryRun_ ? nullptr : &session_.paths();
}

void CliToolHost::waitForAll() {
    // Waits in slices of 100 ms, so a stop signal is noticed between two slices however long a
    // tool runs.
    for (const auto& child : started_)
        while (!child->waitFor(std::chrono::milliseconds(100)))
            StopOnSignal::check();
}

void CliToolHost::stopAll() {
    for (const auto& child : started_)
        child->kill();
}

void runWithTools(Session& s, bool dryRun, int expectedRuns, const ToolSteps& steps,
                  bool reportRuns) {
    EditorState& state = s.located();
    CliToolHost host(s, dryRun, expectedRuns);
    StopAtLimit wait(s.err());
    ToolRunnerOptions options;
    const int limit = s.timeLimitSeconds();
    // A limit of zero or less means none, expressed as 876,000 hours, about a hundred years,
    // because the runner's options always carry a duration.
    options.timeLimit =
        limit > 0 ? std::chrono::seconds(limit) : std::chrono::hours(24 * 365 * 100);
    ToolRunner runner(host, wait, defaultRandomSource(), options);
    const StopOnSignal stopOnSignal;
    try {
        steps(runner, host, state);
        // Some tools are started without the runner waiting for them, so the steps may return
        // while one still runs. This wait stays inside the try, so that a signal during it also
        // stops the tools.
        host.waitForAll();
    } catch (const StopRequested&) {
        host.stopAll();
        throw;
    }
    if (reportRuns)
        host.report();
}

void CliToolHost::report() {
    if (session_.json()) {
        nlohmann::json list = nlohmann::json::array();
        for (const PlannedRun& r : runs_)
            list.push_back({{"workdir", r.workdir},
                            {"command", r.command},
                            {"commandLine", r.commandLine},
                            {"argv", r.words}});
        session_.document({{"dryRun", dryRun_}, {"runs", list}});
        return;
    }
    // A real run has already shown its commands as progress lines, so the text form adds nothing.
    if (!dryRun_)
        return;
    for (const PlannedRun& r : runs_) {
        session_.line({"workdir: " + r.workdir});
        session_.line({"command: " + r.command});
        session_.line({"runs: " + r.commandLine});
    }
}

} // namespace gw::cli
