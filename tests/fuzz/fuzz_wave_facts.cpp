// Wave inspection: the facts are exactly the format tag and the three header fields (missing
// bytes as 0) and the length less 44, and the verdict follows from them alone.
#include "fuzz_support.h"
#include "platform/le_bytes.h"
#include "sounds/wave_facts.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = gw::fuzz::scratchFile("w.wav", data, size);
    const gw::WaveFacts f = gw::inspectWave(gw::hostFile(path));
    std::vector<std::byte> h(36, std::byte{0});
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 36); ++i)
        h[i] = static_cast<std::byte>(data[i]);
    GW_FUZZ_CHECK(f.formatTag == gw::le::u16(h, 20));
    GW_FUZZ_CHECK(f.channels == gw::le::i16(h, 22));
    GW_FUZZ_CHECK(f.sampleRate == gw::le::i32(h, 24));
    GW_FUZZ_CHECK(f.bitsPerSample == gw::le::i16(h, 34));
    GW_FUZZ_CHECK(f.sizeExcludingHeader == static_cast<std::int64_t>(size) - 44);
    const bool usable = f.formatTag == 1 && (f.sampleRate == 22050 || f.sampleRate == 44100) &&
                        (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
                        (f.channels == 1 || f.channels == 2);
    GW_FUZZ_CHECK(f.usable == usable);
    GW_FUZZ_CHECK(f.verdict() == (usable ? "YES" : "NO"));
    return 0;
}
