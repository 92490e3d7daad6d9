#pragma once
// Runs a built program as a child process with an argument list (never a shell) and
// captures its standard output, standard error and exit code.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gw::test {

struct ChildResult {
    int exitCode = -1; ///< the exit status, or -1 when the child did not exit normally
    int signal = 0;    ///< the signal that ended the child, or 0
    std::string out;
    std::string err;
};

/// Runs `program` with `args` (argv[1..]) in `workdir` (the current one when empty), with
/// the current environment plus `env` (a value replaces the inherited one). Fails the
/// calling test (ADD_FAILURE) when the program cannot be started.
/// `stdoutFile`, when given, is opened for writing as the child's standard output (such as
/// /dev/full) instead of being captured.
ChildResult runChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env = {},
                     const std::filesystem::path& workdir = {},
                     const std::filesystem::path& stdoutFile = {});

} // namespace gw::test
