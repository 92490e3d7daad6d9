// The sound options file: reading never changes it; a failed read leaves no half state in
// the file; a rewrite keeps every line it does not own, in order, and ends in CRLF.
#include "fuzz_support.h"
#include "platform/failure.h"
#include "platform/host_paths.h"
#include "sounds/sound_options.h"

#include <cstdlib>
#include <fstream>

namespace {
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path game = gw::fuzz::scratchDir() / "game/";
    // The backup each rewrite keeps goes to the scratch folder too, not the user's.
    static const bool dataHome =
        ::setenv("XDG_DATA_HOME", (gw::fuzz::scratchDir() / "data").c_str(), 1) == 0;
    GW_FUZZ_CHECK(dataHome);
    static const gw::HostPaths paths{gw::HostConfig{}};
    fs::create_directories(game / "cpa/dll");
    const std::string original(reinterpret_cast<const char*>(data), size);
    const fs::path ini = game / "cpa/dll/Snd_cpa.ini";
    { std::ofstream(ini, std::ios::binary | std::ios::trunc) << original; }

    gw::EditorState state;
    state.foundGame(game.string() + "f1datab\\voitures\\");
    std::vector<std::string> lines;
    try {
        lines = gw::readSoundOptions(paths, state);
    } catch (const gw::Failure& f) {
        GW_FUZZ_CHECK(f.number() == gw::err::PastEnd || f.number() == gw::err::Overflow);
        GW_FUZZ_CHECK(readAll(ini) == original);
        if (f.number() == gw::err::Overflow)
            return 0; // a value above 255 is replaced by a rewrite, which is fine
        try {
            gw::writeSoundOptions(paths, state, "ON", "3", "50");
        } catch (const gw::Failure&) {
        }
        // A file the reader refuses is refused by the writer too, and never touched.
        GW_FUZZ_CHECK(readAll(ini) == original);
        return 0;
    }
    GW_FUZZ_CHECK(readAll(ini) == original);
    GW_FUZZ_CHECK(lines.size() >= 18);
    GW_FUZZ_CHECK(lines == gw::splitIniLines(original));

    gw::writeSoundOptions(paths, state, "OFF", "10", "100");
    const std::string rewritten = readAll(ini);
    GW_FUZZ_CHECK(rewritten.size() >= 2 && rewritten.substr(rewritten.size() - 2) == "\r\n");
    const auto after = gw::splitIniLines(rewritten);
    GW_FUZZ_CHECK(after.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        if (n == 5)
            GW_FUZZ_CHECK(after[i] == "CD_ON_OFF=OFF");
        else if (n == 7)
            GW_FUZZ_CHECK(after[i] == "SXD_DIST_SATUR=10");
        else if (n == 8)
            GW_FUZZ_CHECK(after[i] == "SXD_DIST_FADE=100");
        else if (lines[i].find('\r') == std::string::npos)
            GW_FUZZ_CHECK(after[i] == lines[i]);
    }
    return 0;
}
