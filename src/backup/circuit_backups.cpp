/*
 * Decides which track and sky pictures count as a circuit's original, puts them in the store by
 * SHA-256 and records in the manifest what has changed since. Around an extraction, the stamps
 * from noteBeforeCircuitExtraction go to noteExtractedCircuits, which saves pictures that were
 * rewritten. Around an INSERT, keepCircuitOriginal turns saved pictures into the kept original or
 * extracts afresh, and recordCircuitInserted follows. They share the manifest's
 * circuitsFingerprint, compared with a new digest of the folder. The "before" calls must precede
 * the tool run, because the "after" calls adopt the folder as it then stands.
 */
#include "backup/circuit_backups.h"

#include "backup/folder_listing.h"
#include "backup/sha256.h"
#include "install/circuit_table.h"
#include "install/game_files.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "state/game_paths.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <system_error>

namespace gw {
namespace fs = std::filesystem;

namespace {

bool digitsAt(std::string_view s, std::size_t at, std::size_t n) {
    // Checked first so that the loop never indexes past the end; a name that is too short simply
    // does not match.
    if (s.size() < at + n)
        return false;
    for (std::size_t i = at; i < at + n; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// trackNN.bmp and skylinNN.bmp in any letter case: the pictures the editor and the user
// change, which say nothing about the game's own data.
bool isCircuitPicture(std::string_view name) {
    // The 6 is two digits plus ".bmp": "track05.bmp" has 5 + 6 = 11 characters. The exact length
    // rules out names such as "track005.bmp" and keeps the substr calls in range.
    for (std::string_view stem : {std::string_view("track"), std::string_view("skylin")})
        if (name.size() == stem.size() + 6 && sameFileName(name.substr(0, stem.size()), stem) &&
            digitsAt(name, stem.size(), 2) && sameFileName(name.substr(stem.size() + 2), ".bmp"))
            return true;
    return false;
}

bool isWriterTemporary(std::string_view name) {
    // Both parts are needed: ".x.gw-1" matches, while "x.gw-1" without the leading dot is an
    // ordinary file and counts in the fingerprint.
    return !name.empty() && name[0] == '.' && name.find(".gw-") != std::string_view::npos;
}

// Tells a missing file (nullopt) from an empty one (a vector of no bytes); callers rely on this to
// know whether there is a picture to put back.
std::optional<std::vector<std::byte>> readIfPresent(const FileRef& f) {
    if (!isRegularFile(f.host))
        return std::nullopt;
    return readWholeFile(f);
}

KeptPicture pictureOf(const std::string& name, const std::vector<std::byte>& bytes) {
    // Size and digest come from the same bytes in memory, so they agree even if the file changes
    // on disk afterwards.
    return {name, bytes.size(), sha256Hex(bytes)};
}

std::string circuitName(int circuit) {
    return "circuit " + std::to_string(circuit);
}

} // namespace

namespace {

// Every regular file below `dir`, with its size and time, as lines "path<TAB>size<TAB>time".
void listFiles(const fs::path& root, const fs::path& rel, int depth,
               std::vector<std::string>& lines) {
    // The circuits folder itself is depth 0, so files up to eight folders below it are listed.
    if (depth > 8)
        return; // deeper than any game's folders: not followed
    for (const FolderEntry& e : folderEntries(root / rel)) {
        if (e.folder) {
            listFiles(root, rel / e.name, depth + 1, lines);
            continue;
        }
        // Pictures are left out only at the top level, where the tool writes them; a track01.bmp
        // in a subfolder still counts. Writer temporaries are left out at every depth, or a write
        // in progress would look like a change.
        if (!e.regular || isWriterTemporary(e.name) || (depth == 0 && isCircuitPicture(e.name)))
            continue;
        // With an error code these calls do not throw: a file that vanishes after the listing
        // still gets a line, with the error values as its size and time, instead of ending the
        // scan.
        std::error_code ec;
        const fs::path p = root / rel / e.name;
        const auto size = fs::file_size(p, ec);
        const auto time = fs::last_write_time(p, ec).time_since_epoch().count();
        // The path is relative and uses forward slashes, so the digest does not depend on where
        // the installation lies.
        lines.push_back((rel / e.name).generic_string() + "\t" + std::to_string(size) + "\t" +
                        std::to_string(time));
    }
}

} // namespace

std::string circuitsFingerprint(const fs::path& dir) {
    std::vector<std::string> lines;
    listFiles(dir, {}, 0, lines);
    // Folder entries come in no guaranteed order; without the sort the same files could give
    // different digests.
    std::sort(lines.begin(), lines.end());
    Sha256 h;
    for (const std::string& line : lines) {
        h.update(line);
        h.update(std::string_view("\n"));
    }
    return hexDigest(h.finish());
}

std::string circuitsDirOf(const BackupStore& store) {
    return circuitsDirFromCarDir(carDirFromGameDir(store.gameFolder()));
}

// Compares, then adopts the new fingerprint, so a second call with the same value returns false.
// Since adopting it erases the evidence of the change, the marking has to happen in the same call.
bool noteCircuitsChangedElsewhere(BackupManifest& m, const std::string& fingerprintNow) {
    if (m.circuitsFingerprint == fingerprintNow)
        return false;
    const bool anything = !m.circuits.empty() || !m.extracted.empty();
    // A manifest with neither a fingerprint nor any pictures is being used for the first time, so
    // there is nothing to mark. Pictures without a fingerprint cannot be shown to match the folder
    // and are treated as changed elsewhere.
    if (m.circuitsFingerprint || anything) {
        for (KeptCircuit& c : m.circuits)
            c.elsewhereBefore = true;
        m.extracted.clear();
    }
    m.circuitsFingerprint = fingerprintNow;
    return true;
}

namespace {

// Does not throw for a missing or unreadable file: exists stays false, and time and size keep
// their defaults.
PictureStamp stampOf(const fs::path& file) {
    std::error_code ec;
    PictureStamp s;
    s.exists = fs::is_regular_file(file, ec);
    if (s.exists) {
        s.time = fs::last_write_time(file, ec);
        s.size = fs::file_size(file, ec);
    }
    return s;
}

} // namespace

PictureStamps noteBeforeCircuitExtraction(BackupStore& store,
                                          const std::vector<int>& circuits) noexcept {
    PictureStamps stamps;
    try {
        const std::string dir = circuitsDirOf(store);
        for (int c : circuits)
            for (const std::string& name : {trackFileName(c), skyFileName(c)})
                stamps[name] = stampOf(store.paths().toHost(circuitPicturePath(dir, name)));
        // Taken before the tool runs, so a difference from the manifest is not the coming
        // extraction's doing.
        const std::string fp = circuitsFingerprint(store.paths().toHost(dir));
        store.update([&](BackupManifest& m) { return noteCircuitsChangedElsewhere(m, fp); }, false);
    } catch (const std::exception&) {
    }
    return stamps;
}

void noteExtractedCircuits(BackupStore& store, const std::vector<int>& circuits,
                           const PictureStamps& before) noexcept {
    try {
        const std::string dir = circuitsDirOf(store);
        // Only pictures the extraction wrote are the game's: a circuit without a sky leaves
        // whatever sky picture was there before.
        auto written = [&](const std::string& name) -> std::optional<std::vector<std::byte>> {
            const FileRef f = store.paths().file(circuitPicturePath(dir, name));
            const PictureStamp now = stampOf(f.host);
            const auto was = before.find(name);
            // Same time and same size as before means the tool did not write the picture. A name
            // without a stamp, or one whose file did not exist then, counts as written if it
            // exists now.
            if (!now.exists || (was != before.end() && was->second.exists &&
                                was->second.time == now.time && was->second.size == now.size))
                return std::nullopt;
            return readWholeFile(f);
        };
        struct Pictures {
            int circuit;
            std::vector<std::byte> track, sky;
        };
        std::vector<Pictures> found;
        for (int c : circuits) {
            auto track = written(trackFileName(c));
            auto sky = written(skyFileName(c));
            // An original needs both pictures; a circuit for which only one was written is passed
            // over.
            if (track && sky)
                found.push_back({c, std::move(*track), std::move(*sky)});
        }
        // This digest is adopted below without marking any circuit, because the run was the
        // editor's own. That holds only if noteBeforeCircuitExtraction has already dealt with
        // earlier changes; otherwise they would be absorbed here unnoticed.
        const std::string fp = circuitsFingerprint(store.paths().toHost(dir));
        store.update([&](BackupManifest& m) {
            bool changed = false;
            if (m.circuitsFingerprint != fp) {
                m.circuitsFingerprint = fp;
                changed = true;
            }
            for (const Pictures& p : found) {
                // A kept original is final: later extractions may already show what the editor
                // inserted.
                if (m.findCircuit(p.circuit))
                    continue;
                ExtractedCircuit e{p.circuit, pictureOf(trackFileName(p.circuit), p.track),
                                   pictureOf(skyFileName(p.circuit), p.sky), utcTimestamp()};
                // The same pictures are already recorded, so the entry and its timestamp stay and
                // the manifest is not reported as changed.
                if (ExtractedCircuit* old = m.findExtracted(p.circuit);
                    old && old->track == e.track && old->sky == e.sky)
                    continue;
                // The copies go in before the entry that names them, so a failed copy leaves no
                // entry pointing at it.
                store.putCopy(p.track, e.track.sha256);
                store.putCopy(p.sky, e.sky.sha256);
                if (ExtractedCircuit* old = m.findExtracted(p.circuit))
                    *old = std::move(e);
                else
                    m.extracted.push_back(std::move(e));
                changed = true;
            }
            return changed;
        });
    } catch (const std::exception&) {
    }
}

// Works in two stages. The first needs no tool run: it accepts an original kept earlier or
// promotes the last extraction. Only if neither is usable does the second set the user's pictures
// aside, extract, record the result and put them back.
void keepCircuitOriginal(BackupStore& store, const CircuitExtraction& extract, int circuit,
                         const std::string& action) {
    const std::string dir = circuitsDirOf(store);
    const std::string whatKept = "the original pictures of " + circuitName(circuit);
    const std::string untouched = "nothing was inserted into " + circuitName(circuit);
    const FileRef track = store.paths().file(circuitPicturePath(dir, trackFileName(circuit)));
    const FileRef sky = store.paths().file(circuitPicturePath(dir, skyFileName(circuit)));
    // A first estimate, raised once the picture sizes are known. `fail` captures it by reference
    // and so reports the value current at the time of the failure.
    std::uint64_t needed = 4096;
    auto fail = [&](const Failure& f) { return store.keepFailure(f, whatKept, untouched, needed); };

    bool kept = false;
    try {
        const std::string fp = circuitsFingerprint(store.paths().toHost(dir));
        store.update([&](BackupManifest& m) {
            // Must come before findExtracted: when the folder has changed it empties m.extracted,
            // which forces a fresh extraction below.
            bool changed = noteCircuitsChangedElsewhere(m, fp);
            if (const KeptCircuit* k = m.findCircuit(circuit)) {
                // Kept already: the INSERT may go on only while there is a way back.
                for (const KeptPicture* p : {&k->track, &k->sky}) {
                    const FileRef copy = store.copyFile(p->sha256);
                    std::error_code ec;
                    const auto size = fs::file_size(copy.host, ec);
                    // Checks presence and size only, not the digest, for both pictures.
                    if (ec || size != p->size)
                        throw BackupNotKept(
                            err::FileNotFound,
                            "File not found (the kept original " + p->name + " of " +
                                circuitName(circuit) + ", " + copy.shown +
                                (ec ? std::string(", is missing") : ", is of the wrong size") +
                                ", so " + untouched +
                                ": see what is lost with \"gridwerk-cli backup verify\", and "
                                "to take the circuit as it is now as its original, "
                                "\"gridwerk-cli backup forget circuit:" +
                                std::to_string(circuit) + "\")",
                            copy.shown);
                }
                kept = true;
                return changed;
            }
            // The last extraction is the game's as long as the folder has not changed since.
            const ExtractedCircuit* e = m.findExtracted(circuit);
            // Both copies must still be sound; if one is not, the circuit is extracted afresh
            // instead of failing.
            if (!e || !store.copyIsSound(e->track.sha256) || !store.copyIsSound(e->sky.sha256))
                return changed;
            // Copies the pictures out of `e` before the erase below, which invalidates that
            // pointer.
            m.circuits.push_back({circuit, e->track, e->sky, utcTimestamp(), action, false, false});
            std::erase_if(m.extracted,
                          [&](const ExtractedCircuit& x) { return x.circuit == circuit; });
            kept = true;
            return true;
        });
    } catch (const BackupNotKept&) {
        // Already carries its full message, so it must not go through `fail` like other failures.
        throw;
    } catch (const Failure& f) {
        throw fail(f);
    }
    if (kept)
        return;

    // Extracted afresh: the tool writes the game's pictures over the user's, which are put
    // aside in the store (so that even a killed editor leaves them there) and put back.
    const auto userTrack = readIfPresent(track);
    const auto userSky = readIfPresent(sky);
    const FileRef asideTrack = hostFile(store.folder() / "work" / trackFileName(circuit));
    const FileRef asideSky = hostFile(store.folder() / "work" / skyFileName(circuit));
    try {
        std::error_code ec;
        fs::create_directories(store.folder() / "work", ec);
        if (ec)
            throw fileFailure(ec, "create the folder", (store.folder() / "work").string(),
                              store.folder() / "work");
        if (userTrack)
            writeWholeFile(asideTrack, *userTrack);
        if (userSky)
            writeWholeFile(asideSky, *userSky);
    } catch (const Failure& f) {
        throw fail(f);
    }
    // The copies in "work" are removed last, so a failed write leaves them for the user to
    // recover. Where the user had no picture, nothing is written back and an extracted one stays.
    auto putBack = [&] {
        if (userTrack)
            writeWholeFile(track, *userTrack);
        if (userSky)
            writeWholeFile(sky, *userSky);
        removeFileIfPresent(asideTrack);
        removeFileIfPresent(asideSky);
    };
    try {
        // Gone first, so that a picture the game does not have shows as missing.
        removeFileIfPresent(track);
        removeFileIfPresent(sky);
        extract(dir, circuit);
        const auto gameTrack = readIfPresent(track);
        const auto gameSky = readIfPresent(sky);
        if (!gameTrack || !gameSky)
            throw Failure(err::FileNotFound,
                          "File not found (f1tradv.exe gave no " +
                              (gameTrack ? skyFileName(circuit) : trackFileName(circuit)) +
                              " for " + circuitName(circuit) +
                              ", so its original could not be inserted again)");
        // For pictures of 60000 and 20000 bytes this gives 84096, which a failure from here on
        // reports as the space needed.
        needed = gameTrack->size() + gameSky->size() + 4096;
        const KeptPicture t = pictureOf(trackFileName(circuit), *gameTrack);
        const KeptPicture s = pictureOf(skyFileName(circuit), *gameSky);
        const std::string fp = circuitsFingerprint(store.paths().toHost(dir));
        store.update([&](BackupManifest& m) {
            // Runs before the new entry is added, so a change found here marks the circuits kept
            // earlier but not this one.
            noteCircuitsChangedElsewhere(m, fp);
            if (m.findCircuit(circuit))
                return true; // another editor kept it meanwhile: the first one stays
            store.putCopy(*gameTrack, t.sha256);
            store.putCopy(*gameSky, s.sha256);
            m.circuits.push_back({circuit, t, s, utcTimestamp(), action, false, false});
            std::erase_if(m.extracted,
                          [&](const ExtractedCircuit& x) { return x.circuit == circuit; });
            return true;
        });
    } catch (const Failure& f) {
        // Built before putBack runs, so the first failure keeps its number and file even if
        // putting back fails too; the second only adds to the text.
        const BackupNotKept reported = fail(f);
        try {
            putBack();
        } catch (const Failure& g) {
            throw BackupNotKept(reported.number(),
                                reported.description() + "; your pictures of " +
                                    circuitName(circuit) + " could not be put back (" +
                                    g.description() + ") and are in " +
                                    (store.folder() / "work").string(),
                                reported.file());
        }
        throw reported;
    } catch (...) {
        // Exceptions other than Failure pass on unchanged. An error while putting back is dropped
        // here so that the rethrow delivers the first one.
        try {
            putBack();
        } catch (const std::exception&) {
        }
        throw;
    }
    // The original is recorded by now, but the throw still stops the INSERT: the folder may hold
    // the game's pictures in place of the user's.
    try {
        putBack();
    } catch (const Failure& g) {
        throw Failure(g.number(),
                      g.description() + "; your pictures of " + circuitName(circuit) + " are in " +
                          (store.folder() / "work").string() + ", and nothing was inserted",
                      g.file());
    }
}

void recordCircuitInserted(BackupStore& store, int circuit, bool succeeded) {
    const std::string fp = circuitsFingerprint(store.paths().toHost(circuitsDirOf(store)));
    try {
        store.update(
            [&](BackupManifest& m) {
                bool changed = false;
                KeptCircuit* k = m.findCircuit(circuit);
                // A failed run counts as a change if it altered the folder, as it may have written
                // part of its data. This test needs the old fingerprint, so it must stay ahead of
                // the assignment below.
                if (k && !k->changedByEditor && (succeeded || m.circuitsFingerprint != fp)) {
                    k->changedByEditor = true;
                    changed = true;
                }
                if (m.circuitsFingerprint != fp) {
                    m.circuitsFingerprint = fp;
                    changed = true;
                }
                return changed;
            },
            false);
    } catch (const Failure& f) {
        throw Failure(f.number(),
                      f.description() + "; " + circuitName(circuit) +
                          " was inserted, but this could not be noted among its "
                          "backups, so the circuits will show as changed elsewhere",
                      f.file());
    }
}

BackupState circuitState(const BackupStore& store, const BackupManifest& m, const KeptCircuit& k) {
    const std::string fp = circuitsFingerprint(store.paths().toHost(circuitsDirOf(store)));
    // A change made elsewhere outranks the editor's own, and elsewhereBefore keeps it visible
    // after a newer fingerprint has been adopted. A manifest without a fingerprint also ends up
    // here.
    if (k.elsewhereBefore || m.circuitsFingerprint != fp)
        return BackupState::ChangedElsewhere;
    return k.changedByEditor ? BackupState::ChangedByEditor : BackupState::Unchanged;
}

} // namespace gw
