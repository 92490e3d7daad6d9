#pragma once
// Where a sound's loop lies in its wave. The bank's loopStart and loopEnd count sample
// frames (one sample of every channel), not bytes: in the sample installation's bank, a
// sound that loops to its end has a loopEnd equal to its size divided by channels times bytes
// per sample. A marker may lie outside the wave (a record written by hand, or a wave replaced by
// a shorter one); it is then shown at the wave's edge and flagged.

#include <cstdint>
#include <string>

namespace gw {

struct LoopMarker {
    std::int64_t frame = 0; ///< as the record holds it
    std::int64_t shown = 0; ///< kept to 0 .. the wave's frames, where it is drawn
    bool outside = false;   ///< frame lies before the wave or past its end
    friend bool operator==(const LoopMarker&, const LoopMarker&) = default;
};

struct LoopMarkers {
    LoopMarker start;
    LoopMarker end;
    /// True when the loop holds at least one frame of the wave (start before end, both
    /// inside): LOOP can play it.
    bool playable() const noexcept {
        return !start.outside && !end.outside && start.frame < end.frame;
    }
    friend bool operator==(const LoopMarkers&, const LoopMarkers&) = default;
};

/// The markers of a loop from `loopStart` to `loopEnd` (frames) in a wave of `frames` whole
/// frames: frame 0 is the first, `frames` is the end of the last. Never fails.
LoopMarkers loopMarkers(std::int64_t loopStart, std::int64_t loopEnd, std::int64_t frames);

/// Seconds as the windows and the command line show them: "0.25 s" (two decimals). Never
/// fails.
std::string secondsText(double seconds);

/// What a screen reader is told of a wave and its loop: "0.98 s, 21609 frames at 22050 Hz;
/// loop from frame 2701 (0.12 s) to frame 21609 (0.98 s)", with "outside the wave" after a
/// marker that is. Never fails.
std::string waveDescription(std::int64_t frames, std::int32_t sampleRate, const LoopMarkers& loop);

} // namespace gw
