#pragma once
// A ToolHost that starts nothing: it records every start (command text, working directory,
// the current directory at that moment, style, title) and lets a test play the tool's part
// through onStart (write its output files, or throw to refuse the start). Its processes have
// always ended already, so a run returns at once.

#include "tools/busy_flash.h"
#include "tools/tool_runner.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gw::test {

struct ToolStart {
    std::string text;
    std::string workdir;
    std::string currentDir;
    WindowStyle style = WindowStyle::Hidden;
    std::string title;
};

class EndedProcess : public ChildProcess {
  public:
    bool waitFor(std::chrono::milliseconds) override { return true; }
    void kill() override {}
    int exitCode() const override { return 0; }
};

class FakeToolHost : public ToolHost {
  public:
    std::vector<ToolStart> starts;
    std::string currentDir;
    std::function<void(const ToolCommand&)> onStart;

    void setCurrentDirectory(const std::string& gameDir) override { currentDir = gameDir; }
    std::unique_ptr<ChildProcess> start(const ToolCommand& command) override {
        if (onStart)
            onStart(command);
        starts.push_back(
            {command.text(), command.workdir, currentDir, command.style, command.windowTitle});
        return std::make_unique<EndedProcess>();
    }
    bool seesWindows() const override { return false; }
    bool findWindow(const std::string&) override { return false; }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& s : starts)
            out.push_back(s.text);
        return out;
    }
};

/// A button that remembers every colour it was given.
class FakeButton : public BusyButton {
  public:
    explicit FakeButton(Rgb start) : colour_(start) {}
    Rgb background() const override { return colour_; }
    void setBackground(Rgb colour) override {
        colour_ = colour;
        history.push_back(colour);
    }
    std::vector<Rgb> history;

  private:
    Rgb colour_;
};

/// A runner over a fake host with a fixed random source.
struct FakeRunner {
    FakeToolHost host;
    PatientWait wait;
    ToolRunner runner{host, wait, [] { return 0.5; }};
};

} // namespace gw::test
