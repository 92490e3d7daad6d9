// gridwerk: the editor. Takes the global options of the command line (--prefix,
// --windows-dir, --drive X=DIR, --tool-launcher) besides Qt's own, then starts with the
// splash window.

#include "gridwerk_version.h"
#include "platform/failure.h"
#include "platform/host_paths.h"
#include "platform/process_memory.h"
#include "state/windows_world.h"
#include "ui/app_icon.h"
#include "ui/artwork.h"
#include "ui/backups_window.h"
#include "ui/editor_context.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/splash_window.h"
#include "ui/wave_player.h"
#include "ui/window_driver.h"
#include "ui/world_choice.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// Grabs each tab of the main window into DIR/screenshot-<tab>.png (the README's pictures), and
// the window of the kept originals into DIR/screenshot-backups.png.
bool saveScreenshots(gw::ui::MainWindow& w, const QString& dir) {
    const char* names[] = {"cars", "tracks", "sound", "help", "info"};
    QTabWidget& tabs = gw::ui::WindowDriver(w).tabs(gw::ui::names::main_window::kTabs);
    QDir().mkpath(dir);
    bool ok = true;
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QString file = QDir(dir).filePath(QString("screenshot-%1.png").arg(names[i]));
        if (!w.grab().save(file)) {
            std::fprintf(stderr, "gridwerk: cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    tabs.setCurrentIndex(4);
    // The window of the kept originals, opened from the INFO tab.
    gw::ui::BackupsWindow& backups = w.openBackups();
    QCoreApplication::processEvents();
    const QString file = QDir(dir).filePath("screenshot-backups.png");
    if (!backups.grab().save(file)) {
        std::fprintf(stderr, "gridwerk: cannot write %s\n", qPrintable(file));
        ok = false;
    }
    backups.close();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gridwerk");
    // The editor's settings (the installation chosen at start-up) under these names.
    QApplication::setOrganizationName("Gridwerk");
    QApplication::setApplicationVersion(gw::kVersion);
    // The desktop file and the icon under one name, so that the desktop shows the right icon.
    QGuiApplication::setDesktopFileName(gw::kAppId);
    QApplication::setWindowIcon(gw::ui::applicationIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription("Gridwerk: an editor for the cars, tracks and sounds of F1RS");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption prefix(
        "prefix",
        "The game's Wine prefix: its drive_c/windows, its drives, and WINEPREFIX for the tools.",
        "DIR");
    const QCommandLineOption windowsDir(
        "windows-dir",
        "The Windows directory (holds ubisoft/Ubi.ini); inside a prefix, that prefix.", "DIR");
    const QCommandLineOption drive("drive", "Maps drive letter X to DIR (repeatable).", "X=DIR");
    const QCommandLineOption launcher(
        "tool-launcher",
        "Command line that runs the game's Windows tools (default: wine), split as a shell would.",
        "COMMAND");
    QCommandLineOption screenshots("screenshot-dir", "Saves the five tabs as pictures and ends.",
                                   "DIR");
    screenshots.setFlags(QCommandLineOption::HiddenFromHelp);
    // For the start-up benchmark: the run ends once the main window has been shown.
    QCommandLineOption quitAfterStart("quit-after-start",
                                      "Ends once the main window is shown, printing when.");
    quitAfterStart.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption checkPlayer(
        "check-player", "Loads the sound player of PLAY, says where it was found, and ends.");
    const QCommandLineOption choosePrefix(
        "choose-prefix", "Lists the installations found to choose from (or asks for the "
                         "prefix's folder), even when one was chosen at an earlier start.");
    parser.addOptions({prefix, windowsDir, drive, launcher, screenshots, quitAfterStart,
                       checkPlayer, choosePrefix});
    // --help and --version end the program here, so no thread may have started before.
    parser.process(app);
    if (parser.isSet(checkPlayer)) {
        QString why;
        const QString found = gw::ui::loadPlayerModule(
            gw::ui::playerModulePlaces(QCoreApplication::applicationDirPath()), &why);
        if (found.isEmpty()) {
            std::fprintf(stderr,
                         "gridwerk: the sound player cannot be loaded; it was looked for "
                         "here:\n%s\n",
                         qPrintable(why));
            return 1;
        }
        std::printf("sound player: %s\n", qPrintable(QDir::toNativeSeparators(found)));
        return 0;
    }
    // The splash and INFO pictures are drawn on other threads while start-up goes on.
    const gw::ui::ArtworkInAdvance artwork;

    gw::WorldOptions given;
    if (parser.isSet(prefix)) {
        given.prefix = std::filesystem::path(gw::ui::ss(parser.value(prefix)));
    }
    if (parser.isSet(windowsDir)) {
        given.windowsDir = std::filesystem::path(gw::ui::ss(parser.value(windowsDir)));
    }
    for (const QString& d : parser.values(drive)) {
        given.drives.push_back(gw::ui::ss(d));
    }
    if (parser.isSet(launcher)) {
        given.toolLauncher = gw::ui::ss(parser.value(launcher));
    }
    const gw::Environment env = gw::Environment::current();
    gw::World world;
    try {
        world = gw::resolveWorld(given, env);
    } catch (const gw::Failure& f) {
        std::fprintf(stderr, "gridwerk: %s\n", gw::errorReport(f).c_str());
        return f.number() == gw::err::InvalidArgument ? 2 : 1;
    }
    if (world.source == gw::WorldSource::NoneFound) {
        const gw::Failure none = gw::noInstallationFound(*world.discovery);
        std::fprintf(stderr, "gridwerk: %s\n", gw::errorReport(none).c_str());
    }
    if (parser.isSet(screenshots)) {
        // Unattended: several installations give the picture of their list, none ends.
        if (world.source == gw::WorldSource::SeveralFound) {
            QDir().mkpath(parser.value(screenshots));
            const QString file =
                QDir(parser.value(screenshots)).filePath("screenshot-installations.png");
            return gw::ui::saveInstallationListPicture(*world.discovery, file) ? 0 : 1;
        }
        if (!world.settled()) {
            return 1;
        }
    } else {
        // The choice among the installations (or of a folder), before the game is located.
        QSettings settings;
        gw::ui::WorldChoice choice =
            gw::ui::chooseWorld(given, env, std::move(world), settings, parser.isSet(choosePrefix));
        if (!choice.world) {
            return choice.exitCode;
        }
        world = std::move(*choice.world);
    }
    // The one context of the run, handed to every window.
    gw::ui::EditorContext context(std::move(world.config));
    if (!parser.isSet(screenshots)) {
        // The chooser's conversion choices, beside the installation chosen at start-up; an
        // unattended screenshot run leaves the user's settings alone.
        context.setSettings(std::make_unique<QSettings>());
    }
    const QString shotDir = QFileInfo(parser.value(screenshots)).absoluteFilePath();

    if (parser.isSet(screenshots)) {
        // Nobody is there to answer a box: messages go to standard error, questions get No.
        gw::ui::setMessageHook([](const gw::ui::MessageRecord& m) {
            std::fprintf(stderr, "gridwerk: %s\n", qPrintable(m.text));
            return false;
        });
    }

    gw::ui::SplashWindow splash(context);
    splash.load();
    if (splash.exitCode() != 0) {
        return splash.exitCode(); // start-up reported its failure; the program ends
    }
    if (parser.isSet(screenshots)) {
        const bool tabsSaved = saveScreenshots(*splash.mainWindow(), shotDir);
        // The splash is closed by now; a hidden window still renders.
        const bool splashSaved =
            splash.grab().save(QDir(shotDir).filePath("screenshot-splash.png"));
        return tabsSaved && splashSaved ? 0 : 1;
    }
    if (parser.isSet(quitAfterStart)) {
        QCoreApplication::processEvents(); // the window's first paint
        // The moment the window stood painted, for the benchmark to measure up to.
        const auto shown = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("shown %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count()));
        // And what the process holds at that moment: anonymous, private, proportional and resident
        // KiB.
        if (const auto m = gw::currentProcessMemory()) {
            std::printf("memory %llu %llu %llu %llu\n",
                        static_cast<unsigned long long>(m->anonymousKb),
                        static_cast<unsigned long long>(m->privateKb()),
                        static_cast<unsigned long long>(m->proportionalKb),
                        static_cast<unsigned long long>(m->residentKb));
        }
        std::fflush(stdout);
        return 0;
    }
    return QApplication::exec();
}
