// gridwerk-cli: the editor's operations on the command line, for scripted installs and
// machines without a display.

#include "app/gridwerk_cli.h"
#include "app/gridwerk_cli_docs.h"
#include "app/gridwerk_cli_tools.h"
#include "gridwerk_version.h"
#include "platform/failure.h"

#include <csignal>
#include <iostream>
#include <ostream>

namespace gw::cli {

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Gridwerk on the command line: the F1RS editor's operations without a window",
                 "gridwerk-cli"};
    // Global options may also follow the command ("gridwerk-cli sounds --json").
    app.fallthrough();
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("gridwerk-cli ") + kVersion,
                         "Print the program's version and exit");
    app.footer("Exit status: 0 done; 1 a failure, its \"Error N - ...\" line on standard error;\n"
               "2 a usage error, such as a row or circuit out of range or a value that is not\n"
               "one of a list's entries.");

    Globals globals;
    app.add_option("--windows-dir", globals.windowsDir,
                   "The Windows directory that holds ubisoft/Ubi.ini")
        ->type_name("DIR");
    app.add_option("--drive", globals.drives, "Map a drive letter to a host folder (repeatable)")
        ->type_name("X=DIR");
    app.add_option("--tool-launcher", globals.toolLauncher,
                   "Program that runs the game's Windows tools (default: wine)")
        ->type_name("PROGRAM");
    app.add_flag("--json", globals.json, "Print one JSON document instead of text lines");
    app.add_option(
           "--time-limit", globals.timeLimitSeconds,
           "Seconds a tool may run before it is stopped and the command fails (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();

    Action chosen;
    addLocateCommand(app, chosen);
    addSoundCommands(app, chosen);
    addOptionsCommand(app, chosen);
    addCarSetCommands(app, chosen);
    addToolCommands(app, chosen);
    addPictureCommands(app, chosen);
    // The build writes the bash completion and the manual's command list from this table.
    if (writeDocument(app, argc, argv, out))
        return kExitOk;

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, out, err) == 0 ? kExitOk : kExitUsage;
    }

    try {
        Session session(globals, out, err);
        if (chosen)
            chosen(session);
        out.flush();
        return kExitOk;
    } catch (const StopRequested& s) {
        out.flush();
        err << "gridwerk-cli: " << s.what() << "; the tools it started are stopped\n";
        return kExitFailure;
    } catch (const UsageError& e) {
        out.flush();
        err << "gridwerk-cli: " << e.what() << '\n' << "Run with --help for more information.\n";
        return kExitUsage;
    } catch (const Refusal& r) {
        out.flush();
        err << r.what() << '\n';
        return kExitFailure;
    } catch (const Failure& f) {
        out.flush();
        err << errorReport(f) << '\n';
        return kExitFailure;
    } catch (const std::exception& e) {
        out.flush();
        err << "gridwerk-cli: " << e.what() << '\n';
        return kExitFailure;
    }
}

} // namespace gw::cli

int main(int argc, char** argv) {
    const int status = gw::cli::runCli(argc, argv, std::cout, std::cerr);
    // Stopped by a signal: end by that signal, as the one who sent it expects.
    if (const int sig = gw::cli::StopOnSignal::requested()) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    return status;
}
