#pragma once
// The SOUND tab's strip below the design's controls (fraWave): the selected sound's waveform,
// LOOP, EXPORT ALL... and IMPORT ALL..., a line that says the wave's length and loop, and a
// line that says how the last replacement compared with the wave it replaced. Playing part
// of a sound hands the player a wave of just that part, made in a folder of the run's own.

#include "sounds/wave_samples.h"
#include "state/editor_state.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace gw::ui {

class EditorContext;
class WavePlayer;
class WaveformView;

class WaveStrip : public QGroupBox {
    Q_OBJECT
  public:
    /// `player` gives the page's player at the time of playing.
    WaveStrip(EditorContext& context, std::function<WavePlayer&()> player, QWidget* parent);

    /// Reads the wave of sound `row` once and shows it with the record's loop; a wave that
    /// cannot be read is said in the view. Stops a sound playing.
    void showSound(int row, const gw::SoundEntry& record);
    /// No sound selected.
    void clearSound();
    /// The loop as typed into the panel (nullopt: not a number).
    void setLoop(std::optional<std::int64_t> loopStart, std::optional<std::int64_t> loopEnd);
    /// What the last replacement was, compared with the wave it replaced (empty: nothing).
    void showComparison(const QString& text);
    /// A whole sound is being played from its start (PLAY): the playhead follows it.
    void followPlay();

    /// How EXPORT ALL... and IMPORT ALL... ask for their folder (tests answer for the user).
    /// It gets the question and returns the folder, or an empty text for none.
    using FolderAsker = std::function<QString(const QString& question)>;
    void setFolderAsker(FolderAsker asker) { askFolder_ = std::move(asker); }

    WaveformView& view() { return *view_; }
    /// The controls in tab order.
    std::vector<QWidget*> focusOrder();

  signals:
    /// A marker was moved on the view: the panel's Loop Starts and Loop Ends follow.
    void loopMoved(std::int64_t loopStart, std::int64_t loopEnd);
    /// IMPORT ALL... changed the bank or waves: the page reads the record again.
    void soundsImported();

  protected:
    /// A change of language: the wave's line in the new language.
    void changeEvent(QEvent* event) override;

  private:
    void playFrom(std::int64_t frame);
    void onLoopClicked();
    void onExportClicked();
    void onImportClicked();
    void play(const std::vector<std::byte>& wave, std::int64_t startFrame, std::int64_t loopStart,
              std::int64_t loopEnd);
    void stopPlayhead();
    void advancePlayhead();
    void updateWaveInfo();

    EditorContext& ctx_;
    std::function<WavePlayer&()> player_;
    WaveformView* view_ = nullptr;
    QPushButton* loopButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QLabel* waveInfo_ = nullptr;
    QLabel* compare_ = nullptr;
    std::optional<gw::WaveSamples> samples_;
    // Made at the first PLAY: an editor that never plays (or is ended from outside) leaves
    // no folder behind.
    std::optional<QTemporaryDir> scratch_;
    int nextScratch_ = 0;
    FolderAsker askFolder_;

    // What plays: from startFrame on, and after loopEnd again from loopStart (LOOP), for
    // totalFrames frames in all.
    struct Playing {
        std::int64_t startFrame = 0;
        std::int64_t loopStart = 0;
        std::int64_t loopEnd = 0;
        std::int64_t totalFrames = 0;
        bool heard = false; ///< the player said it has begun
        bool looping = false;
    };
    std::optional<Playing> playing_;
    QElapsedTimer clock_;
    QTimer playheadTimer_;
};

} // namespace gw::ui
