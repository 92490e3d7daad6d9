#include "fuzz_support.h"

#include <cstdio>
#include <unistd.h>

namespace gw::fuzz {
namespace fs = std::filesystem;

const fs::path& scratchDir() {
    static const fs::path dir = [] {
        fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("gw-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

fs::path scratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    fs::path p = scratchDir() / name;
    if (p.parent_path() != scratchDir())
        fs::create_directories(p.parent_path());
    // Plain stdio: this runs once per fuzz input, and stream objects cost more than the work.
    if (std::FILE* f = std::fopen(p.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return p;
}

} // namespace gw::fuzz
