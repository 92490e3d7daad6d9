#pragma once
// A folder of one run's own in the system's temporary folder, for the tools the mods run on
// copies (extracting a kept archive, reading a package's pictures).

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace gw {

/// Made on construction (throws std::filesystem::filesystem_error when it cannot be), removed
/// with everything in it when it goes; a removal that fails leaves it behind silently.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("gridwerk-mod-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

} // namespace gw
