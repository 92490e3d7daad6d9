/*
 * Keeps the first original of each game file the editor changes, in a per-installation folder
 * holding a JSON manifest, a lock file and copies named after their SHA-256. Changes to the
 * manifest run through hold, which takes the lock before loading, and save, which writes the
 * manifest and then drops copies it no longer needs. An original is kept before the game file is
 * written, and the digest of the new content is noted afterwards. From those two digests and the
 * elsewhereBefore flag, stateOf tells the editor's changes from another program's.
 */
#include "backup/backup_store.h"

#include "backup/file_lock.h"
#include "backup/folder_listing.h"
#include "backup/sha256.h"
#include "cars/car_tool_steps.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "sounds/sound_table.h"
#include "state/game_paths.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <system_error>

namespace gw {
namespace fs = std::filesystem;

namespace {

constexpr const char* kManifestName = "manifest.json";
constexpr const char* kCopiesFolder = "copies";
constexpr const char* kLockName = "lock";

#ifndef _WIN32
std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
#endif

// The game files whose originals the editor keeps, relative to the game folder. A manifest
// entry for anything else is not one the editor wrote, and a restore must never write there.
const std::vector<std::string>& keptRelativePaths() {
    // Built once, on the first call. The folder helpers get "f1datab\" and an empty game folder,
    // so the results are relative and can be compared with what remains of a manifest path once
    // its game folder is cut off.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        const std::string data = "f1datab\\";
        out.push_back(bankPath(data));
        for (std::string_view name : SoundTable::names)
            out.push_back(soundWaveName(data, std::string(name)));
        out.push_back("cpa\\dll\\Snd_cpa.ini");
        out.push_back(carArchivePath(carDirFromGameDir("")));
        return out;
    }();
    return paths;
}

// The length test comes first so that substr yields exactly as many characters as the prefix has;
// letter case is ignored, as for whole names.
bool startsWithFileName(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && sameFileName(text.substr(0, prefix.size()), prefix);
}

// Gives one spelling for a folder however it was reached, since the installation's folder name is
// hashed from it. If the path cannot be resolved, the absolute path with its dots removed serves
// instead. A trailing separator is dropped, because "/games/f1/" and "/games/f1" would hash
// differently.
fs::path canonicalFolder(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    if (ec)
        c = fs::absolute(p, ec).lexically_normal();
    if (c.filename().empty() && c.has_parent_path())
        c = c.parent_path();
    return c;
}

std::string fileNameOf(const std::string& gamePath) {
    const std::size_t slash = gamePath.find_last_of("\\/");
    return slash == std::string::npos ? gamePath : gamePath.substr(slash + 1);
}

// A copy of the file and room for the manifest: what keeping it takes on the disk.
std::uint64_t bytesToKeep(const FileRef& file) {
    std::error_code ec;
    const auto size = fs::file_size(file.host, ec);
    return (ec ? 0 : size) + 4096;
}

// The backups folder may not exist yet, so this climbs to the nearest existing parent and asks
// there. Comparing a path with its own parent ends the climb at the root. A failed query gives 0.
std::uint64_t freeBytes(fs::path p) {
    std::error_code ec;
    while (!p.empty() && !fs::exists(p, ec) && p.has_parent_path() && p.parent_path() != p)
        p = p.parent_path();
    const fs::space_info s = fs::space(p, ec);
    return ec ? 0 : s.available;
}

} // namespace

fs::path userBackupsFolder() {
#ifdef _WIN32
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    // An empty variable counts as unset; it would otherwise give a path relative to the current
    // directory.
    if (local && *local)
        return fs::path(local) / "Gridwerk" / "backups";
    throw Failure(err::PathNotFound, "Path not found (the backups of the game's originals are "
                                     "kept in %LOCALAPPDATA%\\Gridwerk\\backups, and "
                                     "LOCALAPPDATA is not set)");
#else
    // A relative XDG_DATA_HOME is to be ignored, as the XDG rules say.
    const fs::path xdg = environment("XDG_DATA_HOME");
    if (xdg.is_absolute())
        return xdg / "gridwerk" / "backups";
    const std::string home = environment("HOME");
    if (!home.empty())
        return fs::path(home) / ".local" / "share" / "gridwerk" / "backups";
    throw Failure(err::PathNotFound, "Path not found (the backups of the game's originals are "
                                     "kept in $XDG_DATA_HOME/gridwerk/backups, and neither "
                                     "XDG_DATA_HOME nor HOME is set)");
#endif
}

// Joins a readable part to 16 hex digits of the folder path's SHA-256, so two installations whose
// folders share a name stay apart. A folder named "F1 RS" becomes "F1_RS-" and the digits, and the
// whole is at most 32 + 1 + 16 = 49 characters. Changing any step here makes existing backups
// unfindable, because the folder name is worked out anew each time.
std::string installationFolderName(const fs::path& hostGameFolder) {
    fs::path folder = hostGameFolder;
    if (folder.filename().empty() && folder.has_parent_path())
        folder = folder.parent_path();
    std::string name = folder.filename().string();
    for (char& c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_' || c == '.'))
            c = '_';
    if (name.size() > 32)
        name.resize(32);
    // A drive or file system root has no folder name, and a name of dots alone is replaced too, so
    // that the readable part always says something.
    if (name.empty() || name.find_first_not_of('.') == std::string::npos)
        name = "game";
    std::string key = folder.string();
#ifdef _WIN32
    // One folder is one installation whatever the letter case it is named in.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    std::transform(key.begin(), key.end(), key.begin(), lower);
    std::transform(name.begin(), name.end(), name.begin(), lower);
#endif
    // Hashes the full path and not the shortened name, so characters replaced or cut off above
    // still count towards the difference.
    const std::string digest = sha256Hex(std::as_bytes(std::span(key.data(), key.size())));
    return name + "-" + digest.substr(0, 16);
}

std::string gameFolderOf(const EditorState& state) {
    if (!state.CarDir.empty())
        return gameDirFromCarDir(state.CarDir);
    // With DataDir "C:\F1RS\f1datab\" the tail is 8 of 16 characters, so the first 8 remain:
    // "C:\F1RS\". A DataDir without that tail is taken as the game folder itself.
    const std::string tail = "f1datab\\";
    if (state.DataDir.size() >= tail.size() &&
        state.DataDir.compare(state.DataDir.size() - tail.size(), tail.size(), tail) == 0)
        return state.DataDir.substr(0, state.DataDir.size() - tail.size());
    return state.DataDir;
}

std::string_view stateText(BackupState s) noexcept {
    switch (s) {
    case BackupState::Unchanged:
        return "unchanged since kept";
    case BackupState::ChangedByEditor:
        return "changed by the editor";
    case BackupState::ChangedElsewhere:
        // Leaves the switch for the return below, which also answers for a value outside the enum.
        break;
    }
    return "changed elsewhere";
}

std::string_view stateKey(BackupState s) noexcept {
    switch (s) {
    case BackupState::Unchanged:
        return "unchanged";
    case BackupState::ChangedByEditor:
        return "changed-by-editor";
    case BackupState::ChangedElsewhere:
        break;
    }
    return "changed-elsewhere";
}

// Each initialiser reads members set before it: the host folder needs paths_ and gameFolder_, and
// folder_ needs the host folder. Members are initialised in the order the class declares them, so
// that order must stay the same as here.
BackupStore::BackupStore(const HostPaths& paths, std::string gameFolder, fs::path backupsRoot)
    : paths_(paths), gameFolder_(std::move(gameFolder)),
      hostGameFolder_(canonicalFolder(paths_.toHost(gameFolder_))),
      folder_(std::move(backupsRoot) / installationFolderName(hostGameFolder_)) {}

BackupStore BackupStore::forGame(const HostPaths& paths, const EditorState& state) {
    return BackupStore(paths, gameFolderOf(state), userBackupsFolder());
}

FileRef BackupStore::manifestFile() const {
    return hostFile(folder_ / kManifestName);
}

FileRef BackupStore::copyFile(const std::string& sha256) const {
    return hostFile(folder_ / kCopiesFolder / sha256);
}

BackupManifest BackupStore::load() const {
    const FileRef file = manifestFile();
    BackupManifest m;
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link under the manifest's name
    // goes on to the read instead of passing for an installation with nothing kept.
    if (!fs::exists(fs::symlink_status(file.host, ec))) {
        m.gameFolder = gameFolder_;
        m.hostFolder = hostGameFolder_.string();
        return m;
    }
    const std::vector<std::byte> bytes = readWholeFile(file);
    m = BackupManifest::decode(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), file.shown);
    // Each entry names a file of the game the editor keeps; it is taken over to the game
    // folder as the editor now spells it.
    for (KeptFile& k : m.files) {
        const bool inside = startsWithFileName(k.path, m.gameFolder);
        const std::string rel = inside ? k.path.substr(m.gameFolder.size()) : std::string();
        const auto& kept = keptRelativePaths();
        const auto known = std::find_if(kept.begin(), kept.end(),
                                        [&](const std::string& p) { return sameFileName(p, rel); });
        // One foreign entry rejects the whole manifest, so no caller gets a path outside the known
        // list to read, write or remove.
        if (!inside || known == kept.end())
            throw Failure(err::TypeMismatch, "Type mismatch (the backup record " + file.shown +
                                                 " cannot be read: it lists " + k.path +
                                                 ", which is not a game file the editor keeps)");
        k.path = gameFolder_ + rel;
    }
    // Must follow the loop, which still needs the recorded folder to cut the old prefix off.
    m.gameFolder = gameFolder_;
    return m;
}

// One locked session on the manifest. The lock lasts as long as this object, so whoever owns it
// decides how long other editors wait.
struct BackupStore::Held {
    explicit Held(const FileRef& lockFile) : lock(lockFile) {}
    FileLock lock;
    BackupManifest manifest;
    std::vector<std::string> digests; ///< the copies the manifest needed when read
};

// Returns nullptr only when create is false and no manifest exists, so callers that pass true may
// use the result unchecked. The manifest is loaded after the lock is taken; loaded earlier, it
// could miss another editor's change and overwrite it on save.
std::unique_ptr<BackupStore::Held> BackupStore::hold(bool create) {
    std::error_code ec;
    const fs::path copies = folder_ / kCopiesFolder;
    if (create) {
        // Creating the copies folder also creates the store's folder above it, where the lock file
        // goes.
        if (!fs::is_directory(copies, ec)) {
            fs::create_directories(copies, ec);
            if (ec)
                throw fileFailure(ec, "create the folder", copies.string(), copies);
        }
    } else if (!fs::exists(folder_ / kManifestName, ec)) {
        return nullptr;
    }
    auto held = std::make_unique<Held>(hostFile(folder_ / kLockName));
    held->manifest = load();
    held->digests = held->manifest.referencedDigests();
    return held;
}

// The manifest is written before copies are removed. A stop between the two leaves copies nobody
// needs, while the other order could leave entries whose copy is gone.
void BackupStore::save(Held& held) {
    BackupManifest& m = held.manifest;
    m.gameFolder = gameFolder_;
    m.hostFolder = hostGameFolder_.string();
    const std::string text = m.encode();
    writeWholeFile(manifestFile(), std::as_bytes(std::span(text.data(), text.size())));
    const std::vector<std::string> after = m.referencedDigests();
    // Prunes only when a digest needed before is no longer needed, which spares a folder listing
    // on ordinary saves. The test needs both lists sorted, so it relies on the order in which
    // referencedDigests returns them.
    if (!std::includes(after.begin(), after.end(), held.digests.begin(), held.digests.end()))
        pruneCopies(m);
    // The same Held can be saved twice, as writeKeepingOriginal does, so the next comparison must
    // start from what was just written.
    held.digests = after;
}

// Loads, changes and saves under one lock. When the callback returns false or throws nothing is
// saved, so whatever it altered in the loaded manifest is lost. With create false and no manifest
// the callback is not called at all.
void BackupStore::update(const std::function<bool(BackupManifest&)>& change, bool create) {
    const std::unique_ptr<Held> held = hold(create);
    if (held && change(held->manifest))
        save(*held);
}

// Hashes the whole copy on each call. A missing or unreadable copy counts as unsound, so putCopy
// makes it again and a restore refuses it.
bool BackupStore::copyIsSound(const std::string& sha256) const {
    const FileRef copy = copyFile(sha256);
    if (!isRegularFile(copy.host))
        return false;
    try {
        return sha256OfFile(copy) == sha256;
    } catch (const Failure&) {
        return false;
    }
}

namespace {

// A writer killed while it made a copy leaves its temporary file; each copy is written once,
// so the next copy clears those that are clearly abandoned.
void removeAbandonedCopies(const fs::path& copies) {
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    for (const FolderEntry& e : folderEntries(copies)) {
        std::error_code ec;
        // The age limit spares a temporary file another writer may still be filling. The error
        // check must follow the time query, since a failed query returns the earliest possible
        // time, which would pass as older than the cutoff.
        if (e.regular && e.name.starts_with(".") && e.name.find(".gw-") != std::string::npos &&
            fs::last_write_time(copies / e.name, ec) < cutoff && !ec)
            fs::remove(copies / e.name, ec);
    }
}

// Hashes what actually reached the disk, which also catches a source that changed after its digest
// was taken. The bad copy is removed, so no file stays under a digest it does not have.
void checkCopy(const FileRef& copy, const std::string& sha256) {
    if (sha256OfFile(copy) == sha256)
        return;
    std::error_code ec;
    fs::remove(copy.host, ec);
    throw Failure(err::DeviceIO, "Device I/O error (the copy " + copy.shown +
                                     " does not match the original it was made from)");
}

} // namespace

// Copies are named by content, so entries with equal content share one, and a sound copy is left
// as it is. A damaged one fails the check and is written over.
void BackupStore::putCopy(const FileRef& source, const std::string& sha256) {
    if (copyIsSound(sha256))
        return;
    const FileRef copy = copyFile(sha256);
    cloneFileOver(source, copy);
    checkCopy(copy, sha256);
    removeAbandonedCopies(folder_ / kCopiesFolder);
}

void BackupStore::putCopy(std::span<const std::byte> bytes, const std::string& sha256) {
    if (copyIsSound(sha256))
        return;
    const FileRef copy = copyFile(sha256);
    writeWholeFile(copy, bytes);
    checkCopy(copy, sha256);
    removeAbandonedCopies(folder_ / kCopiesFolder);
}

// Only names that are digests are candidates, so temporary and unrelated files stay. Removal
// errors are ignored because a leftover copy does no harm and is tried again at the next pruning.
// The binary search needs the digests sorted.
void BackupStore::pruneCopies(const BackupManifest& manifest) const {
    const std::vector<std::string> keep = manifest.referencedDigests();
    for (const FolderEntry& e : folderEntries(folder_ / kCopiesFolder))
        if (isHexDigest(e.name) && !std::binary_search(keep.begin(), keep.end(), e.name)) {
            std::error_code ec;
            fs::remove(folder_ / kCopiesFolder / e.name, ec);
        }
}

// An absent file gives an empty text, which is no digest, so callers must look at exists first;
// they turn that case into nullopt.
std::string BackupStore::digestNow(const FileRef& file, bool& exists) const {
    std::error_code ec;
    exists = fs::exists(fs::symlink_status(file.host, ec));
    return exists ? sha256OfFile(file) : std::string();
}

// Rewords a failure for the user while keeping its number and file. For a full disk it adds the
// bytes needed and the bytes free in the store, the figures the user can act on.
BackupNotKept BackupStore::keepFailure(const Failure& f, const std::string& whatKept,
                                       const std::string& untouched,
                                       std::uint64_t bytesNeeded) const {
    // The system's words first: they name the file that could not be written.
    if (f.number() == err::DiskFull)
        return BackupNotKept(err::DiskFull,
                             f.description() + ": " + whatKept + " could not be kept; it needs " +
                                 std::to_string(bytesNeeded) + " bytes in " + folder_.string() +
                                 " (" + std::to_string(freeBytes(folder_)) +
                                 " bytes free there). " + untouched,
                             f.file());
    return BackupNotKept(f.number(),
                         f.description() + "; " + whatKept + " could not be kept in " +
                             folder_.string() + ", so " + untouched,
                         f.file());
}

// Returns true when the manifest was changed and must be saved. It also reports the file's digest
// in now, set even when nothing is kept, and in needed the room a new copy takes, set before the
// copy starts so that a failure can quote it.
bool BackupStore::keepInto(BackupManifest& m, const FileRef& file, const std::string& gamePath,
                           const std::string& action, bool mayBeAbsent,
                           std::optional<std::string>& now, std::uint64_t& needed) {
    bool exists = false;
    std::string digest = digestNow(file, exists);
    if (exists)
        now = digest;
    if (KeptFile* k = m.findFile(gamePath)) {
        // Kept already: the first original is never replaced. A content that is neither the
        // original nor the editor's last write is another program's.
        if (k->elsewhereBefore || now == k->sha256 || now == k->lastWritten)
            return false;
        // With original A and last write B, finding C sets this flag. It stays set when the editor
        // then writes D, because D may be built on C; in the code here only a restore clears it.
        k->elsewhereBefore = true;
        return true;
    }
    // Without an original there is nothing to keep, unless the caller means to create the file;
    // then an entry without digest or size is added, and a restore removes the file.
    if (!exists && !mayBeAbsent)
        return false;
    KeptFile kept;
    kept.path = gamePath;
    kept.takenAt = utcTimestamp();
    kept.takenBy = action;
    if (exists) {
        needed = bytesToKeep(file);
        // The copy is made and checked before the entry is added, so a failure here leaves no
        // entry pointing at a missing copy.
        putCopy(file, digest);
        kept.sha256 = digest;
        // Measured on the checked copy and not on the game file, so size and digest describe the
        // same bytes.
        kept.size = fs::file_size(copyFile(digest).host);
    }
    m.files.push_back(std::move(kept));
    return true;
}

// Keeps the original for a caller that changes the file itself afterwards. The lock is released
// before this returns, unlike in writeKeepingOriginal. The digest returned is the value
// recordIfChanged expects as before.
std::optional<std::string> BackupStore::keepOriginal(const std::string& gamePath,
                                                     const std::string& action, bool mayBeAbsent) {
    const FileRef file = paths_.file(gamePath);
    std::optional<std::string> now;
    std::uint64_t needed = bytesToKeep(file);
    try {
        update([&](BackupManifest& m) {
            return keepInto(m, file, gamePath, action, mayBeAbsent, now, needed);
        });
    } catch (const Failure& f) {
        throw keepFailure(f, "the original of " + gamePath,
                          fileNameOf(gamePath) + " was not changed", needed);
    }
    return now;
}

void BackupStore::writeKeepingOriginal(const std::string& gamePath, const std::string& action,
                                       const std::function<void()>& write, bool mayBeAbsent) {
    const FileRef file = paths_.file(gamePath);
    // The lock is held from the keep to the note, so no other editor writes in between.
    std::unique_ptr<Held> held;
    std::optional<std::string> before;
    std::uint64_t needed = bytesToKeep(file);
    try {
        held = hold(true);
        // Saved before the write below, so an editor stopped halfway through writing still has the
        // original on record.
        if (keepInto(held->manifest, file, gamePath, action, mayBeAbsent, before, needed))
            save(*held);
    } catch (const Failure& f) {
        throw keepFailure(f, "the original of " + gamePath,
                          fileNameOf(gamePath) + " was not changed", needed);
    }
    // Outside both try blocks, so a failed write reaches the caller with its own error, and
    // lastWritten keeps its old value.
    write();
    try {
        bool exists = false;
        const std::string digest = digestNow(file, exists);
        const std::optional<std::string> now =
            exists ? std::optional<std::string>(digest) : std::nullopt;
        KeptFile* k = held->manifest.findFile(gamePath);
        // There is no entry when the file was absent and the caller had not allowed for that. An
        // unchanged digest needs no second save.
        if (k && k->lastWritten != now) {
            k->lastWritten = now;
            save(*held);
        }
    } catch (const Failure& f) {
        throw Failure(f.number(),
                      f.description() + "; " + gamePath +
                          " was written, but what the editor wrote could not be "
                          "noted among its backups, so it will show as changed "
                          "elsewhere",
                      f.file());
    }
}

void BackupStore::recordWritten(const std::string& gamePath) {
    record(gamePath, false, std::nullopt);
}

void BackupStore::recordIfChanged(const std::string& gamePath,
                                  const std::optional<std::string>& before) {
    record(gamePath, true, before);
}

// Notes the file's present content as the editor's last write. With onlyIfChanged it first
// compares with the digest from before, so a run that left the file alone does not claim another
// program's content as the editor's.
void BackupStore::record(const std::string& gamePath, bool onlyIfChanged,
                         const std::optional<std::string>& before) {
    const FileRef file = paths_.file(gamePath);
    try {
        bool exists = false;
        const std::string digest = digestNow(file, exists);
        const std::optional<std::string> now =
            exists ? std::optional<std::string>(digest) : std::nullopt;
        if (onlyIfChanged && now == before)
            return;
        update(
            [&](BackupManifest& m) {
                KeptFile* k = m.findFile(gamePath);
                // A file with no entry is ignored, since a last write means nothing without an
                // original; update is also told not to create a store for it.
                if (!k || k->lastWritten == now)
                    return false;
                k->lastWritten = now;
                return true;
            },
            false);
    } catch (const Failure& f) {
        throw Failure(f.number(),
                      f.description() + "; " + gamePath +
                          " was written, but what the editor wrote could not be "
                          "noted among its backups, so it will show as changed "
                          "elsewhere",
                      f.file());
    }
}

// The original is compared first, so a file that is back to its first content is unchanged
// whatever the flags say, as is a file still absent that had no original.
BackupState BackupStore::stateOf(const KeptFile& kept) const {
    bool exists = false;
    const std::string digest = digestNow(paths_.file(kept.path), exists);
    const std::optional<std::string> now =
        exists ? std::optional<std::string>(digest) : std::nullopt;
    if (now == kept.sha256)
        return BackupState::Unchanged;
    // lastWritten must hold a digest here: for a deleted file now is nullopt and would equal an
    // empty lastWritten, making the deletion look like the editor's work. With original A and last
    // write B, content B gives changed by the editor and content C changed elsewhere.
    if (!kept.elsewhereBefore && kept.lastWritten && now == kept.lastWritten)
        return BackupState::ChangedByEditor;
    return BackupState::ChangedElsewhere;
}

} // namespace gw
