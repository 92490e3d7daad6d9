#pragma once
// gridwerk-cli: a second front end on the core. Each command is registered on the CLI11 app
// by its module and, when chosen, runs once against a Session that found the game exactly as
// the editor's start-up does.

#include "platform/environment.h"
#include "platform/host_paths.h"
#include "state/editor_state.h"
#include "state/prefix_discovery.h"
#include "state/windows_world.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gw {
class Failure;
}

namespace gw::cli {

/// The exit codes of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

/// A command line that names something that cannot be (a row out of range, a bad drive
/// mapping): reported like CLI11's own errors, exit 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A refusal that the editor shows as a fixed message of its own (the chooser refusing a
/// wave): printed as it is, exit 1.
class Refusal : public std::runtime_error {
  public:
    /// `file`: the file refused, as the user named it.
    explicit Refusal(const std::string& text, std::string file = {})
        : std::runtime_error(text), file_(std::move(file)) {}
    const std::string& file() const noexcept { return file_; }

  private:
    std::string file_;
};

/// A command that has reported its failures itself (wave-info naming each unreadable file):
/// exit 1 with nothing more printed.
class AlreadyReported : public std::runtime_error {
  public:
    AlreadyReported() : std::runtime_error("already reported") {}
};

/// Several installations of the game were found and none was chosen: the list and how to
/// choose, printed as it is, exit 2 (with --json the installations in the error's document).
class ChoiceNeeded : public std::runtime_error {
  public:
    ChoiceNeeded(const std::string& text, std::vector<Installation> found)
        : std::runtime_error(text), found_(std::move(found)) {}
    const std::vector<Installation>& found() const noexcept { return found_; }

  private:
    std::vector<Installation> found_;
};

/// The global options, as given.
struct Globals {
    std::optional<std::string> prefix;
    std::optional<std::string> windowsDir;
    std::vector<std::string> drives;
    std::optional<std::string> toolLauncher;
    bool json = false;
    int timeLimitSeconds = 300; ///< a tool run past it is stopped; 0: no limit
    int lockWaitSeconds = 120;  ///< another writer of the backups waited for at most this long
};

/// Everything one command works with: the Windows world and its host path mapping, the editor
/// state with the game's paths (both settled on first use, so commands that need no game run
/// without one), and the two output streams.
class Session {
  public:
    /// Checks the world's options. Throws UsageError on a malformed --drive or tool launcher,
    /// or --prefix on Windows.
    Session(const Globals& globals, std::ostream& out, std::ostream& err,
            Environment env = Environment::current());

    /// The mapping of the run's world, settled by resolveWorld on first use. Throws Failure
    /// err::PathNotFound for a --prefix that is not there, err::FileNotFound listing the places
    /// looked at when no installation was found, ChoiceNeeded when several were, UsageError when
    /// --windows-dir lies in another prefix than --prefix.
    const HostPaths& paths();
    /// A file the user names: through the world when it is a game-form text with a drive
    /// letter, else as a host path (matched without regard to letter case), with no need
    /// of a game.
    FileRef userFile(const std::string& text);
    const Environment& environment() const noexcept { return env_; }
    bool json() const noexcept { return json_; }
    /// Seconds a tool run may take before it is stopped (0: no limit).
    int timeLimitSeconds() const noexcept { return timeLimit_; }

    /// The editor state with CarDir, DataDir, CircuitsDir and SoundIniPath set, found through
    /// Ubi.ini on first use. Throws Failure (err::FileNotFound, err::PathNotFound, err::PastEnd)
    /// when the game cannot be found.
    EditorState& located();
    /// Puts back a record write a crash or a full disk cut short (see BackupStore).
    void repairInterruptedWrites();

    /// One tab-separated line on standard output.
    void line(const std::vector<std::string>& fields);
    /// The command's JSON document, printed when the command ends (with its error put in
    /// when it fails afterwards), so that standard output holds exactly one document.
    void document(const nlohmann::json& doc);
    /// The document given, once; nothing when none was.
    std::optional<nlohmann::json> takeDocument();
    /// A progress note on standard error.
    void progress(const std::string& text);
    /// The errno of the first write to standard output that failed (0: none did).
    int outputErrno() const noexcept { return outputErrno_; }
    /// Notes a file the command has changed, so that a report that cannot be written after
    /// it still says the change was made.
    void noteChanged(std::string file) { changed_.push_back(std::move(file)); }
    const std::vector<std::string>& changedFiles() const noexcept { return changed_; }

    std::ostream& out() noexcept { return out_; }
    std::ostream& err() noexcept { return err_; }

  private:
    WorldOptions world_;
    Environment env_;
    std::optional<HostPaths> paths_;
    bool json_;
    int timeLimit_;
    std::ostream& out_;
    std::ostream& err_;
    EditorState state_;
    bool located_ = false;
    int outputErrno_ = 0;
    std::optional<nlohmann::json> document_;
    std::vector<std::string> changed_;
    void noteOutput();
};

/// A list's entries as the texts CLI11 checks a value against.
template <std::size_t N>
std::vector<std::string> listEntries(const std::array<std::string_view, N>& list) {
    return {list.begin(), list.end()};
}

/// The command chosen on the command line, run after parsing.
using Action = std::function<void(Session&)>;

void addLocateCommand(CLI::App& app, Action& chosen);
void addSoundCommands(CLI::App& app, Action& chosen);
void addOptionsCommand(CLI::App& app, Action& chosen);
void addCarSetCommands(CLI::App& app, Action& chosen);
void addToolCommands(CLI::App& app, Action& chosen);
void addPictureCommands(CLI::App& app, Action& chosen);
/// The painter's palette and template commands, under the picture command (added after it).
void addPaintingCommands(CLI::App& app, Action& chosen);
void addBackupCommands(CLI::App& app, Action& chosen);
/// The mod package commands (nothing in a build without them).
void addModCommands(CLI::App& app, Action& chosen);

/// Registers `help [COMMAND...]`: `chosen` is set when it is the command, `topic` gets its words.
void addHelpCommand(CLI::App& app, std::vector<std::string>& topic, bool& chosen);
/// Gives the program's help the environment variables that matter, and every command's help
/// the global options and the environment. Called once every command is registered.
void addHelpTexts(CLI::App& root);
/// The help of the command that `topic` names (empty: the program's own). Throws UsageError
/// "unknown command '...'" when a word names no command.
std::string helpOf(const CLI::App& root, const std::vector<std::string>& topic);
/// The command words of `argv` up to the first that names no command ("cars frobnicate"), or
/// nullopt when every command word is known. Options and their values are skipped.
std::optional<std::string> unknownCommand(const CLI::App& root, int argc, const char* const* argv);

/// The failure as one JSON document: {"error": {"number", "description", "file"}}, "file"
/// null when the failure names no file. Never fails.
nlohmann::json errorDocument(const Failure& f);

/// The installations as a JSON list of {"launcher", "prefix", "gameDir", "gameHost"}.
nlohmann::json installationsJson(const std::vector<Installation>& found);

/// The first option word of `argv` that neither the program nor the command it names knows
/// ("--bogus"), without a value given with "="; nullopt when every option is known.
std::optional<std::string> unknownOption(const CLI::App& root, int argc, const char* const* argv);

/// Runs the program on its arguments and returns its exit code. Never throws.
int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace gw::cli
