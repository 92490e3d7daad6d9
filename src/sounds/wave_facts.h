#pragma once
// What the program learns from a wave file: four fields of the canonical 44-byte header and
// the file's length. No chunk tag is checked, so a wave laid out otherwise gives facts that
// do not describe it; the verdict rests on the format tag (plain PCM only: the game plays no
// compressed sound), rate, width and channels.

#include "platform/file_io.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace gw {

struct WaveFacts {
    std::int32_t sampleRate = 0;          ///< bytes 24 to 27
    std::int16_t channels = 0;            ///< bytes 22 to 23
    std::int16_t bitsPerSample = 0;       ///< bytes 34 to 35
    std::int64_t sizeExcludingHeader = 0; ///< file length less 44, negative when shorter
    bool usable = false;
    std::uint16_t formatTag = 0; ///< bytes 20 to 21: 1 for PCM, 7 for u-law, 2 for ADPCM, ...

    /// "YES" for a usable wave, else "NO".
    std::string verdict() const { return usable ? "YES" : "NO"; }
    friend bool operator==(const WaveFacts&, const WaveFacts&) = default;
};

/// The format tag of plain PCM samples.
inline constexpr std::uint16_t kPcmFormatTag = 1;

/// True for 22050 or 44100 samples per second, 8 or 16 bits, 1 or 2 channels. Never fails.
bool isUsableWave(std::int32_t sampleRate, std::int16_t channels, std::int16_t bitsPerSample);

/// True for a PCM wave (format tag 1) that isUsableWave takes. Any other tag, a compressed
/// wave (u-law, A-law, ADPCM, ...), floating point or the extensible header, is not usable.
bool isUsableWave(std::uint16_t formatTag, std::int32_t sampleRate, std::int16_t channels,
                  std::int16_t bitsPerSample);

/// The facts of a wave of `length` bytes whose first bytes are `head` (fewer than 36: the
/// missing ones count as 0). Never fails.
WaveFacts waveFactsOf(std::span<const std::byte> head, std::uint64_t length);

/// The facts of `wave`. A file too short to hold a field (or part of one) counts the missing bytes
/// as 0, which makes it not usable. Throws Failure err::FileNotFound (err::PathNotFound when the
/// folder is missing) for a file that does not exist,
/// err::PathFileAccess/err::PermissionDenied/err::DeviceIO when it cannot be opened or read.
WaveFacts inspectWave(const FileRef& wave);

/// True when the file begins as every wave does: "RIFF", a length, "WAVE". A picture or a
/// text named .wav is not one. Throws as inspectWave does when the file cannot be read.
bool hasWaveHeader(const FileRef& wave);

} // namespace gw
