#pragma once
// Shared pieces of the fuzz targets: a scratch folder in memory-backed storage and a loud
// property check that makes libFuzzer keep the input that broke it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace gw::fuzz {

/// A folder for this process's scratch files, created once (under /dev/shm when present).
const std::filesystem::path& scratchDir();

/// Writes the bytes to scratchDir()/name, replacing it, and returns the path.
std::filesystem::path scratchFile(const std::string& name, const std::uint8_t* data,
                                  std::size_t size);

[[noreturn]] inline void propertyFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "property failed: %s at %s:%d\n", what, file, line);
    std::abort();
}

} // namespace gw::fuzz

#define GW_FUZZ_CHECK(cond)                                                                        \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::gw::fuzz::propertyFailed(#cond, __FILE__, __LINE__);                                 \
    } while (0)
