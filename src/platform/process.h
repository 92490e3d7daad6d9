#pragma once
// Starting an outside program: never through a shell. On Windows the exact command text goes
// to CreateProcess; elsewhere the program is executed with its argument list, and a Windows
// executable (a file starting with "MZ") is run through wine or the configured launcher.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gw {

enum class WindowStyle { Hidden, NormalFocus };

struct LaunchRequest {
    std::filesystem::path program; ///< host path of the program file
    std::vector<std::string> args; ///< arguments, as the program is to receive them
    std::string commandLine;       ///< the whole command text for CreateProcess (Windows)
    std::filesystem::path workdir; ///< host path of the working directory
    WindowStyle style = WindowStyle::Hidden;
    std::string shown; ///< the program as the user knows it, for messages
    /// Runs "MZ" programs on non-Windows hosts: its words come before the program ({"wine"}
    /// when empty); the first word is looked for in PATH unless it names a folder.
    std::vector<std::string> launcher;
    /// Variables set (or replaced) in the program's environment; the rest is inherited.
    std::vector<std::pair<std::string, std::string>> environment;
};

class ChildProcess {
  public:
    virtual ~ChildProcess() = default;
    /// Blocks up to `timeout` for the process to end; true once it has ended.
    virtual bool waitFor(std::chrono::milliseconds timeout) = 0;
    /// Ends the process (and waits for it).
    virtual void kill() = 0;
    /// The exit code once ended, else -1.
    virtual int exitCode() const = 0;
};

/// The words startProcess executes on a host that does not see the tools' windows: the
/// launcher's words (or "wine") first when the program is a Windows executable, then the
/// program's absolute path and the arguments. Never fails (a program that cannot be read is
/// taken for a native one, as startProcess then reports it missing).
std::vector<std::string> launchWords(const LaunchRequest& request);

/// The whole command that starting the request runs, as a person would type it: on Windows
/// the CreateProcess text; elsewhere the environment's variables (WINEPREFIX=...) and the
/// launch words, each quoted for a POSIX shell where it needs to be.
std::string launchText(const LaunchRequest& request);

/// Starts the program and returns at once. Throws Failure: err::FileNotFound when the program file
/// is missing, err::PathNotFound when the working directory is missing, err::PermissionDenied when
/// it may not be run.
std::unique_ptr<ChildProcess> startProcess(const LaunchRequest& request);

/// True when a file starts with the two bytes "MZ" (a Windows executable).
bool isWindowsExecutable(const std::filesystem::path& program);

/// FindWindowA(NULL, title) != NULL on Windows; always false elsewhere, where the tools'
/// windows are not visible to the host.
bool topLevelWindowExists(const std::string& title);

/// True where tools are waited for by their window title (Windows).
bool hostSeesToolWindows();

/// Quotes one argument for a Windows command line: an argument with a blank or a quote is put
/// in quotes, backslashes before a quote (or the closing quote) doubled.
std::string quoteWindowsArgument(const std::string& arg);

} // namespace gw
