#pragma once
// A complete sample installation of the game, generated: the Windows folder's Ubi.ini
// pointing at the game folder, the car and circuit archives with their stand-in tools, the
// sound bank with its waves, and the game's sound option file. On POSIX hosts it is shaped
// like a player's Wine prefix (the game under drive_c, found through C:\ as on every real
// installation); the flat layout of a Windows directory beside the game folder is there for
// Windows hosts and for tests that need it.

#include <filesystem>
#include <optional>
#include <string>

namespace gw::sample {

inline constexpr const char* CarArchiveName = "F1tdc.gar";
inline constexpr const char* CircuitArchiveName = "f1circ.gar";
inline constexpr const char* CarToolName = "f1rstex.exe";
inline constexpr const char* PaletteToolName = "f1rspal.exe";
inline constexpr const char* TrackToolName = "f1tradv.exe";

enum class SampleLayout {
    /// DIR/drive_c/windows/ubisoft/Ubi.ini naming a C:\ folder (by default
    /// "C:\Program Files\F1RS\"), the game under DIR/drive_c, DIR/dosdevices/c: a link to
    /// ../drive_c. Not on Windows, whose file names cannot hold "c:".
    Prefix,
    /// DIR/windows/ubisoft/Ubi.ini naming DIR/F1RS/ by its host path (or the text given),
    /// the game in DIR/F1RS.
    Flat,
};

#ifdef _WIN32
inline constexpr SampleLayout DefaultSampleLayout = SampleLayout::Flat;
#else
inline constexpr SampleLayout DefaultSampleLayout = SampleLayout::Prefix;
#endif

/// The game folder of a prefix-shaped sample unless another is given.
inline constexpr const char* DefaultPrefixGameDir = "C:\\Program Files\\F1RS\\";

struct SampleOptions {
    SampleLayout layout = DefaultSampleLayout;
    /// The "Directory=" value. Prefix layout: a text on drive C: (default
    /// DefaultPrefixGameDir), the game then in the folder it names under DIR/drive_c. Flat
    /// layout: any text, the game always in DIR/F1RS (default: that folder's absolute host
    /// path with a trailing separator).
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

/// Where an installation written with these options lies.
struct SampleLocations {
    std::filesystem::path windowsDir; ///< holds ubisoft/Ubi.ini
    std::filesystem::path gameDir;    ///< the game folder on the host
    std::string gameDirText;          ///< the "Directory=" value
};

/// Sets `options` to take the tools from beside `generator` (the sample program) and to keep
/// the archives in the cache there, keyed by that program's size and time, so that every
/// writer of samples from one build shares one cache. A generator that cannot be read leaves
/// the cache off (the archives are then generated).
void useToolsAndCacheOf(const std::filesystem::path& generator, SampleOptions& options);

/// The places of an installation under `dir` (made absolute). Throws Failure 5 for a prefix
/// layout whose game folder text is not on drive C:.
SampleLocations sampleLocations(const std::filesystem::path& dir, const SampleOptions& options);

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
