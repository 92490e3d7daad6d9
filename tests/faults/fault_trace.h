#pragma once
// What the tests of the preloaded fault library share: the library's path, its trace read
// back, and the writing commands of gridwerk-cli with the files each may change.

#include "cli_fixture.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gw::test {

/// The preloaded library (built next to the tests).
std::filesystem::path faultLibrary();

/// One counted call of a traced run.
struct TraceCall {
    long index = 0;
    std::string call; ///< open, read, pread, write, pwrite, lseek, fstat, fsync, ...
    int fd = -1;
    std::string path;  ///< the path opened (for a descriptor: the one it was opened on)
    std::string path2; ///< rename: the new name
    long result = 0;
    bool injected = false;
};

/// A traced run: the calls and the number of allocations it made.
struct Trace {
    std::vector<TraceCall> calls;
    long allocations = 0;
};

Trace readTrace(const std::filesystem::path& file);

/// The environment that preloads the library with these settings (empty values: unset), and
/// an empty data folder beside the trace for the run's backups (emptied at each call).
std::map<std::string, std::string> faultEnvironment(const std::filesystem::path& trace,
                                                    long failAt = 0, const std::string& mode = {},
                                                    long newAt = 0);

/// A command of gridwerk-cli that writes, with the files it may change. Paths in `args` and
/// `files` are game-form texts, or start with "{scratch}/" for the user's own files.
struct WritingCommand {
    std::string name;
    std::vector<std::string> args;
    std::vector<std::string> files;
    /// Made before the command, given the scratch and car folders: the user's files it reads
    /// (a wave, a car set, a picture to convert).
    std::function<void(const std::filesystem::path&, const std::filesystem::path&)> prepare;
};

const std::vector<WritingCommand>& writingCommands();
inline void PrintTo(const WritingCommand& c, std::ostream* os) {
    *os << c.name;
}

/// `text` with "{scratch}" replaced by the scratch folder.
std::string expand(const std::string& text, const std::filesystem::path& scratch);

/// The command's arguments, ready to run: its user's files made in `scratch` (and the car
/// folder `carDir`) and "{scratch}" replaced in each argument.
std::vector<std::string> preparedArguments(const WritingCommand& command,
                                           const std::filesystem::path& scratch,
                                           const std::filesystem::path& carDir);

/// The content of each file (nullopt: absent), by the text naming it.
using Contents = std::map<std::string, std::optional<std::vector<std::byte>>>;

} // namespace gw::test
