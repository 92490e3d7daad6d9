#pragma once
// The tool host of the command line: it either starts the tools (with a progress line per
// run on standard error, keeping every process so that none outlives the command) or, for
// --dry-run, only records what would run.

#include "app/gridwerk_cli.h"
#include "tools/tool_runner.h"

#include <memory>
#include <string>
#include <vector>

namespace gw::cli {

/// One tool run as the command line reports it.
struct PlannedRun {
    std::string workdir; ///< game-form text
    std::string command; ///< ToolCommand::text()
};

class CliToolHost : public ToolHost {
  public:
    /// `expectedRuns` numbers the progress lines ("run 3 of 12").
    CliToolHost(Session& session, bool dryRun, int expectedRuns);

    void setCurrentDirectory(const std::string& gameDir) override;
    std::unique_ptr<ChildProcess> start(const ToolCommand& command) override;
    bool seesWindows() const override;
    bool findWindow(const std::string& title) override;

    /// Records a run that the command line plans itself (a dry run of a conversion).
    void plan(const ToolCommand& command);

    /// Blocks until every started tool process has ended.
    void waitForAll();

    const std::vector<PlannedRun>& runs() const noexcept { return runs_; }
    bool dryRun() const noexcept { return dryRun_; }

    /// Prints the runs: for a dry run "workdir: " and "command: " lines per run; with --json
    /// one document {"dryRun": bool, "runs": [{"workdir", "command"}...]}; nothing otherwise.
    void report();

  private:
    Session& session_;
    SystemToolHost system_;
    bool dryRun_;
    int expectedRuns_;
    std::vector<PlannedRun> runs_;
    std::vector<std::shared_ptr<ChildProcess>> started_;
};

} // namespace gw::cli
