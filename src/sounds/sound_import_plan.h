#pragma once
// IMPORT ALL: the waves of a folder (and the records of its sounds.json, when there is one)
// matched to the thirty sounds, each wave checked as REPLACE checks it, what would change
// worked out before anything is written, and the changes then made as one action.

#include "state/editor_state.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gw {

class HostPaths;

/// One sound that the import changes.
struct SoundImportItem {
    int row = 0;
    std::string name;
    std::filesystem::path wave; ///< the folder's wave for it; empty when only the record changes
    bool waveChanges = false;   ///< the wave differs from the sound's file (or it has none)
    SoundEntry before;          ///< the record as the bank holds it
    SoundEntry after;           ///< the record the import writes
    std::vector<std::string>
        changes; ///< "wave: 0.4 s longer than the current wave", "volume 200 -> 90"
    std::optional<std::string> warning; ///< the loop points outside the new wave
};

struct SoundImportPlan {
    std::filesystem::path folder;
    std::vector<SoundImportItem> items; ///< in row order; only the sounds that change
    std::vector<std::string> unmatched; ///< wave files of the folder that name no sound
    bool empty() const noexcept { return items.empty(); }
};

/// Matches the folder's ".wav" files to sounds by their number ("04-B30P1a.wav", "4-x.wav": row 4)
/// or else by their name ("B30P1a.wav": the sound of that name; rows 4 and 5 share that one wave),
/// reads sounds.json when present (its loopStart, loopEnd, volume and stored for the rows it
/// lists), and works out every change. A wave that differs from the sound's file changes the record
/// as REPLACE's automatic update does (size, stored "Externally", rate, channels, resolution);
/// sounds.json's fields then apply. Writes nothing. Throws Failure err::PathNotFound when the
/// folder is missing; err::TypeMismatch naming a wave the game cannot play (as the chooser refuses
/// it) or a sounds.json that is not one the export writes; err::Overflow for a value out of its
/// field's range; err::InvalidArgument when two files name one sound with different waves;
/// err::FileNotFound/err::PastEnd/err::PermissionDenied when the bank, a wave or a file of the
/// folder cannot be read.
SoundImportPlan planSoundImport(const HostPaths& paths, EditorState& state,
                                const std::filesystem::path& folder);

/// Makes every change of `plan` as one action: keeps the originals of every wave it replaces
/// and of the bank first (nothing is changed when one cannot be kept), copies the waves,
/// writes the records, and notes each write among the backups; the sound table then holds the
/// new records. When a step fails part way, every file it changed is put back as it was
/// before the import and the failure is thrown with its description saying so (or which
/// file could not be put back). Nothing to do for an empty plan.
void applySoundImport(const HostPaths& paths, EditorState& state, const SoundImportPlan& plan);

} // namespace gw
