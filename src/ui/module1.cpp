/*
 * Keeps one process-wide set of editor state, paths and tool runner behind free functions. The
 * runner and its host are built at the first runner() call and reused until reset() or
 * setRandomSource() drops the runner; references to it taken earlier are then dead.
 */
#include "ui/module1.h"

#include "ui/ui_tool_wait.h"

#include <memory>

namespace {

// Members are destroyed from last to first, so the runner goes before the host and the wait it was
// built on.
struct Shared {
    gw::EditorState state;
    gw::HostPaths paths;
    gw::ui::UiToolWait wait;
    std::unique_ptr<gw::SystemToolHost> host;
    std::unique_ptr<gw::ToolRunner> runner;
    gw::RandomSource random; // empty: the runner's own
};

Shared& shared() {
    static Shared s;
    return s;
}

} // namespace

namespace Module1 {

gw::EditorState& state() {
    return shared().state;
}

gw::HostPaths& paths() {
    return shared().paths;
}

void configure(gw::HostConfig config) {
    // The host refers to paths(), so assigning in place keeps it valid.
    shared().paths = gw::HostPaths(std::move(config));
}

gw::ToolRunner& runner() {
    Shared& s = shared();
    if (!s.runner) {
        s.host = std::make_unique<gw::SystemToolHost>(s.paths);
        s.runner = s.random ? std::make_unique<gw::ToolRunner>(*s.host, s.wait, s.random)
                            : std::make_unique<gw::ToolRunner>(*s.host, s.wait);
    }
    return *s.runner;
}

gw::ui::UiToolWait& toolWait() {
    return shared().wait;
}

void reset() {
    Shared& s = shared();
    s.state = gw::EditorState{};
    // The runner refers to the host and so goes first. The paths and the wait keep their present
    // values.
    s.runner.reset();
    s.host.reset();
    s.random = nullptr;
}

void setRandomSource(gw::RandomSource random) {
    Shared& s = shared();
    s.random = std::move(random);
    // A runner gets its random source only when it is built, so the old one is dropped and the
    // next runner() call makes a new one, with a new host.
    s.runner.reset();
}

} // namespace Module1
