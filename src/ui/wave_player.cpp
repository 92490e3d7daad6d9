#include "ui/wave_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace gw::ui {

namespace {

class SoundEffectPlayer : public WavePlayer {
public:
    void prepare() override {
        if (!effect_) {
            effect_ = std::make_unique<QSoundEffect>();
            effect_->setLoopCount(1);
            effect_->setVolume(1.0);
        }
    }

    void play(const QString& hostPath) override {
        prepare();
        last_ = hostPath;
        effect_->stop();
        // QSoundEffect loads in the background and starts once the file is loaded.
        effect_->setSource(QUrl::fromLocalFile(hostPath));
        effect_->play();
    }

    bool prepared() const override { return effect_ != nullptr; }
    QString lastPath() const override { return last_; }

private:
    std::unique_ptr<QSoundEffect> effect_;
    QString last_;
};

} // namespace

std::unique_ptr<WavePlayer> makeWavePlayer() { return std::make_unique<SoundEffectPlayer>(); }

} // namespace gw::ui
