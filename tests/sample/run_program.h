#pragma once
// Runs a built program as a child process with an argument list (never through a shell), in
// a chosen working folder and with extra environment variables, and collects its output.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gw::test {

struct ProgramResult {
    int exitCode = -1; ///< the exit status, or -1 when a signal ended it
    int signal = 0;    ///< the signal that ended it, else 0
    std::string out;   ///< what it wrote to stdout
    std::string err;   ///< what it wrote to stderr
};

/// Starts `program` with `args` (argv[1] on) in `workdir`, waits for its end. `env` is added
/// to (or replaces entries of) this process's environment.
ProgramResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workdir,
                         const std::map<std::string, std::string>& env = {});

} // namespace gw::test
