#pragma once
// The backups of one game installation, in the user's data folder (never in the game's, where
// a reinstall or a moved folder would take them along): a folder per installation, keyed on
// the game folder, holding the manifest, a copy of each kept original named after its
// SHA-256, and a lock. Every manifest and copy is written through the game-file writer
// (temporary file, flush, rename), and a copy is read back and checked against its digest
// before the change it protects may go on.

#include "backup/backup_manifest.h"
#include "backup/file_lock.h"
#include "backup/write_journal.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "platform/host_paths.h"
#include "state/editor_state.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

/// The folder of every installation's backups: $XDG_DATA_HOME/gridwerk/backups (by default
/// ~/.local/share/gridwerk/backups) elsewhere than on Windows, %LOCALAPPDATA%\Gridwerk\backups on
/// Windows. The environment is the seam: tests point XDG_DATA_HOME at a folder of theirs. Throws
/// Failure err::PathNotFound when the environment names no data folder (neither variable nor HOME).
std::filesystem::path userBackupsFolder();

/// The name of an installation's folder: the game folder's own name and the start of the
/// SHA-256 of its full host path ("F1RS-3fa2c1d0e9b8a7f6"). Never fails.
std::string installationFolderName(const std::filesystem::path& hostGameFolder);

/// The game folder (game form) of the installation `state` belongs to: CarDir less its last
/// 17 characters; empty before the game is found. Never fails.
std::string gameFolderOf(const EditorState& state);

/// An original that could not be kept, so the action that needed it did not change the game:
/// what the windows show as it is rather than as the failure of the action's tool.
class BackupNotKept : public Failure {
  public:
    using Failure::Failure;
};

/// Where a kept file stands now, compared with its original and the editor's last write.
enum class BackupState {
    Unchanged,        ///< the game file is the original again (or still)
    ChangedByEditor,  ///< it holds what the editor last wrote
    ChangedElsewhere, ///< another program changed it since (or before) the editor's last write
};

/// "unchanged since kept", "changed by the editor", "changed elsewhere".
std::string_view stateText(BackupState s) noexcept;
/// "unchanged", "changed-by-editor", "changed-elsewhere" (the JSON form).
std::string_view stateKey(BackupState s) noexcept;

class BackupStore {
  public:
    /// The store of the installation whose game folder is `gameFolder` (game form), in the
    /// folder `backupsRoot` that holds every installation's. Touches no file.
    BackupStore(const HostPaths& paths, std::string gameFolder, std::filesystem::path backupsRoot);

    /// The store of the installation `state` belongs to, in userBackupsFolder().
    /// Throws Failure err::PathNotFound as userBackupsFolder does. Touches no file.
    static BackupStore forGame(const HostPaths& paths, const EditorState& state);

    const HostPaths& paths() const noexcept { return paths_; }
    const std::string& gameFolder() const noexcept { return gameFolder_; }
    /// The host path of this installation's folder of backups.
    const std::filesystem::path& folder() const noexcept { return folder_; }
    FileRef manifestFile() const;
    /// The journal of the editor's writes in progress (see WriteJournal).
    FileRef journalFile() const;
    /// The kept copy of content with this digest.
    FileRef copyFile(const std::string& sha256) const;

    /// The manifest as it is stored, with the journal's notes of the editor's latest writes taken
    /// in: an empty one when nothing is kept yet. Throws Failure err::TypeMismatch naming the
    /// manifest when it cannot be read as one (also for an entry naming a file that is not one the
    /// editor keeps, and for a manifest larger than any the editor writes), err::FileNotFound when
    /// the manifest is gone while kept copies are still there (the game files may hold the editor's
    /// changes, so nothing may be kept anew from them), or the read's failure.
    BackupManifest load() const;

    /// Holds the installation's lock for an action that keeps originals, changes game files (tools
    /// included) and notes what it wrote, so no other editor or command writes or reads in between;
    /// the steps inside take it again without waiting. Makes the folder. Throws Failure
    /// err::FileAlreadyOpen when another program holds it past the wait's limit, or the folder's or
    /// lock's failure (err::PermissionDenied, err::PathNotFound, ...).
    [[nodiscard]] std::unique_ptr<FileLock> lockForAction();
    /// The same, shared, for reading states: nullptr when nothing is kept yet.
    [[nodiscard]] std::unique_ptr<FileLock> lockForReading() const;

    /// Puts back a record whose write the journal names and which was cut short (by a crash
    /// or a full disk), takes the journal's notes into the manifest and empties the journal.
    /// Every command and the editor's start call it. Returns what was put back ("bytes 212
    /// to 271 of C:\...\bnk_0.bnm"); nothing happens when there is no journal. Throws the
    /// lock's, the read's or the writer's Failure.
    std::vector<std::string> repairInterruptedWrites();
    /// True when repairInterruptedWrites would put something back: a write of a tool noted,
    /// or a record that is not as its last note says. Looked at without the lock. Throws the
    /// journal's read Failure (a damaged journal).
    bool interruptedWritesPending() const;

    /// Runs `change` on the manifest with the store's lock held, and writes the manifest
    /// back when `change` returns true. The folder is made first when `create` is set; without
    /// it, nothing runs when there is no manifest yet. Throws load's failures, the writer's
    /// (the manifest is then as it was), or what `change` throws (nothing is written then).
    /// `repaired` (may be null) gets what the hold put back (see repairInterruptedWrites).
    void update(const std::function<bool(BackupManifest&)>& change, bool create = true,
                std::vector<std::string>* repaired = nullptr);

    /// Keeps the bytes of the game file `source` as the copy of digest `sha256`, unless a sound
    /// copy is already there; cloned where the file system can. Reads the copy back and checks it.
    /// Call with the lock held (inside update). Throws Failure (err::DiskFull,
    /// err::PermissionDenied, err::DeviceIO for a copy that does not match, ...) naming the copy;
    /// no copy is then left.
    void putCopy(const FileRef& source, const std::string& sha256);
    /// The same from bytes held in memory.
    void putCopy(std::span<const std::byte> bytes, const std::string& sha256);

    /// True when the copy of `sha256` is there and its content has that digest (and, when
    /// given, that size). Never fails.
    bool copyIsSound(const std::string& sha256,
                     std::optional<std::uint64_t> size = std::nullopt) const;

    /// Removes copies that `manifest` no longer refers to (only files named as digests).
    /// Call with the lock held. Never fails.
    void pruneCopies(const BackupManifest& manifest) const;

    /// Before an action's first change of `gamePath`: unless its original is kept already, copies
    /// it into the store, checks the copy and records it as taken now by `action`. A file that does
    /// not exist is recorded as absent when `mayBeAbsent` (the action is to create it), else left
    /// unrecorded (the action will fail on it). When the original is kept already and the file
    /// holds neither it nor the editor's last write, it is marked as changed elsewhere before the
    /// editor's next write. Returns the SHA-256 of the file as it is now (nullopt: absent). Throws
    /// Failure when the original cannot be kept: err::DiskFull with the bytes needed and the folder
    /// when the disk is full, err::PermissionDenied when the folder may not be written,
    /// err::TypeMismatch for an unreadable manifest; err::FileNotFound when the kept copy of an
    /// original kept before is missing or of the wrong size (the change would leave no way back),
    /// naming it and how to go on; the message says the game file was not changed.
    std::optional<std::string> keepOriginal(const std::string& gamePath, const std::string& action,
                                            bool mayBeAbsent = false);

    /// keepOriginal, then `write`, then recordWritten, under one hold of the lock and one
    /// read of the manifest (the sound steps' quick writes). The kept original is on disk
    /// before `write` runs, and so is a note in the journal that the editor writes the file
    /// (to content of digest `pending` when given), so whatever fails after the write, the
    /// file never shows as changed elsewhere. When `write` fails, its failure is thrown.
    /// Throws keepOriginal's Failure (`write` does not run then), the journal's (nor then),
    /// `write`'s, or the note's.
    void writeKeepingOriginal(const std::string& gamePath, const std::string& action,
                              const std::function<void()>& write, bool mayBeAbsent = false,
                              const std::optional<std::string>& pending = std::nullopt);

    /// The same for a record written in place: `write` is given the journal to pass to the
    /// record writer, which notes the old and new bytes (and the digest the file will have)
    /// before it writes them. A record write then costs two flushes: the note and the record.
    /// When the write is cut short and its old bytes cannot be put back, the failure says
    /// that the next command puts them back from the journal.
    void writeRecordKeepingOriginal(const std::string& gamePath, const std::string& action,
                                    const std::function<void(const SpanJournal&)>& write);

    /// Before a tool run that may change `gamePath` (whose digest is `before`): notes in the
    /// journal that any change to it is the editor's, until recordIfChanged notes what the
    /// run left. Call with lockForAction held. Throws the journal's Failure.
    void notePendingRun(const std::string& gamePath, const std::optional<std::string>& before);

    /// Notes that `gamePaths` were changed together by one action, so they are restored
    /// together. Files not kept are left out. Throws the manifest's Failure.
    void notePartners(const std::vector<std::string>& gamePaths);

    /// Drops the entry of `gamePath` (its copy when no other needs it), so its next change keeps
    /// the file as it is then as the original: the way on when a kept copy was lost. Throws Failure
    /// err::FileNotFound when nothing of that name is kept, or the manifest's Failure.
    void forget(const std::string& gamePath);
    /// The same for circuit `circuit`'s kept pictures.
    void forgetCircuit(int circuit);

    /// After the editor wrote `gamePath`: records the digest of what it holds now as the
    /// editor's last write (nothing when its original is not kept). Throws Failure when the
    /// manifest cannot be written; the message says that the game file was written.
    void recordWritten(const std::string& gamePath);

    /// As recordWritten, but only when the file's digest now differs from `before` (a tool
    /// run that may or may not have changed it).
    void recordIfChanged(const std::string& gamePath, const std::optional<std::string>& before);

    /// The failure of keeping `whatKept` ("the original of C:\...\bnk_0.bnm"), told in the
    /// user's words: for a full disk the bytes needed and the folder, and always that
    /// `untouched` ("bnk_0.bnm was not changed"). Never fails.
    BackupNotKept keepFailure(const Failure& f, const std::string& whatKept,
                              const std::string& untouched, std::uint64_t bytesNeeded) const;

    /// The state of a kept file as it stands now. Throws the read's Failure (err::PermissionDenied,
    /// err::DeviceIO).
    BackupState stateOf(const KeptFile& kept) const;

  private:
    /// The game files read while one hold of the lock lasts, each read and digested once (no
    /// other editor or command writes them meanwhile); the hold forgets a file it writes.
    struct Reads {
        struct Content {
            bool exists = false;
            std::string digest;
            std::optional<std::vector<std::byte>> bytes; ///< a small file's bytes
        };
        std::map<std::filesystem::path, Content> files;
        std::map<std::string, FileRef> refs; ///< game paths as mapped to the host's
    };
    const Reads::Content& readOnce(Reads& reads, const FileRef& file) const;
    const FileRef& fileOnce(Reads& reads, const std::string& gamePath) const;
    struct Held;
    /// The folder made when `create`; nullptr when not `create` and nothing is kept yet.
    std::unique_ptr<Held> hold(bool create, std::vector<std::string>* repaired = nullptr,
                               Reads reads = {});
    /// load with the journal's notes as already read.
    BackupManifest loadWith(const std::vector<JournalEntry>& entries, Reads& reads) const;
    void requireNoLostManifest() const;
    std::unique_ptr<Held> keepForWrite(const std::string& gamePath, const std::string& action,
                                       bool mayBeAbsent, std::optional<std::string>& before);
    void appendNote(Held& held, const JournalEntry& entry);
    void notePartnersIn(const std::vector<std::string>& gamePaths);
    void save(Held& held);
    void takeInJournal(BackupManifest& m, const std::vector<JournalEntry>& entries,
                       Reads& reads) const;
    void requireCopyThere(const KeptFile& k) const;
    bool keepInto(BackupManifest& m, const FileRef& file, const std::string& gamePath,
                  const std::string& action, bool mayBeAbsent, std::optional<std::string>& now,
                  std::uint64_t& needed, Reads& reads);
    void record(const std::string& gamePath, bool onlyIfChanged,
                const std::optional<std::string>& before);
    std::string digestNow(const FileRef& file, bool& exists) const;

    const HostPaths& paths_;
    std::string gameFolder_;
    std::filesystem::path hostGameFolder_;
    std::filesystem::path folder_;
};

} // namespace gw
