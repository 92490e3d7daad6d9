// ToolRunner against real windows: the appear phase keeps looking while the tool has no window
// yet, and the vanish phase flashes the busy button until the window has closed. The helper
// program opens and closes its window when the test says so (through files), so every step
// is decided by the test and nothing depends on how fast Wine or the machine is.

#include "platform/host_paths.h"
#include "tools/tool_runner.h"
#include "win_test_helpers.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace gw {
namespace {

constexpr int kLooksBeforeTheWindow = 5;
constexpr int kFlashesBeforeClosing = 5;

// The real host, with a record of every look and a trigger that lets the window open.
class RecordingHost : public ToolHost {
  public:
    RecordingHost(const HostPaths& paths, std::filesystem::path go)
        : real_(paths), go_(std::move(go)) {}
    void setCurrentDirectory(const std::string& dir) override { real_.setCurrentDirectory(dir); }
    std::unique_ptr<ChildProcess> start(const ToolCommand& c) override { return real_.start(c); }
    bool seesWindows() const override { return real_.seesWindows(); }
    bool findWindow(const std::string& title) override {
        const bool found = real_.findWindow(title);
        looks.push_back(found);
        if (!found && !goWritten && static_cast<int>(looks.size()) >= kLooksBeforeTheWindow) {
            test::writeText(go_, "go");
            goWritten = true;
        }
        return found;
    }
    std::vector<bool> looks;
    bool goWritten = false;

  private:
    SystemToolHost real_;
    std::filesystem::path go_;
};

// Counts its colour changes and asks the tool to close its window after a few flashes.
class CountingButton : public BusyButton {
  public:
    CountingButton(const RecordingHost& host, std::filesystem::path close)
        : host_(host), close_(std::move(close)) {}
    Rgb background() const override { return colour; }
    void setBackground(Rgb c) override {
        colour = c;
        changes.push_back({c, host_.looks.size()});
        if (static_cast<int>(changes.size()) == kFlashesBeforeClosing)
            test::writeText(close_, "close");
    }
    struct Change {
        Rgb colour;
        std::size_t looksSoFar;
    };
    Rgb colour{1, 2, 3}; // not a palette colour, so the restore is told from a flash
    std::vector<Change> changes;

  private:
    const RecordingHost& host_;
    std::filesystem::path close_;
};

ToolCommand windowCommand(const std::filesystem::path& helper, const std::string& title,
                          const std::filesystem::path& go, const std::filesystem::path& close) {
    ToolCommand cmd;
    cmd.program = helper.string();
    cmd.args = {{"window"}, {title}, {go.string(), true}, {close.string(), true}};
    cmd.workdir = helper.parent_path().string();
    cmd.windowTitle = title;
    return cmd;
}

TEST(WindowsToolRunner, WaitsForALateWindowThenFlashesUntilItCloses) {
    test::TempDir dir("gw-win-runner");
    const auto helper = test::helperWithBlanks(dir);
    const std::string title = test::uniqueTitle("gw-late-window");
    HostPaths paths{HostConfig{}};
    RecordingHost host(paths, dir / "go now");
    CountingButton button(host, dir / "close now");
    PatientWait wait;
    ToolRunnerOptions options;
    options.pollInterval = std::chrono::milliseconds(2);
    options.flashInterval = std::chrono::milliseconds(0); // a flash after every look
    ToolRunner runner(
        host, wait, [] { return 0.5; }, options);

    runner.run(windowCommand(helper, title, dir / "go now", dir / "close now"), &button);

    // Appear: it kept looking while there was no window, and the window came only then.
    const auto& looks = host.looks;
    const auto firstFound = std::find(looks.begin(), looks.end(), true);
    ASSERT_NE(firstFound, looks.end()) << "the window was never seen";
    const auto appearLooks = static_cast<std::size_t>(firstFound - looks.begin());
    EXPECT_GE(appearLooks, static_cast<std::size_t>(kLooksBeforeTheWindow));
    EXPECT_TRUE(host.goWritten);
    // Vanish: found at every look until the last one, which ran after it had closed.
    ASSERT_GE(looks.size(), appearLooks + 2);
    EXPECT_FALSE(looks.back());
    EXPECT_TRUE(std::all_of(firstFound, looks.end() - 1, [](bool b) { return b; }));
    EXPECT_FALSE(topLevelWindowExists(title));

    // The button flashed only once the window was there, at most once a look, and enough
    // times to have asked the tool to close; then it got its own colour back.
    ASSERT_GE(button.changes.size(), static_cast<std::size_t>(kFlashesBeforeClosing) + 1);
    const std::size_t flashes = button.changes.size() - 1;
    EXPECT_LE(flashes, looks.size() - appearLooks);
    for (std::size_t i = 0; i < flashes; ++i) {
        EXPECT_GT(button.changes[i].looksSoFar, appearLooks) << "flash " << i;
        EXPECT_EQ(button.changes[i].colour, kPcPalette[8]) << "flash " << i; // 0.5 * 15 -> 8
    }
    EXPECT_EQ(button.changes.back().colour, (Rgb{1, 2, 3}));
    EXPECT_EQ(button.colour, (Rgb{1, 2, 3}));
}

TEST(WindowsToolRunner, AToolThatEndsWithoutItsWindowEndsTheWait) {
    test::TempDir dir("gw-win-nowindow");
    const auto helper = test::helperWithBlanks(dir);
    HostPaths paths{HostConfig{}};
    RecordingHost host(paths, dir / "unused");
    CountingButton button(host, dir / "unused too");
    PatientWait wait;
    ToolRunner runner(host, wait);
    ToolCommand cmd;
    cmd.program = helper.string();
    cmd.args = {{"echo"}, {(dir / "out.txt").string(), true}};
    cmd.workdir = helper.parent_path().string();
    cmd.windowTitle = test::uniqueTitle("gw-never-shown");

    runner.run(cmd, &button);

    EXPECT_TRUE(std::filesystem::exists(dir / "out.txt"));
    EXPECT_FALSE(host.looks.empty());
    EXPECT_TRUE(std::none_of(host.looks.begin(), host.looks.end(), [](bool b) { return b; }));
    EXPECT_TRUE(button.changes.empty()); // nothing flashed, nothing to give back
}

} // namespace
} // namespace gw
