/*
 * Holds a usable wave's sample data in memory and builds new waves from stretches of it.
 * readWaveSamples loads a file into a WaveSamples, whose accessors address the data by frame.
 * waveExcerpt and loopPlaybackWave turn their arguments into clamped spans, and waveOfSpans copies
 * those frames behind a freshly written 44-byte header.
 */
#include "sounds/wave_samples.h"

#include "install/sound_table.h"
#include "platform/failure.h"
#include "platform/le_bytes.h"

#include <algorithm>

namespace gw {

// Bytes per frame, one sample for each channel: 16-bit stereo gives 2 * (16 / 8) = 4. Widths that
// are not whole bytes, such as 12 bits, give 0, which callers must test before dividing.
int blockAlignOf(const WaveFacts& facts) noexcept {
    if (facts.channels <= 0 || facts.bitsPerSample <= 0 || facts.bitsPerSample % 8 != 0)
        return 0;
    return facts.channels * (facts.bitsPerSample / 8);
}

std::int64_t framesOf(const WaveFacts& facts) noexcept {
    const int align = blockAlignOf(facts);
    if (align == 0 || facts.sizeExcludingHeader <= 0)
        return 0;
    // Integer division drops an incomplete last frame: 1003 bytes at 4 per frame give 250 frames.
    return facts.sizeExcludingHeader / align;
}

WaveSamples::WaveSamples(std::span<const std::byte> wholeFile, const WaveFacts& facts,
                         const std::string& shown)
    : facts_(facts) {
    // Must precede the division by blockAlign_ below: facts that waveFactsOf marks usable have an
    // alignment of 1, 2 or 4.
    if (!facts.usable)
        throw Failure(13,
                      shown + " is not a wave the editor can use (8 or 16 bits PCM, mono or "
                              "stereo, 22050 or 44100 samples per second)",
                      shown);
    blockAlign_ = blockAlignOf(facts);
    const std::size_t body = wholeFile.size() > static_cast<std::size_t>(kWaveHeaderSize)
                                 ? wholeFile.size() - static_cast<std::size_t>(kWaveHeaderSize)
                                 : 0;
    frames_ = static_cast<std::int64_t>(body / static_cast<std::size_t>(blockAlign_));
    // The minimum keeps the iterator within a file shorter than the header; frames_ is 0 then, so
    // the copy is empty.
    const auto from = wholeFile.begin() + std::min<std::size_t>(wholeFile.size(), kWaveHeaderSize);
    data_.assign(from, from + frames_ * blockAlign_);
}

// Nothing is checked here: frame must lie in 0 to frames_ - 1 and channel below the channel count.
// In 16-bit stereo, frame 10 of channel 1 starts at byte 10 * 4 + 1 * 2 = 42.
std::int16_t WaveSamples::at(std::int64_t frame, int channel) const noexcept {
    const std::size_t pos = static_cast<std::size_t>(frame * blockAlign_) +
                            static_cast<std::size_t>(channel * (blockAlign_ / facts_.channels));
    // 8-bit samples are unsigned around 128 and are scaled to the 16-bit range: 0 gives -32768,
    // 128 gives 0 and 255 gives 32512.
    if (facts_.bitsPerSample == 8)
        return static_cast<std::int16_t>((static_cast<int>(data_[pos]) - 128) * 256);
    return le::i16(data_, pos);
}

// A view into data_, valid only while this object lives and keeps its data.
std::span<const std::byte> WaveSamples::frameBytes(std::int64_t frame) const noexcept {
    return std::span<const std::byte>(data_).subspan(static_cast<std::size_t>(frame * blockAlign_),
                                                     static_cast<std::size_t>(blockAlign_));
}

double WaveSamples::seconds(std::int64_t frameCount) const noexcept {
    return static_cast<double>(frameCount) / facts_.sampleRate;
}

WaveSamples readWaveSamples(const FileRef& wave) {
    const std::vector<std::byte> bytes = readWholeFile(wave);
    const WaveFacts f = waveFactsOf(bytes, bytes.size());
    return WaveSamples(bytes, f, wave.shown);
}

namespace {

// Half open: the frame at `from` is included, the one at `to` is not.
struct Span {
    std::int64_t from, to;
};

// A canonical wave of the frames of `spans` one after the other.
std::vector<std::byte> waveOfSpans(const WaveSamples& samples, const std::vector<Span>& spans) {
    // Summed first because the header's length fields and the single allocation both need the
    // total.
    std::size_t dataSize = 0;
    for (const Span& s : spans)
        dataSize += static_cast<std::size_t>((s.to - s.from) * samples.blockAlign());
    std::vector<std::byte> out(static_cast<std::size_t>(kWaveHeaderSize) + dataSize);
    std::span<std::byte> b(out);
    auto tag = [&](std::size_t at, const char* t) {
        for (std::size_t i = 0; i < 4; ++i)
            le::putU8(b, at + i, static_cast<std::uint8_t>(t[i]));
    };
    const WaveFacts& f = samples.facts();
    tag(0, "RIFF");
    // The RIFF length leaves out its own 8-byte tag and length, so it is the 44-byte header less
    // 8, plus the data.
    le::putU32(b, 4, static_cast<std::uint32_t>(36 + dataSize));
    tag(8, "WAVE");
    tag(12, "fmt ");
    le::putU32(b, 16, 16);
    le::putU16(b, 20, kPcmFormatTag);
    le::putI16(b, 22, f.channels);
    le::putI32(b, 24, f.sampleRate);
    le::putI32(b, 28, f.sampleRate * samples.blockAlign());
    le::putI16(b, 32, static_cast<std::int16_t>(samples.blockAlign()));
    le::putI16(b, 34, f.bitsPerSample);
    tag(36, "data");
    le::putU32(b, 40, static_cast<std::uint32_t>(dataSize));
    auto at = out.begin() + kWaveHeaderSize;
    for (const Span& s : spans) {
        for (std::int64_t fr = s.from; fr < s.to; ++fr) {
            const auto bytes = samples.frameBytes(fr);
            at = std::copy(bytes.begin(), bytes.end(), at);
        }
    }
    return out;
}

// Clamps `from` first and then `to` against it, so the span is never negative: 1200 to 500 in a
// wave of 1000 frames becomes the empty span 1000 to 1000.
Span kept(const WaveSamples& samples, std::int64_t from, std::int64_t to) {
    from = std::clamp<std::int64_t>(from, 0, samples.frames());
    return {from, std::clamp<std::int64_t>(to, from, samples.frames())};
}

} // namespace

// A repeat below 1 counts as 1.
std::vector<std::byte> waveExcerpt(const WaveSamples& samples, std::int64_t from, std::int64_t to,
                                   int repeat) {
    return waveOfSpans(samples, std::vector<Span>(static_cast<std::size_t>(std::max(1, repeat)),
                                                  kept(samples, from, to)));
}

// Plays from the beginning to the loop's end once, then the loop `repeats` more times: a loop from
// 200 to 500 with 2 repeats gives 500 + 300 + 300 = 1100 frames, if the wave has at least 500.
std::vector<std::byte> loopPlaybackWave(const WaveSamples& samples, std::int64_t loopStart,
                                        std::int64_t loopEnd, int repeats) {
    std::vector<Span> spans{kept(samples, 0, loopEnd)};
    const Span loop = kept(samples, loopStart, loopEnd);
    // An empty or reversed loop adds nothing, leaving just the opening stretch.
    if (loop.to > loop.from)
        spans.insert(spans.end(), static_cast<std::size_t>(std::max(0, repeats)), loop);
    return waveOfSpans(samples, spans);
}

} // namespace gw
