// gridwerk-player for Windows: the player on the Windows wave API (PlaySoundW), in a module of
// its own as on Linux. It plays reliably on Windows and under Wine without Qt Multimedia and
// its media framework, which the Windows editor then does not ship.

#include "ui/wave_player.h"

#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QtGlobal>
#include <cstring>
#include <memory>
#include <windows.h>
// mmsystem.h needs the types of windows.h declared first.
#include <mmsystem.h>

namespace {

// The wave's format block, if `bytes` is a RIFF WAVE file with one, else nothing.
const WAVEFORMATEX* waveFormat(const QByteArray& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.constData(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.constData() + 8, "WAVE", 4) != 0) {
        return nullptr;
    }
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
        const quint32 size =
            quint32(p[4]) | quint32(p[5]) << 8 | quint32(p[6]) << 16 | quint32(p[7]) << 24;
        if (std::memcmp(p, "fmt ", 4) == 0) {
            if (size < 16 || qsizetype(size) > bytes.size() - at - 8) {
                return nullptr;
            }
            return reinterpret_cast<const WAVEFORMATEX*>(p + 8);
        }
        at += 8 + qsizetype(size) + (size & 1);
    }
    return nullptr;
}

// Whether a sound device refuses the format outright. No device at all (a machine without
// sound, Wine without a driver) is not the file's fault: playing then stays silent.
bool formatRefused(const WAVEFORMATEX* format) {
    WAVEFORMATEX query{};
    std::memcpy(&query, format, sizeof(PCMWAVEFORMAT));
    if (format->wFormatTag != WAVE_FORMAT_PCM) {
        return waveOutOpen(nullptr, WAVE_MAPPER, format, 0, 0, WAVE_FORMAT_QUERY) ==
               WAVERR_BADFORMAT;
    }
    query.cbSize = 0;
    return waveOutOpen(nullptr, WAVE_MAPPER, &query, 0, 0, WAVE_FORMAT_QUERY) == WAVERR_BADFORMAT;
}

class WaveApiPlayer : public gw::ui::WavePlayer {
  public:
    ~WaveApiPlayer() override { stop(); }

    void prepare() override { prepared_ = true; }

    void play(const QString& hostPath) override {
        prepared_ = true;
        last_ = hostPath;
        // The sound playing has its bytes in `playing_`: it is stopped before they go.
        stop();
        QFile file(hostPath);
        // The file is read whole each time, so a wave that REPLACE has just put in place plays
        // as it is now, and the game's file is not held open while it plays.
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
        }
        const WAVEFORMATEX* format = waveFormat(bytes);
        if (format == nullptr || formatRefused(format)) {
            reportUnplayable(hostPath);
            return;
        }
        playing_ = std::make_unique<QByteArray>(std::move(bytes));
        // SND_NODEFAULT: a wave the device cannot play stays silent instead of the system's
        // beep; no device at all makes the call fail, which is silence too.
        PlaySoundW(reinterpret_cast<LPCWSTR>(playing_->constData()), nullptr,
                   SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    }

    bool prepared() const override { return prepared_; }
    QString lastPath() const override { return last_; }
    void setUnplayableHandler(std::function<void(const QString&)> handler) override {
        unplayable_ = std::move(handler);
    }

  private:
    void stop() {
        if (playing_) {
            PlaySoundW(nullptr, nullptr, 0);
            playing_.reset();
        }
    }

    // As the Linux player finds it while loading: after play() has returned.
    void reportUnplayable(const QString& path) {
        if (!unplayable_) {
            return;
        }
        QMetaObject::invokeMethod(
            &context_, [handler = unplayable_, path] { handler(path); }, Qt::QueuedConnection);
    }

    bool prepared_ = false;
    QString last_;
    std::unique_ptr<QByteArray> playing_;
    std::function<void(const QString&)> unplayable_;
    QObject context_;
};

} // namespace

/// The module's one entry: a new player the caller owns. The module must stay loaded while
/// the player lives.
extern "C" Q_DECL_EXPORT gw::ui::WavePlayer* gridwerk_make_wave_player() {
    return new WaveApiPlayer();
}
