#pragma once
// Runs an outside tool and waits for it. Where the host sees the tools' windows (Windows) the
// wait has two phases: until a top-level window with the tool's title appears, then until it
// has gone, flashing the busy button after every look of the second phase. Elsewhere the
// wait is for the tool's process to end. Either way the front end keeps painting through
// ToolWait::pump, and a run past the time limit asks whether to keep waiting.

#include "platform/file_stamp.h"
#include "platform/host_paths.h"
#include "tools/busy_flash.h"
#include "tools/tool_command.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gw {

/// The platform seam of a tool run; tests fake it.
class ToolHost {
  public:
    virtual ~ToolHost() = default;
    /// Makes the game-form directory the process's current directory. Throws Failure
    /// err::PathNotFound.
    virtual void setCurrentDirectory(const std::string& gameDir) = 0;
    /// Starts the command (hidden or shown as it says). Throws Failure when it cannot start.
    virtual std::unique_ptr<ChildProcess> start(const ToolCommand& command) = 0;
    /// True when waits go by window title (FindWindowA); false: wait for the process.
    virtual bool seesWindows() const = 0;
    /// FindWindowA(no class, title) != 0.
    virtual bool findWindow(const std::string& title) = 0;

    /// The stamp of a game-form file now, to tell after a run whether the tool wrote it.
    /// Nothing when this host does not look at files (a dry run), and then nothing is checked.
    virtual std::optional<FileStamp> stamp(const std::string&) { return std::nullopt; }
    /// The stamps of the files directly in a game-form folder; nothing as for stamp().
    virtual std::optional<std::map<std::string, FileStamp>> folderStamps(const std::string&) {
        return std::nullopt;
    }
    /// The host path mapping of the game files the tools work on, so that the steps around a
    /// run can keep the originals of the files it changes. nullptr: a host whose tools touch
    /// no files (a test's fake, a dry run), around which no backups are made.
    virtual const HostPaths* gamePaths() const { return nullptr; }
};

/// The host of this machine: HostPaths for the mapping, startProcess, FindWindowA.
class SystemToolHost : public ToolHost {
  public:
    explicit SystemToolHost(const HostPaths& paths) : paths_(paths) {}
    void setCurrentDirectory(const std::string& gameDir) override;
    std::unique_ptr<ChildProcess> start(const ToolCommand& command) override;
    bool seesWindows() const override;
    bool findWindow(const std::string& title) override;
    std::optional<FileStamp> stamp(const std::string& gamePath) override;
    std::optional<std::map<std::string, FileStamp>>
    folderStamps(const std::string& gameDir) override;
    const HostPaths* gamePaths() const override { return &paths_; }

    /// The LaunchRequest for a command: host program (a bare name is looked for in the
    /// working directory), arguments (paths mapped for native programs), launcher.
    LaunchRequest launchRequest(const ToolCommand& command) const;

  private:
    const HostPaths& paths_;
};

/// What the front end does while a tool runs.
class ToolWait {
  public:
    virtual ~ToolWait() = default;
    /// Lets the windows paint without taking user input; returns without blocking.
    virtual void pump() = 0;
    /// The run has lasted `waited`; true keeps waiting (asked again after another limit),
    /// false stops the tool.
    virtual bool keepWaiting(const ToolCommand& command, std::chrono::seconds waited) = 0;
};

/// A ToolWait that paints nothing and always keeps waiting (the command line, tests).
class PatientWait : public ToolWait {
  public:
    void pump() override {}
    bool keepWaiting(const ToolCommand&, std::chrono::seconds) override { return true; }
};

/// How a run ended, as far as the host can tell.
struct ToolOutcome {
    std::optional<int> exitCode; ///< the tool's exit status, when its process has ended
};

/// A tool that ToolRunner::start has started and ToolRunner::wait has not waited for yet.
struct StartedTool {
    ToolCommand command;
    std::unique_ptr<ChildProcess> process;
};

struct ToolRunnerOptions {
    // One round of the window's events per frame of a 60 Hz screen: each wake-up costs the
    // processor more than what it does, and a tool's end wakes the wait at once anyway.
    std::chrono::milliseconds pollInterval{16};
    std::chrono::milliseconds flashInterval{60};
    std::chrono::seconds timeLimit{300};
};

class ToolRunner {
  public:
    ToolRunner(ToolHost& host, ToolWait& wait, RandomSource random = defaultRandomSource(),
               ToolRunnerOptions options = {});

    /// Sets the working directory, starts the command hidden and waits as described above; the busy
    /// button (may be null) gets its colour back at the end, also on failure. Once a tool's window
    /// has gone, its process is given a moment to end so that its exit status is known. Throws
    /// Failure when the tool cannot be started, or err::DeviceIO when the user stopped it after the
    /// time limit (the tool is then ended).
    ToolOutcome run(const ToolCommand& command, BusyButton* busy);

    /// run() in two halves, so that a caller can do other work while the tool runs: start()
    /// sets the working directory and starts the command hidden, and throws as run() does when
    /// it cannot; wait() then waits for it as run() does, the time limit counted from the
    /// wait's start, and throws as run() does when the user stops it.
    StartedTool start(const ToolCommand& command);
    ToolOutcome wait(StartedTool& tool, BusyButton* busy);

    /// Waits for a process started with startDetached to end, painting and asking at the time limit
    /// as run() does. Throws Failure err::DeviceIO when the user stops it (it is then ended).
    ToolOutcome waitForEnd(const ToolCommand& command, ChildProcess& process);

    /// Sets the working directory and starts the command without waiting for it. The runner
    /// keeps the process (so it is reaped); the reference lives as long as the runner.
    ChildProcess& startDetached(const ToolCommand& command);

    /// Flashes `button` for `duration` on a monotonic clock, then gives its colour back.
    void flashFor(BusyButton& button, std::chrono::milliseconds duration);

    ToolRunnerOptions& options() noexcept { return options_; }
    ToolHost& host() noexcept { return host_; }

  private:
    ToolHost& host_;
    ToolWait& wait_;
    RandomSource random_;
    ToolRunnerOptions options_;
    std::vector<std::unique_ptr<ChildProcess>> detached_;
};

} // namespace gw
