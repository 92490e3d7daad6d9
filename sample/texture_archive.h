#pragma once
// The texture archives of the stand-in tools, in this project's own simple format (not the
// game's): "GWTX", a 32-bit version (1) and entry count, then per entry a 16-bit name length,
// the name, a 32-bit size and that many bytes (a whole bitmap file). Numbers little-endian.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace gw::sample {

class TextureArchive {
  public:
    /// The bytes stored under `name`, or nullptr.
    const std::vector<std::byte>* find(const std::string& name) const;

    /// Stores `bytes` under `name`, replacing an entry of that name or adding one at the end.
    void put(const std::string& name, std::vector<std::byte> bytes);

    std::vector<std::string> names() const;

    std::vector<std::byte> encode() const;

    /// Parses an archive held in memory. Throws Failure 13 naming `shown` when it does not
    /// start like one, 62 when it ends inside an entry.
    static TextureArchive decode(std::span<const std::byte> bytes, const std::string& shown);

    /// Reads an archive file. Throws Failure 53/76 when it cannot be read, else as decode.
    static TextureArchive load(const std::filesystem::path& file);

    /// Replaces the file through a temporary file and a rename. Throws Failure naming it.
    void save(const std::filesystem::path& file) const;

  private:
    std::vector<std::pair<std::string, std::vector<std::byte>>> entries_;
};

} // namespace gw::sample
