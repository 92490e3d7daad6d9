#pragma once
// The zip container of a mod package, read and written by the editor itself on zlib: only
// what a package needs (stored and deflated entries, no encryption, no multi-disk, no
// ZIP64), and every bound checked before a byte is inflated, so that a hostile file is
// refused whole before anything is written anywhere.

#include "platform/failure.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

/// The bounds a package is read within.
struct ModArchiveLimits {
    std::uint64_t fileSize = 512ull * 1024 * 1024;  ///< the package file itself
    std::size_t entries = 512;                      ///< entries in the central directory
    std::uint64_t entrySize = 64ull * 1024 * 1024;  ///< one entry, unpacked
    std::uint64_t totalSize = 512ull * 1024 * 1024; ///< every entry together, unpacked
    std::uint64_t ratio = 200;                      ///< unpacked to packed, per entry above 1 MiB
};

/// One entry of a package to be written: a name (see isSafeEntryName) and its bytes.
struct ModArchiveEntry {
    std::string name;
    std::vector<std::byte> bytes;
};

/// A package's entries, read and checked in full: names, sizes, CRCs.
class ModArchive {
  public:
    /// Reads the zip in `bytes`. Throws Failure err::TypeMismatch naming `shown` and the fault when
    /// it is no zip this editor reads or breaks a rule: an entry name with "..", an absolute path,
    /// a drive letter, a backslash or anything isSafeEntryName refuses; an entry marked as a
    /// symbolic link or a folder; a name twice (letter case ignored); an encrypted entry or
    /// another method than stored or deflate; declared sizes above `limits`, a packed to
    /// unpacked ratio above the bound, an entry that unpacks to another size than declared or
    /// to more than the bounds; a CRC that does not match; local and central headers that
    /// disagree. Nothing is written.
    static ModArchive read(std::span<const std::byte> bytes, const std::string& shown,
                           const ModArchiveLimits& limits = {});
    /// Reads the file `file` (refused unread above limits.fileSize) and then as read(). Throws
    /// also Failure err::FileNotFound/err::PathNotFound/err::PermissionDenied naming the file when
    /// it cannot be read.
    static ModArchive open(const std::filesystem::path& file, const ModArchiveLimits& limits = {});

    /// The entry names in the order of the central directory.
    std::vector<std::string> names() const;
    bool contains(std::string_view name) const noexcept;
    /// The bytes of entry `name`. Throws Failure err::FileNotFound naming the package and the entry
    /// when it holds no such entry.
    const std::vector<std::byte>& bytes(std::string_view name) const;
    const std::string& shown() const noexcept { return shown_; }

  private:
    std::string shown_;
    std::vector<ModArchiveEntry> entries_;
};

/// The bytes of a zip holding `entries` in the order given, deflated, with a fixed time
/// stamp so that the same entries give the same bytes. Throws Failure err::InvalidArgument for an
/// entry name isSafeEntryName refuses or given twice, err::Overflow for an entry over 4 GiB.
std::vector<std::byte> writeModArchive(const std::vector<ModArchiveEntry>& entries);

} // namespace gw
