// The editor's command line is read before anything else: --help and --version answer
// without a display, completely through a pipe, and a wrong command line is a usage error
// (exit 2, a line on standard error) before any window or thread.

#include "child_process.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

#ifdef GRIDWERK_TEST_EDITOR

// No display of any kind, and no platform chosen: the window system cannot be reached.
const std::map<std::string, std::string> kNoDisplay = {{"DISPLAY", ""},
                                                       {"WAYLAND_DISPLAY", ""},
                                                       {"QT_QPA_PLATFORM", ""},
                                                       {"GRIDWERK_WINDOWS_DIR", "/nonexistent"}};

ChildResult editor(const std::vector<std::string>& args,
                   const std::filesystem::path& stdoutFile = {}) {
    return runChild(binDir() / "gridwerk", args, kNoDisplay, {}, stdoutFile);
}

TEST(EditorCommandLine, HelpAndVersionNeedNoDisplay) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--prefix", "/nowhere", "--help"}}) {
        SCOPED_TRACE(args.back());
        const ChildResult r = editor(args);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("Usage: ", 0), 0u) << r.out;
        // The whole text came through the pipe, the last option included.
        for (const char* option :
             {"--prefix <DIR>", "--windows-dir <DIR>", "--drive <X=DIR>",
              "--tool-launcher <COMMAND>", "--check-player", "--choose-prefix", "--version"}) {
            EXPECT_NE(r.out.find(option), std::string::npos) << option << " in\n" << r.out;
        }
        EXPECT_EQ(r.out.back(), '\n');
        // Neither the hidden options nor Qt's own are offered.
        EXPECT_EQ(r.out.find("screenshot-dir"), std::string::npos);
        EXPECT_EQ(r.out.find("platformtheme"), std::string::npos);
    }
    const ChildResult all = editor({"--help-all"});
    EXPECT_EQ(all.exitCode, 0) << all.err;
    EXPECT_NE(all.out.find("--choose-prefix"), std::string::npos) << all.out;
    EXPECT_NE(all.out.find("  -platform <value>\n"), std::string::npos) << all.out;

    const ChildResult version = editor({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "Gridwerk " GRIDWERK_TEST_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(EditorCommandLine, AHelpThatCannotBeWrittenIsAFailure) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const ChildResult r = editor({option}, "/dev/full");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "gridwerk: cannot write to standard output\n");
    }
}

TEST(EditorCommandLine, AWrongCommandLineIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"-x"}, "Unknown option 'x'."},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--prefix", "/somewhere", "stray"}, "unexpected argument 'stray'"},
        {{"--prefix"}, "Missing value after '--prefix'."},
        // Read before --help: a wrong command line is never half obeyed.
        {{"--help", "--bogus"}, "Unknown option 'bogus'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " (" + std::to_string(c.args.size()) + " words)");
        const ChildResult r = editor(c.args);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "gridwerk: " + c.said + "\nRun with --help for more information.\n");
    }
}

TEST(EditorCommandLine, CheckPlayerNeedsNoDisplay) {
    const ChildResult r = editor({"--check-player"});
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("sound player: ", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(EditorCommandLine, QtsOwnOptionsAreTakenByTheApplication) {
    // "-platform offscreen" is no usage error, and the editor runs with it.
    const ChildResult r = editor({"-platform", "offscreen", "--check-player"});
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("sound player: ", 0), 0u) << r.out;
    const ChildResult withValue = editor({"-style=fusion", "-reverse", "--version"});
    EXPECT_EQ(withValue.exitCode, 0) << withValue.err;
}

#endif

} // namespace
} // namespace gw::test
