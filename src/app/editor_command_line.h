#pragma once
// The editor's command line, read before the window system is touched and before any thread
// starts: --help, --version and a wrong command line are answered without a display.

#include "state/windows_world.h"
#include "state/world_option_table.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>
#include <utility>
#include <vector>

namespace gw::app {

struct EditorCommandLine {
    EditorCommandLine();

    /// The world options given, in the order given within each option. Never fails.
    gw::WorldOptions givenWorld() const;

    QCommandLineParser parser;
    /// The options of the world, one for each row of the table they are made from.
    std::vector<std::pair<gw::WorldOption, QCommandLineOption>> world;
    QCommandLineOption screenshots;
    QCommandLineOption screenshotMod;
    QCommandLineOption quitAfterStart;
    QCommandLineOption checkPlayer;
    QCommandLineOption choosePrefix;
    QCommandLineOption language;
};

/// Reads `argc`/`argv` (Qt's own window-system options among them, which the application
/// object takes later). Returns the exit status when the run ends here: 0 once the help or
/// the version is printed (1 if standard output cannot take it), 2 after a usage error (an
/// unknown option, a missing value, a stray argument) said on standard error. Returns nothing
/// when the editor is to start, with `cl.parser` holding the options given.
std::optional<int> readCommandLine(EditorCommandLine& cl, int argc, char** argv);

} // namespace gw::app
