#pragma once
// What the three stand-in tools share: the run log, delay and failure knobs of the
// environment, the tool window around the work, and the reading of their arguments.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gw::sample {

/// A command line the tool does not accept; the tool prints it with its usage and exits 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct StandinTool {
    const char* name;        ///< "f1rstex"
    const char* usage;       ///< the accepted command lines, one per line
    const char* purpose;     ///< what the game's tool does, for --help
    const char* windowTitle; ///< shown while working; nullptr: no window
    /// Checks the arguments (argv without the program) and returns the work to do.
    /// Throws UsageError for a command line it does not accept.
    std::function<std::function<void()>(const std::vector<std::string>&)> prepare;
};

/// Runs the tool: logs the run, answers --help, checks the command line, applies the knobs
/// and does the work. Returns the exit code: 0 done, 1 the work failed, 2 a bad command line.
int runStandin(const StandinTool& tool, int argc, char** argv);

/// A path argument in either form: backslashes become separators, a trailing separator goes.
std::filesystem::path argumentPath(std::string_view text);

/// A decimal number without sign, blanks or leading zeros, within lo..hi; else nothing.
std::optional<int> plainNumber(std::string_view text, int lo, int hi);

/// The archive `name` in the tool's folder `dir`. Throws Failure 76 when the folder is missing.
std::filesystem::path archiveIn(const std::filesystem::path& dir, const char* name);

} // namespace gw::sample
