/*
 * Condenses a wave into pairs of lowest and highest samples, and answers for a view of any width
 * from those pairs alone. The constructor is the one place that reads samples. Both column methods
 * split the runs through columnRuns, so the frames reported for a column are the ones its peak was
 * merged from.
 */
#include "sounds/peak_summary.h"

#include "sounds/wave_samples.h"

#include <algorithm>
#include <limits>

namespace gw {

PeakSummary::PeakSummary(const WaveSamples& samples) : frames_(samples.frames()) {
    // Rounded up so that the runs never exceed kMaxRuns: 20000 frames give 3 frames per run and
    // 6667 runs. The floor of 1 keeps a wave without frames from making the next line divide by 0.
    perRun_ = std::max<std::int64_t>(1, (frames_ + kMaxRuns - 1) / kMaxRuns);
    runs_.reserve(static_cast<std::size_t>((frames_ + perRun_ - 1) / perRun_));
    const int channels = samples.channels();
    for (std::int64_t first = 0; first < frames_; first += perRun_) {
        const std::int64_t end = std::min(frames_, first + perRun_);
        // The extremes start swapped, so the first sample replaces both.
        Peak p{std::numeric_limits<std::int16_t>::max(), std::numeric_limits<std::int16_t>::min()};
        for (std::int64_t f = first; f < end; ++f) {
            for (int c = 0; c < channels; ++c) {
                const std::int16_t s = samples.at(f, c);
                p.low = std::min(p.low, s);
                p.high = std::max(p.high, s);
            }
        }
        runs_.push_back(p);
    }
}

namespace {
// The runs [first, end) of column `column` of `columns` over `runs` runs.
std::pair<std::int64_t, std::int64_t> columnRuns(int column, int columns, std::int64_t runs) {
    // Three columns over 8 runs get [0, 2), [2, 5) and [5, 8). With more columns than runs the
    // plain division can give an empty range, so each column takes at least one run: of 4 columns
    // over 2 runs, the first two share run 0.
    const std::int64_t first = column * runs / columns;
    const std::int64_t end = std::max(first + 1, (column + 1) * runs / columns);
    return {first, std::min(end, runs)};
}
} // namespace

FrameRange PeakSummary::columnFrames(int column, int columns) const noexcept {
    if (columns <= 0 || column < 0 || column >= columns || runs_.empty())
        return {};
    const auto [first, end] = columnRuns(column, columns, static_cast<std::int64_t>(runs_.size()));
    // The last run may be short, so its nominal end can lie past the wave.
    return {first * perRun_, std::min(frames_, end * perRun_)};
}

std::vector<Peak> PeakSummary::columnPeaks(int columns) const {
    std::vector<Peak> out;
    if (columns <= 0 || runs_.empty())
        return out;
    out.reserve(static_cast<std::size_t>(columns));
    const auto runs = static_cast<std::int64_t>(runs_.size());
    for (int c = 0; c < columns; ++c) {
        const auto [first, end] = columnRuns(c, columns, runs);
        Peak p = runs_[static_cast<std::size_t>(first)];
        for (std::int64_t r = first + 1; r < end; ++r) {
            p.low = std::min(p.low, runs_[static_cast<std::size_t>(r)].low);
            p.high = std::max(p.high, runs_[static_cast<std::size_t>(r)].high);
        }
        out.push_back(p);
    }
    return out;
}

} // namespace gw
