#pragma once
// The SOUND tab's waveform (picWave): the selected sound's wave drawn from its peak summary,
// the record's loop as two markers with the region between them shaded, a playhead while a
// sound plays, and a cursor. A click plays from the point clicked; a marker can be dragged.
// Keys: Left/Right move the cursor (with Shift ten times as far), Home/End, Space plays from
// the cursor, S and E put the loop start and end at the cursor. A screen reader is told the
// wave's length, the loop points and the cursor.

#include "sounds/loop_points.h"
#include "sounds/peak_summary.h"

#include <QWidget>
#include <optional>

namespace gw::ui {

class WaveformView : public QWidget {
    Q_OBJECT
  public:
    explicit WaveformView(QWidget* parent);

    /// The wave to show: its summary, rate and the loop in frames. Moves the cursor to 0 and
    /// hides the playhead.
    void showWave(gw::PeakSummary summary, std::int32_t sampleRate, std::int64_t loopStart,
                  std::int64_t loopEnd);
    /// No wave (none selected, or one that cannot be read): `why` is drawn and told instead.
    void clearWave(const QString& why);
    /// The loop in frames, as typed into the panel (nullopt: the box is not a number; the
    /// marker keeps its place).
    void setLoop(std::optional<std::int64_t> loopStart, std::optional<std::int64_t> loopEnd);
    /// The playhead at `frame`; nullopt hides it.
    void setPlayhead(std::optional<std::int64_t> frame);

    bool hasWave() const noexcept { return summary_.frames() > 0; }
    std::int64_t frames() const noexcept { return summary_.frames(); }
    std::int32_t sampleRate() const noexcept { return rate_; }
    std::int64_t cursor() const noexcept { return cursor_; }
    const gw::LoopMarkers& loop() const noexcept { return loop_; }
    std::optional<std::int64_t> playhead() const noexcept { return playhead_; }
    /// The frame at x (kept to the wave) and the x of a frame, in the view's coordinates.
    std::int64_t frameAt(int x) const;
    int xOf(std::int64_t frame) const;
    /// The column peaks last painted (the summary's, made again only when the width changes).
    const std::vector<gw::Peak>& columnPeaks() const noexcept { return peaks_; }

  signals:
    /// A click, or Space at the cursor: play from `frame`.
    void playFromRequested(std::int64_t frame);
    /// A marker was dragged (or put with S or E): the loop is now start to end, in frames.
    void loopMoved(std::int64_t loopStart, std::int64_t loopEnd);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    enum class Drag { None, Start, End };
    void tellScreenReader();
    void moveCursor(std::int64_t frame);
    void moveMarker(Drag which, std::int64_t frame);

    gw::PeakSummary summary_;
    std::int32_t rate_ = 0;
    gw::LoopMarkers loop_{};
    std::int64_t cursor_ = 0;
    std::optional<std::int64_t> playhead_;
    std::vector<gw::Peak> peaks_;
    QString emptyText_;
    Drag drag_ = Drag::None;
};

} // namespace gw::ui
