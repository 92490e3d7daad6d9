// The mapping of a Directory= value (and the paths built from it) to a host path: it never
// fails, a drive path stays under its drive's root, and existing folders are found whatever
// the letter case of the text.
#include "fuzz_support.h"
#include "platform/host_paths.h"
#include "state/game_paths.h"

#include <algorithm>
#include <cctype>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path root = [] {
        fs::path r = gw::fuzz::scratchDir() / "drive";
        fs::create_directories(r / "F1RS/f1datab/Voitures");
        return r;
    }();
    static const gw::HostPaths paths = [] {
        gw::HostConfig c;
        c.addDrive("C=" + root.string());
        c.winePrefix = gw::fuzz::scratchDir() / "noprefix";
        return gw::HostPaths(c);
    }();

    std::string value(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 512));
    if (value.find('\0') != std::string::npos)
        return 0;
    const std::string text = "C:" + value;
    const fs::path host = paths.toHost(gw::carDirFromGameDir(text));
    const std::string hs = host.string();
    GW_FUZZ_CHECK(hs.compare(0, root.string().size(), root.string()) == 0);
    // Backslashes all become separators, and ".." never climbs above the drive's root.
    GW_FUZZ_CHECK(
        std::count(hs.begin() + static_cast<long>(root.string().size()), hs.end(), '\\') == 0);
    for (const auto& part : host)
        GW_FUZZ_CHECK(part != "..");

    // The known folder is found in any spelling.
    std::string spelt = "\\f1rs\\F1DATAB\\voitures\\";
    for (std::size_t i = 0; i < spelt.size() && i < size; ++i)
        if (data[i] & 1)
            spelt[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(spelt[i])));
    GW_FUZZ_CHECK(fs::is_directory(paths.toHost("C:" + spelt)));
    return 0;
}
