#include "ui/wave_player.h"

#include "ui/message_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace gw::ui {

namespace {

using MakePlayer = WavePlayer* (*)();

// Where the module is looked for: only the program's own places, relative to where it is.
QStringList playerCandidates() {
    return playerModulePlaces(QCoreApplication::applicationDirPath());
}

struct LoadedModule {
    MakePlayer make = nullptr; // null when no path held a loadable module
    QString path;
    QStringList tried; // "place: why" for each place that did not hold one
};

// The first of `paths` that loads and has the player's entry point.
LoadedModule loadModule(const QStringList& paths) {
    LoadedModule module;
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path)) {
            module.tried << QCoreApplication::translate("WavePlayer", "%1: not there")
                                .arg(QDir::toNativeSeparators(path));
            continue;
        }
        QLibrary lib(path);
        // The module is never unloaded: its player's code must outlive every QLibrary.
        if (!lib.load()) {
            module.tried << QDir::toNativeSeparators(path) + ": " + lib.errorString();
            continue;
        }
        module.make = reinterpret_cast<MakePlayer>(lib.resolve("gridwerk_make_wave_player"));
        if (!module.make) {
            module.tried << QDir::toNativeSeparators(path) + ": " + lib.errorString();
            continue;
        }
        module.path = path;
        return module;
    }
    return module;
}

// Stands for the module's player until the first PLAY loads the module. prepare() only marks
// the player ready: loading Qt Multimedia at start-up is what this class is there to avoid.
class ModulePlayer : public WavePlayer {
  public:
    explicit ModulePlayer(QStringList paths) : paths_(std::move(paths)) {}

    void prepare() override { prepared_ = true; }

    void play(const QString& hostPath) override {
        prepared_ = true;
        last_ = hostPath;
        if (!backend_ && !load()) {
            return;
        }
        backend_->play(hostPath);
    }

    bool prepared() const override { return prepared_; }
    QString lastPath() const override { return last_; }
    void setUnplayableHandler(std::function<void(const QString&)> handler) override {
        unplayable_ = std::move(handler);
        if (backend_) {
            backend_->setUnplayableHandler(unplayable_);
        }
    }
    void stop() override {
        if (backend_) {
            backend_->stop();
        }
    }
    void setPlayingHandlers(std::function<void()> started,
                            std::function<void()> finished) override {
        started_ = std::move(started);
        finished_ = std::move(finished);
        if (backend_) {
            backend_->setPlayingHandlers(started_, finished_);
        }
    }

  private:
    // Loads the module and makes its player; on failure says so in a box and leaves the
    // player silent (the next PLAY tries again, in case the module has been put back).
    bool load() {
        const LoadedModule module = loadModule(paths_);
        if (!module.make) {
            showMessage(QApplication::activeWindow(),
                        QCoreApplication::translate(
                            "WavePlayer", "The sound player %1 could not be loaded, so sounds "
                                          "cannot be played. It was looked for here:\n\n%2")
                            .arg(QStringLiteral(GRIDWERK_PLAYER_FILE), module.tried.join('\n')),
                        QStringLiteral("Gridwerk"), MsgIcon::Warning);
            return false;
        }
        backend_.reset(module.make());
        backend_->prepare();
        backend_->setUnplayableHandler(unplayable_);
        backend_->setPlayingHandlers(started_, finished_);
        return true;
    }

    QStringList paths_;
    std::unique_ptr<WavePlayer> backend_;
    bool prepared_ = false;
    QString last_;
    std::function<void(const QString&)> unplayable_;
    std::function<void()> started_;
    std::function<void()> finished_;
};

} // namespace

QStringList playerModulePlaces(const QString& programDir) {
    const QString file = QStringLiteral(GRIDWERK_PLAYER_FILE);
    const QDir dir(programDir);
    return {dir.filePath(file),
            QDir::cleanPath(dir.filePath(QStringLiteral(GRIDWERK_PLAYER_FROM_PROGRAM "/") + file))};
}

QString loadPlayerModule(const QStringList& modulePaths, QString* why) {
    const LoadedModule module = loadModule(modulePaths);
    if (why != nullptr) {
        *why = module.path.isEmpty() ? module.tried.join('\n') : QString();
    }
    return module.path;
}

std::unique_ptr<WavePlayer> makeWavePlayer() {
    return std::make_unique<ModulePlayer>(playerCandidates());
}

std::unique_ptr<WavePlayer> makeWavePlayer(QStringList modulePaths) {
    return std::make_unique<ModulePlayer>(std::move(modulePaths));
}

} // namespace gw::ui
