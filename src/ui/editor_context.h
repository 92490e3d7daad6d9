#pragma once
// The editor's one context: the editor state, the mapping of the game's paths to host paths,
// the tool runner with the windows' wait, the random source of the busy colours, and where
// the windows remember their choices between runs. main()
// makes it once (a test makes one per case) and hands it by reference to every window; the
// windows keep no other shared state.

#include "platform/host_paths.h"
#include "state/editor_state.h"
#include "tools/busy_flash.h"
#include "tools/tool_runner.h"
#include "ui/ui_tool_wait.h"

#include <memory>

class QSettings;

namespace gw::ui {

class EditorContext {
  public:
    /// A fresh EditorState on the given host configuration. `random` empty: the runner's own
    /// seeded source. Never fails.
    explicit EditorContext(gw::HostConfig config, gw::RandomSource random = {});
    ~EditorContext();
    EditorContext(const EditorContext&) = delete;
    EditorContext& operator=(const EditorContext&) = delete;

    gw::EditorState& state() noexcept { return state_; }
    const gw::HostPaths& paths() const noexcept { return paths_; }
    gw::ToolRunner& runner() noexcept { return *runner_; }
    /// The wait the runner pumps while a tool works (tests read how often it pumped).
    UiToolWait& toolWait() noexcept { return toolWait_; }

    /// The busy colours' random numbers from now on (tests make them predictable). The
    /// runner is made afresh with the options the old one had.
    void setRandomSource(gw::RandomSource random);

    /// Where the windows remember choices from one run to the next (the chooser's picture
    /// conversion); null, as a context starts, keeps them for the run only.
    QSettings* settings() noexcept { return settings_.get(); }
    void setSettings(std::unique_ptr<QSettings> settings);

  private:
    gw::EditorState state_;
    gw::HostPaths paths_;
    UiToolWait toolWait_;
    gw::SystemToolHost host_;
    std::unique_ptr<gw::ToolRunner> runner_;
    std::unique_ptr<QSettings> settings_;
};

} // namespace gw::ui
