#pragma once
// What the front ends do with the backups: list the kept originals with the state of each,
// put originals back (one by one or all, refusing files changed elsewhere unless forced),
// and check every kept copy against its digest.

#include "backup/backup_store.h"
#include "backup/circuit_backups.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gw {

/// One kept original as the list shows it.
struct BackupItem {
    std::string id;                    ///< the file's game path text, or "circuit:N"
    std::optional<int> circuit;        ///< 1 to 16 for a circuit
    std::vector<std::string> paths;    ///< the file, or the circuit's track and sky pictures
    std::optional<std::uint64_t> size; ///< of the original (both pictures); nullopt: absent
    std::optional<std::string> sha256; ///< of the original file; nullopt for a circuit
    std::string takenAt, takenBy;
    std::optional<std::string> lastWritten; ///< of the editor's last write to the file
    BackupState state = BackupState::Unchanged;
    /// The ids of the kept files one action changed together with this one (restored with it).
    std::vector<std::string> partners;
};

/// `ids` with every partner of each (and theirs in turn) after it, each once: what a restore
/// of `ids` puts back. Never fails.
std::vector<std::string> withPartners(const std::vector<BackupItem>& items,
                                      const std::vector<std::string>& ids);

/// The id of circuit n's original: "circuit:N".
std::string circuitBackupId(int circuit);

/// Every kept original with its state now: the files in the order they were kept, then the circuits
/// by number; empty when nothing is kept. Throws BackupStore::load's Failure (err::TypeMismatch for
/// an unreadable manifest) or a read's (err::PermissionDenied, err::DeviceIO).
std::vector<BackupItem> listBackups(const BackupStore& store);

/// The ids the user's names stand for, in the order given, each once: a file's game path text or
/// host path, its file name alone when no other kept file has it ("bnk_0.bnm"), or a circuit as
/// "circuit:N", "circuit N" or its list text ("10 - MONZA"); letter case does not count. Throws
/// Failure err::FileNotFound naming a name that is no kept original, err::InvalidArgument for a
/// name that fits several.
std::vector<std::string> resolveBackupNames(const HostPaths& paths,
                                            const std::vector<BackupItem>& items,
                                            const std::vector<std::string>& names);

/// A restore refused because originals asked for were changed elsewhere since the editor's
/// last write (a confirmation, or --force, lets it go on).
class RestoreRefused : public Failure {
  public:
    explicit RestoreRefused(std::vector<std::string> ids);
    const std::vector<std::string>& ids() const noexcept { return ids_; }

  private:
    std::vector<std::string> ids_;
};

/// What a restore changed in the game, so that the front ends show it again.
struct RestoreResult {
    std::vector<std::string> restored;  ///< the ids, in the order restored
    bool bank = false;                  ///< the sound bank bnk_0.bnm was put back
    std::vector<int> waveRows;          ///< the rows of the sounds whose waves were put back
    bool soundOptions = false;          ///< the sound options file was put back
    bool carArchive = false;            ///< the car archive was put back
    bool carsExtracted = false;         ///< ... and the car pictures extracted from it
    std::vector<int> circuitsExtracted; ///< the circuits put back (and extracted), by number

    /// Adds what a later restore changed, each id, row and circuit once. Never fails.
    void takeIn(const RestoreResult& later);
};

/// The tool runs a restore needs around the files it puts back, told by the subsystems that
/// own those files: after the car archive (the car pictures extracted from it; may be empty,
/// then nothing runs), and a circuit's insert and extraction (required for a circuit).
struct RestoreSteps {
    std::function<void()> carArchiveRestored;
    CircuitTools circuits;
};

/// Puts back the originals `ids` (from listBackups) and their partners (withPartners), in that
/// order, so that no file is left out of step with one changed with it. Unless `force`, throws
/// RestoreRefused naming every one that is changed elsewhere, before anything is restored. A file
/// is restored in one rename from its copy, which is checked against its digest first (one that was
/// absent is removed); it then counts as unchanged. After the car archive
/// `steps.carArchiveRestored` runs; a circuit's kept pictures are inserted through
/// `steps.circuits.insert` and its pictures then extracted, so the editor shows what the game
/// holds. Throws the Failure of the item that failed (err::DeviceIO for a damaged copy, which is
/// not used; err::FileNotFound for an unknown id; the writer's; a step's; err::InternalError for a
/// circuit without its steps); the items before it stay restored.
RestoreResult restoreBackups(BackupStore& store, const RestoreSteps& steps,
                             const std::vector<std::string>& ids, bool force);

/// A kept copy that is not what the manifest says.
struct BackupProblem {
    std::string id;
    std::string what; ///< "the kept copy ... is missing" or "... does not match its SHA-256"
    std::string copy; ///< the kept copy's host path
};

/// Checks every kept copy of an original against its size and digest. Returns the problems
/// found (none: every copy is sound). Throws BackupStore::load's Failure for an unreadable
/// manifest.
std::vector<BackupProblem> verifyBackups(const BackupStore& store);

} // namespace gw
