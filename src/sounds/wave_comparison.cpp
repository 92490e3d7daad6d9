/*
 * Puts into words how a chosen wave differs from the current one. compareWaves adds the length
 * line first, then rate, channels and resolution where they differ, and checks the record's loop
 * points against the new frame count through loopMarkers. The text method then joins the result
 * into one string.
 */
#include "sounds/wave_comparison.h"

#include "sounds/loop_points.h"
#include "sounds/wave_samples.h"

#include <cmath>
#include <cstdio>

namespace gw {

namespace {
// Counts other than 1 and 2 can arrive because unusable waves are compared too: 6 gives "6
// channels".
std::string channelsText(std::int16_t c) {
    return c == 1 ? "Mono" : c == 2 ? "Stereo" : std::to_string(c) + " channels";
}

// A difference of length: one decimal, two below a tenth of a second.
std::string differenceText(double seconds) {
    char buf[32];
    // 1.94 gives "1.9 s" and 0.04 gives "0.04 s".
    std::snprintf(buf, sizeof buf, seconds >= 0.1 ? "%.1f s" : "%.2f s", seconds);
    return buf;
}

// A rate of zero or less gives 0 instead of a division by it.
double secondsOf(const WaveFacts& f) {
    return f.sampleRate > 0 ? static_cast<double>(framesOf(f)) / f.sampleRate : 0.0;
}
} // namespace

std::string WaveComparison::text() const {
    std::string s;
    for (const std::string& l : lines)
        s += (s.empty() ? "" : "; ") + l;
    if (loopWarning)
        s += (s.empty() ? "" : "; ") + *loopWarning;
    return s;
}

WaveComparison compareWaves(const std::optional<WaveFacts>& current, const WaveFacts& chosen,
                            std::int32_t loopStart, std::int32_t loopEnd) {
    WaveComparison c;
    const bool chosenHasLength = chosen.usable && chosen.sampleRate > 0;
    if (!current) {
        c.lines.push_back("the sound has no wave yet");
    } else {
        if (chosenHasLength && current->usable && current->sampleRate > 0) {
            const double diff = secondsOf(chosen) - secondsOf(*current);
            // Equal frame counts are not enough: 22050 frames last 1 s at 22050 Hz but 0.5 s at
            // 44100 Hz. Differences under 0.005 s get their own wording, as two decimals would
            // show them as "0.00 s".
            if (framesOf(chosen) == framesOf(*current) && chosen.sampleRate == current->sampleRate)
                c.lines.push_back("as long as the current wave");
            else if (std::abs(diff) < 0.005)
                c.lines.push_back("about as long as the current wave");
            else
                c.lines.push_back(differenceText(std::abs(diff)) +
                                  (diff > 0 ? " longer" : " shorter") + " than the current wave");
        }
        if (chosen.sampleRate != current->sampleRate)
            c.lines.push_back(std::to_string(chosen.sampleRate) + " Hz instead of " +
                              std::to_string(current->sampleRate) + " Hz");
        if (chosen.channels != current->channels)
            c.lines.push_back(channelsText(chosen.channels) + " instead of " +
                              channelsText(current->channels));
        if (chosen.bitsPerSample != current->bitsPerSample)
            c.lines.push_back(std::to_string(chosen.bitsPerSample) + " bits instead of " +
                              std::to_string(current->bitsPerSample));
    }
    // Outside the branch above, so the loop is also checked for a sound that has no wave yet.
    if (chosenHasLength) {
        const std::int64_t frames = framesOf(chosen);
        const LoopMarkers m = loopMarkers(loopStart, loopEnd, frames);
        if (m.start.outside || m.end.outside)
            c.loopWarning = "the loop (frames " + std::to_string(loopStart) + " to " +
                            std::to_string(loopEnd) + ") lies outside the new wave's " +
                            std::to_string(frames) + " frames";
    }
    return c;
}

} // namespace gw
