#pragma once
// The tool host of the command line: it either starts the tools (with a progress line per
// run on standard error, keeping every process so that none outlives the command) or, for
// --dry-run, only records what would run.

#include "app/gridwerk_cli.h"
#include "tools/tool_runner.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gw::cli {

/// Thrown from a tool wait once SIGTERM, SIGHUP or SIGINT asked the command to stop.
struct StopRequested : std::runtime_error {
    explicit StopRequested(int signal);
    int signal;
};

/// While it lives, SIGTERM, SIGHUP and SIGINT do not end the command at once but make the
/// tool waits throw StopRequested, so that the command stops its tools before it ends (a
/// killed command would leave a running tool writing into the game). The handlers before
/// it are put back at its end. Does nothing on Windows.
class StopOnSignal {
  public:
    StopOnSignal();
    ~StopOnSignal();
    StopOnSignal(const StopOnSignal&) = delete;
    StopOnSignal& operator=(const StopOnSignal&) = delete;

    /// The signal that asked to stop, or 0. Stays set after the guard's end, so that the
    /// program can end by that signal once it has cleaned up.
    static int requested() noexcept;
    /// Throws StopRequested if a signal asked to stop.
    static void check();
};

/// One tool run as the command line reports it.
struct PlannedRun {
    std::string workdir;            ///< game-form text
    std::string command;            ///< ToolCommand::text()
    std::string commandLine;        ///< all that starting it runs (launchText), quoted
    std::vector<std::string> words; ///< the words executed (launchWords)
};

class CliToolHost : public ToolHost {
  public:
    /// `expectedRuns` numbers the progress lines ("run 3 of 12").
    CliToolHost(Session& session, bool dryRun, int expectedRuns);

    void setCurrentDirectory(const std::string& gameDir) override;
    std::unique_ptr<ChildProcess> start(const ToolCommand& command) override;
    bool seesWindows() const override;
    bool findWindow(const std::string& title) override;
    /// The files as they are, except in a dry run, where nothing runs and nothing is checked.
    std::optional<FileStamp> stamp(const std::string& gamePath) override;
    std::optional<std::map<std::string, FileStamp>>
    folderStamps(const std::string& gameDir) override;
    /// The session's paths; none for a dry run, which changes nothing and so keeps nothing.
    const HostPaths* gamePaths() const override;

    /// Records a run that the command line plans itself (a dry run of a conversion).
    void plan(const ToolCommand& command);

    /// Blocks until every started tool process has ended. Throws StopRequested when a
    /// signal asks to stop meanwhile.
    void waitForAll();

    /// Kills every started tool process that still runs, and waits for its end.
    void stopAll();

    const std::vector<PlannedRun>& runs() const noexcept { return runs_; }
    bool dryRun() const noexcept { return dryRun_; }

    /// Prints the runs: for a dry run "workdir: ", "command: " (the game tool's own text) and
    /// "runs: " (the whole command line: WINEPREFIX, launcher, program, quoted arguments)
    /// lines per run; with --json one document {"dryRun": bool, "runs": [{"workdir",
    /// "command", "commandLine", "argv"}...]}; nothing otherwise.
    void report();

  private:
    Session& session_;
    SystemToolHost system_;
    bool dryRun_;
    int expectedRuns_;
    std::vector<PlannedRun> runs_;
    std::vector<std::shared_ptr<ChildProcess>> started_;
};

/// The steps of a command that runs tools.
using ToolSteps = std::function<void(ToolRunner& runner, CliToolHost& host, EditorState& state)>;

/// Runs `steps` against a ToolRunner over a CliToolHost of the located game: a run past the
/// time limit is stopped (nobody is there to ask), and so are the tools when a signal asks
/// the command to end. Waits for every tool it started, then, with `reportRuns`, reports
/// the runs (CliToolHost::report). Throws what `steps` throws, or StopRequested.
void runWithTools(Session& s, bool dryRun, int expectedRuns, const ToolSteps& steps,
                  bool reportRuns);

} // namespace gw::cli
