#pragma once
// A tool that did nothing is a failure: before a run the files it must write are noted, and
// after it each must be there and written since (or, where the tool's target is unknown, some
// file of its folder changed and it ended with exit status 0). Otherwise the run fails with
// the tool's name, its command text and what is missing, instead of passing for done.

#include "platform/failure.h"
#include "tools/tool_command.h"
#include "tools/tool_runner.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gw {

/// The Failure of a run that did not do its work (a Failure like any other, told apart by
/// the windows that word it differently from a tool that could not be started).
class ToolDidNothing : public Failure {
  public:
    using Failure::Failure;
};

class ToolOutputCheck {
  public:
    /// Notes now the files (game-form paths) that the run of `command` must write.
    static ToolOutputCheck files(ToolHost& host, const ToolCommand& command,
                                 std::vector<std::string> gamePaths);

    /// Notes now the files of a game-form folder, in which the run must change or add one
    /// and after which the tool must have ended with exit status 0.
    static ToolOutputCheck folderChange(ToolHost& host, const ToolCommand& command,
                                        std::string gameDir);

    /// After the run. Throws ToolDidNothing: err::FileNotFound when a file that must be written is
    /// not there, err::PathFileAccess when it is there as it was before the run, when no file of
    /// the folder changed, or when the tool ended with another exit status. Checks nothing when the
    /// host does not look at files (a dry run).
    void verify(const ToolOutcome& outcome) const;

  private:
    ToolOutputCheck(ToolHost& host, ToolCommand command)
        : host_(&host), command_(std::move(command)) {}

    ToolHost* host_;
    ToolCommand command_;
    std::vector<std::string> files_;
    std::vector<std::optional<FileStamp>> before_;
    std::string folder_;
    std::optional<std::map<std::string, FileStamp>> folderBefore_;
};

} // namespace gw
