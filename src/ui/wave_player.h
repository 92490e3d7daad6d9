#pragma once
// Playing a wave file by its host path: the editor's multimedia control.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace gw::ui {

class WavePlayer {
  public:
    virtual ~WavePlayer() = default;
    /// Gets the output ready (once, at start-up). Never fails: without a sound device
    /// playing stays silent. The windows' player loads its sound output only at the first
    /// play().
    virtual void prepare() = 0;
    /// Starts playing the file and returns at once; a sound still playing is stopped first.
    /// Does not check the file first: an unplayable one stays silent (see setUnplayableHandler).
    virtual void play(const QString& hostPath) = 0;
    /// True once prepare() has run.
    virtual bool prepared() const = 0;
    /// The path last given to play(), empty before.
    virtual QString lastPath() const = 0;
    /// Runs `handler` with the path when a file given to play() turns out not to be playable
    /// (found while loading, after play() has returned). Players that cannot tell ignore it.
    virtual void setUnplayableHandler(std::function<void(const QString&)> handler) {
        (void)handler;
    }
    /// Stops a sound that is playing; nothing when none is. Never fails.
    virtual void stop() {}
    /// Runs `started` when the sound given to play() is heard from (loaded and playing), and
    /// `finished` when that sound has stopped (played out, or stopped). Players that cannot
    /// tell ignore them.
    virtual void setPlayingHandlers(std::function<void()> started, std::function<void()> finished) {
        (void)started;
        (void)finished;
    }
};

/// The player of the windows: QSoundEffect, in the module gridwerk-player, loaded at the
/// first play() from the places of playerModulePlaces for this program's folder, and nowhere
/// else. If the module cannot be loaded, play() shows a box saying so, naming every place
/// looked at and why it held none, and stays silent.
std::unique_ptr<WavePlayer> makeWavePlayer();

/// Where a program in `programDir` has its player module: beside it (the build tree), or
/// installed in the library folder's gridwerk/ (lib/gridwerk/ beside bin/). Paths only;
/// nothing is loaded.
QStringList playerModulePlaces(const QString& programDir);

/// Loads the player module from the first of `modulePaths` that holds one, as the first PLAY
/// does, and returns the path it came from; an empty path when none could be loaded, with one
/// line per place in `why` (if given): the place and why it held no module. The module stays
/// loaded.
QString loadPlayerModule(const QStringList& modulePaths, QString* why = nullptr);

/// The same player, looking for its module at `modulePaths` in turn instead.
std::unique_ptr<WavePlayer> makeWavePlayer(QStringList modulePaths);

} // namespace gw::ui
