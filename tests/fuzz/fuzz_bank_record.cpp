// Bank records: reading never changes the bank; a record written then read gives the same
// fields (looped as the bank had it); no byte outside the nine fields of that record changes;
// a bank too short for the record is refused and left as it was.
#include "fuzz_support.h"
#include "platform/failure.h"
#include "platform/le_bytes.h"
#include "sounds/sound_bank.h"

#include <fstream>
#include <vector>

namespace {

std::vector<std::uint8_t> readAll(const std::filesystem::path& p) {
    std::vector<std::uint8_t> out;
    if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
        std::uint8_t buf[8192];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            out.insert(out.end(), buf, buf + n);
        std::fclose(f);
    }
    return out;
}

bool inWrittenField(std::size_t offsetInRecord) {
    struct Span {
        std::size_t at, width;
    };
    static const Span written[] = {{0, 4},  {4, 4},  {8, 4},  {12, 1}, {44, 4},
                                   {48, 4}, {52, 4}, {56, 2}, {58, 2}};
    for (auto s : written)
        if (offsetInRecord >= s.at && offsetInRecord < s.at + s.width)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + 40)
        return 0;
    const int row = data[0] % 32; // 30 and 31 are outside the table
    std::vector<std::byte> fields(40);
    for (std::size_t i = 0; i < 40; ++i)
        fields[i] = static_cast<std::byte>(data[1 + i]);
    // The rest is the bank, stretched to a usable length when the input asks for it.
    std::vector<std::uint8_t> bank(data + 41, data + size);
    if (!bank.empty() && (bank[0] & 1))
        bank.resize(4464 + bank.size() % 64, 0x5a);
    const auto path = gw::fuzz::scratchFile("bnk_0.bnm", bank.data(), bank.size());
    const gw::FileRef ref = gw::hostFile(path);

    gw::SoundEntry e;
    e.stored = gw::le::i32(fields, 0);
    e.size = gw::le::i32(fields, 4);
    e.volume = gw::le::u8(fields, 8);
    e.looped = gw::le::i16(fields, 9);
    e.loopStart = gw::le::i32(fields, 12);
    e.loopEnd = gw::le::i32(fields, 16);
    e.sampleRate = gw::le::i32(fields, 20);
    e.bits = gw::le::i16(fields, 24);
    e.channels = gw::le::i16(fields, 26);

    const std::size_t offset = 1736 + 92 * static_cast<std::size_t>(row);
    const bool fits = row < 30 && bank.size() >= offset + 60;
    gw::SoundEntry before;
    try {
        before = gw::readSoundRecord(ref, row);
        GW_FUZZ_CHECK(fits);
    } catch (const gw::Failure& f) {
        GW_FUZZ_CHECK(!fits);
        GW_FUZZ_CHECK(f.number() == (row >= 30 ? gw::err::InvalidArgument : gw::err::PastEnd));
    }
    GW_FUZZ_CHECK(readAll(path) == bank);

    try {
        gw::writeSoundRecord(ref, row, e);
        GW_FUZZ_CHECK(fits);
    } catch (const gw::Failure&) {
        GW_FUZZ_CHECK(!fits);
        GW_FUZZ_CHECK(readAll(path) == bank);
        return 0;
    }
    const auto after = readAll(path);
    GW_FUZZ_CHECK(after.size() == bank.size());
    for (std::size_t i = 0; i < bank.size(); ++i)
        if (i < offset || i >= offset + 92 || !inWrittenField(i - offset))
            GW_FUZZ_CHECK(after[i] == bank[i]);
    gw::SoundEntry back = gw::readSoundRecord(ref, row);
    gw::SoundEntry want = e;
    want.looped = before.looped;
    GW_FUZZ_CHECK(back == want);
    std::vector<std::byte> rec(after.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        rec[i] = static_cast<std::byte>(after[i]);
    GW_FUZZ_CHECK(gw::le::i32(rec, offset + 8) == (e.stored == 0 ? 44 : 0));
    return 0;
}
