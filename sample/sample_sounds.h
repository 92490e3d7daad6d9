#pragma once
// The generated sounds of the sample installation: thirty bank 0 records in a bank file of
// our own header, and the matching short PCM waves (tones and noise bursts, never silence).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gw::sample {

inline constexpr std::size_t BankHeaderSize = 1736;
inline constexpr std::size_t BankRecordSize = 92;
inline constexpr std::size_t BankSounds = 30;
inline constexpr std::size_t BankTrailingBytes = 24;
inline constexpr std::size_t BankSize =
    BankHeaderSize + BankRecordSize * BankSounds + BankTrailingBytes;
inline constexpr std::size_t WaveHeaderSize = 44;

/// The thirty sound names in bank order; "B30P1a" stands at rows 4 and 5.
const std::array<std::string, BankSounds>& soundNames();

struct SampleSound {
    std::string name;
    std::int32_t sampleRate = 22050;
    std::int16_t bits = 16;
    std::int16_t channels = 1;
    std::int32_t frames = 0; ///< samples per channel
    std::uint8_t volume = 255;
    std::int16_t looped = 0;
    std::int32_t loopStart = 0; ///< in frames
    std::int32_t loopEnd = 0;
    bool noise = false; ///< a noise burst rather than a tone

    /// Bytes of sound after the 44-byte header.
    std::int32_t dataSize() const { return frames * channels * (bits / 8); }
};

/// Row i of the sample bank. Rows sharing a name share their format, length and content.
SampleSound sampleSound(std::size_t row);

/// A canonical 44-byte-header PCM wave of the sound: an enveloped tone or noise burst.
std::vector<std::byte> makeWave(const SampleSound& sound);

/// The byte every untouched place of the bank holds: never 0, so a stray write shows.
std::uint8_t bankFiller(std::size_t position);

/// The whole bank file: our header, thirty records at 1736 + 92 * i, trailing bytes.
std::vector<std::byte> makeBank();

} // namespace gw::sample
