#pragma once
// SHA-256 of our own: the core has no crypto library, and the backups need a digest that
// tells a kept original from any other content. Streaming, so a large archive is hashed
// without holding it twice.

#include "platform/file_io.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace gw {

class Sha256 {
  public:
    using Digest = std::array<std::uint8_t, 32>;

    /// How the blocks are compressed: with the processor's SHA instructions where it has
    /// them (the fastest), or in portable code (the same digests; tests check both).
    enum class Engine { Fastest, Portable };

    explicit Sha256(Engine engine = Engine::Fastest) noexcept;

    /// True when Engine::Fastest uses the processor's SHA instructions on this machine.
    static bool hasShaInstructions() noexcept;
    /// Adds bytes to the message. Never fails.
    void update(std::span<const std::byte> data) noexcept;
    void update(std::string_view text) noexcept;
    /// The digest of everything added; the object is then spent (reset() to reuse it).
    Digest finish() noexcept;
    void reset() noexcept;

  private:
    void blocks(const std::uint8_t* p, std::size_t count) noexcept;

    bool instructions_ = false;
    std::array<std::uint32_t, 8> state_{};
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0; ///< bytes added so far
};

/// Lower-case hexadecimal text of a digest (64 characters).
std::string hexDigest(const Sha256::Digest& d);

/// True when `text` is 64 lower-case hexadecimal characters, the form hexDigest gives.
bool isHexDigest(std::string_view text) noexcept;

/// The hex digest of bytes held in memory.
std::string sha256Hex(std::span<const std::byte> data);

/// A file's content summed up: its hex digest and its length.
struct FileDigest {
    std::string sha256;
    std::uint64_t size = 0;
};

/// The digest and length of a whole file, read in blocks. Throws Failure (err::FileNotFound,
/// err::PathNotFound, err::PermissionDenied, err::DeviceIO) naming the file when it cannot be
/// opened or read.
FileDigest digestOfFile(const FileRef& file);

/// The hex digest of a whole file. Throws as digestOfFile.
std::string sha256OfFile(const FileRef& file);

} // namespace gw
