/*
 * Starts the game's tools, waits for them while the caller's interface stays alive, and reports
 * how they ended. SystemToolHost turns a ToolCommand into a LaunchRequest and answers questions
 * about windows and files, while ToolRunner works through the ToolHost and ToolWait it was given.
 * Its waits poll the child, pump the ToolWait between looks and ask it whether to go on once the
 * time limit has passed. Processes started detached stay in the runner's own list until a later
 * detached start finds them ended.
 */
#include "tools/tool_runner.h"

#include "platform/failure.h"

#include <algorithm>
#include <optional>
#include <thread>

namespace gw {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The current directory belongs to the whole process, so relative paths used elsewhere change
// their meaning after this call.
void SystemToolHost::setCurrentDirectory(const std::string& gameDir) {
    std::error_code ec;
    fs::current_path(paths_.toHost(gameDir), ec);
    if (ec)
        throw Failure(err::PathNotFound, "Path not found (the folder " + gameDir +
                                             " does not exist or cannot be entered)");
}

LaunchRequest SystemToolHost::launchRequest(const ToolCommand& command) const {
    LaunchRequest r;
    r.workdir = paths_.toHost(command.workdir);
    // A bare name such as "f1rspal.exe" is taken from the working directory, not searched for
    // elsewhere; one with a slash or backslash is translated as a full game path.
    const bool bare = command.program.find_first_of("\\/") == std::string::npos;
    r.program = bare ? r.workdir / command.program : paths_.toHost(command.program);
    r.style = command.style;
    r.shown = bare ? command.program : command.program;
    r.launcher = paths_.toolLauncherWords();
    r.environment = paths_.toolEnvironment();
    // A native program (one of this project's stand-ins) gets host paths; a Windows program
    // gets the game's own texts, which Windows and Wine understand.
    const bool native = !hostSeesToolWindows() && !isWindowsExecutable(r.program);
    r.commandLine = quoteWindowsArgument(command.program);
    for (const auto& a : command.args) {
        r.args.push_back(native && a.isPath ? paths_.toHost(a.text).string() : a.text);
        // The gap survives only in commandLine: a gap of 2 puts two blanks before the argument,
        // while args holds separate words. It must not be negative, as the cast would make it a
        // huge count.
        r.commandLine.append(static_cast<std::size_t>(a.gap), ' ');
        r.commandLine += quoteWindowsArgument(a.text);
    }
    return r;
}

std::unique_ptr<ChildProcess> SystemToolHost::start(const ToolCommand& command) {
    return startProcess(launchRequest(command));
}

bool SystemToolHost::seesWindows() const {
    return hostSeesToolWindows();
}

bool SystemToolHost::findWindow(const std::string& title) {
    return topLevelWindowExists(title);
}

std::optional<FileStamp> SystemToolHost::stamp(const std::string& gamePath) {
    return fileStamp(paths_.toHost(gamePath));
}

std::optional<std::map<std::string, FileStamp>>
SystemToolHost::folderStamps(const std::string& gameDir) {
    // The gw:: is needed, since the plain name would find this member function instead of the free
    // one.
    return gw::folderStamps(paths_.toHost(gameDir));
}

ToolRunner::ToolRunner(ToolHost& host, ToolWait& wait, RandomSource random,
                       ToolRunnerOptions options)
    : host_(host), wait_(wait), random_(std::move(random)), options_(options) {}

namespace {

// Gives the busy button its colour back however the wait ends.
class ColourRestore {
  public:
    explicit ColourRestore(BusyButton* b) : button_(b) {}
    // Keeps the first colour it sees, so a later call cannot store a flash colour as the original.
    // Until it has been called, the destructor leaves the button alone.
    void remember() {
        if (button_ && !colour_)
            colour_ = button_->background();
    }
    ~ColourRestore() {
        if (button_ && colour_)
            button_->setBackground(*colour_);
    }

  private:
    BusyButton* button_;
    std::optional<Rgb> colour_;
};

} // namespace

namespace {

// A tool ends a moment after its window has gone; this many looks are given to it.
constexpr int kEndLooks = 100;

// The zero wait merely asks whether the child has ended. If it has not, or its code is negative,
// exitCode keeps its initial state, so callers must allow for an unknown result.
ToolOutcome outcomeOf(ChildProcess& child) {
    ToolOutcome o;
    if (child.waitFor(std::chrono::milliseconds(0)) && child.exitCode() >= 0)
        o.exitCode = child.exitCode();
    return o;
}

} // namespace

ToolOutcome ToolRunner::run(const ToolCommand& command, BusyButton* busy) {
    StartedTool tool = start(command);
    return wait(tool, busy);
}

StartedTool ToolRunner::start(const ToolCommand& command) {
    // Comes before the start, so a missing folder throws while no process exists yet.
    host_.setCurrentDirectory(command.workdir);
    return StartedTool{command, host_.start(command)};
}

ToolOutcome ToolRunner::wait(StartedTool& tool, BusyButton* busy) {
    const ToolCommand& command = tool.command;
    ChildProcess* child = tool.process.get();
    const auto started = Clock::now();
    auto limitAt = started + options_.timeLimit;
    // The limit is a time between questions, not a final deadline. With a limit of 60 seconds and
    // a yes given at 65, the next question comes at 125, because the new limit counts from the
    // answer. The seconds reported still count from the start. On a no, the child is killed before
    // the throw, so the tool is not left running.
    auto checkLimit = [&] {
        const auto now = Clock::now();
        if (now < limitAt)
            return;
        const auto waited = std::chrono::duration_cast<std::chrono::seconds>(now - started);
        if (wait_.keepWaiting(command, waited)) {
            limitAt = Clock::now() + options_.timeLimit;
            return;
        }
        child->kill();
        throw Failure(err::DeviceIO, command.programName() + " was stopped after running for " +
                                         std::to_string(waited.count()) +
                                         " seconds without finishing");
    };

    // Declared before the loops so that its destructor repaints the button on every way out,
    // including the throw in checkLimit.
    ColourRestore restore(busy);
    auto nextFlash = Clock::now();
    auto flashIfDue = [&] {
        if (busy && Clock::now() >= nextFlash) {
            busyFlash(*busy, random_);
            nextFlash = Clock::now() + options_.flashInterval;
        }
    };

    // The window decides the wait only if the host can see windows and the command names a title;
    // otherwise the end of the process does.
    if (host_.seesWindows() && !command.windowTitle.empty()) {
        bool ended = false;
        // Appearing: nothing flashes yet. A tool that ends without ever showing its window
        // has finished all the same.
        while (!host_.findWindow(command.windowTitle)) {
            if (child->waitFor(options_.pollInterval)) {
                ended = true;
                break;
            }
            wait_.pump();
            checkLimit();
        }
        // The window is looked for once more because it may have appeared between the last look
        // and the end of the process. If it is there, the wait goes on until it vanishes.
        if (ended && !host_.findWindow(command.windowTitle))
            return outcomeOf(*child);
        restore.remember();
        // Vanishing: a flash after every look.
        while (host_.findWindow(command.windowTitle)) {
            flashIfDue();
            // waitFor no longer takes up time once the child has ended, so the sleep keeps this
            // loop from spinning while the window is still up.
            if (child->waitFor(options_.pollInterval))
                std::this_thread::sleep_for(options_.pollInterval);
            wait_.pump();
            checkLimit();
        }
        // Bounded by kEndLooks instead of the time limit: with a poll interval of 50 ms it gives
        // up after about 5 seconds, and the outcome may then lack an exit code.
        for (int look = 0; look < kEndLooks && !child->waitFor(options_.pollInterval); ++look)
            wait_.pump();
        return outcomeOf(*child);
    }

    restore.remember();
    while (!child->waitFor(options_.pollInterval)) {
        flashIfDue();
        wait_.pump();
        checkLimit();
    }
    return outcomeOf(*child);
}

// Waits on the process alone, with no window test and no flashing, under the same limit rule as
// wait. The caller passes the process by reference, so one returned by startDetached can be used.
ToolOutcome ToolRunner::waitForEnd(const ToolCommand& command, ChildProcess& process) {
    const auto started = Clock::now();
    auto limitAt = started + options_.timeLimit;
    while (!process.waitFor(options_.pollInterval)) {
        wait_.pump();
        const auto now = Clock::now();
        if (now < limitAt)
            continue;
        const auto waited = std::chrono::duration_cast<std::chrono::seconds>(now - started);
        if (wait_.keepWaiting(command, waited)) {
            limitAt = Clock::now() + options_.timeLimit;
            continue;
        }
        process.kill();
        throw Failure(err::DeviceIO, command.programName() + " was stopped after running for " +
                                         std::to_string(waited.count()) +
                                         " seconds without finishing");
    }
    return outcomeOf(process);
}

ChildProcess& ToolRunner::startDetached(const ToolCommand& command) {
    // Ended processes are dropped here, so a reference returned earlier is good only until a later
    // call finds that process ended. Growth of the list does not move the processes, which are
    // held by pointer.
    std::erase_if(detached_,
                  [](const auto& c) { return c->waitFor(std::chrono::milliseconds(0)); });
    host_.setCurrentDirectory(command.workdir);
    detached_.push_back(host_.start(command));
    return *detached_.back();
}

// Blocks the caller for the whole duration, pumping between short sleeps, and gives the button its
// colour back on leaving.
void ToolRunner::flashFor(BusyButton& button, std::chrono::milliseconds duration) {
    ColourRestore restore(&button);
    restore.remember();
    const auto until = Clock::now() + duration;
    auto nextFlash = Clock::now();
    while (Clock::now() < until) {
        if (Clock::now() >= nextFlash) {
            busyFlash(button, random_);
            nextFlash = Clock::now() + options_.flashInterval;
        }
        wait_.pump();
        // Pumping may run past the deadline and make this negative, which the clamp turns into no
        // sleep. Near the end it shortens the last sleep: 30 ms left with a 50 ms interval sleeps
        // 30.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        std::this_thread::sleep_for(
            std::clamp(left, std::chrono::milliseconds(0), options_.pollInterval));
    }
}

} // namespace gw
