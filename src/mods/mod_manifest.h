#pragma once
// mod.json, the description of a mod package: who made it, which version, and what it holds:
// car slots by team, circuits by number, sounds by bank row and the game's three sound
// options. Every picture and wave it names is an entry of the package with its SHA-256; a
// mod names no path of the game, only slots, so it cannot write anywhere else.

#include "platform/failure.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

/// The newest package format this editor reads and the one it writes.
inline constexpr int kModFormat = 1;
/// mod.json is refused unread above this size.
inline constexpr std::size_t kModJsonLimit = 256 * 1024;
/// The name of the description inside a package.
inline constexpr std::string_view kModJsonName = "mod.json";
/// The ending of a package's file name.
inline constexpr std::string_view kModFileEnding = ".gwmod";

/// One file of the package: its entry name ("cars/car03.bmp") and the SHA-256 of its bytes.
struct ModFile {
    std::string entry;
    std::string sha256; ///< 64 lower-case hex digits
    friend bool operator==(const ModFile&, const ModFile&) = default;
};

/// A car slot: team row 0 to 11 and its picture in slot form.
struct ModCar {
    int team = 0;
    ModFile picture;
    friend bool operator==(const ModCar&, const ModCar&) = default;
};

/// A circuit 1 to 16: its track picture and, where the circuit has one, its sky picture.
struct ModCircuit {
    int circuit = 0;
    ModFile track;
    std::optional<ModFile> sky;
    friend bool operator==(const ModCircuit&, const ModCircuit&) = default;
};

/// A sound of bank 0, row 0 to 29: its wave and the record's settings that are not the wave's
/// own (size, rate, channels and resolution are taken from the wave, as REPLACE does).
struct ModSound {
    int row = 0;
    ModFile wave;
    std::int32_t stored = 0; ///< 0: the game reads the wave file (externally)
    int volume = 0;          ///< 0 to 255
    std::int32_t loopStart = 0;
    std::int32_t loopEnd = 0;
    friend bool operator==(const ModSound&, const ModSound&) = default;
};

/// The game's three sound options, as the lists of the SOUND tab hold them.
struct ModOptions {
    std::string music; ///< "ON" or "OFF"
    int satur = 0;     ///< 1 to 10
    int fade = 0;      ///< 1 to 100
    friend bool operator==(const ModOptions&, const ModOptions&) = default;
};

struct ModManifest {
    int format = kModFormat;
    std::string id;      ///< reverse-domain ("org.example.red-cars") or slug ("red-cars")
    std::string name;    ///< shown to the player
    std::string version; ///< SemVer, "1.2.0"
    std::string author;
    std::string description;
    std::string licence; ///< an SPDX expression, "CC-BY-4.0"
    std::optional<std::string> url;
    std::optional<ModFile> preview;   ///< a PNG
    std::vector<ModCar> cars;         ///< by team, each once
    std::vector<ModCircuit> circuits; ///< by circuit, each once
    std::vector<ModSound> sounds;     ///< by row, each once
    std::optional<ModOptions> options;
    friend bool operator==(const ModManifest&, const ModManifest&) = default;

    /// Every entry the description names, preview included, in the order of the JSON.
    std::vector<ModFile> files() const;
    /// True when the mod changes nothing (no car, circuit, sound or options).
    bool empty() const noexcept;

    /// The JSON text, ending in a line break: the same text for the same description. Never
    /// fails.
    std::string encode() const;

    /// Parses and checks a description. Throws ModTooNew (a Failure err::TypeMismatch) when
    /// `format` is newer than kModFormat ("made for a newer Gridwerk"); Failure err::TypeMismatch
    /// naming `shown` and the field for anything else the format refuses: not JSON, over
    /// kModJsonLimit, a field missing, unknown or of the wrong kind, an id that is no slug or
    /// reverse-domain name, a version that is not SemVer, a digest that is not 64 hex digits, an
    /// entry name that is not a plain relative name (see isSafeEntryName), a slot out of range or
    /// named twice, an entry used twice, a value out of its field's range.
    static ModManifest decode(std::string_view text, const std::string& shown);
};

/// A package made for a newer editor than this one: Failure err::TypeMismatch, "made for a newer
/// Gridwerk".
class ModTooNew : public Failure {
  public:
    using Failure::Failure;
};

/// True for an id made of lower-case letters, digits, '-' and '_' in parts joined by '.',
/// 1 to 100 characters, each part starting with a letter or digit. Never fails.
bool isValidModId(std::string_view id) noexcept;
/// True for a SemVer 2.0 version ("1.0.0", "2.1.0-beta.1+build.5"). Never fails.
bool isSemVer(std::string_view version) noexcept;
/// True for an entry name the package may hold: '/'-separated parts of letters, digits, '-',
/// '_' and '.', no part empty, "." or "..", no backslash, no drive letter, not absolute, at
/// most 200 characters. Never fails.
bool isSafeEntryName(std::string_view name) noexcept;

} // namespace gw
