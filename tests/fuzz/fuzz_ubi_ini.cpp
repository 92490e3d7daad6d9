// Ubi.ini lookup: whatever the file holds, the search either finds a value that stands in the
// text right after "Directory=" and holds no item separator, or fails with 62.
#include "fuzz_support.h"
#include "platform/failure.h"
#include "state/game_paths.h"
#include "state/ubi_ini.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        std::string v = gw::findDirectoryItem(text, "Ubi.ini");
        GW_FUZZ_CHECK(v.find_first_of(",\r\n") == std::string::npos);
        GW_FUZZ_CHECK(text.find("Directory=" + v) != std::string_view::npos);
        const std::string carDir = gw::carDirFromGameDir(v);
        GW_FUZZ_CHECK(gw::gameDirFromCarDir(carDir) == v);
        GW_FUZZ_CHECK(gw::circuitsDirFromCarDir(carDir) == v + "f1datab\\Circuits");
    } catch (const gw::Failure& f) {
        GW_FUZZ_CHECK(f.number() == gw::err::PastEnd);
    }
    if (text.find("Directory=") == std::string_view::npos) {
        bool threw = false;
        try {
            gw::findDirectoryItem(text, "Ubi.ini");
        } catch (const gw::Failure&) {
            threw = true;
        }
        GW_FUZZ_CHECK(threw);
    }
    return 0;
}
