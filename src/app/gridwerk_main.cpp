// gridwerk: the editor. Takes the global options of the command line (--prefix,
// --windows-dir, --drive X=DIR, --tool-launcher; editor_command_line.h) besides Qt's own, then
// starts with the splash window.

#include "backup/file_lock.h"
#include "editor_command_line.h"
#include "gridwerk_version.h"
#include "platform/failure.h"
#include "platform/host_paths.h"
#include "platform/process_memory.h"
#include "state/windows_world.h"
#include "ui/app_icon.h"
#include "ui/artwork.h"
#include "ui/backups_window.h"
#include "ui/conversion_screenshot.h"
#include "ui/editor_context.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/painting_screenshot.h"
#include "ui/qt_text.h"
#include "ui/splash_window.h"
#include "ui/wave_player.h"
#include "ui/window_driver.h"
#include "ui/world_choice.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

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
        if (names[i] == std::string_view("sound")) {
            // A looped sound selected, so the picture shows its wave and its loop.
            QListWidget& sounds =
                gw::ui::WindowDriver(w).list(gw::ui::names::main_window::kSoundList);
            sounds.setCurrentRow(25);
            sounds.item(25)->setSelected(true);
        }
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
    QCoreApplication::setApplicationName("Gridwerk");
    // The editor's settings (the installation chosen at start-up) under these names.
    QCoreApplication::setOrganizationName("Gridwerk");
#ifdef _WIN32
    // On Windows the settings live beside the backups, in %LOCALAPPDATA%\Gridwerk\Gridwerk.ini,
    // rather than in the registry: one folder holds all that the editor keeps for its user.
    if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local != nullptr && *local != 0) {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromWCharArray(local));
    }
#endif
    QCoreApplication::setApplicationVersion(gw::kVersion);
    // Read before the window system is touched and before any thread starts: --help,
    // --version and a usage error end the run here, with nothing running beside main.
    gw::app::EditorCommandLine cl;
    if (const std::optional<int> ended = gw::app::readCommandLine(cl, argc, argv)) {
        return *ended;
    }
    const QCommandLineParser& parser = cl.parser;
    const QCommandLineOption& prefix = cl.prefix;
    const QCommandLineOption& windowsDir = cl.windowsDir;
    const QCommandLineOption& drive = cl.drive;
    const QCommandLineOption& launcher = cl.launcher;
    const QCommandLineOption& screenshots = cl.screenshots;
    const QCommandLineOption& quitAfterStart = cl.quitAfterStart;
    const QCommandLineOption& checkPlayer = cl.checkPlayer;
    const QCommandLineOption& choosePrefix = cl.choosePrefix;

    // Loading the player needs no window system, as --version needs none: a packager's or a
    // player's check on a machine without a display must not end in an abort.
    if (parser.isSet(checkPlayer)) {
        const QCoreApplication core(argc, argv);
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
    QApplication app(argc, argv);
    // The desktop file and the icon under one name, so that the desktop shows the right icon.
    QGuiApplication::setDesktopFileName(gw::kAppId);
    QApplication::setWindowIcon(gw::ui::applicationIcon());
    // The window waits on its own thread for another program's action on the installation:
    // long enough for a command's quick write, short of looking hung; then the action's box
    // says who holds it.
    gw::setLockWaitPolicy({15, nullptr});
    // The windows' language before the first window: --language, else the player's choice on
    // the INFO tab, else the system's.
    gw::ui::setLanguage(parser.isSet(cl.language) ? parser.value(cl.language)
                                                  : gw::ui::savedLanguage(QSettings()));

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
        const bool conversionSaved = gw::ui::saveConversionPicture(
            *splash.mainWindow(), QDir(shotDir).filePath("screenshot-convert.png"));
        const bool paintingSaved = gw::ui::savePaintingPicture(
            *splash.mainWindow(), QDir(shotDir).filePath("screenshot-painting.png"));
        return tabsSaved && splashSaved && conversionSaved && paintingSaved ? 0 : 1;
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
