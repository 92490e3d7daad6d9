// Car set loading: a file shorter than a car set is refused before any picture changes; a
// whole set gives every picture exactly the first 66614 bytes of its record.
#include "cars/car_set_file.h"
#include "fuzz_support.h"
#include "platform/failure.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace {
std::vector<char> readAll(const std::filesystem::path& p) {
    std::vector<char> out;
    if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
        char buf[8192];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            out.insert(out.end(), buf, buf + n);
        std::fclose(f);
    }
    return out;
}
} // namespace

namespace {
namespace fs = std::filesystem;
const std::vector<char> kOld(100, 'p');

fs::path picture(const fs::path& carDir, int k) {
    char name[16];
    std::snprintf(name, sizeof name, "car%02d.bmp", k);
    return carDir / name;
}

void writePictures(const fs::path& carDir) {
    for (int k = 0; k < 12; ++k)
        std::ofstream(picture(carDir, k), std::ios::binary | std::ios::trunc)
            .write(kOld.data(), 100);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path carDir = [] {
        fs::path d = gw::fuzz::scratchDir() / "voitures/";
        fs::create_directories(d);
        writePictures(d);
        return d;
    }();
    static const gw::HostPaths paths{gw::HostConfig{}};
    // A whole set made of a fixed pattern with the input laid over its start, now and then,
    // to take the loading path too; short inputs stand for files that are not car sets.
    static std::vector<std::uint8_t> whole = [] {
        std::vector<std::uint8_t> w(gw::CarSetFile::kTotalSize);
        for (std::size_t i = 0; i < w.size(); ++i)
            w[i] = static_cast<std::uint8_t>(i * 31 + (i >> 9));
        return w;
    }();
    // A hash the fuzzer cannot steer keeps the slow whole-set path to a small share of runs.
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    const bool full =
        size >= 3 && data[0] == 0xff && data[1] == 0xff && data[2] == 0xa5 && hash % 4096 == 0;
    fs::path setPath;
    std::size_t setSize = size;
    const std::uint8_t* setBytes = data;
    if (full) {
        std::copy(data, data + std::min(size, whole.size()), whole.begin());
        setPath = gw::fuzz::scratchFile("set.cst", whole.data(), whole.size());
        setSize = whole.size();
        setBytes = whole.data();
    } else {
        setPath = gw::fuzz::scratchFile("set.cst", data, size);
    }
    const std::string carDirText = carDir.string();
    try {
        gw::loadCarSet(paths, carDirText, gw::hostFile(setPath), nullptr);
        GW_FUZZ_CHECK(setSize >= gw::CarSetFile::kTotalSize);
    } catch (const gw::Failure&) {
        GW_FUZZ_CHECK(setSize < gw::CarSetFile::kTotalSize);
    }
    for (int k = 0; k < 12; ++k) {
        if (!full) {
            // A refused set writes no picture; any write would give it the set's 66614 bytes.
            std::error_code ec;
            GW_FUZZ_CHECK(fs::file_size(picture(carDir, k), ec) == kOld.size() && !ec);
            continue;
        }
        const auto pic = readAll(picture(carDir, k));
        GW_FUZZ_CHECK(pic.size() == gw::CarSetFile::kPictureBytes);
        // memcmp, not a loop the coverage instrumentation would trace byte by byte.
        GW_FUZZ_CHECK(
            std::memcmp(pic.data(), setBytes + k * gw::CarSetFile::kRecordSize, pic.size()) == 0);
    }
    if (full) {
        writePictures(carDir);
        for (std::size_t i = 0; i < std::min(size, whole.size()); ++i)
            whole[i] = static_cast<std::uint8_t>(i * 31 + (i >> 9));
    }
    return 0;
}
