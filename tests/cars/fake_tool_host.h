#pragma once
// A ToolHost that starts nothing: it records every start (command text, working directory,
// the current directory at that moment, style, title) and lets a test play the tool's part
// through onStart (write its output files, or throw to refuse the start). Its processes have
// always ended already, with exitCode, so a run returns at once. With seesFiles, it answers
// for the game's files from `files`, which onStart may change (write()), so that a test can
// play a tool that writes or one that does not; else it looks at no file.

#include "tools/busy_flash.h"
#include "tools/tool_runner.h"

#include <functional>
#include <map>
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
    explicit EndedProcess(int code = 0) : code_(code) {}
    bool waitFor(std::chrono::milliseconds) override { return true; }
    void kill() override {}
    int exitCode() const override { return code_; }

  private:
    int code_;
};

class FakeToolHost : public ToolHost {
  public:
    std::vector<ToolStart> starts;
    std::string currentDir;
    std::function<void(const ToolCommand&)> onStart;
    int exitCode = 0;
    bool seesFiles = false;
    std::map<std::string, FileStamp> files; ///< by game-form path

    /// A tool's write of a game-form file: there, and different from any earlier state.
    void write(const std::string& gamePath) {
        FileStamp& s = files[gamePath];
        s.exists = true;
        s.modifiedNs = ++writes_;
    }

    void setCurrentDirectory(const std::string& gameDir) override { currentDir = gameDir; }
    std::unique_ptr<ChildProcess> start(const ToolCommand& command) override {
        if (onStart)
            onStart(command);
        starts.push_back(
            {command.text(), command.workdir, currentDir, command.style, command.windowTitle});
        return std::make_unique<EndedProcess>(exitCode);
    }
    bool seesWindows() const override { return false; }
    bool findWindow(const std::string&) override { return false; }
    std::optional<FileStamp> stamp(const std::string& gamePath) override {
        if (!seesFiles)
            return std::nullopt;
        auto it = files.find(gamePath);
        return it == files.end() ? FileStamp{} : it->second;
    }
    std::optional<std::map<std::string, FileStamp>>
    folderStamps(const std::string& gameDir) override {
        if (!seesFiles)
            return std::nullopt;
        std::map<std::string, FileStamp> out;
        for (const auto& [path, s] : files)
            if (s.exists && path.size() > gameDir.size() + 1 && path.starts_with(gameDir + "\\") &&
                path.find('\\', gameDir.size() + 1) == std::string::npos)
                out[path.substr(gameDir.size() + 1)] = s;
        return out;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& s : starts)
            out.push_back(s.text);
        return out;
    }

  private:
    std::int64_t writes_ = 0;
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
