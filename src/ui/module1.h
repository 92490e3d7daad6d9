#pragma once
// The process-wide shared state of the windows: the one EditorState, the host path mapping
// and the tool runner every window uses.

#include "platform/host_paths.h"
#include "state/editor_state.h"
#include "tools/tool_runner.h"

namespace gw::ui {
class UiToolWait;
}

namespace Module1 {

/// The editor state shared by every window.
gw::EditorState& state();

/// The mapping from game-form paths to host paths (configured by configure()).
gw::HostPaths& paths();

/// Replaces the host configuration; the runner keeps working on the new mapping.
void configure(gw::HostConfig config);

/// The tool runner of the windows: the system's tool host and the windows' ToolWait.
gw::ToolRunner& runner();

/// The ToolWait the runner uses (tests read how often it pumped).
gw::ui::UiToolWait& toolWait();

/// A fresh EditorState and a fresh runner (the start of a run; tests between cases).
void reset();

/// The busy colours' random numbers from now on (tests make them predictable); a fresh
/// runner is made with it at its next use.
void setRandomSource(gw::RandomSource random);

} // namespace Module1
