#pragma once
// A game installation buried deep: the game folder 30 folders down drive C:, with 200 other
// folders beside every folder on the way, written by the sample generator as a Wine prefix.
// Spelt exactly, every folder on disk is named as the game's texts name it; spelt oddly, each
// has the other letter case (Ubi.ini names C:\Level01\...\F1RS\, the disk has lEVEL01\...\f1rs,
// F1DATAB, vOITURES, RESSON ...), so that every folder must be matched without regard to case.

#include <filesystem>
#include <string>

namespace gw::bench {

inline constexpr int kDeepLevels = 30;
inline constexpr int kDeepSiblings = 200;

/// Writes the installation as a prefix at `prefix` (the stand-in tools from ownFolder(),
/// archives cached in `cacheDir`). Throws gw::Failure or std::filesystem::filesystem_error
/// when it cannot be written.
void writeDeepInstallation(const std::filesystem::path& prefix, bool oddCase,
                           const std::filesystem::path& cacheDir);

/// `name` with every letter's case swapped ("Level01" -> "lEVEL01").
std::string swappedCase(std::string name);

} // namespace gw::bench
