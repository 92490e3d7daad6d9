#pragma once
// What the benchmarks of the windows share: the editor pointed at a fresh sample
// installation, with no message box left waiting for a user.

#include "bench_support.h"
#include "state/windows_world.h"
#include "ui/editor_context.h"
#include "ui/message_box.h"

#include <memory>
#include <string>

namespace gw::bench {

/// Writes a sample installation into `dir` and returns a context of the windows on it. Every
/// message box is recorded into `message` instead of shown (a box would wait for a user; in a
/// benchmark any message means the run went wrong). Throws std::runtime_error when the
/// installation cannot be written.
inline std::unique_ptr<gw::ui::EditorContext> startWindowsOnSample(const ScratchDir& dir,
                                                                   std::string& message) {
    gw::HostConfig config;
    config.windowsDir = writeSampleGame(dir.path());
    // The sample is a Wine prefix: its drives come with it.
    config.winePrefix = gw::prefixOfWindowsDir(*config.windowsDir);
    gw::ui::setMessageHook([&message](const gw::ui::MessageRecord& m) {
        message = m.text.toStdString();
        return false;
    });
    return std::make_unique<gw::ui::EditorContext>(config);
}

} // namespace gw::bench
