// gridwerk-cli: the editor's operations on the command line, for scripted installs and
// machines without a display.

#include "app/gridwerk_cli.h"
#include "app/gridwerk_cli_docs.h"
#include "app/gridwerk_cli_json.h"
#include "app/gridwerk_cli_tools.h"
#include "gridwerk_version.h"
#include "platform/failure.h"
#include "state/world_option_table.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "app/windows_console.h"
#include "platform/windows_text.h"
#endif

namespace gw::cli {

namespace {

// "--json" anywhere before a "--", also where the parse did not get to it.
bool jsonAsked(int argc, const char* const* argv) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (std::strcmp(argv[i], "--json") == 0)
            return true;
    return false;
}

// "--time-limit": a whole number of seconds, 0 or more, said so when it is not (a range
// check on a double would print its upper end with 300 digits).
CLI::Validator secondsValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::size_t used = 0;
            long long v = -1;
            try {
                v = std::stoll(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != text.size() || v < 0 || v > INT_MAX)
                return text + " is not a whole number of seconds from 0 to " +
                       std::to_string(INT_MAX) + " (0: no limit)";
            return {};
        },
        "");
}

// Standard output that could not be written is a failure: a script would otherwise take
// the missing lines for an empty answer.
int finishOutput(std::ostream& out, std::ostream& err, int status, int firstErrno,
                 const std::vector<std::string>& changed = {}) {
    errno = 0;
    out.flush();
    if (out)
        return status;
    const int e = firstErrno != 0 ? firstErrno : (errno != 0 ? errno : EIO);
    const Failure f = fileFailureErrno(e, "write", "the standard output");
    std::string made;
    for (const std::string& file : changed)
        made += (made.empty() ? "" : ", ") + file;
    // A script that sees only the failure must not think the change was not made.
    err << errorReport(changed.empty() ? f
                                       : Failure(f.number(), f.description() +
                                                                 "; the change was made all "
                                                                 "the same: " +
                                                                 made))
        << '\n';
    return status == kExitOk ? kExitFailure : status;
}

// With --json, standard output holds exactly one document whatever happens: the command's
// own, the error put into it when the command failed after making it, or the error alone.
nlohmann::json withError(std::optional<nlohmann::json> doc, const nlohmann::json& error) {
    if (!doc || doc->is_null())
        return error;
    if (doc->is_object()) {
        for (auto it = error.begin(); it != error.end(); ++it)
            (*doc)[it.key()] = it.value();
        return *doc;
    }
    nlohmann::json both = error;
    both["output"] = std::move(*doc);
    return both;
}

// One world option from the table, bound to its field of the globals; an option the Windows
// build has no use for (it runs the game's tools itself) is not offered there.
void addWorldOption(CLI::App& app, Globals& globals, const WorldOptionLine& line) {
#ifdef _WIN32
    if (!line.onWindows)
        return;
#endif
    const std::string flag = "--" + std::string(line.name);
    const std::string help(line.help);
    CLI::Option* option = nullptr;
    switch (line.option) {
    case WorldOption::Prefix:
        option = app.add_option(flag, globals.prefix, help);
        break;
    case WorldOption::WindowsDir:
        option = app.add_option(flag, globals.windowsDir, help);
        break;
    case WorldOption::Drive:
        option = app.add_option(flag, globals.drives, help);
        break;
    case WorldOption::ToolLauncher:
        option = app.add_option(flag, globals.toolLauncher, help);
        break;
    }
    option->type_name(std::string(line.valueName));
    // One value per repeatable option, so that a word after it is never taken for a second.
    if (line.repeatable)
        option->allow_extra_args(false);
}

nlohmann::json usageDocument(const std::string& text) {
    return errorDocument(Failure(err::InvalidArgument, text));
}

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Gridwerk on the command line: the F1RS editor's operations without a window",
                 "gridwerk-cli"};
    // Global options may also follow the command ("gridwerk-cli sounds --json").
    app.fallthrough();
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("gridwerk-cli ") + kVersion,
                         "Print the program's version and exit");
    app.footer(
#ifdef _WIN32
        "Finding the game: ubisoft\\Ubi.ini in the Windows directory (C:\\Windows, or the one\n"
        "--windows-dir names) names the game's folder in its Directory= entry, as the game's\n"
        "own tools find it.\n"
#else
        "Finding the game: on Linux the game's files and tools are those of one Wine prefix,\n"
        "given with --prefix, by a --windows-dir inside it, or by WINEPREFIX; with none of\n"
        "these the launchers' prefixes (Lutris, Bottles, Steam, PlayOnLinux, Heroic, ~/.wine)\n"
        "are searched and the one installation found is used (\"locate --all\" lists them).\n"
#endif
        "\n"
        "Exit status: 0 done; 1 a failure, its \"Error N - ...\" line on standard error\n"
        "(with --json also {\"error\": {\"number\", \"description\", \"file\"}} on standard\n"
        "output); 2 a usage error, such as an unknown command, a row or circuit out of\n"
        "range or a value that is not one of a list's entries, or several installations\n"
        "of the game found and none chosen.");

    Globals globals;
    for (const WorldOptionLine& line : worldOptionTable())
        addWorldOption(app, globals, line);
    app.add_flag("--json", globals.json,
                 "Print exactly one JSON document instead of text lines, also on failure (with "
                 "\"error\" in it); a name that is not UTF-8 shows U+FFFD for each byte that "
                 "is not, and its field with \"Bytes\" added (\"prefixBytes\") holds its exact "
                 "bytes percent-encoded (%XX for each byte outside printable ASCII and for %)");
    app.add_option("--time-limit", globals.timeLimitSeconds,
                   "Seconds a tool may run before it is stopped and the command fails (0: none)")
        ->check(secondsValidator())
        ->type_name("SECONDS")
        ->default_str("300");
    app.add_option("--lock-wait", globals.lockWaitSeconds,
                   "Seconds to wait for another Gridwerk program changing the same installation "
                   "before giving up (0: do not wait)")
        ->check(secondsValidator())
        ->type_name("SECONDS")
        ->default_str("120");

    Action chosen;
    std::vector<std::string> helpTopic;
    bool helpChosen = false;
    addHelpCommand(app, helpTopic, helpChosen);
    addLocateCommand(app, chosen);
    addSoundCommands(app, chosen);
    addOptionsCommand(app, chosen);
    addCarSetCommands(app, chosen);
    addToolCommands(app, chosen);
    addPictureCommands(app, chosen);
    addPaintingCommands(app, chosen);
    addBackupCommands(app, chosen);
    addModCommands(app, chosen);
    addHelpTexts(app);
    // The build writes the bash completion and the manual's command list from this table.
    if (writeDocument(app, argc, argv, out))
        return kExitOk;

    const bool json = globals.json || jsonAsked(argc, argv);
    auto writeDocument = [&](const nlohmann::json& doc) {
        if (json || globals.json)
            out << documentText(doc) << '\n';
    };
    try {
        app.parse(argc, argv);
        if (helpChosen) {
            out << helpOf(app, helpTopic);
            return finishOutput(out, err, kExitOk, 0);
        }
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() != 0) {
            std::string what;
            if (const auto unknown = unknownCommand(app, argc, argv))
                what = "unknown command '" + *unknown + "'";
            else if (const auto option = unknownOption(app, argc, argv))
                what = "unknown option '" + *option + "'";
            if (!what.empty()) {
                err << "gridwerk-cli: " << what << '\n'
                    << "Run 'gridwerk-cli help' for the list of commands.\n";
                writeDocument(usageDocument(what));
                return finishOutput(out, err, kExitUsage, 0);
            }
        }
        // Help and the version are text whatever else is asked; a usage error under --json
        // is also its error document.
        const int status = app.exit(e, out, err) == 0 ? kExitOk : kExitUsage;
        if (status != kExitOk)
            writeDocument(usageDocument(e.what()));
        return finishOutput(out, err, status, 0);
    } catch (const UsageError& e) {
        err << "gridwerk-cli: " << e.what() << '\n'
            << "Run 'gridwerk-cli help' for the list of commands.\n";
        writeDocument(usageDocument(e.what()));
        return finishOutput(out, err, kExitUsage, 0);
    }

    int firstErrno = 0;
    int status = kExitOk;
    std::optional<nlohmann::json> doc;
    std::optional<nlohmann::json> error;
    auto fail = [&](const Failure& f) {
        err << errorReport(f) << '\n';
        error = errorDocument(f);
        status = kExitFailure;
    };
    std::vector<std::string> changed;
    try {
        Session session(globals, out, err);
        try {
            if (chosen)
                chosen(session);
        } catch (...) {
            firstErrno = session.outputErrno();
            doc = session.takeDocument();
            changed = session.changedFiles();
            throw;
        }
        firstErrno = session.outputErrno();
        doc = session.takeDocument();
        changed = session.changedFiles();
    } catch (const StopRequested& s) {
        err << "gridwerk-cli: " << s.what() << "; the tools it started are stopped\n";
        error = errorDocument(
            Failure(err::DeviceIO, std::string(s.what()) + "; the tools it started are stopped"));
        status = kExitFailure;
    } catch (const ChoiceNeeded& c) {
        err << "gridwerk-cli: " << c.what() << '\n';
        error = usageDocument(c.what());
        (*error)["installations"] = installationsJson(c.found());
        status = kExitUsage;
    } catch (const UsageError& e) {
        err << "gridwerk-cli: " << e.what() << '\n' << "Run with --help for more information.\n";
        error = usageDocument(e.what());
        status = kExitUsage;
    } catch (const AlreadyReported&) {
        status = kExitFailure;
    } catch (const Refusal& r) {
        // The editor's own words, as its message box shows them.
        err << r.what() << '\n';
        error = errorDocument(Failure(err::InvalidArgument, r.what(), r.file()));
        status = kExitFailure;
    } catch (const Failure& f) {
        fail(f);
    } catch (const std::bad_alloc&) {
        fail(Failure(err::OutOfMemory, failureWords(err::OutOfMemory)));
    } catch (const std::exception& e) {
        fail(Failure(err::InternalError, failureWords(err::InternalError) + " (" + e.what() + ")"));
    }
    if ((json || globals.json) && (doc || error)) {
        errno = 0;
        writeDocument(error ? withError(std::move(doc), *error) : *doc);
        if (!out && firstErrno == 0)
            firstErrno = errno;
    }
    return finishOutput(out, err, status, firstErrno, changed);
}

} // namespace

nlohmann::json errorDocument(const Failure& f) {
    return {{"error",
             {{"number", f.number()},
              {"description", f.description()},
              {"file", f.file().empty() ? nlohmann::json() : nlohmann::json(f.file())}}}};
}

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // Known before anything is parsed (or allocated), for a failure that comes first.
    const bool json = jsonAsked(argc, argv);
    // Whatever escapes (memory running out while the command line is parsed, or while a
    // failure is reported) still ends with an "Error N - ..." line, written without
    // allocating.
    try {
        return runCommandLine(argc, argv, out, err);
    } catch (const std::bad_alloc&) {
        err << "Error  7 - Out of memory\n";
        if (json)
            out << "{\n  \"error\": {\n    \"description\": \"Out of memory\",\n"
                   "    \"file\": null,\n    \"number\": 7\n  }\n}\n";
    } catch (...) {
        err << "Error  51 - Internal error\n";
        if (json)
            out << "{\n  \"error\": {\n    \"description\": \"Internal error\",\n"
                   "    \"file\": null,\n    \"number\": 51\n  }\n}\n";
    }
    out.flush();
    return kExitFailure;
}

} // namespace gw::cli

namespace {

int runAndEnd(int argc, const char* const* argv) {
    const int status = gw::cli::runCli(argc, argv, std::cout, std::cerr);
#ifdef _WIN32
    gw::cli::leaveWideConsole(std::cout, std::cerr);
#endif
    // Stopped by a signal: end by that signal, as the one who sent it expects.
    if (const int sig = gw::cli::StopOnSignal::requested()) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    return status;
}
} // namespace

#ifdef _WIN32
// The wide command line: the narrow one is in the ANSI code page, where a folder or a file
// named outside it ("Ω", a Japanese name) cannot be given at all. Each argument goes on as
// UTF-8, the core's texts, and becomes a path through UTF-16 (textPath).
int wmain(int argc, wchar_t** wideArgv) {
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i)
        args.push_back(gw::utf8FromWide(wideArgv[i]));
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    gw::cli::useWideConsole(std::cout, std::cerr);
    return runAndEnd(argc, argv.data());
}
#else
int main(int argc, char** argv) {
    return runAndEnd(argc, argv);
}
#endif
