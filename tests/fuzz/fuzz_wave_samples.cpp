// The waveform's reading of a wave: any bytes either give a wave the editor can use, whose
// frames and peaks agree with its samples read one by one and whose excerpts hold exactly the
// frames asked for, or are refused with Failure 13.
#include "fuzz_support.h"
#include "platform/failure.h"
#include "sounds/peak_summary.h"
#include "sounds/wave_samples.h"

#include <algorithm>
#include <limits>
#include <span>

// Facts are taken outside the try, so a Failure thrown there would end the run instead of counting
// as a refusal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    const gw::WaveFacts facts = gw::waveFactsOf(bytes, size);
    try {
        const gw::WaveSamples s(bytes, facts, "w.wav");
        GW_FUZZ_CHECK(facts.usable);
        // An input of 36 to 43 bytes can hold usable header fields yet end before byte 44, where
        // the samples start, so the frame count is not compared there.
        GW_FUZZ_CHECK(s.frames() == gw::framesOf(facts) || size < 44);
        const gw::PeakSummary summary(s);
        // Width runs from 1 to 97: a size of 200 gives 200 % 97 + 1 = 7 columns.
        const int width = 1 + static_cast<int>(size % 97);
        const std::vector<gw::Peak> peaks = summary.columnPeaks(width);
        GW_FUZZ_CHECK(peaks.size() == (s.frames() > 0 ? static_cast<std::size_t>(width) : 0u));
        for (int c = 0; c < static_cast<int>(peaks.size()); ++c) {
            const gw::FrameRange r = summary.columnFrames(c, width);
            // No column may be empty, even with more columns than frames: 97 columns over 10
            // frames have to share some. The scan below relies on this to replace its starting
            // extremes.
            GW_FUZZ_CHECK(r.first < r.end && r.end <= s.frames());
            std::int16_t lo = std::numeric_limits<std::int16_t>::max();
            std::int16_t hi = std::numeric_limits<std::int16_t>::min();
            for (std::int64_t f = r.first; f < r.end; ++f)
                for (int ch = 0; ch < s.channels(); ++ch) {
                    lo = std::min(lo, s.at(f, ch));
                    hi = std::max(hi, s.at(f, ch));
                }
            GW_FUZZ_CHECK(peaks[static_cast<std::size_t>(c)].low == lo);
            GW_FUZZ_CHECK(peaks[static_cast<std::size_t>(c)].high == hi);
        }
        // Ten frames give from = 3 and an excerpt of 7; with no frames, the empty excerpt must
        // still read back as a usable wave.
        const std::int64_t from = s.frames() / 3;
        const std::vector<std::byte> part = gw::waveExcerpt(s, from, s.frames());
        const gw::WaveSamples p(part, gw::waveFactsOf(part, part.size()), "part.wav");
        GW_FUZZ_CHECK(p.frames() == s.frames() - from);
        for (std::int64_t f = 0; f < p.frames(); ++f)
            for (int ch = 0; ch < s.channels(); ++ch)
                GW_FUZZ_CHECK(p.at(f, ch) == s.at(from + f, ch));
    } catch (const gw::Failure& f) {
        GW_FUZZ_CHECK(f.number() == 13);
        // This also catches a Failure from the summary or the excerpt, since facts are usable by
        // then.
        GW_FUZZ_CHECK(!facts.usable);
    }
    return 0;
}
