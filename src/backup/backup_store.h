#pragma once
// The backups of one game installation, in the user's data folder (never in the game's, where
// a reinstall or a moved folder would take them along): a folder per installation, keyed on
// the game folder, holding the manifest, a copy of each kept original named after its
// SHA-256, and a lock. Every manifest and copy is written through the game-file writer
// (temporary file, flush, rename), and a copy is read back and checked against its digest
// before the change it protects may go on.

#include "backup/backup_manifest.h"
#include "platform/failure.h"
#include "platform/host_paths.h"
#include "state/editor_state.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

/// The folder of every installation's backups: $XDG_DATA_HOME/gridwerk/backups (by default
/// ~/.local/share/gridwerk/backups) elsewhere than on Windows, %LOCALAPPDATA%\Gridwerk\backups
/// on Windows. The environment is the seam: tests point XDG_DATA_HOME at a folder of theirs.
/// Throws Failure 76 when the environment names no data folder (neither variable nor HOME).
std::filesystem::path userBackupsFolder();

/// The name of an installation's folder: the game folder's own name and the start of the
/// SHA-256 of its full host path ("F1RS-3fa2c1d0e9b8a7f6"). Never fails.
std::string installationFolderName(const std::filesystem::path& hostGameFolder);

/// The game folder (game form) of the installation `state` belongs to: CarDir less its last
/// 17 characters, or DataDir less "f1datab\" when CarDir is not set. Never fails.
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
    /// Throws Failure 76 as userBackupsFolder does. Touches no file.
    static BackupStore forGame(const HostPaths& paths, const EditorState& state);

    const HostPaths& paths() const noexcept { return paths_; }
    const std::string& gameFolder() const noexcept { return gameFolder_; }
    /// The host path of this installation's folder of backups.
    const std::filesystem::path& folder() const noexcept { return folder_; }
    FileRef manifestFile() const;
    /// The kept copy of content with this digest.
    FileRef copyFile(const std::string& sha256) const;

    /// The manifest as it is stored: an empty one when nothing is kept yet. Throws Failure
    /// 13 naming the manifest when it cannot be read as one (also for an entry naming a file
    /// that is not one the editor keeps), or the read's failure (70, 57, ...).
    BackupManifest load() const;

    /// Runs `change` on the manifest with the store's lock held, and writes the manifest
    /// back when `change` returns true. The folder is made first when `create` is set; without
    /// it, nothing runs when there is no manifest yet. Throws load's failures, the writer's
    /// (the manifest is then as it was), or what `change` throws (nothing is written then).
    void update(const std::function<bool(BackupManifest&)>& change, bool create = true);

    /// Keeps the bytes of the game file `source` as the copy of digest `sha256`, unless a
    /// sound copy is already there; cloned where the file system can. Reads the copy back
    /// and checks it. Call with the lock held (inside update). Throws Failure (61, 70, 57
    /// for a copy that does not match, ...) naming the copy; no copy is then left.
    void putCopy(const FileRef& source, const std::string& sha256);
    /// The same from bytes held in memory.
    void putCopy(std::span<const std::byte> bytes, const std::string& sha256);

    /// True when the copy of `sha256` is there and its content has that digest. Never fails.
    bool copyIsSound(const std::string& sha256) const;

    /// Removes copies that `manifest` no longer refers to (only files named as digests).
    /// Call with the lock held. Never fails.
    void pruneCopies(const BackupManifest& manifest) const;

    /// Before an action's first change of `gamePath`: unless its original is kept already,
    /// copies it into the store, checks the copy and records it as taken now by `action`.
    /// A file that does not exist is recorded as absent when `mayBeAbsent` (the action is to
    /// create it), else left unrecorded (the action will fail on it). When the original is
    /// kept already and the file holds neither it nor the editor's last write, it is marked
    /// as changed elsewhere before the editor's next write. Returns the SHA-256 of the file as
    /// it is now (nullopt: absent). Throws Failure when the original cannot be kept: 61 with
    /// the bytes needed and the folder when the disk is full, 70 when the folder may not be
    /// written, 13 for an unreadable manifest; the message says the game file was not changed.
    std::optional<std::string> keepOriginal(const std::string& gamePath, const std::string& action,
                                            bool mayBeAbsent = false);

    /// keepOriginal, then `write`, then recordWritten, under one hold of the lock and one
    /// read of the manifest (the sound steps' quick writes). The kept original is on disk
    /// before `write` runs; when `write` fails, its failure is thrown and nothing more is
    /// noted. Throws keepOriginal's Failure (`write` does not run then), `write`'s, or
    /// recordWritten's.
    void writeKeepingOriginal(const std::string& gamePath, const std::string& action,
                              const std::function<void()>& write, bool mayBeAbsent = false);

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

    /// The state of a kept file as it stands now. Throws the read's Failure (70, 57).
    BackupState stateOf(const KeptFile& kept) const;

  private:
    struct Held;
    /// The folder made when `create`; nullptr when not `create` and nothing is kept yet.
    std::unique_ptr<Held> hold(bool create);
    void save(Held& held);
    bool keepInto(BackupManifest& m, const FileRef& file, const std::string& gamePath,
                  const std::string& action, bool mayBeAbsent, std::optional<std::string>& now,
                  std::uint64_t& needed);
    void record(const std::string& gamePath, bool onlyIfChanged,
                const std::optional<std::string>& before);
    std::string digestNow(const FileRef& file, bool& exists) const;

    const HostPaths& paths_;
    std::string gameFolder_;
    std::filesystem::path hostGameFolder_;
    std::filesystem::path folder_;
};

} // namespace gw
