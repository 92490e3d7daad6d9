/*
 * Shows the selected sound's waveform, plays a part of it or its loop, and exports or imports
 * sounds through a folder. showSound reads the samples into samples_; playFrom and onLoopClicked
 * cut a new wave from them and hand it to play(), which writes it to a scratch file for the
 * player. The playhead runs on playing_, clock_ and playheadTimer_: the timer only ticks, while
 * the position comes from the clock, started anew when the player says the sound is heard.
 * Stopping the player and stopping the playhead are separate steps. The loop itself is kept in the
 * view and read from there.
 */
#include "ui/wave_strip.h"

#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "sounds/loop_points.h"
#include "sounds/peak_summary.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_export.h"
#include "sounds/sound_import_plan.h"
#include "state/game_paths.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/sound_import_dialog.h"
#include "ui/wave_player.h"
#include "ui/waveform_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// The places of the design, in twips, each in its parent's coordinates: the strip in the
// sound tab, its controls in the strip.
constexpr struct {
    // Low enough that the window still fits a 1280 x 800 screen at a scale of 1.5.
    TwipsRect frame{120, 5040, 8760, 1830};
    // In the strip.
    struct {
        // Left, top, width and height. The view and the buttons share a bottom edge at 1260 (225 +
        // 1035 and 930 + 330), so a change to one height needs the others adjusted.
        TwipsRect view{120, 225, 6600, 1035};
        TwipsRect loop{6840, 225, 1800, 330};
        TwipsRect exportAll{6840, 578, 1800, 330};
        TwipsRect importAll{6840, 930, 1800, 330};
        TwipsRect waveInfo{120, 1290, 8520, 255};
        // Ends at 1815 (1545 + 270), just inside the frame's height of 1830: a taller line needs a
        // taller frame.
        TwipsRect compare{120, 1545, 8520, 270};
    } inFrame;
} kLayout;

// LOOP plays the loop over for about this long, so that the seam is heard several times.
constexpr double kLoopSeconds = 10.0;
// The time between two playhead updates, about 33 a second. A late tick does not slow the
// playhead, as each one reads the clock afresh.
constexpr int kPlayheadMillis = 30;

// A cancelled dialog gives an empty text, which EXPORT ALL and IMPORT ALL both take as "do
// nothing".
QString askForFolder(QWidget* parent, const QString& question) {
    return QFileDialog::getExistingDirectory(parent, question, QDir::homePath(),
                                             QFileDialog::ShowDirsOnly |
                                                 QFileDialog::DontUseNativeDialog);
}

} // namespace

// The player is not fetched here, only the function that gives it. The view is made before the
// labels, because updateWaveInfo reads the view to fill its line.
WaveStrip::WaveStrip(EditorContext& context, std::function<WavePlayer&()> player, QWidget* parent)
    : QGroupBox(parent), ctx_(context), player_(std::move(player)) {
    named(this, mw::kWaveformFrame);
    setTitle(captionOf(mw::kWaveformFrame));
    place(this, kLayout.frame);
    view_ = named(new WaveformView(this), mw::kWaveform);
    place(view_, kLayout.inFrame.view);
    loopButton_ = makeButton(this, mw::kLoopButton, kLayout.inFrame.loop);
    loopButton_->setToolTip(followText(
        loopButton_, "WaveStrip",
        QT_TRANSLATE_NOOP("WaveStrip",
                          "Plays the sound as the game plays a looped one: to Loop Ends, then "
                          "from Loop Starts again and again")));
    exportButton_ = makeButton(this, mw::kExportAllButton, kLayout.inFrame.exportAll);
    exportButton_->setToolTip(
        followText(exportButton_, "WaveStrip",
                   QT_TRANSLATE_NOOP("WaveStrip",
                                     "Writes every sound's wave as NN-name.wav and every record in "
                                     "sounds.json into a folder")));
    importButton_ = makeButton(this, mw::kImportAllButton, kLayout.inFrame.importAll);
    importButton_->setToolTip(followText(
        importButton_, "WaveStrip",
        QT_TRANSLATE_NOOP("WaveStrip",
                          "Takes the waves and sounds.json of a folder, after a preview of "
                          "what would change")));
    waveInfo_ = makeLabel(this, mw::kWaveInfoLabel, kLayout.inFrame.waveInfo);
    compare_ = makeLabel(this, mw::kCompareLabel, kLayout.inFrame.compare);
    compare_->setWordWrap(true);
    // The default way to ask; setFolderAsker replaces it.
    askFolder_ = [this](const QString& q) { return askForFolder(window(), q); };

    connect(view_, &WaveformView::playFromRequested, this, &WaveStrip::playFrom);
    // The view has already taken the new loop when it signals, so the line can be made from the
    // view before the signal is passed on.
    connect(view_, &WaveformView::loopMoved, this, [this](std::int64_t s, std::int64_t e) {
        updateWaveInfo();
        emit loopMoved(s, e);
    });
    connect(loopButton_, &QPushButton::clicked, this, &WaveStrip::onLoopClicked);
    connect(exportButton_, &QPushButton::clicked, this, &WaveStrip::onExportClicked);
    connect(importButton_, &QPushButton::clicked, this, &WaveStrip::onImportClicked);
    playheadTimer_.setInterval(kPlayheadMillis);
    connect(&playheadTimer_, &QTimer::timeout, this, &WaveStrip::advancePlayhead);
    updateWaveInfo();
    showComparison(QString());
}

std::vector<QWidget*> WaveStrip::focusOrder() {
    return {view_, loopButton_, exportButton_, importButton_};
}

// Ends what was playing before the samples change, since the playhead is worked out from the rate
// of the samples held here.
void WaveStrip::showSound(int row, const gw::SoundEntry& record) {
    stopPlayhead();
    player_().stop();
    // Emptied before the read: if reading fails, no samples of the sound before remain, and
    // playFrom and LOOP do nothing.
    samples_.reset();
    const gw::EditorState& st = ctx_.state();
    try {
        samples_ = gw::readWaveSamples(ctx_.paths().file(
            gw::soundWaveName(st.gamePaths().DataDir, std::string(gw::soundName(row)))));
        view_->showWave(gw::PeakSummary(*samples_), samples_->sampleRate(), record.loopStart,
                        record.loopEnd);
    } catch (const gw::Failure& f) {
        view_->clearWave(tr("The wave cannot be shown: ") + failureDescription(f));
    }
    updateWaveInfo();
}

void WaveStrip::clearSound() {
    stopPlayhead();
    samples_.reset();
    view_->clearWave(tr("No sound selected"));
    updateWaveInfo();
}

// The view fills in a missing value from its marker, so the line is made from the view's loop and
// not from the arguments.
void WaveStrip::setLoop(std::optional<std::int64_t> loopStart,
                        std::optional<std::int64_t> loopEnd) {
    view_->setLoop(loopStart, loopEnd);
    updateWaveInfo();
}

void WaveStrip::showComparison(const QString& text) {
    // Shown whole, so that a screen reader hears the label's own text.
    compare_->setText(text.isEmpty() ? QString() : tr("Last replacement: ") + text);
}

void WaveStrip::updateWaveInfo() {
    // The line says what the view draws, and the view tells a screen reader the same.
    waveInfo_->setText(view_->hasWave() ? tr("Wave: ") + qs(gw::waveDescription(view_->frames(),
                                                                                view_->sampleRate(),
                                                                                view_->loop()))
                                        : QString());
}

void WaveStrip::changeEvent(QEvent* event) {
    // The event can come while the constructor still runs. The view is made before this label, so
    // the one check covers both.
    if (event->type() == QEvent::LanguageChange && waveInfo_ != nullptr) {
        updateWaveInfo();
    }
    QGroupBox::changeEvent(event);
}

// Plays from `frame` to the end of the wave. The excerpt begins at its own frame 0, so `frame`
// goes along as the start for the playhead.
void WaveStrip::playFrom(std::int64_t frame) {
    if (!samples_) {
        return;
    }
    play(gw::waveExcerpt(*samples_, frame, samples_->frames()), frame, 0, 0);
}

void WaveStrip::onLoopClicked() {
    // Only a running loop is stopped by LOOP. While a part or the whole sound plays, the button
    // goes on to start the loop.
    if (playing_ && playing_->looping) {
        // LOOP again stops the loop.
        player_().stop();
        stopPlayhead();
        return;
    }
    if (!samples_) {
        return;
    }
    // The loop is taken from the view, so markers just dragged or typed count even before any
    // record is written.
    const gw::LoopMarkers& m = view_->loop();
    if (!m.playable()) {
        showMessage(
            window(),
            tr("The loop cannot be played: %1. Loop Starts must lie before Loop Ends, "
               "both within the wave.")
                .arg(qs(gw::waveDescription(samples_->frames(), samples_->sampleRate(), m))));
        return;
    }
    // The division below relies on the playable() check above, which keeps out a loop whose start
    // is not before its end.
    const std::int64_t length = m.end.frame - m.start.frame;
    // Enough repeats to fill kLoopSeconds, but at least 3 and at most 500. At 22050 Hz a loop of
    // 1000 frames needs 220.5, so 221; one of 100000 frames needs 2.2 and gets 3; one of 10 frames
    // would need 22050 and gets 500, which bounds the size of the wave.
    const int repeats = static_cast<int>(std::clamp<double>(
        std::ceil(kLoopSeconds * samples_->sampleRate() / static_cast<double>(length)), 3, 500));
    // The player is not told of a loop: it gets one long wave with the repeats in it. The loop's
    // frames go along only so that advancePlayhead can fold the position back.
    play(gw::loopPlaybackWave(*samples_, m.start.frame, m.end.frame, repeats), 0, m.start.frame,
         m.end.frame);
    playing_->looping = true;
}

// Writes `wave` to a scratch file, then starts the playhead and the player. `startFrame` and the
// loop are frames of the selected sound, not of `wave`. If the folder or the file cannot be made,
// the user is told and nothing new is played.
void WaveStrip::play(const std::vector<std::byte>& wave, std::int64_t startFrame,
                     std::int64_t loopStart, std::int64_t loopEnd) {
    // A folder that could not be made at an earlier try is tried again here, and the check below
    // then judges the new one.
    if (!scratch_ || !scratch_->isValid()) {
        scratch_.emplace();
    }
    if (!scratch_->isValid()) {
        showMessage(window(), tr("The sound cannot be played: no folder for it could be made (%1)")
                                  .arg(scratch_->errorString()));
        return;
    }
    // Two files in turn, so the one the player may still be reading is not the one written.
    const QString path = scratch_->filePath(QString("part%1.wav").arg(nextScratch_));
    nextScratch_ = 1 - nextScratch_;
    try {
        gw::writeWholeFile(gw::hostFile(fsPath(path)), wave);
    } catch (const gw::Failure& f) {
        showMessage(window(), failureReport(f));
        return;
    }
    // The wave's length in frames: 44144 bytes at a block align of 2 give (44144 - 44) / 2 =
    // 22050. The lower bound of 1 keeps a block align of 0 from dividing by zero.
    const std::int64_t frames =
        static_cast<std::int64_t>(wave.size() - 44) / std::max(1, samples_->blockAlign());
    playing_ = Playing{startFrame, loopStart, loopEnd, frames, false, false};
    WavePlayer& p = player_();
    // The handlers are set before play(), so that the start of this sound is not missed.
    p.setPlayingHandlers(
        [this] {
            // Only the first report counts: a repeated one would set the clock, and with it the
            // playhead, back to the start.
            if (playing_ && !playing_->heard) {
                playing_->heard = true;
                clock_.restart();
            }
        },
        [this] {
            // A stop reported before this sound is heard, such as that of the sound it replaces,
            // must not take the new playhead away.
            if (playing_ && playing_->heard) {
                stopPlayhead();
            }
        });
    // The clock's value is not used until the sound is heard, when it is restarted.
    clock_.start();
    view_->setPlayhead(startFrame);
    playheadTimer_.start();
    p.play(path);
}

// Moves the playhead for a sound that somebody else starts: the player is not told to play here.
// Without samples there is no rate or length to follow, so nothing happens.
void WaveStrip::followPlay() {
    if (!samples_) {
        return;
    }
    // The loop's frames stay 0 because they are read only when `looping` is set.
    playing_ = Playing{0, 0, 0, samples_->frames(), false, false};
    player_().setPlayingHandlers(
        [this] {
            if (playing_ && !playing_->heard) {
                playing_->heard = true;
                clock_.restart();
            }
        },
        [this] {
            if (playing_ && playing_->heard) {
                stopPlayhead();
            }
        });
    clock_.start();
    view_->setPlayhead(0);
    playheadTimer_.start();
}

void WaveStrip::advancePlayhead() {
    if (!playing_ || !samples_) {
        stopPlayhead();
        return;
    }
    // Until the player says it is heard, the playhead waits at the start.
    if (!playing_->heard) {
        view_->setPlayhead(playing_->startFrame);
        return;
    }
    // Milliseconds to frames: 500 ms at 22050 Hz are 500 * 22050 / 1000 = 11025. Multiplying first
    // keeps the fraction of a second.
    const std::int64_t played =
        clock_.elapsed() * static_cast<std::int64_t>(samples_->sampleRate()) / 1000;
    // Compared with the frames played, not with the position: totalFrames counts from startFrame
    // and includes the repeats of a loop.
    if (played >= playing_->totalFrames) {
        stopPlayhead();
        return;
    }
    std::int64_t at = playing_->startFrame + played;
    // Folds the position back into the loop. With a loop from 1000 to 5000, position 5000 shows as
    // 1000 and 9500 as 1000 + 4500 % 4000 = 1500.
    if (playing_->looping && at >= playing_->loopEnd) {
        at = playing_->loopStart +
             (at - playing_->loopEnd) % (playing_->loopEnd - playing_->loopStart);
    }
    view_->setPlayhead(at);
}

// Leaves the player alone, so callers that want silence stop it themselves. With playing_ empty,
// later reports from the player change nothing, and a second call has no effect.
void WaveStrip::stopPlayhead() {
    playheadTimer_.stop();
    playing_.reset();
    view_->setPlayhead(std::nullopt);
}

void WaveStrip::onExportClicked() {
    const QString dir = askFolder_(tr("EXPORT ALL: the folder to write every sound into"));
    if (dir.isEmpty()) {
        return;
    }
    try {
        const gw::SoundExportResult r = gw::exportSounds(ctx_.paths(), ctx_.state(), ss(dir));
        // The folder is filled in last, so a percent sign and digit in its name is not taken for
        // another place to fill.
        QString text = QString(tr("EXPORT ALL wrote %1 waves and %2 into %3."))
                           .arg(r.waves)
                           .arg(qs(gw::kSoundsJsonName))
                           .arg(QDir::toNativeSeparators(dir));
        // A sound without a wave is no failure: the export goes through, and the message lists
        // such rows by number and name.
        if (!r.missingWaves.empty()) {
            QStringList rows;
            for (int row : r.missingWaves)
                rows << QString::number(row) + " (" + qs(gw::soundName(row)) + ")";
            text +=
                " " + tr("These sounds have no wave file, so only their records were written: %1.")
                          .arg(rows.join(", "));
        }
        showMessage(window(), text);
    } catch (const gw::Failure& f) {
        showMessage(window(), failureReport(f));
    }
}

// Nothing is applied until the plan has been worked out and the user has confirmed it. An empty
// plan ends with a message instead of the dialog.
void WaveStrip::onImportClicked() {
    const QString dir = askFolder_(tr("IMPORT ALL: the folder of waves (NN-name.wav or name.wav) "
                                      "and sounds.json to take"));
    if (dir.isEmpty()) {
        return;
    }
    try {
        const gw::SoundImportPlan plan = gw::planSoundImport(ctx_.paths(), ctx_.state(), ss(dir));
        if (plan.empty()) {
            showMessage(window(), tr("Nothing to import: every sound in %1 is as the game has "
                                     "it. Nothing was written.")
                                      .arg(QDir::toNativeSeparators(dir)));
            return;
        }
        if (!SoundImportDialog::confirm(plan, window())) {
            return;
        }
        // The sound is stopped before the import is applied, so none plays on from a wave that is
        // being replaced.
        player_().stop();
        stopPlayhead();
        gw::applySoundImport(ctx_.paths(), ctx_.state(), plan);
        // Sent before the message, so the page can read the records again before the user is told
        // of the result.
        emit soundsImported();
        showMessage(window(), QString(tr("IMPORT ALL changed %1 sounds.")).arg(plan.items.size()));
    } catch (const gw::Failure& f) {
        emit soundsImported(); // shows the records as they now stand: put back on a failure
        showMessage(window(), failureReport(f));
    }
}

} // namespace gw::ui
