#pragma once
// A circuit's original, for which there is no file to copy: f1tradv.exe writes the circuit's
// data where the editor does not know. What is kept is the track and sky pictures as the
// game held them before the editor's first INSERT of the circuit: those of the editor's
// last extraction while the circuits folder has not changed since, else pictures extracted
// afresh right before that INSERT. A restore inserts them again. A change made elsewhere is
// told by the circuits folder: its files other than the pictures, by name, size and time.

#include "backup/backup_store.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gw {

/// The circuits' tool runs the backups need, told by the tracks that own them: an extraction
/// of `circuit`'s pictures into `circuitsDir` (game form), and an insertion of its pictures
/// `track` and `sky` from there into the game. Each throws the run's Failure.
using CircuitExtraction = std::function<void(const std::string& circuitsDir, int circuit)>;
using CircuitInsertion = std::function<void(const std::string& circuitsDir, int circuit,
                                            const std::string& track, const std::string& sky)>;
struct CircuitTools {
    CircuitExtraction extract;
    CircuitInsertion insert;
};

/// The digest of the circuits folder's files other than the track and sky pictures and the
/// writer's temporary files: their paths, sizes and times of last change. Never fails.
std::string circuitsFingerprint(const std::filesystem::path& hostCircuitsDir);

/// The game-form circuits folder of the store's installation.
std::string circuitsDirOf(const BackupStore& store);

/// When the circuits folder is not as the editor's last circuit run left it, marks every kept
/// circuit as changed elsewhere and drops the extracted pictures (they may no longer be the
/// game's); the folder as it is becomes the one to compare with. Returns true when it changed
/// the manifest. For use inside BackupStore::update.
bool noteCircuitsChangedElsewhere(BackupManifest& m, const std::string& fingerprintNow);

/// A picture file as it stood before an extraction, to tell whether the tool wrote it.
struct PictureStamp {
    bool exists = false;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
};
using PictureStamps = std::map<std::string, PictureStamp>; ///< by picture file name

/// Before the editor extracts `circuits`: notes a change made elsewhere (above), where
/// backups exist already, and returns how their pictures stand. Never fails (a backup that
/// cannot be noted is not one to stop an extraction for: the first INSERT then extracts
/// afresh).
PictureStamps noteBeforeCircuitExtraction(BackupStore& store,
                                          const std::vector<int>& circuits) noexcept;

/// After the editor extracted `circuits`: keeps the pictures of each that has no original
/// yet and whose two pictures the extraction wrote (changed since `before`), as its original
/// should it be inserted next. Never fails, as above.
void noteExtractedCircuits(BackupStore& store, const std::vector<int>& circuits,
                           const PictureStamps& before) noexcept;

/// Before an INSERT of `circuit`: unless its original is kept already, keeps it, from its last
/// extraction when that is still the game's, else by running the extraction now (through
/// `extract`) with the user's two pictures put aside and put back afterwards. Throws Failure when
/// it cannot be kept, nothing having been inserted: the extraction's failure, err::FileNotFound
/// when the game has no sky picture for the circuit (its original could not be inserted again),
/// err::DiskFull with the bytes needed and the folder, err::PermissionDenied, ...
void keepCircuitOriginal(BackupStore& store, const CircuitExtraction& extract, int circuit,
                         const std::string& action);

/// After an INSERT of `circuit` ran (`succeeded`: it ended without a failure): notes the
/// circuit as changed by the editor and the circuits folder as it now is. Throws Failure when
/// the manifest cannot be written.
void recordCircuitInserted(BackupStore& store, int circuit, bool succeeded);

/// The state of a kept circuit: changed elsewhere when marked so or when the circuits folder
/// differs from the editor's last run, else changed by the editor after an INSERT, else
/// unchanged. Never fails.
BackupState circuitState(const BackupStore& store, const BackupManifest& m, const KeptCircuit& k);

} // namespace gw
