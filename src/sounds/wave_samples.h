#pragma once
// The samples of a wave the editor can use, as the game reads them: the canonical 44-byte
// header, then interleaved frames of 8-bit unsigned or 16-bit signed samples to the end of
// the file. A trailing part of a frame is not sound and is left out.

#include "platform/file_io.h"
#include "sounds/wave_facts.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gw {

class WaveSamples {
  public:
    /// Samples decoded from the bytes of a whole wave file. Throws Failure err::TypeMismatch naming
    /// `shown` when the header does not describe a wave the editor can use (WaveFacts::usable).
    WaveSamples(std::span<const std::byte> wholeFile, const WaveFacts& facts,
                const std::string& shown);

    const WaveFacts& facts() const noexcept { return facts_; }
    int channels() const noexcept { return facts_.channels; }
    std::int32_t sampleRate() const noexcept { return facts_.sampleRate; }
    /// Whole frames after the header.
    std::int64_t frames() const noexcept { return frames_; }
    /// Bytes per frame: channels times bytes per sample.
    int blockAlign() const noexcept { return blockAlign_; }
    /// Sample `channel` of `frame` on the 16-bit scale (an 8-bit sample s gives (s-128)*256).
    /// Frame and channel must be in range.
    std::int16_t at(std::int64_t frame, int channel) const noexcept;
    /// The frame's bytes as the file holds them (frame must be in range).
    std::span<const std::byte> frameBytes(std::int64_t frame) const noexcept;
    /// Seconds of sound in `frames` frames at this wave's rate.
    double seconds(std::int64_t frameCount) const noexcept;

  private:
    std::vector<std::byte> data_;
    WaveFacts facts_;
    std::int64_t frames_ = 0;
    int blockAlign_ = 1;
};

/// Reads `wave` once and decodes it. Throws Failure
/// err::FileNotFound/err::PathNotFound/err::PermissionDenied/err::PathFileAccess when it cannot be
/// read, err::TypeMismatch when it is not a wave the editor can use.
WaveSamples readWaveSamples(const FileRef& wave);

/// Bytes per frame of a wave with these facts (0 when the facts give no whole byte count).
int blockAlignOf(const WaveFacts& facts) noexcept;

/// The whole frames of a wave with these facts (0 for a wave shorter than its header).
std::int64_t framesOf(const WaveFacts& facts) noexcept;

/// A canonical wave of frames [from, to) of `samples`, `repeat` times over (1 or more), for
/// playing part of a sound. Frames are clamped to the wave; an empty range gives a wave
/// without frames. Never fails.
std::vector<std::byte> waveExcerpt(const WaveSamples& samples, std::int64_t from, std::int64_t to,
                                   int repeat = 1);

/// What LOOP plays, as the game plays a looped sound: frames 0 to `loopEnd`, then `repeats`
/// times the loop from `loopStart` to `loopEnd`. The frames are kept to the wave; a loop
/// holding no frame gives the first part only. Never fails.
std::vector<std::byte> loopPlaybackWave(const WaveSamples& samples, std::int64_t loopStart,
                                        std::int64_t loopEnd, int repeats);

} // namespace gw
