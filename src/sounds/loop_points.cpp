/*
 * Turns a loop's raw frame numbers into markers that can be drawn within the wave, and puts a wave
 * and its loop into words. The raw number is kept beside the drawing position, and the words use
 * the raw one.
 */
#include "sounds/loop_points.h"

#include <algorithm>
#include <cstdio>

namespace gw {

namespace {
LoopMarker marker(std::int64_t frame, std::int64_t frames) {
    // The inner max keeps the clamp's bounds in order when frames is negative. Frame 30000 of a
    // 21609-frame wave is shown at 21609 and flagged; frame 21609 itself is the end and counts as
    // inside.
    return {frame, std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(0, frames)),
            frame < 0 || frame > frames};
}

std::string at(const LoopMarker& m, std::int32_t rate) {
    std::string s = "frame " + std::to_string(m.frame);
    if (rate > 0)
        s += " (" + secondsText(static_cast<double>(m.frame) / rate) + ")";
    if (m.outside)
        s += " outside the wave";
    return s;
}
} // namespace

LoopMarkers loopMarkers(std::int64_t loopStart, std::int64_t loopEnd, std::int64_t frames) {
    return {marker(loopStart, frames), marker(loopEnd, frames)};
}

std::string secondsText(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f s", seconds);
    return buf;
}

std::string waveDescription(std::int64_t frames, std::int32_t sampleRate, const LoopMarkers& loop) {
    std::string s;
    if (sampleRate > 0)
        s = secondsText(static_cast<double>(frames) / sampleRate) + ", ";
    s += std::to_string(frames) + " frames at " + std::to_string(sampleRate) + " Hz";
    s += "; loop from " + at(loop.start, sampleRate) + " to " + at(loop.end, sampleRate);
    return s;
}

} // namespace gw
