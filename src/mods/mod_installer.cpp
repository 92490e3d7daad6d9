/*
 * Puts mod packages into the game and takes them out again, keeping a registry beside the backups.
 * Installed mods form a stack in which a later entry lies above an earlier one, and each remembers
 * what its slots held before it. A change first keeps the present contents as copies named by
 * digest, then saves a pending record, and only then writes game files and runs the tools. Success
 * saves the new stack and clears the record; a Failure on the way plays it back. A record left by
 * a run that stopped is undone before the next change starts.
 */
#include "mods/mod_installer.h"

#include "backup/backup_restore.h"
#include "backup/circuit_backups.h"
#include "backup/game_backups.h"
#include "backup/sha256.h"
#include "cars/car_tool_steps.h"
#include "install/circuit_table.h"
#include "install/game_files.h"
#include "install/sound_table.h"
#include "install/team_table.h"
#include "mods/scratch_folder.h"
#include "pictures/game_bitmap.h"
#include "pictures/slot_picture_plan.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_export.h"
#include "sounds/sound_import_plan.h"
#include "sounds/sound_options.h"
#include "state/game_paths.h"
#include "tools/tool_output_check.h"
#include "tracks/track_tool_steps.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

namespace gw {

namespace {

// Two lower-case digits a byte, high half first: the bytes 0x3A 0x07 give "3a07". The sound
// records are kept in the registry in this form and bytesOfHex turns them back.
std::string hexOf(std::span<const std::byte> b) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::byte x : b) {
        s += digits[static_cast<unsigned>(x) >> 4];
        s += digits[static_cast<unsigned>(x) & 15];
    }
    return s;
}

// Reads pairs of digits, so "3a07" gives 0x3A 0x07; the loop's bound leaves out a single digit at
// the end, and an empty text gives no bytes.
std::vector<std::byte> bytesOfHex(const std::string& s) {
    std::vector<std::byte> b;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2)
        b.push_back(static_cast<std::byte>(std::stoi(s.substr(i, 2), nullptr, 16)));
    return b;
}

std::string circuitsDirOf(const EditorState& state) {
    return state.gamePaths().CircuitsDir;
}

// Where a slot's content lives in the game.
std::string carPicture(const EditorState& s, int row) {
    return carPicturePath(s.gamePaths().CarDir, carFileName(row));
}
std::string trackPicture(const EditorState& s, int n) {
    return circuitPicturePath(circuitsDirOf(s), trackFileName(n));
}
std::string skyPicture(const EditorState& s, int n) {
    return circuitPicturePath(circuitsDirOf(s), skyFileName(n));
}
std::string wavePath(const EditorState& s, int row) {
    return soundWaveName(s.gamePaths().DataDir, std::string(soundName(row)));
}

// The nullopt for an absent file makes the result comparable with a kept digest: absent before and
// absent now count as equal, absent and present as different.
std::optional<std::string> digestNow(const HostPaths& paths, const std::string& gamePath) {
    const FileRef f = paths.file(gamePath);
    if (!isRegularFile(f.host))
        return std::nullopt;
    return sha256OfFile(f);
}

// The game files a change of `slots` may write.
std::vector<std::string> filesOfSlots(const EditorState& s, const std::vector<ModSlot>& slots) {
    std::vector<std::string> r;
    // Names are compared with sameFileName, so a file shared by several slots is listed once: two
    // cars give two pictures and one archive, three entries in all.
    const auto add = [&](const std::string& p) {
        if (std::none_of(r.begin(), r.end(),
                         [&](const std::string& q) { return sameFileName(p, q); }))
            r.push_back(p);
    };
    for (const ModSlot& slot : slots)
        switch (slot.kind) {
        case ModSlotKind::Car:
            add(carPicture(s, slot.number));
            add(carArchivePath(s.gamePaths().CarDir));
            break;
        case ModSlotKind::Circuit:
            add(trackPicture(s, slot.number));
            // The sky is listed for each circuit slot, also when the mod brings none, because the
            // list goes by slot and not by the package's content.
            add(skyPicture(s, slot.number));
            break;
        case ModSlotKind::Sound:
            add(wavePath(s, slot.number));
            add(bankPath(s.gamePaths().DataDir));
            break;
        case ModSlotKind::Options:
            add(soundIniPathFromCarDir(s.gamePaths().CarDir));
            break;
        }
    return r;
}

// The order is cars, circuits, sounds, options, and it carries over to the preview's lines and to
// the slots saved with an installed mod. The options are a single slot, so their number is just 0.
std::vector<ModSlot> slotsOf(const ModManifest& m) {
    std::vector<ModSlot> r;
    for (const auto& c : m.cars)
        r.push_back({ModSlotKind::Car, c.team});
    for (const auto& c : m.circuits)
        r.push_back({ModSlotKind::Circuit, c.circuit});
    for (const auto& s : m.sounds)
        r.push_back({ModSlotKind::Sound, s.row});
    if (m.options)
        r.push_back({ModSlotKind::Options, 0});
    return r;
}

// The copy of content with this digest, kept for the mods beside the backups' own copies
// (which the backups prune as their originals go).
FileRef modCopy(const BackupStore& store, const std::string& digest) {
    // The digest is the file name, so equal contents of different game files or mods share one
    // copy.
    return hostFile(store.folder() / "mod-copies" / digest);
}

// The content of `gamePath` kept as a mod copy, read back and checked; its digest (nullopt:
// absent).
std::optional<std::string> keepContent(BackupStore& store, const HostPaths& paths,
                                       const std::string& gamePath) {
    const FileRef f = paths.file(gamePath);
    if (!isRegularFile(f.host))
        return std::nullopt;
    // The file is read once and both the digest and the copy come from these bytes, so the two
    // cannot differ if the file changes in between.
    const std::vector<std::byte> b = readWholeFile(f);
    const std::string d = sha256Hex(b);
    const FileRef copy = modCopy(store, d);
    // A copy already there is used only if its content still gives the digest it is named by; a
    // damaged one is written again below.
    if (isRegularFile(copy.host) && sha256OfFile(copy) == d)
        return d;
    std::error_code ec;
    std::filesystem::create_directories(copy.host.parent_path(), ec);
    if (ec)
        throw fileFailure(ec, "make", copy.host.parent_path().string());
    writeWholeFile(copy, b);
    // The check comes before any game file is changed, since undoing and removing have nothing but
    // this copy to put back.
    if (sha256OfFile(copy) != d)
        throw Failure(err::DeviceIO, "The copy " + copy.shown + " does not read back as written",
                      copy.shown);
    return d;
}

// keepContent once per game file within one action: a file is read, hashed and its copy
// checked once however many slots name it.
struct Keeper {
    BackupStore& store;
    const HostPaths& paths;
    // Keyed by the path as spelled. An absent file is remembered too, as nullopt, so a found entry
    // is told from a missing one by the iterator and not by its value.
    std::map<std::string, std::optional<std::string>> done;
    std::optional<std::string> keep(const std::string& gamePath) {
        const auto it = done.find(gamePath);
        if (it != done.end())
            return it->second;
        // The right side is evaluated before the entry is made, so a keepContent that throws
        // leaves no entry that would pass for an absent file.
        return done[gamePath] = keepContent(store, paths, gamePath);
    }
};

// What `slot` holds now, its files kept as copies.
SlotBefore slotNow(Keeper& keeper, const HostPaths& paths, const EditorState& s,
                   const ModSlot& slot) {
    SlotBefore b;
    b.slot = slot;
    switch (slot.kind) {
    case ModSlotKind::Car:
        b.picture = keeper.keep(carPicture(s, slot.number));
        break;
    case ModSlotKind::Circuit:
        b.picture = keeper.keep(trackPicture(s, slot.number));
        b.sky = keeper.keep(skyPicture(s, slot.number));
        break;
    case ModSlotKind::Sound:
        b.wave = keeper.keep(wavePath(s, slot.number));
        // The bank is shared by the sounds, so just this row's bytes are kept, as hex. Removing
        // the mod can then put back one record and leave the other rows as they are.
        b.record =
            hexOf(readFileRange(paths.file(bankPath(s.gamePaths().DataDir)),
                                SoundTable::recordOffset(slot.number), SoundTable::usedSpan));
        break;
    case ModSlotKind::Options: {
        // The options are read into a copy, so that looking at the files does not change the
        // caller's state.
        EditorState copy = s;
        readSoundOptions(paths, copy);
        // The order music, saturation, fade matters: putSlotBack takes the three by position.
        b.options = {copy.soundOptions().MusicOnOff, std::to_string(copy.soundOptions().DistSatur),
                     std::to_string(copy.soundOptions().DistFade)};
        break;
    }
    }
    return b;
}

// The counterpart of keepContent: a digest brings back the content of its copy, and nullopt,
// meaning that the file was absent, removes whatever is there now.
void writeOrRemove(BackupStore& store, const HostPaths& paths, const std::string& gamePath,
                   const std::optional<std::string>& digest) {
    const FileRef f = paths.file(gamePath);
    if (digest)
        writeWholeFile(f, readWholeFile(modCopy(store, *digest)));
    else
        removeFileIfPresent(f);
}

// Puts the content `b` back into its slot: pictures through the game's tools, sounds and
// options as the tabs write them.
void putSlotBack(ToolRunner& runner, EditorState& state, const HostPaths& paths, BackupStore& store,
                 const SlotBefore& b, BusyButton* busy) {
    const std::string action = "mod removal";
    switch (b.slot.kind) {
    case ModSlotKind::Car:
        // The picture file has to be in place before the insert, which carries it into the game's
        // data. With no picture before, the file is removed and no tool is run.
        writeOrRemove(store, paths, carPicture(state, b.slot.number), b.picture);
        if (b.picture)
            insertCar(runner, state, b.slot.number, busy);
        break;
    case ModSlotKind::Circuit:
        writeOrRemove(store, paths, trackPicture(state, b.slot.number), b.picture);
        writeOrRemove(store, paths, skyPicture(state, b.slot.number), b.sky);
        // insertTrack counts from 0 and the slots from 1, so circuit 16 is passed as 15. Both
        // pictures are put back before it runs.
        if (b.picture)
            insertTrack(runner, state, b.slot.number - 1, busy);
        break;
    case ModSlotKind::Sound: {
        const std::string wave = wavePath(state, b.slot.number);
        // The wave and the bank go through the store, unlike the pictures above, because they are
        // files the backups keep originals of.
        store.writeKeepingOriginal(
            wave, action, [&] { writeOrRemove(store, paths, wave, b.wave); }, true);
        const std::string bank = bankPath(state.gamePaths().DataDir);
        const std::vector<std::byte> record = bytesOfHex(b.record);
        // Only the record's own span is written, at the offset of its row, so changes made since
        // to other sounds in the bank survive.
        store.writeRecordKeepingOriginal(bank, action, [&](const SpanJournal& journal) {
            writeFileSpan(paths.file(bank), SoundTable::recordOffset(b.slot.number), record,
                          journal);
        });
        // Read back from the bank just written, so the editor's state shows the record now in the
        // file and not the mod's.
        state.setSound(b.slot.number, readSoundRecord(paths.file(bank), b.slot.number));
        break;
    }
    case ModSlotKind::Options:
        writeSoundOptions(paths, state, b.options.at(0), b.options.at(1), b.options.at(2));
        break;
    }
}

// Runs an INSERT of pictures the game may hold already (`held`: the slot's picture file was
// the mod's before): the tool then leaves the game as it was, which is no failure here.
void insertAlready(bool held, const std::function<void()>& insert) {
    try {
        insert();
    } catch (const ToolDidNothing&) {
        // The exception is swallowed only when the slot's files already held the mod's bytes.
        // Otherwise a tool that did nothing means the mod did not get in, and the caller must see
        // it.
        if (!held)
            throw;
    }
}

// True for the game files the backups keep (the car archive, the bank, the waves, the sound
// options); the pictures beside the archive and in the circuits folder are the tools' work
// files, which the backups do not keep.
bool backupsKeep(const EditorState& s, const std::string& gamePath) {
    if (sameFileName(gamePath, carArchivePath(s.gamePaths().CarDir)) ||
        sameFileName(gamePath, bankPath(s.gamePaths().DataDir)) ||
        sameFileName(gamePath, soundIniPathFromCarDir(s.gamePaths().CarDir)))
        return true;
    // Waves are recognised by the table's own names, not by their folder, so another file in
    // DataDir does not count as kept.
    for (int row = 0; row < SoundTable::rowCount; ++row)
        if (sameFileName(gamePath, wavePath(s, row)))
            return true;
    return false;
}

// Undoes a change cut short: every file back to its content before, the circuits inserted
// again from their pictures before.
std::vector<std::string> undoPending(ToolRunner& runner, EditorState& state, const HostPaths& paths,
                                     BackupStore& store, const PendingModChange& p,
                                     BusyButton* busy) {
    // Collects what was put back, game paths first and then circuit names, for the caller to
    // report. The list stays empty when nothing had been changed yet.
    std::vector<std::string> done;
    // The files come before the circuits because insertTrack below needs the earlier pictures in
    // place. Cars need no insert of their own: their archive is among these files and comes back
    // whole.
    for (const auto& file : p.files) {
        const std::string& path = file.first;
        const std::optional<std::string>& before = file.second;
        // Files already as they were are passed over, so an undo that was itself cut short can
        // simply be run again from the start.
        if (digestNow(paths, path) == before)
            continue;
        if (backupsKeep(state, path))
            store.writeKeepingOriginal(
                path, "mod undo", [&] { writeOrRemove(store, paths, path, before); }, true);
        else
            writeOrRemove(store, paths, path, before);
        done.push_back(path);
    }
    // The circuits' data changes only through the tool; a folder as it was before means that
    // no circuit was inserted, and there is nothing to insert back.
    if (!p.circuits.empty() && p.circuitsFolder &&
        circuitsFingerprint(paths.toHost(circuitsDirOf(state))) == *p.circuitsFolder)
        return done;
    // Also reached when the record has no fingerprint to compare; the circuits are then inserted
    // again in any case. One that had no picture before is named in the result but not inserted.
    for (const SlotBefore& c : p.circuits) {
        if (c.picture)
            insertTrack(runner, state, c.slot.number - 1, busy);
        done.push_back(slotText(c.slot));
    }
    return done;
}

// Stops a change before it touches a game file when the run keeps no backups, since the registry
// and the copies needed for an undo live in the store's folder.
BackupStore requireStore(ToolRunner& runner, const EditorState& state) {
    std::optional<BackupStore> s = backupsOf(runner, state);
    if (!s)
        throw Failure(
            err::InvalidArgument,
            "Mods are installed only on top of the backups, which this run keeps none of");
    return std::move(*s);
}

// Does not return normally: it ends in a Failure with the first error's number and file, whether
// the undo worked or not. `reg.pending` must be set, as it is dereferenced unchecked.
void finishFailed(ToolRunner& runner, EditorState& state, const HostPaths& paths,
                  BackupStore& store, ModRegistry& reg, const Failure& f, BusyButton* busy,
                  const std::string& what) {
    try {
        undoPending(runner, state, paths, store, *reg.pending, busy);
        // Cleared only once the undo has gone through. If undoPending throws, the saved registry
        // still has the record, and that is what lets the next start try again.
        reg.pending.reset();
        saveModRegistry(store, reg);
    } catch (const Failure& g) {
        throw Failure(f.number(),
                      f.description() + "; " + what +
                          " was stopped, and putting back what it "
                          "had changed failed too (" +
                          g.description() + "): the next start tries again",
                      f.file());
    }
    // Stands outside the try block, so the catch above cannot take this report of a successful
    // undo for a failed one.
    throw Failure(f.number(),
                  f.description() + "; " + what +
                      " was stopped and every file it had changed "
                      "is as it was before",
                  f.file());
}

// Takes one mod out of the stack, whatever its place in it. The caller holds the store's lock and
// has settled any earlier pending change, as withRegistry does; the record written here replaces
// the one in `reg`.
void removeLocked(ToolRunner& runner, EditorState& state, const HostPaths& paths,
                  BackupStore& store, ModRegistry& reg, const std::string& id, bool force,
                  BusyButton* busy) {
    auto it = std::find_if(reg.mods.begin(), reg.mods.end(),
                           [&](const InstalledMod& m) { return m.id == id; });
    if (it == reg.mods.end())
        throw Failure(err::FileNotFound, "No mod \"" + id + "\" is installed");
    // Kept as an index because the mod is erased from the copy `next`, where an iterator into
    // `reg.mods` would not be valid.
    const std::size_t index = static_cast<std::size_t>(it - reg.mods.begin());

    // Slots a mod above took since: their content stays, and what this mod's slot held
    // before becomes what the lowest mod above it holds over.
    ModRegistry next = reg;
    // The slots no mod above has taken; only their content is put back into the game.
    std::vector<SlotBefore> own;
    // Say A, then B, then C were installed and all took car 3. Removing A leaves C's picture in
    // the game and hands A's earlier content to B, the first found above. Removing C finds nobody
    // above, so the content from before C goes back into the game.
    for (const SlotBefore& b : it->slots) {
        bool taken = false;
        for (std::size_t j = index + 1; j < next.mods.size() && !taken; ++j)
            for (auto& s : next.mods[j].slots)
                if (s.slot == b.slot) {
                    s = b;
                    taken = true;
                    break;
                }
        if (!taken)
            own.push_back(b);
    }
    // Only these slots' files are checked, kept and written. If mods above took all of them, no
    // slot is put back and the removal is a change of the registry alone.
    std::vector<ModSlot> ownSlots;
    for (const auto& b : own)
        ownSlots.push_back(b.slot);
    const std::vector<std::string> files = filesOfSlots(state, ownSlots);

    if (!force) {
        std::vector<std::string> elsewhere;
        // Looks for files this removal would overwrite although something other than the editor
        // changed them. Circuit items are left out of the test, and changes to other files do not
        // stand in the way.
        for (const BackupItem& item : listBackups(store))
            if (item.state == BackupState::ChangedElsewhere && !item.circuit &&
                std::any_of(files.begin(), files.end(),
                            [&](const std::string& p) { return sameFileName(p, item.id); }))
                elsewhere.push_back(item.id);
        if (!elsewhere.empty()) {
            std::string list;
            for (const auto& e : elsewhere)
                list += (list.empty() ? "" : ", ") + e;
            throw ModRemoveRefused(err::PathFileAccess,
                                   "The mod \"" + id + "\" is not removed: " + list +
                                       " changed elsewhere since (--force puts it back anyway)");
        }
    }

    PendingModChange p{"remove", id, {}, {}, std::nullopt};
    // Taken before the first write, so that an undo can tell whether the circuits folder was
    // touched at all.
    p.circuitsFolder = circuitsFingerprint(paths.toHost(circuitsDirOf(state)));
    Keeper keeper{store, paths, {}};
    // "Before" here means before the removal, so these copies hold the mod's own content. Undoing
    // a failed removal brings the mod back, not what lay under it.
    for (const auto& f : files)
        p.files.emplace_back(f, keeper.keep(f));
    for (const auto& b : own)
        if (b.slot.kind == ModSlotKind::Circuit)
            p.circuits.push_back(slotNow(keeper, paths, state, b.slot));
    reg.pending = p;
    // Has to be saved before the first game file is written: if the run stops after this, the
    // record on disk is the only trace of what to put back.
    saveModRegistry(store, reg);
    try {
        for (const SlotBefore& b : own)
            putSlotBack(runner, state, paths, store, b, busy);
    } catch (const Failure& f) {
        // `reg` is passed, not `next`: its list still has the mod, which is right once the files
        // are back as they were.
        finishFailed(runner, state, paths, store, reg, f, busy, "the removal of " + id);
    }
    next.mods.erase(next.mods.begin() + static_cast<std::ptrdiff_t>(index));
    next.pending.reset();
    // One save both drops the mod and ends the pending change, so the saved registry does not show
    // one without the other. `reg` takes the new list only after the save has succeeded.
    saveModRegistry(store, next);
    reg = std::move(next);
}

// Runs `f` with the store locked, the registry loaded, and any change cut short undone first.
template <typename F>
auto withRegistry(ToolRunner& runner, EditorState& state, const HostPaths& paths, BusyButton* busy,
                  F&& f) {
    BackupStore store = requireStore(runner, state);
    // Taken before the registry is loaded and held until `f` has returned, so loading, changing
    // and saving happen under one lock.
    const auto lock = store.lockForAction();
    store.repairInterruptedWrites();
    ModRegistry reg = loadModRegistry(store);
    // Settled and saved before `f` runs. Otherwise `f` would keep half-changed files as the
    // content to go back to, and its own record would overwrite this one.
    if (reg.pending) {
        undoPending(runner, state, paths, store, *reg.pending, busy);
        reg.pending.reset();
        saveModRegistry(store, reg);
    }
    return f(store, reg);
}

// A sound is the mod's only with its record's settings too: a mod that changes only the
// volume or the loop of a sound changes the game although the wave is the same.
bool sameSettings(const HostPaths& paths, const EditorState& state, const ModSound& s) {
    // A record that cannot be read counts as different, so the preview can still list the sound
    // instead of failing.
    try {
        const SoundEntry now =
            readSoundRecord(paths.file(bankPath(state.gamePaths().DataDir)), s.row);
        return now.stored == s.stored && now.volume == s.volume && now.loopStart == s.loopStart &&
               now.loopEnd == s.loopEnd;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace

// The first line reads like "Red Cars 1.2.0 (red-cars), CC-BY-4.0", with " by " and the author
// before the comma when one is given.
std::vector<std::string> ModInstallPreview::lines() const {
    std::vector<std::string> r;
    r.push_back(manifest.name + " " + manifest.version + " (" + manifest.id + ")" +
                (manifest.author.empty() ? "" : " by " + manifest.author) + ", " +
                manifest.licence);
    if (!manifest.description.empty())
        r.push_back(manifest.description);
    if (installedVersion)
        r.push_back("replaces the installed version " + *installedVersion);
    for (const ModChange& c : changes) {
        std::string line = "  " + c.what;
        // At most one remark a slot: another mod's ownership is named first, even if the bytes are
        // the same, because it is what decides about a conflict.
        if (c.ownedBy)
            line += ": owned by the mod " + *c.ownedBy;
        else if (c.sameAsNow)
            line += ": the game holds this already";
        r.push_back(line);
    }
    return r;
}

// Compares the package with the game slot by slot and takes no lock. It throws for a circuit
// picture of the wrong form, so installMod, which calls it first, refuses such a package before
// changing anything.
ModInstallPreview previewModInstall(const ModPackage& package, const EditorState& state,
                                    const HostPaths& paths) {
    ModInstallPreview pv;
    pv.manifest = package.manifest;
    if (package.manifest.preview)
        pv.previewPng = package.bytesOf(*package.manifest.preview);
    // Stays empty when there is no backups folder to be had; the preview then shows no owners and
    // no installed version instead of failing.
    ModRegistry reg;
    if (const auto root = [&]() -> std::optional<std::filesystem::path> {
            try {
                return userBackupsFolder();
            } catch (const Failure&) {
                return std::nullopt;
            }
        }())
        reg = loadModRegistry(BackupStore(paths, gameFolderOf(state), *root));
    if (const InstalledMod* same = reg.find(package.manifest.id))
        pv.installedVersion = same->version;
    // An absent game file gives nullopt, which equals no digest, so it is not reported as already
    // held.
    const auto sameBytes = [&](const std::string& gamePath, const ModFile& f) {
        return digestNow(paths, gamePath) == std::optional<std::string>(f.sha256);
    };
    for (const ModSlot& slot : slotsOf(package.manifest)) {
        ModChange c{slot, slotText(slot), std::nullopt, false};
        // A slot owned by an earlier version of the same mod is not a conflict, which lets an
        // update go through without being told to replace.
        if (const InstalledMod* owner = reg.ownerOf(slot);
            owner && owner->id != package.manifest.id)
            c.ownedBy = owner->id;
        switch (slot.kind) {
        case ModSlotKind::Car:
            for (const auto& car : package.manifest.cars)
                if (car.team == slot.number)
                    c.sameAsNow = sameBytes(carPicture(state, slot.number), car.picture);
            break;
        case ModSlotKind::Circuit:
            for (const auto& ci : package.manifest.circuits) {
                if (ci.circuit != slot.number)
                    continue;
                const auto check = [&](const std::string& gamePath, const ModFile& f,
                                       ImageSlot kind) {
                    // The game's present picture sets the form. When no format can be had from it,
                    // there is nothing to compare with and the package's picture passes this
                    // check.
                    const std::optional<SlotFormat> now = slotFormatFor(kind, paths.file(gamePath));
                    const auto& b = package.bytesOf(f);
                    if (now && !slotTakesAsIs(b, *now))
                        throw Failure(err::InvalidPicture,
                                      "The mod " + package.shown + " is refused: " + f.entry +
                                          " is not of the form of the game's picture of " + c.what +
                                          " (" + std::to_string(now->width) + " x " +
                                          std::to_string(now->height) + ", " +
                                          std::to_string(now->bits) + " bits)",
                                      package.shown);
                };
                check(trackPicture(state, slot.number), ci.track, ImageSlot::Track);
                if (ci.sky)
                    check(skyPicture(state, slot.number), *ci.sky, ImageSlot::Sky);
                // A mod without a sky leaves the game's sky alone, so the track by itself decides
                // whether the circuit is already held.
                c.sameAsNow = sameBytes(trackPicture(state, slot.number), ci.track) &&
                              (!ci.sky || sameBytes(skyPicture(state, slot.number), *ci.sky));
            }
            break;
        case ModSlotKind::Sound:
            for (const auto& s : package.manifest.sounds)
                if (s.row == slot.number)
                    c.sameAsNow = sameBytes(wavePath(state, slot.number), s.wave) &&
                                  sameSettings(paths, state, s);
            break;
        case ModSlotKind::Options: {
            // Read into a copy, as the caller's state is not to change. If the read fails,
            // sameAsNow stays false and the slot is still listed.
            EditorState copy = state;
            try {
                readSoundOptions(paths, copy);
                c.sameAsNow = copy.soundOptions().MusicOnOff == package.manifest.options->music &&
                              copy.soundOptions().DistSatur == package.manifest.options->satur &&
                              copy.soundOptions().DistFade == package.manifest.options->fade;
            } catch (const Failure&) {
            }
            break;
        }
        }
        // Each owner is entered once, in the order met: a mod owning three of the slots gives one
        // name here but three marked changes.
        if (c.ownedBy && std::find(pv.conflictingMods.begin(), pv.conflictingMods.end(),
                                   *c.ownedBy) == pv.conflictingMods.end())
            pv.conflictingMods.push_back(*c.ownedBy);
        pv.changes.push_back(std::move(c));
    }
    return pv;
}

ModInstallResult installMod(ToolRunner& runner, EditorState& state, const HostPaths& paths,
                            const ModPackage& package, ModConflict conflict, BusyButton* busy) {
    // Made before the mod's own earlier version is removed, so the changes returned at the end
    // describe the game as the player saw it in the preview.
    const ModInstallPreview pv = previewModInstall(package, state, paths);
    if (pv.hasConflicts() && conflict == ModConflict::Refuse) {
        std::string slots;
        for (const auto& c : pv.changes)
            if (c.ownedBy)
                slots += (slots.empty() ? "" : ", ") + c.what + " (" + *c.ownedBy + ")";
        throw ModConflictRefused("The mod " + package.manifest.id +
                                     " is not installed: other mods own " + slots +
                                     " (--replace takes them)",
                                 pv.conflictingMods);
    }
    return withRegistry(runner, state, paths, busy, [&](BackupStore& store, ModRegistry& reg) {
        // The earlier version goes first, with force, so that files changed elsewhere do not block
        // an update. This must come before contents are kept below: otherwise the new version
        // would remember the old one's content as what was there before it. Slots the new version
        // no longer names are put back by it too.
        if (reg.find(package.manifest.id))
            removeLocked(runner, state, paths, store, reg, package.manifest.id, true, busy);
        const ModManifest& m = package.manifest;
        const std::vector<ModSlot> slots = slotsOf(m);
        const std::vector<std::string> files = filesOfSlots(state, slots);

        InstalledMod im{m.id, m.name, m.version, m.author, utcTimestamp(), {}, {}};
        PendingModChange p{"install", m.id, {}, {}, std::nullopt};
        p.circuitsFolder = circuitsFingerprint(paths.toHost(circuitsDirOf(state)));
        // One Keeper serves both loops below, so a file kept for `p.files` is not read again when
        // its slot is recorded.
        Keeper keeper{store, paths, {}};
        for (const auto& f : files)
            p.files.emplace_back(f, keeper.keep(f));
        for (const ModSlot& slot : slots) {
            // The slot's content before the mod, which a later removal puts back. Circuits go into
            // the pending record as well, because an undo has to run their insert again.
            im.slots.push_back(slotNow(keeper, paths, state, slot));
            if (slot.kind == ModSlotKind::Circuit)
                p.circuits.push_back(im.slots.back());
        }
        reg.pending = p;
        // The last step before game files change; from here on a stopped run can be undone from
        // the saved registry.
        saveModRegistry(store, reg);
        try {
            for (const ModCar& c : m.cars) {
                // Must be worked out before the write below, after which the file would match in
                // any case and a tool that did nothing would wrongly be accepted.
                const bool held = digestNow(paths, carPicture(state, c.team)) == c.picture.sha256;
                writeWholeFile(paths.file(carPicture(state, c.team)), package.bytesOf(c.picture));
                insertAlready(held, [&] { insertCar(runner, state, c.team, busy); });
            }
            for (const ModCircuit& c : m.circuits) {
                // Track and sky must both match for the circuit to count as held; a mod without a
                // sky is judged by its track alone.
                const bool held =
                    digestNow(paths, trackPicture(state, c.circuit)) == c.track.sha256 &&
                    (!c.sky || digestNow(paths, skyPicture(state, c.circuit)) == c.sky->sha256);
                writeWholeFile(paths.file(trackPicture(state, c.circuit)),
                               package.bytesOf(c.track));
                if (c.sky)
                    writeWholeFile(paths.file(skyPicture(state, c.circuit)),
                                   package.bytesOf(*c.sky));
                insertAlready(held, [&] { insertTrack(runner, state, c.circuit - 1, busy); });
            }
            // The sounds take the same way as an import from a folder: waves and a JSON list are
            // laid out in a scratch folder, then one plan for all of them is made and applied. The
            // folder object has to outlive both calls, hence its place at the top of this block.
            if (!m.sounds.empty()) {
                ScratchFolder scratch;
                nlohmann::json records = nlohmann::json::array();
                for (const ModSound& s : m.sounds) {
                    const std::string file = exportedWaveName(s.row);
                    writeWholeFile(hostFile(scratch.path / file), package.bytesOf(s.wave));
                    // The row ties the entry to its slot and the file name to the wave just
                    // written beside it; the settings come from the manifest, not from the game's
                    // present record.
                    records.push_back({{"row", s.row},
                                       {"name", std::string(soundName(s.row))},
                                       {"file", file},
                                       {"stored", s.stored},
                                       {"volume", s.volume},
                                       {"loopStart", s.loopStart},
                                       {"loopEnd", s.loopEnd}});
                }
                const std::string text = records.dump(2) + "\n";
                writeWholeFile(
                    hostFile(scratch.path / std::string(kSoundsJsonName)),
                    std::span(reinterpret_cast<const std::byte*>(text.data()), text.size()));
                const SoundImportPlan plan = planSoundImport(paths, state, scratch.path);
                applySoundImport(paths, state, plan);
            }
            if (m.options)
                writeSoundOptions(paths, state, m.options->music, std::to_string(m.options->satur),
                                  std::to_string(m.options->fade));
        } catch (const Failure& f) {
            finishFailed(runner, state, paths, store, reg, f, busy, "the install of " + m.id);
        }
        // The digests after are taken when all the writing is done. A file shared by several
        // slots, such as the car archive, is thus recorded in its final state and not as it was
        // between two inserts.
        for (const auto& [path, before] : p.files)
            im.files.push_back({path, before, digestNow(paths, path)});
        // Added at the end, which makes it the top of the stack: removeLocked takes later entries
        // as lying above earlier ones. The same save then records the mod and clears the pending
        // change.
        reg.mods.push_back(std::move(im));
        reg.pending.reset();
        saveModRegistry(store, reg);
        ModInstallResult r;
        r.changed = pv.changes;
        r.replacedFrom = pv.conflictingMods;
        return r;
    });
}

void removeMod(ToolRunner& runner, EditorState& state, const HostPaths& paths,
               const std::string& id, bool force, BusyButton* busy) {
    withRegistry(runner, state, paths, busy, [&](BackupStore& store, ModRegistry& reg) {
        removeLocked(runner, state, paths, store, reg, id, force, busy);
        return 0;
    });
}

// Each removal is saved by itself, so if one is refused or fails, those before it stay removed and
// the exception ends the loop.
std::vector<std::string> removeAllMods(ToolRunner& runner, EditorState& state,
                                       const HostPaths& paths, bool force, BusyButton* busy) {
    return withRegistry(runner, state, paths, busy, [&](BackupStore& store, ModRegistry& reg) {
        std::vector<std::string> removed;
        while (!reg.mods.empty()) {
            // Taken from the top down, so no mod above holds a slot and each removal puts its own
            // content back, ending with what lay under the first mod. The id is copied because
            // removeLocked replaces the list it comes from.
            const std::string id = reg.mods.back().id;
            removeLocked(runner, state, paths, store, reg, id, force, busy);
            removed.push_back(id);
        }
        return removed;
    });
}

// Lists the mods from the lowest to the topmost, as last saved. It takes no lock and leaves a
// pending change alone; without a backups folder the Failure goes to the caller, unlike in the
// preview.
std::vector<InstalledMod> installedMods(const EditorState& state, const HostPaths& paths) {
    return loadModRegistry(BackupStore(paths, gameFolderOf(state), userBackupsFolder())).mods;
}

std::vector<std::string> repairInterruptedModChange(ToolRunner& runner, EditorState& state,
                                                    const HostPaths& paths) {
    std::optional<BackupStore> s = backupsOf(runner, state);
    // Checked before locking, so a run without backups or without a registry file has nothing to
    // wait for and gets an empty list.
    if (!s || !isRegularFile(modRegistryFile(*s).host))
        return {};
    const auto lock = s->lockForAction();
    // Loaded under the lock, so the record acted on is the one saved last, not one another run may
    // be settling.
    ModRegistry reg = loadModRegistry(*s);
    if (!reg.pending)
        return {};
    // There is no button to flash here, hence the nullptr. If the undo throws, the lines below are
    // not reached and the saved record stays for another try.
    std::vector<std::string> done = undoPending(runner, state, paths, *s, *reg.pending, nullptr);
    reg.pending.reset();
    saveModRegistry(*s, reg);
    return done;
}

// Only asks, without the lock and without undoing anything; no backups or no registry file means
// that no change can be pending.
bool modChangePending(ToolRunner& runner, const EditorState& state) {
    std::optional<BackupStore> s = backupsOf(runner, state);
    if (!s || !isRegularFile(modRegistryFile(*s).host))
        return false;
    return loadModRegistry(*s).pending.has_value();
}

} // namespace gw
