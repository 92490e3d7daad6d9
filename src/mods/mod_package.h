#pragma once
// A mod package opened and checked in full before anything is shown or written: the zip read
// within its bounds, mod.json parsed against the format, every file it names there with its
// digest, every picture in its slot's form and every wave one the game can play.

#include "mods/mod_archive.h"
#include "mods/mod_manifest.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace gw {

struct ModPackage {
    std::string shown; ///< the package as the player knows it (its path)
    ModManifest manifest;
    ModArchive archive;

    /// The bytes of a file the manifest names. Throws Failure err::FileNotFound when the package
    /// lacks it.
    const std::vector<std::byte>& bytesOf(const ModFile& file) const;
};

/// Checks a package held in memory. Throws ModTooNew for a newer format, else Failure
/// err::TypeMismatch (err::InvalidPicture for a picture, naming it) naming the package and the
/// fault: any refusal of ModArchive::read or ModManifest::decode; no mod.json or one over
/// kModJsonLimit; a file the manifest names that the zip lacks, or whose SHA-256 differs; an entry
/// the manifest does not name; a car picture that is not a 256 x 256 bitmap of 8 bits, a track or
/// sky picture that is no 8-bit bitmap; a wave the wave check refuses ("NO"); a preview that is no
/// PNG.
ModPackage readModPackage(std::span<const std::byte> bytes, const std::string& shown);

/// The same, reading the file first (refused unread when it is larger than a package may be).
/// Throws also Failure err::FileNotFound/err::PathNotFound/err::PermissionDenied naming the file
/// when it cannot be read.
ModPackage openModPackage(const std::filesystem::path& file);

} // namespace gw
