#pragma once
// Small helpers shared by the tests: a temporary folder removed at the end, whole-file
// reads and writes, and the path of the built programs.

#include "platform/failure.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gw::test {

/// A fresh folder under the system's temporary folder; removed with everything in it.
class TempDir {
  public:
    explicit TempDir(const std::string& prefix = "gw-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

void writeBytes(const std::filesystem::path& p, const std::vector<std::byte>& bytes);
void writeText(const std::filesystem::path& p, const std::string& text);
std::vector<std::byte> readBytes(const std::filesystem::path& p);
std::string readText(const std::filesystem::path& p);
std::vector<std::byte> bytesOf(const std::string& s);

/// A canonical PCM wave file: the 44-byte header with these facts (byte rate and block
/// alignment to match), then `dataBytes` bytes of a sawtooth, so a copy can be told apart.
std::vector<std::byte> waveFile(std::int32_t rate, std::int16_t channels, std::int16_t bits,
                                std::size_t dataBytes);

/// A Wine prefix at `prefix` as a launcher leaves one with the game installed, reduced to
/// what finding the game looks at: drive_c/windows/ubisoft/Ubi.ini (spelt `iniName`, its
/// folders in the letter case given) naming `gameDir` on drive C:, and that game folder.
/// `gameDir` must be "C:\..." ending in a backslash.
void writeGamePrefix(const std::filesystem::path& prefix,
                     const std::string& gameDir = "C:\\Program Files\\F1RS\\",
                     const std::string& windowsFolder = "windows",
                     const std::string& ubisoftFolder = "ubisoft",
                     const std::string& iniName = "Ubi.ini");

/// The failure that `f` throws; a Failure with number 0 (which no test expects) when it
/// throws none.
template <class F> Failure failureOf(F&& f) {
    try {
        f();
    } catch (const Failure& e) {
        return e;
    }
    return Failure(0, "no failure");
}

/// The folder of the built programs (GRIDWERK_BIN, set by CTest), e.g. build/bin.
std::filesystem::path binDir();

/// Sets the variable in this process's environment, or removes it when `value` is empty
/// (std::nullopt); the same on Windows and elsewhere.
void setEnv(const char* name, const std::optional<std::string>& value);

} // namespace gw::test
