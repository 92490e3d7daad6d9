#pragma once
// The lowest and highest sample of each short run of frames of a wave, made once when the
// wave is read, so that a waveform of any width is drawn from a few thousand pairs instead of
// from every sample at each paint.

#include <cstdint>
#include <vector>

namespace gw {

class WaveSamples;

/// The lowest and highest sample (on the 16-bit scale, every channel) of a run of frames.
struct Peak {
    std::int16_t low = 0;
    std::int16_t high = 0;
    friend bool operator==(const Peak&, const Peak&) = default;
};

/// The frames [first, end) one column of a waveform stands for.
struct FrameRange {
    std::int64_t first = 0;
    std::int64_t end = 0;
    friend bool operator==(const FrameRange&, const FrameRange&) = default;
};

class PeakSummary {
  public:
    /// At most this many runs, whatever the wave's length.
    static constexpr std::int64_t kMaxRuns = 8192;

    PeakSummary() = default;
    /// Summarises every frame of `samples` in runs of framesPerRun() frames (the last run may
    /// be shorter). Never fails.
    explicit PeakSummary(const WaveSamples& samples);

    std::int64_t frames() const noexcept { return frames_; }
    std::int64_t framesPerRun() const noexcept { return perRun_; }
    const std::vector<Peak>& runs() const noexcept { return runs_; }

    /// The frames column `column` of a view `columns` wide stands for: whole runs, the
    /// columns together covering every frame once when there are no more columns than runs
    /// (with more, neighbouring columns share a run). Empty for a column outside the view or
    /// a wave without frames.
    FrameRange columnFrames(int column, int columns) const noexcept;

    /// The peak of every column of a view `columns` wide (empty for 0 columns or a wave
    /// without frames), merged from the runs of columnFrames.
    std::vector<Peak> columnPeaks(int columns) const;

  private:
    std::int64_t frames_ = 0;
    std::int64_t perRun_ = 1;
    std::vector<Peak> runs_;
};

} // namespace gw
