/*
 * Reads a wave's format fields at fixed header offsets and judges whether the wave is usable.
 * inspectWave fetches the file's length and first bytes and leaves the decoding to waveFactsOf,
 * which works on memory alone; hasWaveHeader is a separate check of the tags.
 */
#include "sounds/wave_facts.h"

#include "install/sound_table.h"
#include "platform/le_bytes.h"

#include <algorithm>
#include <vector>

namespace gw {

namespace {
constexpr std::size_t kFormatTagAt = 20;
constexpr std::size_t kChannelsAt = 22;
constexpr std::size_t kRateAt = 24;
constexpr std::size_t kBitsAt = 34;
// One past the two bytes at kBitsAt; both the prefix inspectWave reads and the length waveFactsOf
// pads to.
constexpr std::size_t kFieldsEnd = 36;
} // namespace

bool isUsableWave(std::int32_t sampleRate, std::int16_t channels, std::int16_t bitsPerSample) {
    return (sampleRate == 22050 || sampleRate == 44100) &&
           (bitsPerSample == 16 || bitsPerSample == 8) && (channels == 1 || channels == 2);
}

bool isUsableWave(std::uint16_t formatTag, std::int32_t sampleRate, std::int16_t channels,
                  std::int16_t bitsPerSample) {
    return formatTag == kPcmFormatTag && isUsableWave(sampleRate, channels, bitsPerSample);
}

WaveFacts waveFactsOf(std::span<const std::byte> head, std::uint64_t length) {
    // Copying at most 36 bytes and padding to exactly 36 keeps the reads below inside the vector
    // for any head, even an empty one.
    std::vector<std::byte> fields(head.begin(), head.begin() + std::min(head.size(), kFieldsEnd));
    fields.resize(kFieldsEnd, std::byte{0}); // missing bytes read as 0
    WaveFacts f;
    f.formatTag = le::u16(fields, kFormatTagAt);
    f.channels = le::i16(fields, kChannelsAt);
    f.sampleRate = le::i32(fields, kRateAt);
    f.bitsPerSample = le::i16(fields, kBitsAt);
    // Converted to signed first, so a 20-byte file gives -24 instead of wrapping.
    f.sizeExcludingHeader = static_cast<std::int64_t>(length) - kWaveHeaderSize;
    f.usable = isUsableWave(f.formatTag, f.sampleRate, f.channels, f.bitsPerSample);
    return f;
}

WaveFacts inspectWave(const FileRef& wave) {
    const std::uint64_t length = fileLength(wave);
    return waveFactsOf(readFilePrefix(wave, kFieldsEnd), length);
}

bool hasWaveHeader(const FileRef& wave) {
    const std::vector<std::byte> head = readFilePrefix(wave, 12);
    auto tagAt = [&](std::size_t at, const char* tag) {
        for (std::size_t i = 0; i < 4; ++i) {
            // The bounds test comes first, so a file under 12 bytes gives false without a read
            // past its end.
            if (at + i >= head.size() || head[at + i] != std::byte(tag[i]))
                return false;
        }
        return true;
    };
    return tagAt(0, "RIFF") && tagAt(8, "WAVE");
}

} // namespace gw
