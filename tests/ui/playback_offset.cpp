// Where a recording of played sound lies in the wave it came from: playback_offset REC ORIG
// AFTER reads two raw files of 16-bit little-endian mono samples at one rate (sox makes them),
// finds where sound begins in REC, takes the 1024 samples from AFTER samples past that point,
// and prints the sample of ORIG where they match best, less AFTER (so where in ORIG the
// recording began), the match's correlation (1 is exact) and the onset in REC.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<double> readRaw(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<double> out(bytes.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto lo = static_cast<unsigned char>(bytes[2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[2 * i + 1]);
        out[i] = static_cast<std::int16_t>(lo | (hi << 8));
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: playback_offset REC.raw ORIG.raw AFTER\n");
        return 2;
    }
    const std::vector<double> rec = readRaw(argv[1]), orig = readRaw(argv[2]);
    const long after = std::atol(argv[3]);
    constexpr std::size_t kWindow = 1024;
    constexpr double kSilence = 200; // a recording of nothing holds 0, a few units at most
    std::size_t onset = 0;
    while (onset < rec.size() && std::abs(rec[onset]) < kSilence)
        ++onset;
    const std::size_t from = onset + static_cast<std::size_t>(after);
    if (from + kWindow > rec.size() || orig.size() < kWindow) {
        std::fprintf(stderr, "playback_offset: the recording holds no sound to match\n");
        return 1;
    }
    double recEnergy = 0;
    for (std::size_t i = 0; i < kWindow; ++i)
        recEnergy += rec[from + i] * rec[from + i];
    double best = -2;
    std::size_t bestAt = 0;
    for (std::size_t at = 0; at + kWindow <= orig.size(); ++at) {
        double dot = 0, energy = 0;
        for (std::size_t i = 0; i < kWindow; ++i) {
            dot += rec[from + i] * orig[at + i];
            energy += orig[at + i] * orig[at + i];
        }
        const double c = energy > 0 && recEnergy > 0 ? dot / std::sqrt(energy * recEnergy) : 0;
        if (c > best) {
            best = c;
            bestAt = at;
        }
    }
    std::printf("%ld %.3f %zu\n", static_cast<long>(bestAt) - after, best, onset);
    return 0;
}
