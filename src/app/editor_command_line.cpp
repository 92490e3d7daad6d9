#include "editor_command_line.h"

#include "gridwerk_version.h"
#include "ui/language.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>

// After windows.h: shellapi.h needs its types.
#include <shellapi.h>
#endif

namespace gw::app {
namespace {

// The window-system options QGuiApplication and QApplication take from the command line
// (their values after them), known here so that they are not taken for mistakes.
const char* const kQtOptionsWithValue[] = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "geometry",      "qwindowtitle",
    "title",         "qwindowicon",
    "icon",          "session",
    "display",       "name",
    "visual",        "style",
    "stylesheet",    "fontengine",
    "dialogs",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "sync",
                                "nograb",  "dograb",      "testability"};

// Takes and returns the option by value so that it can wrap one inside the constructor's
// initializer list. The flag affects the help text alone; the option is parsed as usual.
QCommandLineOption hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// Prints `text` on standard output; false (said on standard error) when it cannot be written.
bool printOut(const QByteArray& text) {
    // fwrite may merely fill the buffer, so an error such as a full disk can first show at the
    // flush; both results count.
    if (std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) !=
            static_cast<std::size_t>(text.size()) ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "gridwerk: cannot write to standard output\n");
        return false;
    }
    return true;
}

int usageError(const QString& what) {
    std::fprintf(stderr, "gridwerk: %s\nRun with --help for more information.\n",
                 qUtf8Printable(what));
    return 2;
}

QString fromTable(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

EditorCommandLine::EditorCommandLine()
    : screenshots(hidden(
          {"screenshot-dir", "Saves the README's pictures of the windows and ends.", "DIR"})),
      screenshotMod(hidden({"screenshot-mod",
                            "With --screenshot-dir: saves only the picture of the install "
                            "preview of the mod FILE.",
                            "FILE"})),
      // For the start-up benchmark: the run ends once the main window has been shown.
      quitAfterStart(
          hidden({"quit-after-start", "Ends once the main window is shown, printing when."})),
      checkPlayer("check-player",
                  "Loads the sound player of PLAY, says where it was found, and ends."),
      choosePrefix("choose-prefix",
                   "Lists the installations found to choose from (or asks for the prefix's "
                   "folder), even when one was chosen at an earlier start."),
      language("language",
               "The windows' language: en, fr, de, es or it (default: the one chosen on the "
               "INFO tab, else the system's). The command line itself stays in English.",
               "CODE") {
    parser.setApplicationDescription("Gridwerk: an editor for the cars, tracks and sounds of F1RS");
    // Qt's own options are written with one dash ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    // The editor offers every world option on every system: on Windows a --prefix is
    // refused with its own message rather than as an unknown option.
    for (const gw::WorldOptionLine& line : gw::worldOptionTable()) {
        world.emplace_back(line.option,
                           QCommandLineOption(fromTable(line.name), fromTable(line.help) + '.',
                                              fromTable(line.valueName)));
        parser.addOption(world.back().second);
    }
    parser.addOptions(
        {screenshots, screenshotMod, quitAfterStart, checkPlayer, choosePrefix, language});
    for (const char* name : kQtOptionsWithValue) {
        parser.addOption(hidden({QString::fromLatin1(name), QString(), QStringLiteral("value")}));
    }
    for (const char* name : kQtFlags) {
        parser.addOption(hidden(QCommandLineOption(QString::fromLatin1(name))));
    }
}

gw::WorldOptions EditorCommandLine::givenWorld() const {
    gw::WorldOptions given;
    for (const auto& [option, flag] : world) {
        for (const QString& value : parser.values(flag)) {
            gw::giveWorldOption(given, option, gw::ui::ss(value));
        }
    }
    return given;
}

std::optional<int> readCommandLine(EditorCommandLine& cl, int argc, char** argv) {
    QStringList args;
#ifdef _WIN32
    // The wide command line: argv is in the ANSI code page, which loses every name outside it
    // (a --windows-dir under "C:\Ωmega"). Taken when it holds the same arguments as argv.
    int wideCount = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &wideCount)) {
        if (wideCount == argc) {
            for (int i = 0; i < argc; ++i) {
                args << QString::fromWCharArray(wide[i]);
            }
        }
        LocalFree(wide);
    }
#endif
    if (args.isEmpty()) {
        for (int i = 0; i < argc; ++i) {
            args << QString::fromLocal8Bit(argv[i]);
        }
    }
    if (!cl.parser.parse(args)) {
        return usageError(cl.parser.errorText());
    }
    if (!cl.parser.positionalArguments().isEmpty()) {
        return usageError(QStringLiteral("unexpected argument '%1'")
                              .arg(cl.parser.positionalArguments().constFirst()));
    }
    if (cl.parser.isSet(cl.language) &&
        gw::ui::knownLanguage(cl.parser.value(cl.language)).isEmpty()) {
        return usageError(QStringLiteral("unknown language '%1' (en, fr, de, es or it)")
                              .arg(cl.parser.value(cl.language)));
    }
    if (cl.parser.isSet(QStringLiteral("help")) || cl.parser.isSet(QStringLiteral("help-all"))) {
        // The help names the program as it was started; a core application, which needs no
        // display, gives it that.
        QCoreApplication core(argc, argv);
        QString text = cl.parser.helpText();
        if (cl.parser.isSet(QStringLiteral("help-all"))) {
            text += QStringLiteral("\nQt's own options, taken by the window system:\n");
            for (const char* name : kQtOptionsWithValue) {
                text += QStringLiteral("  -%1 <value>\n").arg(QLatin1String(name));
            }
            for (const char* name : kQtFlags) {
                text += QStringLiteral("  -%1\n").arg(QLatin1String(name));
            }
        }
        return printOut(text.toLocal8Bit()) ? 0 : 1;
    }
    if (cl.parser.isSet(QStringLiteral("version"))) {
        return printOut(QByteArray("Gridwerk ") + gw::kVersion + '\n') ? 0 : 1;
    }
    return std::nullopt;
}

} // namespace gw::app
