/*
 * Builds the objects that run the editor's tools, each on top of the one before, and owns the
 * settings.
 */
#include "ui/editor_context.h"

#include <QSettings>
#include <utility>

namespace gw::ui {

namespace {

std::unique_ptr<gw::ToolRunner> makeRunner(gw::ToolHost& host, gw::ToolWait& wait,
                                           gw::RandomSource random, gw::ToolRunnerOptions options) {
    // An empty source is replaced here, so the runner gets a callable one from either caller.
    if (!random) {
        random = gw::defaultRandomSource();
    }
    return std::make_unique<gw::ToolRunner>(host, wait, std::move(random), options);
}

} // namespace

EditorContext::EditorContext(gw::HostConfig config, gw::RandomSource random)
    : paths_(std::move(config)), host_(paths_),
      runner_(makeRunner(host_, toolWait_, std::move(random), {})) {}

EditorContext::~EditorContext() = default;

void EditorContext::setSettings(std::unique_ptr<QSettings> settings) {
    settings_ = std::move(settings);
}

// Replaces the whole runner but carries its options over; pointers to the old runner become
// invalid.
void EditorContext::setRandomSource(gw::RandomSource random) {
    runner_ = makeRunner(host_, toolWait_, std::move(random), runner_->options());
}

} // namespace gw::ui
