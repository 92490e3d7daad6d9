// gridwerk: the editor. Takes the world options of the command line (--prefix, --windows-dir,
// --drive X=DIR, --tool-launcher; their table is state/world_option_table.h) besides Qt's own,
// then runs in one of its modes: the check of the player, or with the window system the
// screenshots, the end after start, or the editor itself.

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
#include "ui/design_font.h"
#include "ui/early_startup.h"
#include "ui/editor_context.h"
#include "ui/focus_ring.h"
#include "ui/language.h"
#include "ui/lock_wait_note.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/mod_screenshot.h"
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
            std::fprintf(stderr, "gridwerk: cannot write %s\n", qUtf8Printable(file));
            ok = false;
        }
    }
    tabs.setCurrentIndex(4);
    // The window of the kept originals, opened from the INFO tab.
    gw::ui::BackupsWindow& backups = w.openBackups();
    QCoreApplication::processEvents();
    const QString file = QDir(dir).filePath("screenshot-backups.png");
    if (!backups.grab().save(file)) {
        std::fprintf(stderr, "gridwerk: cannot write %s\n", qUtf8Printable(file));
        ok = false;
    }
    backups.close();
    return ok;
}

// The check of the player (--check-player): loads the sound player of PLAY and says where it
// was found. It needs no window system, as --version needs none: a packager's or a player's
// check on a machine without a display must not end in an abort.
int checkPlayerMode(int argc, char** argv) {
    const QCoreApplication core(argc, argv);
    QString why;
    const QString found = gw::ui::loadPlayerModule(
        gw::ui::playerModulePlaces(QCoreApplication::applicationDirPath()), &why);
    if (found.isEmpty()) {
        std::fprintf(stderr,
                     "gridwerk: the sound player cannot be loaded; it was looked for "
                     "here:\n%s\n",
                     qUtf8Printable(why));
        return 1;
    }
    std::printf("sound player: %s\n", qUtf8Printable(QDir::toNativeSeparators(found)));
    return 0;
}

// The names the settings are kept under, and on Windows where.
void nameTheApplication() {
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
}

// The world of the run, settled from the command line and the environment: chosen by the
// player among the installations found where that is needed, unless the run is unattended
// (screenshots). Returns the exit status when the run ends here.
std::optional<int> settleWorld(const gw::app::EditorCommandLine& cl, gw::World& world) {
    const QCommandLineParser& parser = cl.parser;
    const gw::WorldOptions given = cl.givenWorld();
    const gw::Environment env = gw::Environment::current();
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
    if (parser.isSet(cl.screenshots)) {
        // Unattended: several installations give the picture of their list, none ends.
        if (world.source == gw::WorldSource::SeveralFound) {
            const QString dir = parser.value(cl.screenshots);
            QDir().mkpath(dir);
            const QString file = QDir(dir).filePath("screenshot-installations.png");
            return gw::ui::saveInstallationListPicture(*world.discovery, file) ? 0 : 1;
        }
        if (!world.settled()) {
            return 1;
        }
        return std::nullopt;
    }
    // The choice among the installations (or of a folder), before the game is located.
    QSettings settings;
    gw::ui::WorldChoice choice =
        gw::ui::chooseWorld(given, env, std::move(world), settings, parser.isSet(cl.choosePrefix));
    if (!choice.world) {
        return choice.exitCode;
    }
    world = std::move(*choice.world);
    return std::nullopt;
}

// The screenshots (--screenshot-dir): every picture of the README, saved into `dir` once the
// editor has started; 0 when all were written.
int screenshotsMode(gw::ui::SplashWindow& splash, const QString& dir) {
    const bool tabsSaved = saveScreenshots(*splash.mainWindow(), dir);
    // The splash is closed by now; a hidden window still renders.
    const bool splashSaved = splash.grab().save(QDir(dir).filePath("screenshot-splash.png"));
    const bool conversionSaved = gw::ui::saveConversionPicture(
        *splash.mainWindow(), QDir(dir).filePath("screenshot-convert.png"));
    const bool paintingSaved = gw::ui::savePaintingPicture(
        *splash.mainWindow(), QDir(dir).filePath("screenshot-painting.png"));
    return tabsSaved && splashSaved && conversionSaved && paintingSaved ? 0 : 1;
}

// The end right after start (--quit-after-start), for the start-up benchmark: prints the
// moment the window stood painted and what the process holds then.
int quitAfterStartMode() {
    QCoreApplication::processEvents(); // the window's first paint
    const auto shown = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("shown %lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count()));
    // Anonymous, private, proportional and resident KiB.
    if (const auto m = gw::currentProcessMemory()) {
        std::printf("memory %llu %llu %llu %llu\n", static_cast<unsigned long long>(m->anonymousKb),
                    static_cast<unsigned long long>(m->privateKb()),
                    static_cast<unsigned long long>(m->proportionalKb),
                    static_cast<unsigned long long>(m->residentKb));
    }
    std::fflush(stdout);
    return 0;
}

// The editor with its window system: the world settled, the splash and start-up, then the
// screenshots, the end after start, or the player's session.
int windowMode(const gw::app::EditorCommandLine& cl, int argc, char** argv) {
    const QCommandLineParser& parser = cl.parser;
    const bool unattended = parser.isSet(cl.screenshots);
    QApplication app(argc, argv);
    // The desktop file and the icon under one name, so that the desktop shows the right icon.
    QGuiApplication::setDesktopFileName(gw::kAppId);
    QApplication::setWindowIcon(gw::ui::applicationIcon());
    // The controls that set no font of their own: never a serif stand-in for the system's font.
    QApplication::setFont(gw::ui::designDefaultFont(QApplication::font()));
    gw::ui::installFocusRing();
    // The windows wait for another program's action on the installation painted, with a note
    // and its CANCEL after a second: long enough for a command's quick write; then the
    // action's box says who holds it.
    gw::ui::installLockWaitNote(15);
    // The windows' language before the first window: --language, else the player's choice on
    // the INFO tab, else the system's.
    gw::ui::setLanguage(parser.isSet(cl.language) ? parser.value(cl.language)
                                                  : gw::ui::savedLanguage(QSettings()));

    // The splash and INFO pictures are drawn on other threads while start-up goes on.
    const gw::ui::ArtworkInAdvance artwork;

    gw::World world;
    if (const std::optional<int> ended = settleWorld(cl, world)) {
        return *ended;
    }
    // The one context of the run, handed to every window.
    gw::ui::EditorContext context(std::move(world.config));
    if (unattended) {
        // Nobody is there to answer a box: messages go to standard error (UTF-8, as
        // gridwerk-cli writes, so that no name is lost to a code page), questions get No;
        // and the user's settings are left alone.
        gw::ui::setMessageHook([](const gw::ui::MessageRecord& m) {
            std::fprintf(stderr, "gridwerk: %s\n", qUtf8Printable(m.text));
            return false;
        });
    } else {
        // The chooser's conversion choices, beside the installation chosen at start-up.
        context.setSettings(std::make_unique<QSettings>());
    }
    const QString shotDir = QFileInfo(parser.value(cl.screenshots)).absoluteFilePath();

    // The game found and, unless a repair must come first, the car pictures' extraction
    // started: the tool runs while the splash and the main window are built.
    gw::ui::EarlyStartup early(context);
    gw::ui::SplashWindow splash(context);
    splash.load(early);
    if (splash.exitCode() != 0) {
        return splash.exitCode(); // start-up reported its failure; the program ends
    }
    if (unattended && parser.isSet(cl.screenshotMod)) {
        return gw::ui::saveModInstallPicture(
                   *splash.mainWindow(), context,
                   std::filesystem::path(parser.value(cl.screenshotMod).toStdWString()),
                   QDir(shotDir).filePath("screenshot-mod-install.png"))
                   ? 0
                   : 1;
    }
    if (unattended) {
        return screenshotsMode(splash, shotDir);
    }
    if (parser.isSet(cl.quitAfterStart)) {
        return quitAfterStartMode();
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    nameTheApplication();
    // Read before the window system is touched and before any thread starts: --help,
    // --version and a usage error end the run here, with nothing running beside main.
    gw::app::EditorCommandLine cl;
    if (const std::optional<int> ended = gw::app::readCommandLine(cl, argc, argv)) {
        return *ended;
    }
    if (cl.parser.isSet(cl.checkPlayer)) {
        return checkPlayerMode(argc, argv);
    }
    return windowMode(cl, argc, argv);
}
