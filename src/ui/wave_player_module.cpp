// gridwerk-player: the QSoundEffect player, built as a module of its own. Qt Multimedia and
// the libraries it brings take several milliseconds to load, so the editor loads this module
// only when a sound is first played rather than at every start.

#include "ui/wave_player.h"

#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

namespace {

class SoundEffectPlayer : public gw::ui::WavePlayer {
  public:
    void prepare() override {
        if (!effect_) {
            effect_ = std::make_unique<QSoundEffect>();
            effect_->setLoopCount(1);
            effect_->setVolume(1.0);
            QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(), [this] {
                if (effect_->status() == QSoundEffect::Error && unplayable_) {
                    unplayable_(last_);
                }
                noteStarted();
            });
            // QSoundEffect says it plays as soon as play() is asked, before the file is
            // loaded; the sound is heard from when it is both loaded and playing.
            QObject::connect(effect_.get(), &QSoundEffect::playingChanged, effect_.get(), [this] {
                if (effect_->isPlaying()) {
                    noteStarted();
                } else if (heard_) {
                    heard_ = false;
                    if (finished_) {
                        finished_();
                    }
                }
            });
        }
    }

    void play(const QString& hostPath) override {
        prepare();
        last_ = hostPath;
        heard_ = false; // what played before ends unannounced: a new sound takes its place
        effect_->stop();
        // Setting the same source again would keep the sample loaded before, so a wave that
        // REPLACE has just put in place would play as it was; clearing it loads the file anew.
        effect_->setSource(QUrl());
        // QSoundEffect loads in the background and starts once the file is loaded.
        effect_->setSource(QUrl::fromLocalFile(hostPath));
        effect_->play();
    }

    void stop() override {
        if (effect_) {
            effect_->stop();
        }
    }

    void noteStarted() {
        if (!heard_ && effect_->isPlaying() && effect_->status() == QSoundEffect::Ready) {
            heard_ = true;
            if (started_) {
                started_();
            }
        }
    }
    void setPlayingHandlers(std::function<void()> started,
                            std::function<void()> finished) override {
        started_ = std::move(started);
        finished_ = std::move(finished);
    }

    bool prepared() const override { return effect_ != nullptr; }
    QString lastPath() const override { return last_; }
    void setUnplayableHandler(std::function<void(const QString&)> handler) override {
        unplayable_ = std::move(handler);
    }

  private:
    std::unique_ptr<QSoundEffect> effect_;
    QString last_;
    std::function<void(const QString&)> unplayable_;
    std::function<void()> started_;
    std::function<void()> finished_;
    bool heard_ = false; ///< the sound given last is loaded and playing
};

} // namespace

/// The module's one entry: a new player the caller owns. The module must stay loaded while
/// the player lives.
extern "C" Q_DECL_EXPORT gw::ui::WavePlayer* gridwerk_make_wave_player() {
    return new SoundEffectPlayer();
}
