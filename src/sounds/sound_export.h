#pragma once
// EXPORT ALL: every sound's wave and every record, into a folder of the user's, in the forms
// IMPORT ALL reads back.

#include "state/editor_state.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class HostPaths;

/// The file holding every record of an export.
inline constexpr std::string_view kSoundsJsonName = "sounds.json";

/// "NN-name.wav": the row as two digits, a dash, the sound's name ("04-B30P1a.wav").
/// Throws Failure err::InvalidArgument for a row outside 0 to 29.
std::string exportedWaveName(int row);

/// The fields of a bank record as `sounds.json` and `gridwerk-cli --json sounds` give them
/// ("stored", "size", "volume", "looped", "loopStart", "loopEnd", "sampleRate", "bits",
/// "channels"), with the row and the sound's name. Never fails but for memory.
nlohmann::json soundRecordJson(int row, std::string_view name, const SoundEntry& e);

/// What an export wrote.
struct SoundExportResult {
    int waves = 0;                 ///< wave files written
    std::vector<int> missingWaves; ///< rows whose wave the installation lacks (none written)
};

/// Reads all thirty records and waves first, then writes each wave as exportedWaveName and
/// kSoundsJsonName (an array of {"row", "name", "file", and the record's fields}) into `dir`, which
/// is made when missing. Each file is written whole (a temporary file renamed over any file of that
/// name). Throws Failure err::FileNotFound/err::PathNotFound/err::PastEnd when the bank cannot be
/// read, the failure of a wave that exists but cannot be read (nothing is written then), or the
/// failure of writing into `dir` (err::PathNotFound, err::PermissionDenied, err::DiskFull...; the
/// files written before it stay).
SoundExportResult exportSounds(const HostPaths& paths, EditorState& state,
                               const std::filesystem::path& dir);

} // namespace gw
