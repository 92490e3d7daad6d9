#pragma once
// A complete sample installation of the game, generated: the Windows folder's Ubi.ini
// pointing at the game folder, the car and circuit archives with their stand-in tools, the
// sound bank with its waves, and the game's sound option file.

#include <filesystem>
#include <optional>
#include <string>

namespace gw::sample {

inline constexpr const char* CarArchiveName = "F1tdc.gar";
inline constexpr const char* CircuitArchiveName = "f1circ.gar";
inline constexpr const char* CarToolName = "f1rstex.exe";
inline constexpr const char* PaletteToolName = "f1rspal.exe";
inline constexpr const char* TrackToolName = "f1tradv.exe";

struct SampleOptions {
    /// The "Directory=" value; by default the absolute host path of DIR/F1RS/ with a
    /// trailing separator.
    std::optional<std::string> gameDirText;
    /// Copy the three stand-in tools from toolsDir into the installation.
    bool withTools = true;
    std::filesystem::path toolsDir;
    /// Where the generated archives are kept between runs (they take most of the time and
    /// are the same every time); none: always generate. `cacheKey` tells one generator build
    /// from another, so a rebuilt generator never reuses an old archive.
    std::optional<std::filesystem::path> cacheDir;
    std::string cacheKey;
};

/// Ubi.ini: a section header, a line of comma-separated items, the "Directory=" line and a
/// few more, each ending in CR LF.
std::string ubiIniText(const std::string& directory);

/// Snd_cpa.ini: 18 CR LF lines; line 5 CD_ON_OFF=ON, 7 SXD_DIST_SATUR=7, 8 SXD_DIST_FADE=40.
std::string sndCpaIniText();

/// The parts of the installation, each into an existing folder: the car archive F1tdc.gar;
/// the circuit archive; bnk_0.bnm and its waves. Throw Failure naming a file not written.
void writeCarFolder(const std::filesystem::path& voitures);
void writeCircuitFolder(const std::filesystem::path& circuits);
void writeSoundFolder(const std::filesystem::path& resson);

/// Writes the installation under `dir` (created when missing; files already there are
/// replaced). Throws Failure naming the file that could not be written, or 53 naming a tool
/// missing from toolsDir.
void writeSampleInstallation(const std::filesystem::path& dir, const SampleOptions& options);

} // namespace gw::sample
