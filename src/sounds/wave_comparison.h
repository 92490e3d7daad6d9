#pragma once
// How a replacement wave compares with the sound's current one: its length, rate, channels
// and resolution, and whether the record's loop points would still lie inside it.

#include "sounds/wave_facts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gw {

struct WaveComparison {
    /// One sentence per difference, length first: "1.9 s longer than the current wave",
    /// "22050 Hz instead of 44100 Hz", "Stereo instead of Mono", "8 bits instead of 16";
    /// "as long as the current wave" when the lengths agree.
    std::vector<std::string> lines;
    /// Set when loopStart or loopEnd would lie outside the new wave; the sentence says so
    /// ("the loop (frames 2701 to 21609) lies outside the new wave's 9000 frames").
    std::optional<std::string> loopWarning;
    /// Every line and the warning, joined by "; ".
    std::string text() const;
};

/// `chosen` against `current` (nullopt: the sound has no wave yet, which the first line then
/// says), with the record's loop points in frames. Never fails; facts that give no length
/// (a wave that is not usable) are compared field by field only.
WaveComparison compareWaves(const std::optional<WaveFacts>& current, const WaveFacts& chosen,
                            std::int32_t loopStart, std::int32_t loopEnd);

} // namespace gw
