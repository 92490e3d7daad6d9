/*
 * Lists the kept originals, finds them by the names a user gives, puts them back into the game and
 * checks the store's copies. A restore reads the states of all items under the action lock, adds
 * partners, refuses as a whole if something was changed elsewhere and no force is given, and only
 * then restores one item after another. Files are cloned from their copy; circuits go through the
 * insert and extract tools. Both paths test the copy before they touch the game and update the
 * manifest after the change. The ids produced by the listing tie these steps together.
 */
#include "backup/backup_restore.h"

#include "backup/sha256.h"
#include "install/circuit_table.h"
#include "install/game_files.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"

#include <algorithm>
#include <exception>

namespace gw {

namespace {

// Sets circuit ids apart from file ids, which are path texts: circuit 7 has the id circuit:7.
const std::string kCircuitPrefix = "circuit:";

// Accepts both kinds of slash and cuts at the last: C:\F1RS\a/b.dat gives b.dat. A text without a
// slash is returned whole, one that ends in a slash gives an empty name.
std::string fileNameOf(const std::string& gamePath) {
    const std::size_t slash = gamePath.find_last_of("\\/");
    return slash == std::string::npos ? gamePath : gamePath.substr(slash + 1);
}

// Accepts the id, the words "circuit 7" or the table's own text for the circuit. The table counts
// its rows from 0, so circuit 7 is row 6. If several circuits matched, the lowest number would
// win.
std::optional<int> circuitOfName(const std::string& name) {
    for (int n = 1; n <= CircuitTable::kRows; ++n)
        if (sameFileName(name, circuitBackupId(n)) ||
            sameFileName(name, "circuit " + std::to_string(n)) ||
            sameFileName(name, CircuitTable::text(n - 1)))
            return n;
    return std::nullopt;
}

std::string joined(const std::vector<std::string>& ids) {
    std::string s;
    for (const std::string& id : ids)
        s += (s.empty() ? "" : ", ") + id;
    return s;
}

Failure damagedCopy(const BackupStore& store, const std::string& id, const std::string& sha) {
    return Failure(err::DeviceIO, "Device I/O error (the kept copy " + store.copyFile(sha).shown +
                                      " of " + id +
                                      " is missing, or not of the size and SHA-256 its record "
                                      "gives; " +
                                      id + " was not restored)");
}

// Copying and noting happen inside one update of the manifest. An exception leaves the callback
// before lastWritten is set, so a failed restore is not noted as done.
void restoreFile(BackupStore& store, const std::string& id) {
    store.update(
        [&](BackupManifest& m) {
            KeptFile* k = m.findFile(id);
            if (!k)
                throw Failure(err::FileNotFound,
                              "File not found (no original of " + id + " is kept)");
            // The target comes from the record's own path, not from the id passed in, which may be
            // spelled differently.
            const FileRef target = store.paths().file(k->path);
            if (k->sha256) {
                // Tested before the target is touched: a missing or damaged copy must not replace
                // the file the game has now.
                if (!store.copyIsSound(*k->sha256, k->size))
                    throw damagedCopy(store, id, *k->sha256);
                cloneFileOver(store.copyFile(*k->sha256), target);
                // Reads the target back, since the record must not claim the original is there
                // unless its bytes are. At this point the target has already been replaced.
                if (sha256OfFile(target) != *k->sha256)
                    throw Failure(err::DeviceIO, "Device I/O error (" + target.shown +
                                                     " does not hold its original after the "
                                                     "restore)");
            } else {
                removeFileIfPresent(target); // the editor made it; the original had none
            }
            // The original now counts as the last content written, so later comparisons start from
            // it. For a file that had no original both are nullopt, which stands for a removed
            // file.
            k->lastWritten = k->sha256;
            k->elsewhereBefore = false;
            return true;
        },
        false);
}

// Puts the pictures back in two stages: the kept bytes are written into the circuits folder, then
// the insert tool takes them into the game's data. The manifest is updated before and after the
// tool run, because the run changes the folder whose fingerprint it holds.
void restoreCircuit(BackupStore& store, const CircuitTools& tools, int circuit) {
    // Both tools are required before anything is written, so a missing extract tool is not
    // discovered after the insert.
    if (!tools.insert || !tools.extract)
        throw Failure(err::InternalError, "Internal error (no tool runs were given for the "
                                          "restore of circuit " +
                                              std::to_string(circuit) + ")");
    const std::string dir = circuitsDirOf(store);
    // A snapshot that k points into, so it has to live to the end of the insert. The updates below
    // get a manifest of their own, and changes to this one would not be stored.
    const BackupManifest m = store.load();
    const KeptCircuit* k = m.findCircuit(circuit);
    const std::string id = circuitBackupId(circuit);
    if (!k)
        throw Failure(err::FileNotFound, "File not found (no original of " + id + " is kept)");
    // Both copies are tested and read before either picture is written: with a damaged sky copy
    // the track picture in the folder stays as it is.
    std::vector<std::vector<std::byte>> pictures;
    for (const KeptPicture* p : {&k->track, &k->sky}) {
        if (!store.copyIsSound(p->sha256, p->size))
            throw damagedCopy(store, id, p->sha256);
        pictures.push_back(readWholeFile(store.copyFile(p->sha256)));
    }
    writeWholeFile(store.paths().file(circuitPicturePath(dir, k->track.name)), pictures[0]);
    writeWholeFile(store.paths().file(circuitPicturePath(dir, k->sky.name)), pictures[1]);

    // Taken before the tool runs. Afterwards a change made by another program could no longer be
    // told from the tool's own.
    const std::string before = circuitsFingerprint(store.paths().toHost(dir));
    store.update([&](BackupManifest& mm) { return noteCircuitsChangedElsewhere(mm, before); },
                 false);
    try {
        tools.insert(dir, circuit, k->track.name, k->sky.name);
    } catch (...) {
        // A failed tool may have changed part of the data already, so the insert is recorded even
        // then. If the recording fails with a standard exception, that one is dropped and the
        // tool's failure reaches the caller.
        try {
            recordCircuitInserted(store, circuit, false);
        } catch (const std::exception&) {
        }
        throw;
    }
    // Taken after the insert, so that the tool's own changes are not held for someone else's the
    // next time the fingerprints are compared.
    const std::string after = circuitsFingerprint(store.paths().toHost(dir));
    store.update(
        [&](BackupManifest& mm) {
            // Looked up again in the manifest being updated, where the entry may be gone. The
            // fingerprint is stored in either case, as it describes the folder and not this
            // circuit.
            KeptCircuit* kk = mm.findCircuit(circuit);
            if (kk) {
                kk->changedByEditor = false;
                kk->elsewhereBefore = false;
            }
            mm.circuitsFingerprint = after;
            return true;
        },
        false);
    // The pictures the editor shows are what the game now holds.
    tools.extract(dir, circuit);
}

// Notes in `result` what putting back the file `id` changed in the game.
void noteRestoredFile(RestoreResult& result, const std::string& gameFolder, const std::string& id) {
    // The role follows from the path within the game folder. A role of kind Wave has to carry its
    // row, which is read without a test; a file of kind Other leaves no mark in the result.
    const GameFileRole role = roleOfGameFile(gameFolder, id);
    switch (role.kind) {
    case GameFileRole::Kind::Bank:
        result.bank = true;
        break;
    case GameFileRole::Kind::Wave:
        result.waveRows.push_back(*role.waveRow);
        break;
    case GameFileRole::Kind::SoundOptions:
        result.soundOptions = true;
        break;
    case GameFileRole::Kind::CarArchive:
        result.carArchive = true;
        break;
    case GameFileRole::Kind::Other:
        break;
    }
}

} // namespace

// Joins the results of two restores without repeating entries: rows 3, 5 and later rows 5, 7 give
// 3, 5, 7. First-seen order is kept, and a flag once set stays set.
void RestoreResult::takeIn(const RestoreResult& later) {
    auto addNew = [](auto& into, const auto& more) {
        for (const auto& x : more)
            if (std::find(into.begin(), into.end(), x) == into.end())
                into.push_back(x);
    };
    addNew(restored, later.restored);
    addNew(waveRows, later.waveRows);
    addNew(circuitsExtracted, later.circuitsExtracted);
    bank = bank || later.bank;
    soundOptions = soundOptions || later.soundOptions;
    carArchive = carArchive || later.carArchive;
    carsExtracted = carsExtracted || later.carsExtracted;
}

std::string circuitBackupId(int circuit) {
    return kCircuitPrefix + std::to_string(circuit);
}

// Files come first in manifest order, then circuits by number. The ids made here are what
// restoreBackups compares exactly, so callers should pass them on unchanged.
std::vector<BackupItem> listBackups(const BackupStore& store) {
    // Read under the shared lock, so the states are those before or after a write, never
    // between its change and its note.
    const auto lock = store.lockForReading();
    const BackupManifest m = store.load();
    std::vector<BackupItem> items;
    for (const KeptFile& k : m.files) {
        BackupItem item;
        item.id = k.path;
        item.paths = {k.path};
        item.size = k.size;
        item.sha256 = k.sha256;
        item.takenAt = k.takenAt;
        item.takenBy = k.takenBy;
        item.lastWritten = k.lastWritten;
        item.state = store.stateOf(k);
        item.partners = k.partners;
        items.push_back(std::move(item));
    }
    // Sorted in a copy, as the loaded manifest is const and circuitState still needs it whole.
    std::vector<KeptCircuit> circuits = m.circuits;
    std::sort(circuits.begin(), circuits.end(),
              [](const KeptCircuit& a, const KeptCircuit& b) { return a.circuit < b.circuit; });
    const std::string dir = circuitsDirOf(store);
    for (const KeptCircuit& k : circuits) {
        BackupItem item;
        item.id = circuitBackupId(k.circuit);
        item.circuit = k.circuit;
        item.paths = {circuitPicturePath(dir, k.track.name), circuitPicturePath(dir, k.sky.name)};
        // One item stands for two pictures, so the size is their sum. Its sha256 stays unset,
        // because no single digest describes both.
        item.size = k.track.size + k.sky.size;
        item.takenAt = k.takenAt;
        item.takenBy = k.takenBy;
        item.state = circuitState(store, m, k);
        items.push_back(std::move(item));
    }
    return items;
}

// Each name must lead to exactly one item: none and several both throw, and no list is returned
// then. Names for the same item yield one id, so "circuit 7" and "circuit:7" together give
// circuit:7 once, at the place of the first.
std::vector<std::string> resolveBackupNames(const HostPaths& paths,
                                            const std::vector<BackupItem>& items,
                                            const std::vector<std::string>& names) {
    std::vector<std::string> ids;
    auto add = [&](const std::string& id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    };
    for (const std::string& name : names) {
        std::vector<std::string> found;
        for (const BackupItem& item : items) {
            if (item.circuit) {
                // A name that is no circuit gives nullopt, which cannot equal the number set in
                // this item.
                if (circuitOfName(name) == item.circuit)
                    found.push_back(item.id);
                continue;
            }
            // A bare file name is enough while it is unique. If files of that name are kept from
            // two folders, both are found and the name is refused below as ambiguous.
            if (sameFileName(item.id, name) || sameFileName(fileNameOf(item.id), name))
                found.push_back(item.id);
        }
        if (found.empty()) {
            // A host path names the kept file it is.
            std::error_code ec;
            // Tried only when no id or file name matched. Both sides are made canonical, so a
            // relative path can match too; the error code form reports a file system error without
            // throwing.
            const auto hostName = std::filesystem::weakly_canonical(name, ec);
            for (const BackupItem& item : items)
                if (!item.circuit && !ec &&
                    std::filesystem::weakly_canonical(paths.toHost(item.id), ec) == hostName)
                    found.push_back(item.id);
        }
        if (found.empty())
            throw Failure(err::FileNotFound,
                          "File not found (no original of \"" + name + "\" is kept)");
        if (found.size() > 1)
            throw Failure(err::InvalidArgument,
                          "Invalid procedure call or argument (\"" + name +
                              "\" names several kept originals: " + joined(found) + ")");
        add(found.front());
    }
    return ids;
}

// Follows partners of partners until nothing new turns up, so a group is restored whole whichever
// member was asked for. If A names B and B names A, asking for B gives B, A.
std::vector<std::string> withPartners(const std::vector<BackupItem>& items,
                                      const std::vector<std::string>& ids) {
    std::vector<std::string> out;
    // A lambda cannot name itself, so it is handed itself as the second argument for the
    // recursion.
    const auto add = [&](const std::string& id, auto& self) -> void {
        const auto item = std::find_if(items.begin(), items.end(),
                                       [&](const BackupItem& i) { return sameFileName(i.id, id); });
        // Replaces the caller's spelling by the item's own id, which the exact comparisons here
        // and in restoreBackups depend on. An unknown id is kept as given, so that restoreBackups
        // can report it.
        const std::string& name = item == items.end() ? id : item->id;
        if (std::find(out.begin(), out.end(), name) != out.end())
            return;
        // Added before its partners are visited; this ends the recursion when partners name each
        // other.
        out.push_back(name);
        if (item != items.end())
            for (const std::string& p : item->partners)
                self(p, self);
    };
    for (const std::string& id : ids)
        add(id, add);
    return out;
}

// The base class is built first and reads ids for its message and path; only then is the list
// moved into the member. An empty list gives an empty path.
RestoreRefused::RestoreRefused(std::vector<std::string> ids)
    : Failure(err::PathFileAccess,
              "Path/File access error (not restored: changed elsewhere since the editor's last "
              "write: " +
                  joined(ids) + ")",
              ids.empty() ? std::string() : ids.front()),
      ids_(std::move(ids)) {}

// All ids are checked before the first restore, so an unknown id or a refusal leaves the game
// untouched. A failure during the loop is different: items already restored stay restored, and no
// result is returned for them.
RestoreResult restoreBackups(BackupStore& store, const RestoreSteps& steps,
                             const std::vector<std::string>& asked, bool force) {
    // Held from the states read to the last extraction: no write comes between.
    const auto lock = store.lockForAction();
    // The listing takes the reading lock while the action lock is held, so the store has to allow
    // the two to be nested.
    const std::vector<BackupItem> items = listBackups(store);
    const std::vector<std::string> ids = withPartners(items, asked);
    std::vector<std::string> elsewhere;
    for (const std::string& id : ids) {
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&](const BackupItem& i) { return i.id == id; });
        if (it == items.end())
            throw Failure(err::FileNotFound, "File not found (no original of " + id + " is kept)");
        // Partners are tested as well: an item nobody asked for by name can stop the whole
        // restore.
        if (it->state == BackupState::ChangedElsewhere)
            elsewhere.push_back(id);
    }
    if (!elsewhere.empty() && !force)
        throw RestoreRefused(elsewhere);

    RestoreResult result;
    for (const std::string& id : ids) {
        // Found for certain, as the loop above has looked up the same ids in the same list.
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&](const BackupItem& i) { return i.id == id; });
        if (it->circuit) {
            restoreCircuit(store, steps.circuits, *it->circuit);
            result.circuitsExtracted.push_back(*it->circuit);
        } else {
            restoreFile(store, id);
            noteRestoredFile(result, store.gameFolder(), id);
            // The cars are extracted again only if a step for it was given. Without one,
            // carArchive is still set and carsExtracted stays false, which tells the caller that
            // the extraction is yet to be done.
            if (roleOfGameFile(store.gameFolder(), id).kind == GameFileRole::Kind::CarArchive &&
                steps.carArchiveRestored) {
                steps.carArchiveRestored();
                result.carsExtracted = true;
            }
        }
        result.restored.push_back(id);
    }
    return result;
}

// Gathers problems instead of stopping at the first one, so one bad copy does not hide the others.
// Originals of files and circuits are checked; pictures that were only extracted are not.
std::vector<BackupProblem> verifyBackups(const BackupStore& store) {
    const auto lock = store.lockForReading();
    const BackupManifest m = store.load();
    std::vector<BackupProblem> problems;
    auto check = [&](const std::string& id, const std::string& sha, std::uint64_t size) {
        const FileRef copy = store.copyFile(sha);
        const std::string host = copy.host.string();
        if (!isRegularFile(copy.host)) {
            problems.push_back({id, "the kept copy " + copy.shown + " is missing", host});
            return;
        }
        try {
            // The digest is compared first, so the size is reported only where the bytes match
            // their digest and the record's size alone disagrees.
            const FileDigest d = digestOfFile(copy);
            if (d.sha256 != sha)
                problems.push_back(
                    {id, "the kept copy " + copy.shown + " does not match its SHA-256 " + sha,
                     host});
            else if (d.size != size)
                problems.push_back({id,
                                    "the kept copy " + copy.shown + " is " +
                                        std::to_string(d.size) + " bytes long, its record says " +
                                        std::to_string(size),
                                    host});
        } catch (const Failure& f) {
            // A copy that cannot be read becomes a problem of its own item, and the check goes on
            // with the next.
            problems.push_back({id, f.description(), host});
        }
    };
    // Without a digest the file had no original, so there is no copy to look for.
    for (const KeptFile& k : m.files)
        if (k.sha256)
            check(k.path, *k.sha256, k.size.value_or(0));
    for (const KeptCircuit& c : m.circuits) {
        // Both pictures report under the circuit's one id, so a circuit can appear twice in the
        // list; the copy named in the text tells them apart.
        check(circuitBackupId(c.circuit), c.track.sha256, c.track.size);
        check(circuitBackupId(c.circuit), c.sky.sha256, c.sky.size);
    }
    return problems;
}

} // namespace gw
