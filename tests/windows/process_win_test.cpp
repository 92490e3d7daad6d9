// Starting programs on Windows: the exact command text reaches the program as its arguments,
// blanks and trailing backslashes included; the working folder and window style are applied;
// a missing program or folder fails with its number; a child can be waited for and ended.

#include "platform/failure.h"
#include "platform/host_paths.h"
#include "platform/process.h"
#include "tools/tool_command.h"
#include "tools/tool_runner.h"
#include "win_test_helpers.h"

#include <chrono>
#include <gtest/gtest.h>

namespace gw {
namespace {

using namespace std::chrono_literals;
using test::linesOf;

// Runs the helper in echo mode as a tool command and returns what it wrote.
std::vector<std::string> echoThrough(const test::TempDir& dir, const std::vector<std::string>& args,
                                     WindowStyle style, int* exitCode = nullptr) {
    // The copied helper has blanks in both its folder and its file name, so every run also needs
    // the program path itself to be quoted properly.
    const auto helper = test::helperWithBlanks(dir);
    const auto out = dir / "echo out.txt";
    ToolCommand cmd;
    cmd.program = helper.string();
    cmd.args = {{"echo"}, {out.string(), true}};
    for (const auto& a : args)
        cmd.args.push_back({a});
    cmd.workdir = helper.parent_path().string();
    cmd.style = style;
    HostPaths paths{HostConfig{}};
    SystemToolHost host(paths);
    auto child = host.start(cmd);
    // EXPECT is needed here because gtest's ASSERT macros only work in functions returning void.
    // After a timeout the code still goes on, and the line checks in the caller fail too.
    EXPECT_TRUE(child->waitFor(60s));
    if (exitCode)
        *exitCode = child->exitCode();
    return linesOf(out);
}

TEST(WindowsProcess, ArgumentsArriveExactlyAsWrittenInTheCommandText) {
    test::TempDir dir("gw-win-proc");
    // Each entry strains the quoting differently. A path with a blank needs quotes, and its last
    // backslash would then escape the closing quote unless doubled; the same ending without blanks
    // needs neither. The empty entry vanishes unless written as a pair of quotes, which would
    // shift later arguments.
    const std::vector<std::string> args = {
        "all",
        "C:\\Program Files\\F1RS\\f1datab\\voitures\\",
        "C:\\Program Files\\F1RS\\f1datab\\Circuits",
        "C:\\F1RS\\f1datab\\voitures\\",
        "track01.bmp",
        "",
        "say \"hi\"",
    };
    // Neither the helper nor a running child reports -2, so a code that was never filled in stays
    // recognisable.
    int code = -2;
    const auto lines = echoThrough(dir, args, WindowStyle::Hidden, &code);
    EXPECT_EQ(code, 7);
    // The helper writes cwd and show first, so 7 arguments give 9 lines and args[0] is at
    // lines[2]. The ASSERT keeps the loop from indexing past the end.
    ASSERT_EQ(lines.size(), args.size() + 2);
    for (std::size_t i = 0; i < args.size(); ++i)
        EXPECT_EQ(lines[i + 2], "arg=" + args[i]) << "argument " << i;
}

TEST(WindowsProcess, RunsInTheWorkingFolderWithTheRequestedWindowStyle) {
    struct {
        WindowStyle style;
        // The helper writes show=-1 when no style was passed at start-up, so a dropped style fails
        // both cases.
        int show;
    } cases[] = {{WindowStyle::Hidden, SW_HIDE}, {WindowStyle::NormalFocus, SW_SHOWNORMAL}};
    for (const auto& c : cases) {
        test::TempDir dir("gw-win-style");
        const auto lines = echoThrough(dir, {}, c.style);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "cwd=" + (dir / "Tool Folder").string());
        EXPECT_EQ(lines[1], "show=" + std::to_string(c.show));
    }
}

TEST(WindowsProcess, MissingProgramOrFolderFailsWithItsNumber) {
    test::TempDir dir("gw-win-missing");
    const auto helper = test::helperWithBlanks(dir);
    // Each case breaks one thing only: the first has a real folder without the program, the second
    // a real program with a missing folder.
    struct {
        std::filesystem::path program, workdir;
        int number;
    } cases[] = {
        {dir / "Tool Folder" / "f1rstex.exe", dir / "Tool Folder", err::FileNotFound},
        {helper, dir / "no such folder", err::PathNotFound},
    };
    for (const auto& c : cases) {
        LaunchRequest r;
        r.program = c.program;
        r.workdir = c.workdir;
        // In the second case the program is really "window helper.exe", so finding this name in
        // the description shows that it came from here.
        r.shown = "f1rstex.exe";
        r.commandLine = quoteWindowsArgument(c.program.string());
        try {
            startProcess(r);
            ADD_FAILURE() << "started " << c.program;
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.number) << f.description();
            EXPECT_NE(f.description().find("f1rstex.exe"), std::string::npos) << f.description();
        }
    }
}

TEST(WindowsProcess, WithoutACommandTextTheArgumentsAreQuotedOneByOne) {
    test::TempDir dir("gw-win-args");
    const auto helper = test::helperWithBlanks(dir);
    LaunchRequest r;
    r.program = helper;
    r.workdir = helper.parent_path();
    // The program is not listed: "echo" must arrive as argv[1] and the output path as argv[2].
    r.args = {"echo", (dir / "out.txt").string(), "C:\\Program Files\\F1RS\\", "3"};
    auto child = startProcess(r);
    ASSERT_TRUE(child->waitFor(60s));
    EXPECT_EQ(child->exitCode(), 7);
    const auto lines = linesOf(dir / "out.txt");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "arg=C:\\Program Files\\F1RS\\");
    EXPECT_EQ(lines[3], "arg=3");
}

TEST(WindowsProcess, AProgramNamedWithoutExeIsStartedAsWindowsWould) {
    test::TempDir dir("gw-win-noext");
    auto helper = test::helperWithBlanks(dir);
    LaunchRequest r;
    r.program = helper;
    // Drops ".exe", leaving "window helper", while the folder holds only "window helper.exe".
    r.program.replace_extension();
    r.workdir = helper.parent_path();
    r.args = {"echo", (dir / "out.txt").string()};
    auto child = startProcess(r);
    ASSERT_TRUE(child->waitFor(60s));
    EXPECT_EQ(child->exitCode(), 7);
    EXPECT_EQ(linesOf(dir / "out.txt").size(), 2u);
}

TEST(WindowsProcess, ARunningChildCanBeEnded) {
    test::TempDir dir("gw-win-kill");
    const auto helper = test::helperWithBlanks(dir);
    LaunchRequest r;
    r.program = helper;
    r.workdir = helper.parent_path();
    // The blank and "wait" stay outside the quotes, so that they form a separate argument.
    r.commandLine = quoteWindowsArgument(helper.string()) + " wait";
    auto child = startProcess(r);
    // A zero timeout only asks for the state; the helper sleeps for a minute, so it is still
    // running and has no exit code yet.
    EXPECT_FALSE(child->waitFor(0ms));
    EXPECT_EQ(child->exitCode(), -1);
    child->kill();
    // With no time allowed here, kill() must itself wait until the child has ended. The code 1
    // then comes from the kill, as the helper's own sleep ends with 0.
    EXPECT_TRUE(child->waitFor(0ms));
    EXPECT_EQ(child->exitCode(), 1);
    child->kill(); // ending an ended child does nothing
    EXPECT_EQ(child->exitCode(), 1);
}

TEST(WindowsWindows, HiddenTopLevelWindowsAreFoundByTitleUntilDestroyed) {
    EXPECT_TRUE(hostSeesToolWindows());
    const std::string title = test::uniqueTitle("gw-find-window");
    EXPECT_FALSE(topLevelWindowExists(title));
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "GridwerkFindWindowTest";
    RegisterClassA(&wc);
    // Without WS_VISIBLE or a ShowWindow call the window stays hidden, and the null parent makes
    // it top-level.
    HWND hwnd = CreateWindowExA(0, wc.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 50,
                                50, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_TRUE(topLevelWindowExists(title));
    EXPECT_FALSE(topLevelWindowExists(title + "x")); // the whole title, not a prefix
    EXPECT_FALSE(topLevelWindowExists(title.substr(0, title.size() - 1)));
    // Windows lets only the creating thread destroy a window, and it is gone when the call
    // returns, so the next look needs no wait.
    DestroyWindow(hwnd);
    EXPECT_FALSE(topLevelWindowExists(title));
}

} // namespace
} // namespace gw
