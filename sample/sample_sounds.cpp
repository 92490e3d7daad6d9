/*
 * Generates the bank and the PCM waves in memory; writing them to disk is left to the caller.
 * sampleSound is the common source: makeBank stores its values in the records and makeWave renders
 * samples from the same values, which keeps sizes and formats in both in step. Everything derives
 * from the row number and the name, with no random state kept between calls.
 */
#include "sample_sounds.h"

#include "platform/le_bytes.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace gw::sample {
namespace {

std::uint32_t nameSeed(const std::string& name) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

std::size_t firstRowOf(const std::string& name) {
    const auto& names = soundNames();
    // A name outside the table would give BankSounds, one past the last row; sampleSound passes
    // names taken from the table.
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

bool isLoopedRow(std::size_t row) {
    // Goes by row and not by name, so both rows of a shared name need listing, as 4 and 5 are.
    constexpr std::array<std::size_t, 7> looped = {4, 5, 12, 14, 22, 25, 29};
    return std::find(looped.begin(), looped.end(), row) != looped.end();
}

} // namespace

// The order matters: a name's first position decides its format and length, and isLoopedRow holds
// row numbers.
const std::array<std::string, BankSounds>& soundNames() {
    static const std::array<std::string, BankSounds> names = {
        "Change11", "Debray12", "concret1", "vbrboo",   "B30P1a",  "B30P1a", "chocpeti", "Herbe1",
        "Sable",    "I07b22",   "Choc3",    "mnupisto", "Gasol",   "Tvis01", "Ingasol",  "Move871",
        "tole1v2",  "brade3",   "tire9",    "gear1",    "flam16a", "ski2",   "rain1v2",  "FROTT1",
        "tree1",    "steam1",   "EX02new",  "old 9-1",  "PEELE",   "F015M"};
    return names;
}

SampleSound sampleSound(std::size_t row) {
    SampleSound s;
    s.name = soundNames().at(row);
    // The format follows the first row of the name, so rows 4 and 5 describe one wave.
    std::size_t f = firstRowOf(s.name);
    s.sampleRate = f % 3 == 0 ? 44100 : 22050;
    s.bits = f % 2 == 0 ? 16 : 8;
    s.channels = f % 5 == 1 ? 2 : 1;
    // Lengths run from 200 to 999 ms. Rows 4 and 5 both use f = 4: 200 + 548 = 748 ms, and 22050 *
    // 748 / 1000 gives 16493 frames, mono at 16 bits.
    int milliseconds = 200 + static_cast<int>((f * 137) % 800);
    s.frames = s.sampleRate * milliseconds / 1000;
    s.noise = f % 2 == 1;
    // Uses row, not f, so rows sharing a wave can differ in volume: 163 for row 4, 140 for row 5.
    // The range is 100 to 255.
    s.volume = static_cast<std::uint8_t>(255 - (row * 23) % 156);
    s.looped = isLoopedRow(row) ? 1 : 0;
    if (s.looped) {
        s.loopStart = s.frames / 8;
        s.loopEnd = s.frames;
    }
    return s;
}

std::vector<std::byte> makeWave(const SampleSound& s) {
    const std::size_t dataSize = static_cast<std::size_t>(s.dataSize());
    std::vector<std::byte> out(WaveHeaderSize + dataSize);
    std::span<std::byte> b(out);
    auto tag = [&](std::size_t at, const char* t) {
        for (int i = 0; i < 4; ++i)
            le::putU8(b, at + i, static_cast<std::uint8_t>(t[i]));
    };
    const int blockAlign = s.channels * (s.bits / 8);
    tag(0, "RIFF");
    // The RIFF size leaves out the first 8 bytes, so it is the 44-byte header less 8, plus the
    // data.
    le::putU32(b, 4, static_cast<std::uint32_t>(36 + dataSize));
    tag(8, "WAVE");
    tag(12, "fmt ");
    le::putU32(b, 16, 16);
    le::putU16(b, 20, 1); // PCM
    le::putI16(b, 22, s.channels);
    le::putI32(b, 24, s.sampleRate);
    le::putI32(b, 28, s.sampleRate * blockAlign);
    le::putI16(b, 32, static_cast<std::int16_t>(blockAlign));
    le::putI16(b, 34, s.bits);
    tag(36, "data");
    le::putU32(b, 40, static_cast<std::uint32_t>(dataSize));

    const std::uint32_t seed = nameSeed(s.name);
    const double pi = std::acos(-1.0);
    const double pitch = 180.0 + seed % 700;
    std::uint32_t lcg = seed | 1;
    double lowpass = 0;
    std::size_t at = WaveHeaderSize;
    for (std::int32_t i = 0; i < s.frames; ++i) {
        double t = double(i) / s.sampleRate;
        // A 10 ms rise and a 30 ms fall keep the ends from clicking. The shortest sound is 200 ms,
        // so the two ramps do not overlap.
        double attack = std::min(1.0, i / (0.01 * s.sampleRate));
        double release = std::min(1.0, (s.frames - i) / (0.03 * s.sampleRate));
        double envelope = attack * release * (0.6 + 0.4 * std::cos(2 * pi * 3 * t));
        double v;
        if (s.noise) {
            lcg = lcg * 1664525u + 1013904223u;
            // Takes the upper 24 bits, as the low bits of such a generator repeat quickly, and
            // maps them to -1 up to just below 1.
            double white = (lcg >> 8) / double(1u << 24) * 2 - 1;
            lowpass += 0.35 * (white - lowpass);
            v = 1.6 * lowpass;
        } else {
            double vibrato = 1 + 0.01 * std::sin(2 * pi * 5 * t);
            double phase = 2 * pi * pitch * vibrato * t;
            v = 0.6 * std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase);
        }
        v = std::clamp(0.5 * envelope * v, -1.0, 1.0);
        for (int c = 0; c < s.channels; ++c) {
            double sample = c == 0 ? v : v * 0.8;
            if (s.bits == 16) {
                le::putI16(b, at, static_cast<std::int16_t>(std::lround(sample * 32767)));
                at += 2;
            } else {
                // 8-bit PCM is unsigned with silence at 128, whereas 16-bit is signed around 0.
                le::putU8(b, at, static_cast<std::uint8_t>(std::lround(128 + sample * 127)));
                at += 1;
            }
        }
    }
    return out;
}

std::uint8_t bankFiller(std::size_t position) {
    // The remainder is 0 to 254, so the result is 1 to 255: position 0 gives 8, position 8 gives
    // 1.
    return static_cast<std::uint8_t>(1 + (position * 31 + 7) % 255);
}

std::vector<std::byte> makeBank() {
    std::vector<std::byte> out(BankSize);
    std::span<std::byte> b(out);
    // The filler goes in first and the fields overwrite it. In a record, bytes 13 to 39, 42 to 43
    // and 60 to 91 keep it.
    for (std::size_t i = 0; i < BankSize; ++i)
        le::putU8(b, i, bankFiller(i));
    const std::string title = "Gridwerk sample sound bank 0";
    for (std::size_t i = 0; i < title.size(); ++i)
        le::putU8(b, i, static_cast<std::uint8_t>(title[i]));
    for (std::size_t row = 0; row < BankSounds; ++row) {
        SampleSound s = sampleSound(row);
        std::size_t r = BankHeaderSize + BankRecordSize * row;
        le::putI32(b, r + 0, 0); // kept in its wave file
        le::putI32(b, r + 4, s.dataSize());
        le::putI32(b, r + 8, static_cast<std::int32_t>(WaveHeaderSize));
        le::putU8(b, r + 12, s.volume);
        le::putI16(b, r + 40, s.looped);
        le::putI32(b, r + 44, s.loopStart);
        le::putI32(b, r + 48, s.loopEnd);
        le::putI32(b, r + 52, s.sampleRate);
        le::putI16(b, r + 56, s.bits);
        le::putI16(b, r + 58, s.channels);
    }
    return out;
}

} // namespace gw::sample
