/*
 * Keeps the first content met of a game file before the editor changes it, and remembers what the
 * editor wrote last, so that its changes can be told from another program's. Contents lie in
 * copies named by their digest, a manifest ties game paths to those digests, and a journal takes a
 * note before a write starts. A write runs through hold (lock, journal, put-back of torn records,
 * manifest), keepInto, appendNote and then the caller's write function. The notes count when the
 * manifest is next loaded, and save folds them in and empties the journal. What Held carries is
 * true only while its lock lasts.
 */
#include "backup/backup_store.h"

#include "backup/file_lock.h"
#include "backup/folder_listing.h"
#include "backup/sha256.h"
#include "install/game_files.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "state/game_paths.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

namespace gw {
namespace fs = std::filesystem;

namespace {

// These names are on disk. With another spelling here, backups already kept would not be found any
// more.
constexpr const char* kManifestName = "manifest.json";
constexpr const char* kCopiesFolder = "copies";
constexpr const char* kLockName = "lock";
constexpr const char* kJournalName = "journal";

// Far more than the editor's own manifests take (a few KiB for every file and circuit kept):
// a larger one is not the editor's, and reading it would cost the time and memory of its size.
constexpr std::uint64_t kManifestLimit = 1u << 20;

// Notes the journal carries before they are folded into the manifest.
constexpr std::size_t kJournalNotesLimit = 64;

#ifndef _WIN32
std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
#endif

// A match does not prove that the text lies inside the folder: "GAME2\X" also begins with "GAME".
// loadWith therefore looks up the rest of the path among keptGameFiles as well.
bool startsWithFileName(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && sameFileName(text.substr(0, prefix.size()), prefix);
}

// Gives one spelling to a folder reached in several ways, because installationFolderName hashes
// the result and a second spelling would open a second, empty set of backups. The folder need not
// exist: weakly_canonical resolves the part that does and appends the rest.
fs::path canonicalFolder(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    if (ec)
        c = fs::absolute(p, ec).lexically_normal();
    // A trailing separator leaves an empty last element, so "/games/x/" is cut to "/games/x" and
    // both forms give the same backup folder.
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
    // A file that is absent or cannot be measured counts as 0 bytes, so the least result is 4096;
    // a file of 10000 bytes gives 14096. The figure is used only in the message for a full disk.
    std::error_code ec;
    const auto size = fs::file_size(file.host, ec);
    return (ec ? 0 : size) + 4096;
}

// Climbs to the nearest folder that exists, since the backup folder may not have been made yet and
// space can be asked only of an existing path. The comparison with the parent ends the climb at
// the root, which is its own parent. A failed query counts as 0 bytes free.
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
    if (local && *local)
        return fs::path(local) / "Gridwerk" / "backups";
    throw Failure(err::PathNotFound, "Path not found (the backups of the game's originals are "
                                     "kept in %LOCALAPPDATA%\\Gridwerk\\backups, and "
                                     "LOCALAPPDATA is not set)");
#else
    // A relative XDG_DATA_HOME is to be ignored, as the XDG rules say.
    const fs::path xdg = environment("XDG_DATA_HOME");
    // An unset variable arrives as an empty path, which is not absolute either, so this one test
    // sends both cases on to HOME.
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

// The readable part may be the same for two installations; the 16 digest digits after it tell them
// apart. "My Game" becomes "My_Game-" and the digits, all in lower case on Windows. The result
// names the folder where existing backups lie, so a change to any step here would cut them off
// from their installation.
std::string installationFolderName(const fs::path& hostGameFolder) {
    fs::path folder = hostGameFolder;
    if (folder.filename().empty() && folder.has_parent_path())
        folder = folder.parent_path();
    std::string name = folder.filename().string();
    for (char& c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_' || c == '.'))
            c = '_';
    // With the hyphen and the 16 digits, the folder name is then at most 49 bytes long.
    if (name.size() > 32)
        name.resize(32);
    if (name.empty() || name.find_first_not_of('.') == std::string::npos)
        name = "game";
    // The digest is taken over the whole path as it was, not over the cleaned name. Two folders
    // that differ only in a replaced or cut character thus still get different digits.
    std::string key = folder.string();
#ifdef _WIN32
    // One folder is one installation whatever the letter case it is named in.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    std::transform(key.begin(), key.end(), key.begin(), lower);
    std::transform(name.begin(), name.end(), name.begin(), lower);
#endif
    const std::string digest = sha256Hex(std::as_bytes(std::span(key.data(), key.size())));
    return name + "-" + digest.substr(0, 16);
}

std::string gameFolderOf(const EditorState& state) {
    return gameDirFromCarDir(state.gamePaths().CarDir);
}

std::string_view stateText(BackupState s) noexcept {
    switch (s) {
    case BackupState::Unchanged:
        return "unchanged since kept";
    case BackupState::ChangedByEditor:
        return "changed by the editor";
    // The last state leaves the switch, so that a value outside the enumerators also gets a text
    // and no path ends without a return.
    case BackupState::ChangedElsewhere:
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

// Each initializer reads a member set before it: hostGameFolder_ needs paths_ and gameFolder_, and
// folder_ needs hostGameFolder_. Members are initialized in the order the class declares them, so
// that order must stay the same as here. Nothing is made on the disk yet; lockForAction and hold
// do that.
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

// The name is the content's digest, so files with equal content share one copy. A copy may go only
// when no entry at all refers to its digest, not when one entry is dropped.
FileRef BackupStore::copyFile(const std::string& sha256) const {
    return hostFile(folder_ / kCopiesFolder / sha256);
}

FileRef BackupStore::journalFile() const {
    return hostFile(folder_ / kJournalName);
}

namespace {

// Reads the manifest's text, refusing one larger than the editor ever writes before reading it.
std::vector<std::byte> manifestBytes(const FileRef& file) {
    // The length is asked of the open handle, so the check and the read concern the same file even
    // if another is renamed over it in between.
    ReadHandle in(file, "read");
    const std::uint64_t length = in.length();
    if (length > kManifestLimit)
        throw Failure(err::TypeMismatch,
                      "Type mismatch (the backup record " + file.shown + " is " +
                          std::to_string(length) + " bytes long, more than the " +
                          std::to_string(kManifestLimit) +
                          " bytes any record of this editor takes; it was "
                          "not read, and nothing was changed)",
                      file.shown);
    return readToEnd(in, kManifestLimit);
}

// BackupManifest::decode, remembering the last text decoded: a record write reads the manifest
// every time, and the same bytes always decode to the same manifest.
BackupManifest decodedManifest(std::string_view text, const std::string& shown) {
    // The memo is static and so shared by all stores and threads, hence the mutex. Callers get a
    // copy, because they go on to respell its paths and take in the journal, which must not reach
    // the remembered manifest. The shown name is part of the key, as decode is given it too.
    struct Memo {
        std::mutex mutex;
        std::string text, shown;
        std::optional<BackupManifest> manifest;
    };
    static Memo memo;
    const std::lock_guard<std::mutex> hold(memo.mutex);
    if (memo.manifest && memo.text == text && memo.shown == shown)
        return *memo.manifest;
    // Emptied before decoding, so that an exception from decode or from the assignments below
    // cannot leave a text paired with the manifest of another.
    memo.manifest.reset();
    BackupManifest m = BackupManifest::decode(text, shown);
    memo.text.assign(text);
    memo.shown = shown;
    memo.manifest = m;
    return m;
}

// The last note of each file, in the order first met.
std::vector<const JournalEntry*> lastNotes(const std::vector<JournalEntry>& entries) {
    // The result points into `entries`, which must outlive it and not grow meanwhile. A later note
    // takes the place of the earlier one: notes for A, B and A again give the second A, then B.
    std::vector<const JournalEntry*> out;
    for (const JournalEntry& e : entries) {
        const auto same = std::find_if(out.begin(), out.end(), [&](const JournalEntry* o) {
            return sameFileName(o->path, e.path);
        });
        if (same == out.end())
            out.push_back(&e);
        else
            *same = &e;
    }
    return out;
}

} // namespace

// Takes no lock and saves nothing: what the journal adds is seen in the returned manifest only.
BackupManifest BackupStore::load() const {
    Reads reads;
    return loadWith(WriteJournal(journalFile()).read(), reads);
}

BackupManifest BackupStore::loadWith(const std::vector<JournalEntry>& entries, Reads& reads) const {
    const FileRef file = manifestFile();
    BackupManifest m;
    std::error_code ec;
    // symlink_status does not follow a link, so a link whose target is gone counts as a manifest
    // that is there. Reading it then fails, instead of the store taking itself for a new one.
    if (!fs::exists(fs::symlink_status(file.host, ec))) {
        m.gameFolder = gameFolder_;
        m.hostFolder = hostGameFolder_.string();
        requireNoLostManifest();
        return m;
    }
    const std::vector<std::byte> bytes = manifestBytes(file);
    m = decodedManifest(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        file.shown);
    // Each entry names a file of the game the editor keeps; it is taken over to the game
    // folder as the editor now spells it.
    const auto local = [&](const std::string& path) {
        // If the manifest was written for "C:\OLD" and the folder is now spelled "D:\NEW", then
        // "C:\OLD\X" gives the rest "\X" and becomes "D:\NEW\X". The rest must be a file of
        // keptGameFiles, so a damaged or edited record cannot direct a later write to some other
        // file.
        const bool inside = startsWithFileName(path, m.gameFolder);
        const std::string rel = inside ? path.substr(m.gameFolder.size()) : std::string();
        const auto& kept = keptGameFiles();
        const auto known = std::find_if(kept.begin(), kept.end(),
                                        [&](const std::string& p) { return sameFileName(p, rel); });
        if (!inside || known == kept.end())
            throw Failure(err::TypeMismatch, "Type mismatch (the backup record " + file.shown +
                                                 " cannot be read: it lists " + path +
                                                 ", which is not a game file the editor keeps)");
        return gameFolder_ + rel;
    };
    for (KeptFile& k : m.files) {
        k.path = local(k.path);
        for (std::string& p : k.partners)
            p = local(p);
    }
    // Set only after the loop, since `local` measures each path against the folder as the manifest
    // recorded it.
    m.gameFolder = gameFolder_;
    // Comes after the paths are respelled, because the notes are matched to the kept files by path
    // and the files are read from the present game folder.
    takeInJournal(m, entries, reads);
    return m;
}

void BackupStore::requireNoLostManifest() const {
    // Copies without a record: either a first keep cut short before its record was written
    // (the copy is then the game file as it still is), or a record removed by hand, when the
    // game files may hold the editor's changes and keeping them as originals would lose the
    // true ones.
    std::vector<std::string> copies;
    for (const FolderEntry& e : folderEntries(folder_ / kCopiesFolder))
        if (e.regular && isHexDigest(e.name))
            copies.push_back(e.name);
    if (copies.empty())
        return;
    std::set<std::string> present;
    // A file that cannot be read is passed over, so its content does not count as present. This
    // errs towards refusing: its copy may then be counted as lost, but no changed file is taken
    // for an original.
    auto add = [&](const std::string& gamePath) {
        const FileRef f = paths_.file(gamePath);
        if (isRegularFile(f.host))
            try {
                present.insert(sha256OfFile(f));
            } catch (const Failure&) {
            }
    };
    for (const std::string& rel : keptGameFiles())
        add(gameFolder_ + rel);
    // The circuit pictures have to be looked at too. Their originals lie in the same copies
    // folder, and without this a picture's copy that still matches its file would count as lost.
    for (const std::string& picture :
         circuitPictureFiles(circuitsDirFromCarDir(carDirFromGameDir(gameFolder_))))
        add(picture);
    // With three copies of which two match game files, one is lost and the load is refused. If all
    // three match, the game still holds every original, so keeping them anew loses nothing.
    const auto lost = std::count_if(copies.begin(), copies.end(),
                                    [&](const std::string& c) { return !present.contains(c); });
    if (lost == 0)
        return;
    const FileRef file = manifestFile();
    throw Failure(err::FileNotFound,
                  "File not found (the backup record " + file.shown + " is missing, though " +
                      std::to_string(lost) + " kept originals that no game file holds now are in " +
                      (folder_ / kCopiesFolder).string() +
                      ": the game files may hold the editor's changes, so nothing is kept anew "
                      "from them and nothing was changed; put the record back, or move that "
                      "folder away to take the game files as they are now as their originals)",
                  file.shown);
}

void BackupStore::takeInJournal(BackupManifest& m, const std::vector<JournalEntry>& entries,
                                Reads& reads) const {
    // In the order written: a later note whose write never happened (a kill before it) leaves
    // the file as an earlier note says the editor wrote it.
    std::map<const KeptFile*, std::optional<std::string>> digests; // each file mapped once
    // Suppose the file was A and the notes say A to B, then B to C, but the file holds B. The
    // first note matches and sets lastWritten to B; the second does not match and leaves it. If
    // the file holds some D that neither note names, lastWritten stays as the manifest has it, and
    // stateOf can report the foreign change.
    for (const JournalEntry& note : entries) {
        const JournalEntry* e = &note;
        KeptFile* k = m.findFile(e->path);
        // A note can outlast its entry, for instance when the file was forgotten after the write.
        // It is then passed over.
        if (!k)
            continue;
        if (!digests.contains(k)) {
            const Reads::Content& c = readOnce(reads, fileOnce(reads, k->path));
            digests[k] = c.exists ? std::optional<std::string>(c.digest) : std::nullopt;
        }
        const std::optional<std::string>& now = digests[k];
        // A record or file the editor wrote (or began to write) as noted; a tool run that
        // changed its file at all. Anything else is as the manifest says.
        const bool editors =
            e->kind == JournalEntry::Kind::Tool ? now != e->before : now == e->after;
        if (editors)
            k->lastWritten = now;
    }
}

// Whoever owns this owns the installation's lock. It must live through the whole change: released
// earlier, another process could rewrite the manifest, and a later save from here would undo that.
struct BackupStore::Held {
    explicit Held(const FileRef& lockFile) : lock(lockFile) {}
    // Declared first, so it is destroyed last, after the manifest and the reads it protects.
    FileLock lock;
    BackupManifest manifest;
    std::vector<std::string> digests; ///< the copies the manifest needed when read
    Reads reads;
    bool journalNotes = false; ///< the journal holds notes not yet in the manifest
    std::size_t notes = 0;     ///< how many, as read and appended since
};

// The lock file lies in the folder above the copies, so making the copies folder also makes the
// place for it. Opening the lock first would fail on a store never used before.
std::unique_ptr<FileLock> BackupStore::lockForAction() {
    std::error_code ec;
    const fs::path copies = folder_ / kCopiesFolder;
    if (!fs::is_directory(copies, ec)) {
        fs::create_directories(copies, ec);
        if (ec)
            throw fileFailure(ec, "create the folder", copies.string(), copies);
    }
    return std::make_unique<FileLock>(hostFile(folder_ / kLockName));
}

// Returns null when there is no backup folder: there is nothing to guard, and a mere reader should
// not create anything. Callers must accept the null.
std::unique_ptr<FileLock> BackupStore::lockForReading() const {
    std::error_code ec;
    if (!fs::is_directory(folder_, ec))
        return nullptr;
    return std::make_unique<FileLock>(hostFile(folder_ / kLockName), FileLock::Mode::Shared);
}

namespace {

// What `all` would hold with `bytes` at `offset`; nullopt when it is too short for them.
std::optional<std::string> digestWith(std::vector<std::byte> all, std::uint64_t offset,
                                      std::span<const std::byte> bytes) {
    // For a file of 100 bytes, 4 bytes at offset 96 just fit, while 5 bytes there give nullopt.
    // The vector is the function's own copy, so the caller's cached content stays as read.
    if (offset + bytes.size() > all.size())
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), all.begin() + static_cast<std::ptrdiff_t>(offset));
    return sha256Hex(all);
}

std::optional<std::string> digestWith(const FileRef& file, std::uint64_t offset,
                                      std::span<const std::byte> bytes) {
    return digestWith(readWholeFile(file), offset, bytes);
}

// Files up to this size are held whole while a hold of the lock lasts: the bank and the
// tables the record writes change, not the archives.
constexpr std::uint64_t kHeldBytesLimit = 1u << 20;

// The end is inclusive: 4 bytes at offset 100 read as "bytes 100 to 103".
std::string spanText(const JournalEntry& e) {
    return "bytes " + std::to_string(e.offset) + " to " +
           std::to_string(e.offset + e.newBytes.size() - 1) + " of " + e.path;
}

} // namespace

bool BackupStore::interruptedWritesPending() const {
    std::error_code ec;
    // A missing journal makes file_size set the error and return a value other than 0, so the
    // error is tested after the call. Both a missing and an empty journal end here without any
    // file being read.
    if (fs::file_size(journalFile().host, ec) == 0 || ec)
        return false;
    bool needed = false;
    const std::vector<JournalEntry> entries = WriteJournal(journalFile()).read();
    for (const JournalEntry* e : lastNotes(entries)) {
        const FileRef f = paths_.file(e->path);
        // A tool note always asks for a hold, as only a save ends it. A record note does so when
        // the file is not what the write would have left. This may be another program's doing, so
        // it is only a hint, and hold looks closer before it writes. Once something is found, no
        // further file is digested.
        needed = needed || e->kind == JournalEntry::Kind::Tool ||
                 (e->kind == JournalEntry::Kind::Record && isRegularFile(f.host) &&
                  sha256OfFile(f) != e->after);
    }
    return needed;
}

std::vector<std::string> BackupStore::repairInterruptedWrites() {
    // Looked at without the lock first: most journals hold only notes of finished writes,
    // and a command that finds nothing to do need not wait for another's action to end.
    if (!interruptedWritesPending())
        return {};
    // The hold puts back what needs it, and folds the notes into the manifest when it did.
    std::vector<std::string> repaired;
    // The result is dropped at once, which releases the lock. All the work is done inside hold,
    // and nothing is repaired when no manifest exists.
    hold(false, &repaired);
    return repaired;
}

// Without `create` the result is null when there is no manifest, and callers must test for it.
// `reads` may bring file references found earlier but no contents: a content read before the lock
// was taken could be out of date by the time it is used.
std::unique_ptr<BackupStore::Held>
BackupStore::hold(bool create, std::vector<std::string>* repaired, Reads reads) {
    std::error_code ec;
    const fs::path copies = folder_ / kCopiesFolder;
    if (create) {
        if (!fs::is_directory(copies, ec)) {
            fs::create_directories(copies, ec);
            if (ec)
                throw fileFailure(ec, "create the folder", copies.string(), copies);
        }
    } else if (!fs::exists(folder_ / kManifestName, ec)) {
        return nullptr;
    }
    // The lock comes before the journal and the manifest are read. In the other order, another
    // process could save between the read and the lock, and this hold would work on its old state.
    auto held = std::make_unique<Held>(hostFile(folder_ / kLockName));
    held->reads = std::move(reads);
    const std::vector<JournalEntry> entries = WriteJournal(journalFile()).read();
    held->journalNotes = !entries.empty();
    held->notes = entries.size();
    bool fold = entries.size() > kJournalNotesLimit;
    // Under a nested lock an outer hold may be in the middle of a write. Its note would look like
    // one cut short, and putting the old bytes back would undo the write in progress.
    if (!held->lock.nested()) {
        // The first hold of a process that finds the journal: a record whose write was cut
        // short is put back (the file as it was but for a torn span), and a tool run that
        // never noted its end is the editor's.
        for (const JournalEntry* e : lastNotes(entries)) {
            if (e->kind == JournalEntry::Kind::Tool) {
                fold = true;
                continue;
            }
            if (e->kind != JournalEntry::Kind::Record)
                continue;
            const FileRef f = fileOnce(held->reads, e->path);
            // A digest equal to `after` means the write was completed, so there is nothing to put
            // back.
            if (!isRegularFile(f.host) || readOnce(held->reads, f).digest == e->after)
                continue;
            // Take a file AAAA and a write of BB at offset 1, cut short at ABAA. The span reads
            // BA, not the old AA, and with AA laid over it the whole is AAAA again, which matches
            // `before`, so AA is written back. A span that still holds the old bytes was never
            // touched. If the digest differs from `before`, the rest of the file has changed too,
            // and it is left alone.
            const std::vector<std::byte> span = readFileRange(f, e->offset, e->oldBytes.size());
            if (span == e->oldBytes || digestWith(f, e->offset, e->oldBytes) != e->before)
                continue;
            // The cached content is of the torn file. If it stayed, loadWith below would judge the
            // notes by bytes that are no longer there.
            held->reads.files.erase(f.host);
            writeFileSpan(f, e->offset, e->oldBytes);
            fold = true;
            if (repaired)
                repaired->push_back(spanText(*e));
        }
    }
    // Loaded after the put-back, so that the notes are compared with the repaired files.
    held->manifest = loadWith(entries, held->reads);
    held->digests = held->manifest.referencedDigests();
    if (fold && !held->lock.nested() && fs::exists(folder_ / kManifestName, ec))
        save(*held);
    return held;
}

void BackupStore::save(Held& held) {
    BackupManifest& m = held.manifest;
    m.gameFolder = gameFolder_;
    m.hostFolder = hostGameFolder_.string();
    const std::string text = m.encode();
    // The manifest is written before the journal is cleared. If this write fails, the notes are
    // still there and the next load finds them; cleared first, they would be lost.
    writeWholeFile(manifestFile(), std::as_bytes(std::span(text.data(), text.size())));
    // The notes are in the manifest now; an empty journal cannot replay them over later writes.
    if (held.journalNotes) {
        WriteJournal(journalFile()).clear();
        held.journalNotes = false;
        held.notes = 0;
    }
    const std::vector<std::string> after = m.referencedDigests();
    // Copies are removed only when a digest needed before is needed no more: {a, b} growing to {a,
    // b, c} prunes nothing, but {a, c} lacks b and does. It comes after the manifest is written,
    // so a stop in between leaves a spare copy and not an entry without one. std::includes relies
    // on referencedDigests being sorted, as does the search in pruneCopies.
    if (!std::includes(after.begin(), after.end(), held.digests.begin(), held.digests.end()))
        pruneCopies(m);
    held.digests = after;
}

// `change` tells whether it altered the manifest; on false nothing is written. It is not called at
// all when `create` is false and there is no manifest, so a caller that must know whether an entry
// was found keeps its own flag, as forget does.
void BackupStore::update(const std::function<bool(BackupManifest&)>& change, bool create,
                         std::vector<std::string>* repaired) {
    const std::unique_ptr<Held> held = hold(create, repaired);
    if (held && change(held->manifest))
        save(*held);
}

// Reads the whole copy and compares its digest with the one that names it; the size counts only
// when given. A copy that cannot be read is not sound, and putCopy then writes it again.
bool BackupStore::copyIsSound(const std::string& sha256, std::optional<std::uint64_t> size) const {
    const FileRef copy = copyFile(sha256);
    if (!isRegularFile(copy.host))
        return false;
    try {
        const FileDigest d = digestOfFile(copy);
        return d.sha256 == sha256 && (!size || d.size == *size);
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
        // On an error last_write_time returns the earliest time there is, which is below any
        // cutoff. Without the test of `ec` after it, a file whose age is unknown would be removed.
        // A younger temporary file is left, as it may still be in use.
        if (e.regular && e.name.starts_with(".") && e.name.find(".gw-") != std::string::npos &&
            fs::last_write_time(copies / e.name, ec) < cutoff && !ec)
            fs::remove(copies / e.name, ec);
    }
}

// Reads back what was written. A copy that does not match is removed, so that no wrong content
// stays under this digest; an error in removing it is passed over in favour of the mismatch
// itself.
void checkCopy(const FileRef& copy, const std::string& sha256) {
    if (sha256OfFile(copy) == sha256)
        return;
    std::error_code ec;
    fs::remove(copy.host, ec);
    throw Failure(err::DeviceIO, "Device I/O error (the copy " + copy.shown +
                                     " does not match the original it was made from)");
}

} // namespace

void BackupStore::putCopy(const FileRef& source, const std::string& sha256) {
    if (copyIsSound(sha256))
        return;
    const FileRef copy = copyFile(sha256);
    // The digest was taken from the source earlier. If the source changed since, the clone holds
    // the new content and checkCopy refuses it.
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

// Entries not named by a digest, such as temporary files, are left alone. Errors are passed over,
// since a copy that stays only takes room until the next pruning.
void BackupStore::pruneCopies(const BackupManifest& manifest) const {
    const std::vector<std::string> keep = manifest.referencedDigests();
    for (const FolderEntry& e : folderEntries(folder_ / kCopiesFolder))
        if (isHexDigest(e.name) && !std::binary_search(keep.begin(), keep.end(), e.name)) {
            std::error_code ec;
            fs::remove(folder_ / kCopiesFolder / e.name, ec);
        }
}

// Remembers only which host file a game path leads to, not its content, so unlike the entries of
// readOnce these need no removal after a write.
const FileRef& BackupStore::fileOnce(Reads& reads, const std::string& gamePath) const {
    const auto seen = reads.refs.find(gamePath);
    if (seen != reads.refs.end())
        return seen->second;
    return reads.refs.emplace(gamePath, paths_.file(gamePath)).first->second;
}

// The cache does not notice writes. Code that changes a file during a hold must erase its entry,
// as the put-back in hold does, or read afresh with digestNow, as writeKeepingOriginal does.
const BackupStore::Reads::Content& BackupStore::readOnce(Reads& reads, const FileRef& file) const {
    const auto seen = reads.files.find(file.host);
    if (seen != reads.files.end())
        return seen->second;
    Reads::Content c;
    std::error_code ec;
    c.exists = fs::exists(fs::symlink_status(file.host, ec));
    if (c.exists) {
        // What sha256OfFile reads, through one open; a large file is digested as it is read.
        ReadHandle in(file, "read");
        // The read asks for up to one byte more than the 1048576 held. A file that grew past the
        // limit after its length was taken then fails the size test below and is digested from the
        // disk instead.
        if (in.length() <= kHeldBytesLimit) {
            c.bytes = readToEnd(in, kHeldBytesLimit + 1);
        }
        if (c.bytes && c.bytes->size() <= kHeldBytesLimit) {
            c.digest = sha256Hex(*c.bytes);
        } else {
            // Bytes that are present are taken by others for the whole content, so a part of a
            // larger file must not stay here.
            c.bytes.reset();
            c.digest = sha256OfFile(file);
        }
    }
    return reads.files.emplace(file.host, std::move(c)).first->second;
}

// An absent file gives an empty text and `exists` false. Callers turn that into nullopt, which
// keeps it apart from an empty file, since that has a digest of its own.
std::string BackupStore::digestNow(const FileRef& file, bool& exists) const {
    std::error_code ec;
    exists = fs::exists(fs::symlink_status(file.host, ec));
    return exists ? sha256OfFile(file) : std::string();
}

BackupNotKept BackupStore::keepFailure(const Failure& f, const std::string& whatKept,
                                       const std::string& untouched,
                                       std::uint64_t bytesNeeded) const {
    // Another program's action held the installation: nothing failed to be kept.
    if (f.number() == err::FileAlreadyOpen)
        return BackupNotKept(f.number(), f.description() + "; " + untouched, f.file());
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

// Returns whether the manifest was altered and has to be saved. `now` receives the digest found
// even when the file was kept long ago, because the callers use it as the state before their
// write.
bool BackupStore::keepInto(BackupManifest& m, const FileRef& file, const std::string& gamePath,
                           const std::string& action, bool mayBeAbsent,
                           std::optional<std::string>& now, std::uint64_t& needed, Reads& reads) {
    const Reads::Content& c = readOnce(reads, file);
    const bool exists = c.exists;
    const std::string digest = c.digest;
    if (exists)
        now = digest;
    if (KeptFile* k = m.findFile(gamePath)) {
        // Kept already: the first original is never replaced, and the change may go on only
        // while its copy is there to go back to. A content that is neither the original nor
        // the editor's last write is another program's.
        requireCopyThere(*k);
        if (k->elsewhereBefore || now == k->sha256 || now == k->lastWritten)
            return false;
        // With the original A and the editor's last write B, finding A or B changes nothing, but
        // finding C sets this flag. It is needed because the coming write replaces lastWritten:
        // without it, stateOf would call the file the editor's alone and the trace of C would be
        // gone.
        k->elsewhereBefore = true;
        return true;
    }
    // Nothing is kept here, so findFile finds no entry afterwards, and the write functions then
    // run the write without notes.
    if (!exists && !mayBeAbsent)
        return false;
    KeptFile kept;
    kept.path = gamePath;
    kept.takenAt = utcTimestamp();
    kept.takenBy = action;
    if (exists) {
        needed = bytesToKeep(file);
        // The copy is made and checked before the entry exists. A stop in between leaves a copy
        // without an entry, never an entry whose copy is missing.
        putCopy(file, digest);
        kept.sha256 = digest;
        kept.size = fs::file_size(copyFile(digest).host);
    }
    // For a file that was absent, the entry has neither digest nor size. The missing digest is how
    // stateOf and requireCopyThere know that the original state was no file.
    m.files.push_back(std::move(kept));
    return true;
}

// Compares only the size, without reading the copy, as it runs before each change of a kept file.
// An original that was absent has no copy to look for.
void BackupStore::requireCopyThere(const KeptFile& k) const {
    if (!k.sha256)
        return;
    const FileRef copy = copyFile(*k.sha256);
    std::error_code ec;
    const auto size = fs::file_size(copy.host, ec);
    if (!ec && k.size && size == *k.size)
        return;
    const std::string name = fileNameOf(k.path);
    throw BackupNotKept(err::FileNotFound,
                        "File not found (the kept original of " + k.path + ", " + copy.shown +
                            (ec ? std::string(", is missing")
                                : ", is " + std::to_string(size) + " bytes long instead of " +
                                      std::to_string(k.size.value_or(0))) +
                            ", so " + name +
                            " was not changed: without it there would be no way back; see what "
                            "is lost with \"gridwerk-cli backup verify\", and to take " +
                            name + " as it is now as its original, \"gridwerk-cli backup forget " +
                            name + "\")",
                        copy.shown);
}

// The lock is released on return, so a write that follows is not covered by it;
// writeKeepingOriginal keeps the lock across both. The result is the digest found in the file, or
// nullopt when it was absent.
std::optional<std::string> BackupStore::keepOriginal(const std::string& gamePath,
                                                     const std::string& action, bool mayBeAbsent) {
    const FileRef file = paths_.file(gamePath);
    std::optional<std::string> now;
    std::uint64_t needed = bytesToKeep(file);
    try {
        update([&](BackupManifest& m) {
            Reads reads;
            return keepInto(m, file, gamePath, action, mayBeAbsent, now, needed, reads);
        });
    } catch (const BackupNotKept&) {
        // Already worded for the user; through keepFailure the message would get a second ending.
        throw;
    } catch (const Failure& f) {
        throw keepFailure(f, "the original of " + gamePath,
                          fileNameOf(gamePath) + " was not changed", needed);
    }
    return now;
}

namespace {

// A plain Failure and not BackupNotKept, because the two say opposite things about the file:
// BackupNotKept means it was left as it was, this one that the write took place.
Failure notNoted(const Failure& f, const std::string& gamePath) {
    return Failure(f.number(),
                   f.description() + "; " + gamePath +
                       " was written, but what the editor wrote could not be noted among its "
                       "backups, so it will show as changed elsewhere",
                   f.file());
}

} // namespace

// The caller must hold on to the result until its write is done and noted. `before` is read under
// the lock, so it is the content the write will really replace.
std::unique_ptr<BackupStore::Held> BackupStore::keepForWrite(const std::string& gamePath,
                                                             const std::string& action,
                                                             bool mayBeAbsent,
                                                             std::optional<std::string>& before) {
    const FileRef file = paths_.file(gamePath);
    std::unique_ptr<Held> held;
    std::uint64_t needed = bytesToKeep(file);
    try {
        Reads reads;
        reads.refs.emplace(gamePath, file);
        held = hold(true, nullptr, std::move(reads));
        if (keepInto(held->manifest, file, gamePath, action, mayBeAbsent, before, needed,
                     held->reads))
            save(*held);
    } catch (const BackupNotKept&) {
        throw;
    } catch (const Failure& f) {
        throw keepFailure(f, "the original of " + gamePath,
                          fileNameOf(gamePath) + " was not changed", needed);
    }
    return held;
}

void BackupStore::appendNote(Held& held, const JournalEntry& entry) {
    try {
        // A journal never grows past a bound: its notes go into the manifest first.
        if (held.notes >= kJournalNotesLimit && fs::exists(manifestFile().host))
            save(held);
        // Comes after the save, which empties the journal and would otherwise drop this note too.
        // With 64 notes held, the save brings the count to 0 and this note makes it 1. It must be
        // on the disk before the write begins, and a failure here stops that write.
        WriteJournal(journalFile()).append(entry);
        ++held.notes;
    } catch (const Failure& f) {
        throw BackupNotKept(f.number(),
                            f.description() + "; the editor's coming write of " + entry.path +
                                " could not be noted in " + folder_.string() + ", so " +
                                fileNameOf(entry.path) + " was not changed",
                            f.file());
    }
    held.journalNotes = true;
}

void BackupStore::writeKeepingOriginal(const std::string& gamePath, const std::string& action,
                                       const std::function<void()>& write, bool mayBeAbsent,
                                       const std::optional<std::string>& pending) {
    const FileRef file = paths_.file(gamePath);
    // The lock is held from the keep to the note, so no other editor writes in between.
    std::optional<std::string> before;
    const std::unique_ptr<Held> held = keepForWrite(gamePath, action, mayBeAbsent, before);
    KeptFile* kept = held->manifest.findFile(gamePath);
    if (kept) {
        JournalEntry note;
        note.path = gamePath;
        // With `pending`, a later load can check the file against the exact digest expected. A
        // tool's output is not known beforehand, so any content other than `before` will count as
        // the editor's.
        note.kind = pending ? JournalEntry::Kind::File : JournalEntry::Kind::Tool;
        note.before = before;
        note.after = pending;
        appendNote(*held, note);
    }
    // If this throws, the note stays in the journal, and the next load judges by the file's
    // content whether the write took effect.
    write();
    if (!kept)
        return;
    try {
        bool exists = false;
        const std::string digest = digestNow(file, exists);
        const std::optional<std::string> now =
            exists ? std::optional<std::string>(digest) : std::nullopt;
        kept = held->manifest.findFile(gamePath);
        // Suppose P is pending. If the file now holds P, the note already says so and nothing is
        // saved. If it holds Q, the note would not match at the next load, so the manifest is
        // written now. The digest is read from the disk because the cached one is from before the
        // write.
        const bool changed = kept->lastWritten != now;
        kept->lastWritten = now;
        // A note of the digest written stands for the write until the manifest's next
        // rewrite; without one the manifest is rewritten now.
        if (changed && (!pending || now != pending))
            save(*held);
    } catch (const Failure& f) {
        throw notNoted(f, gamePath);
    }
}

void BackupStore::writeRecordKeepingOriginal(const std::string& gamePath, const std::string& action,
                                             const std::function<void(const SpanJournal&)>& write) {
    const FileRef file = paths_.file(gamePath);
    std::optional<std::string> before;
    const std::unique_ptr<Held> held = keepForWrite(gamePath, action, false, before);
    if (!held->manifest.findFile(gamePath)) {
        // The file was absent, so there is no original to go back to, and the writer gets an empty
        // journal function.
        write({});
        return;
    }
    std::optional<JournalEntry> noted;
    const SpanJournal journal = [&](std::uint64_t offset, std::span<const std::byte> oldBytes,
                                    std::span<const std::byte> newBytes) {
        JournalEntry note;
        note.path = gamePath;
        note.kind = JournalEntry::Kind::Record;
        // The spans belong to the writer, so the note takes copies: it is still used after this
        // call returns.
        note.oldBytes.assign(oldBytes.begin(), oldBytes.end());
        note.newBytes.assign(newBytes.begin(), newBytes.end());
        note.before = before;
        note.offset = offset;
        // The bank as read for its digest before, if the writer found the same old bytes in it.
        const auto seen = held->reads.files.find(file.host);
        // The range is tested before the comparison, which would otherwise read past the end of
        // the cached bytes. If the old bytes differ, the cache does not show the file the writer
        // saw, and `after` is worked out from the disk.
        const bool same =
            seen != held->reads.files.end() && seen->second.bytes &&
            offset + oldBytes.size() <= seen->second.bytes->size() &&
            std::equal(oldBytes.begin(), oldBytes.end(),
                       seen->second.bytes->begin() + static_cast<std::ptrdiff_t>(offset));
        note.after = same ? digestWith(*seen->second.bytes, note.offset, newBytes)
                          : digestWith(file, note.offset, newBytes);
        // Throws when the note cannot be stored, which stops the writer before it changes a byte.
        // `noted` is set only afterwards, so it stands for a note that is really in the journal.
        appendNote(*held, note);
        noted = note;
    };
    try {
        write(journal);
    } catch (const Failure& f) {
        // The case is recognized by the writer's own wording, so this phrase must stay the same in
        // both places. Only with a note in the journal can the old bytes be put back as the
        // message says.
        if (noted && f.description().find("may be part new and part old") != std::string::npos)
            throw Failure(f.number(),
                          f.description() + "; the old bytes are kept in " + journalFile().shown +
                              ", and the next command, or the editor's next start, puts them "
                              "back",
                          f.file());
        throw;
    }
    held->reads.files.erase(file.host); // written since it was read
    // Set in memory only. The note holds the same digest and the next load takes it from there,
    // which spares a rewrite of the manifest for each record.
    if (KeptFile* k = held->manifest.findFile(gamePath); k && noted)
        k->lastWritten = noted->after;
}

// The lock ends with this call, so the run itself goes on without it. The note stands for the run
// until record saves or a later hold folds it. `before` must be the digest from before the run,
// since takeInJournal counts any other content as the tool's.
void BackupStore::notePendingRun(const std::string& gamePath,
                                 const std::optional<std::string>& before) {
    const std::unique_ptr<Held> held = hold(true);
    if (!held->manifest.findFile(gamePath))
        return;
    JournalEntry note;
    note.path = gamePath;
    note.kind = JournalEntry::Kind::Tool;
    note.before = before;
    appendNote(*held, note);
}

void BackupStore::notePartners(const std::vector<std::string>& gamePaths) {
    try {
        notePartnersIn(gamePaths);
    } catch (const BackupNotKept&) {
        throw;
    } catch (const Failure& f) {
        std::string names;
        for (const std::string& p : gamePaths)
            names += (names.empty() ? "" : " and ") + fileNameOf(p);
        throw BackupNotKept(f.number(),
                            f.description() + "; that " + names +
                                " are changed together could not be noted, so neither was "
                                "changed",
                            f.file());
    }
}

// Links every two kept files both ways: A, B and C give A the partners B and C, and likewise for
// the others. Files that are not kept are skipped. A second call with the same paths finds each
// link known and returns false, so the manifest is not rewritten.
void BackupStore::notePartnersIn(const std::vector<std::string>& gamePaths) {
    update(
        [&](BackupManifest& m) {
            bool changed = false;
            for (const std::string& a : gamePaths) {
                KeptFile* k = m.findFile(a);
                if (!k)
                    continue;
                for (const std::string& b : gamePaths) {
                    const bool known =
                        std::any_of(k->partners.begin(), k->partners.end(),
                                    [&](const std::string& p) { return sameFileName(p, b); });
                    if (!sameFileName(a, b) && m.findFile(b) && !known) {
                        k->partners.push_back(b);
                        changed = true;
                    }
                }
            }
            return changed;
        },
        false);
}

void BackupStore::forget(const std::string& gamePath) {
    bool found = false;
    update(
        [&](BackupManifest& m) {
            const auto it = std::find_if(m.files.begin(), m.files.end(), [&](const KeptFile& k) {
                return sameFileName(k.path, gamePath);
            });
            if (it == m.files.end())
                return false;
            found = true;
            // Copied first, because erasing the entry ends the life of the string it holds. The
            // path is then taken out of the other entries, so none names a partner that is no
            // longer kept.
            const std::string path = it->path;
            m.files.erase(it);
            for (KeptFile& k : m.files)
                std::erase_if(k.partners,
                              [&](const std::string& p) { return sameFileName(p, path); });
            return true;
        },
        false);
    // Reached both when there is no manifest, where the change never ran, and when the manifest
    // has no such entry.
    if (!found)
        throw Failure(err::FileNotFound, "File not found (no original of " + gamePath + " is kept)",
                      gamePath);
}

void BackupStore::forgetCircuit(int circuit) {
    bool found = false;
    update(
        [&](BackupManifest& m) {
            // erase_if returns how many entries went, so `found` serves both as the sign to save
            // and as the test for the failure below.
            found = std::erase_if(m.circuits,
                                  [&](const KeptCircuit& c) { return c.circuit == circuit; }) > 0;
            return found;
        },
        false);
    if (!found)
        throw Failure(err::FileNotFound, "File not found (no original of circuit " +
                                             std::to_string(circuit) + " is kept)");
}

void BackupStore::recordWritten(const std::string& gamePath) {
    record(gamePath, false, std::nullopt);
}

void BackupStore::recordIfChanged(const std::string& gamePath,
                                  const std::optional<std::string>& before) {
    record(gamePath, true, before);
}

void BackupStore::record(const std::string& gamePath, bool onlyIfChanged,
                         const std::optional<std::string>& before) {
    const FileRef file = paths_.file(gamePath);
    try {
        bool exists = false;
        const std::string digest = digestNow(file, exists);
        const std::optional<std::string> now =
            exists ? std::optional<std::string>(digest) : std::nullopt;
        const std::unique_ptr<Held> held = hold(false);
        if (!held)
            return;
        KeptFile* k = held->manifest.findFile(gamePath);
        // A pending note of a tool run ends here: the manifest says what it left.
        const bool note = k && (!onlyIfChanged || now != before) && k->lastWritten != now;
        if (note)
            k->lastWritten = now;
        // Saves for waiting notes even when this call adds nothing. Loading has often taken in the
        // tool note already, so lastWritten equals `now`, but the note is still in the journal.
        // Left there, it would count any later change by another program as the tool's.
        if (note || held->journalNotes)
            save(*held);
    } catch (const Failure& f) {
        throw notNoted(f, gamePath);
    }
}

// With the original A and the last write B, content A is unchanged, B is the editor's and C is
// from elsewhere. The original is tested first, so a file that is back to A is unchanged even with
// elsewhereBefore set. An original that was absent and is absent now compares equal as well.
BackupState BackupStore::stateOf(const KeptFile& kept) const {
    bool exists = false;
    const std::string digest = digestNow(paths_.file(kept.path), exists);
    const std::optional<std::string> now =
        exists ? std::optional<std::string>(digest) : std::nullopt;
    if (now == kept.sha256)
        return BackupState::Unchanged;
    // lastWritten has to hold a digest. Otherwise a kept file that has been deleted, with no write
    // by the editor recorded, would compare equal as two empty values and pass for the editor's
    // change.
    if (!kept.elsewhereBefore && kept.lastWritten && now == kept.lastWritten)
        return BackupState::ChangedByEditor;
    return BackupState::ChangedElsewhere;
}

} // namespace gw
