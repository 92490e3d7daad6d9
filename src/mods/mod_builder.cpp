/*
 * Gathers changed parts of an installed game into a mod package. changedSelection compares the
 * game with the kept originals and gives the rows and circuits that differ; buildMod takes such a
 * selection, reads the present files and makes the archive bytes in memory; writeMod puts those
 * bytes into a file and returns the manifest read back from them. Within buildMod each file passes
 * through one helper that hashes it for the manifest and queues it as an archive entry, so the
 * manifest can be encoded only after the last file is added.
 */
#include "mods/mod_builder.h"

#include "backup/backup_restore.h"
#include "backup/game_backups.h"
#include "backup/sha256.h"
#include "cars/car_tool_steps.h"
#include "install/circuit_table.h"
#include "install/game_files.h"
#include "install/sound_table.h"
#include "install/team_table.h"
#include "mods/mod_archive.h"
#include "mods/scratch_folder.h"
#include "pictures/game_bitmap.h"
#include "pictures/picture_file.h"
#include "pictures/png_writer.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_options.h"
#include "sounds/wave_facts.h"
#include "state/game_paths.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>
#include <set>

namespace gw {

namespace {

std::string twoDigits(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// The twelve car pictures the archive `archive` holds, extracted with the car folder's own
// tool in a scratch folder.
std::vector<std::vector<std::byte>> carsOfArchive(ToolRunner& runner, const EditorState& state,
                                                  const HostPaths& paths, const FileRef& archive,
                                                  BusyButton* busy) {
    ScratchFolder scratch;
    const FileRef tool = paths.file(state.gamePaths().CarDir + "f1rstex.exe");
    // The tool and the archive are copied under fixed names, and a fresh EditorState takes the
    // scratch folder as its game folder. Extraction thus works on the copies and leaves the
    // caller's state as it was.
    copyFileOver(tool, hostFile(scratch.path / "f1rstex.exe"));
    std::filesystem::permissions(scratch.path / "f1rstex.exe", std::filesystem::perms::owner_all);
    copyFileOver(archive, hostFile(scratch.path / "F1tdc.gar"));
    EditorState there;
    there.foundGame(scratch.path.string() + "/");
    extractAllCars(runner, there, busy);
    // Holds file contents rather than paths, in row order, so that the result does not depend on
    // the scratch folder after the return.
    std::vector<std::vector<std::byte>> r;
    for (int row = 0; row < TeamTable::kRows; ++row)
        r.push_back(readWholeFile(hostFile(scratch.path / carFileName(row))));
    return r;
}

std::vector<std::byte> bytesOfText(const std::string& s) {
    const auto* b = reinterpret_cast<const std::byte*>(s.data());
    return {b, b + s.size()};
}

} // namespace

// Keeps ASCII letters and digits in lower case and turns each run of other bytes into one '-',
// with none at the start: "My Mod 2!" becomes "my-mod-2-" and then "my-mod-2". A name with no
// letter or digit to keep gives "mod".
std::string modIdFromName(std::string_view name) {
    std::string r;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80)
            r += static_cast<char>(std::tolower(u));
        else if (!r.empty() && r.back() != '-')
            r += '-';
    }
    while (!r.empty() && r.back() == '-')
        r.pop_back();
    if (r.size() > 100)
        r.resize(100);
    return r.empty() ? "mod" : r;
}

// Without a backup store there is nothing to compare with, and the selection comes back empty.
ModSelection changedSelection(ToolRunner& runner, const EditorState& state, const HostPaths& paths,
                              BusyButton* busy) {
    std::optional<BackupStore> store = backupsOf(runner, state);
    ModSelection sel;
    if (!store)
        return sel;
    const std::vector<BackupItem> items = listBackups(*store);
    // Returns a pointer into `items`, which must therefore stay unchanged while the result is
    // used. Backups kept by circuit are skipped here and collected by the loop below.
    const auto changed = [&](const std::string& path) -> const BackupItem* {
        for (const auto& i : items)
            if (!i.circuit && sameFileName(i.id, path) && i.state != BackupState::Unchanged)
                return &i;
        return nullptr;
    };
    for (const auto& i : items)
        if (i.circuit && i.state != BackupState::Unchanged)
            sel.circuits.push_back(*i.circuit);

    // The backup state tells only that the archive as a whole differs. To find the rows, both the
    // original and the present archive are unpacked and compared picture by picture.
    if (const BackupItem* gar = changed(carArchivePath(state.gamePaths().CarDir));
        gar && gar->sha256) {
        const auto before =
            carsOfArchive(runner, state, paths, store->copyFile(*gar->sha256), busy);
        const auto now = carsOfArchive(runner, state, paths,
                                       paths.file(carArchivePath(state.gamePaths().CarDir)), busy);
        for (int row = 0; row < TeamTable::kRows; ++row)
            if (before[static_cast<std::size_t>(row)] != now[static_cast<std::size_t>(row)])
                sel.cars.push_back(row);
    }

    // A sound counts as changed when its bank record or its wave differs; the set keeps a row
    // found both ways from being listed twice and puts the rows in ascending order.
    std::set<int> rows;
    const std::string bank = bankPath(state.gamePaths().DataDir);
    if (const BackupItem* b = changed(bank); b && b->sha256) {
        const FileRef copy = store->copyFile(*b->sha256);
        const FileRef now = paths.file(bank);
        // Compares the first 60 of a record's 92 bytes, so a difference in the rest selects
        // nothing. Row 2, for example, is read from 1736 + 2 * 92 = 1920 up to 1979.
        for (int row = 0; row < SoundTable::rowCount; ++row)
            if (readFileRange(copy, SoundTable::recordOffset(row), SoundTable::usedSpan) !=
                readFileRange(now, SoundTable::recordOffset(row), SoundTable::usedSpan))
                rows.insert(row);
    }
    // Rows 4 and 5 share one wave, so a change to that file selects both.
    for (int row = 0; row < SoundTable::rowCount; ++row)
        if (changed(soundWaveName(state.gamePaths().DataDir, std::string(soundName(row)))))
            rows.insert(row);
    sel.sounds.assign(rows.begin(), rows.end());
    sel.options = changed(soundIniPathFromCarDir(state.gamePaths().CarDir)) != nullptr;
    return sel;
}

// Reads the game's files but writes none; a throw at any step leaves nothing behind but discarded
// memory. The selection and the mod's own texts are checked before the first file is read.
std::vector<std::byte> buildMod(const EditorState& state, const HostPaths& paths,
                                const ModInfo& info, const ModSelection& selection) {
    if (selection.empty())
        throw Failure(err::InvalidArgument,
                      "A mod needs at least one car, circuit, sound or the sound options");
    ModManifest m;
    m.id = info.id.empty() ? modIdFromName(info.name) : info.id;
    m.name = info.name;
    m.version = info.version;
    m.author = info.author;
    m.description = info.description;
    m.licence = info.licence;
    m.url = info.url;
    if (m.name.empty())
        throw Failure(err::TypeMismatch, "A mod needs a name");
    if (!isValidModId(m.id))
        throw Failure(err::TypeMismatch, "\"" + m.id +
                                             "\" cannot be a mod's id: lower-case "
                                             "letters, digits, '-' and '_', parts joined by '.'");
    if (!isSemVer(m.version))
        throw Failure(err::TypeMismatch,
                      "\"" + m.version + "\" is not a SemVer version (such as 1.0.0)");

    std::vector<ModArchiveEntry> entries;
    const auto add = [&](std::string entry, std::vector<std::byte> bytes) {
        // The hash and the copy of the name must be taken before both are moved into `entries` on
        // the next line.
        ModFile f{entry, sha256Hex(bytes)};
        entries.push_back({std::move(entry), std::move(bytes)});
        return f;
    };
    // The sets sort the selection and drop repeats: 3, 0, 3 becomes 0, 3. A repeated row would
    // otherwise give two entries of one name, which writeModArchive refuses. Circuits and sounds
    // are treated the same way.
    std::set<int> cars(selection.cars.begin(), selection.cars.end());
    for (int row : cars) {
        if (row < 0 || row >= TeamTable::kRows)
            throw Failure(err::InvalidArgument,
                          "There is no car " + std::to_string(row) + " (the cars are 0 to 11)");
        const FileRef pic = paths.file(carPicturePath(state.gamePaths().CarDir, carFileName(row)));
        std::vector<std::byte> b = readWholeFile(pic);
        // The picture goes into the package unconverted, so it must already have the form of the
        // slot.
        if (!slotTakesAsIs(b, carSlotFormat()))
            throw Failure(err::InvalidPicture,
                          pic.shown + " is not in the car slot's form (a 256 x 256 bitmap of 8 "
                                      "bits): insert a converted picture first",
                          pic.shown);
        m.cars.push_back({row, add("cars/" + carFileName(row), std::move(b))});
    }
    const std::string circuitsDir = state.gamePaths().CircuitsDir;
    std::set<int> circuits(selection.circuits.begin(), selection.circuits.end());
    for (int n : circuits) {
        // Circuits count from 1, unlike cars and sounds, whose rows start at 0.
        if (n < 1 || n > CircuitTable::kRows)
            throw Failure(err::InvalidArgument, "There is no circuit " + std::to_string(n) +
                                                    " (the circuits are 1 to 16)");
        ModCircuit c;
        c.circuit = n;
        const FileRef track = paths.file(circuitPicturePath(circuitsDir, trackFileName(n)));
        c.track = add("circuits/" + trackFileName(n), readWholeFile(track));
        const FileRef sky = paths.file(circuitPicturePath(circuitsDir, skyFileName(n)));
        // The game's tool inserts a circuit's track and sky together.
        if (!isRegularFile(sky.host))
            throw Failure(err::FileNotFound,
                          "Circuit " + std::to_string(n) + " has no sky picture (" + sky.shown +
                              "), and the game's tool inserts a circuit's track and sky together",
                          sky.shown);
        c.sky = add("circuits/" + skyFileName(n), readWholeFile(sky));
        m.circuits.push_back(std::move(c));
    }
    std::set<int> rows(selection.sounds.begin(), selection.sounds.end());
    const FileRef bank = paths.file(bankPath(state.gamePaths().DataDir));
    for (int row : rows) {
        requireSoundRow(row);
        const SoundEntry e = readSoundRecord(bank, row);
        const std::string name(soundName(row));
        const FileRef wave = paths.file(soundWaveName(state.gamePaths().DataDir, name));
        std::vector<std::byte> b = readWholeFile(wave);
        if (!waveFactsOf(b, b.size()).usable)
            throw Failure(err::TypeMismatch,
                          wave.shown +
                              " is a wave the game cannot play, so it cannot go into a mod",
                          wave.shown);
        ModSound s;
        s.row = row;
        // The row number keeps entries apart where two rows share a wave: rows 4 and 5 give
        // "sounds/04-B30P1a.wav" and "sounds/05-B30P1a.wav", with the same bytes in each.
        s.wave = add("sounds/" + twoDigits(row) + "-" + name + ".wav", std::move(b));
        // Names with blanks ("old 9-1") are no entry names: the blank becomes '_'.
        std::replace(entries.back().name.begin(), entries.back().name.end(), ' ', '_');
        // add() returned the name as it was before the blanks were replaced, so the manifest must
        // take the final one, such as "sounds/27-old_9-1.wav". This relies on the wave still being
        // the last entry; the hash covers only the bytes and stays valid.
        s.wave.entry = entries.back().name;
        s.stored = e.stored;
        s.volume = e.volume;
        s.loopStart = e.loopStart;
        s.loopEnd = e.loopEnd;
        m.sounds.push_back(std::move(s));
    }
    if (selection.options) {
        // readSoundOptions fills the state it is given, so it gets a copy and the caller's state
        // keeps its values.
        EditorState copy = state;
        readSoundOptions(paths, copy);
        m.options = ModOptions{copy.soundOptions().MusicOnOff, int(copy.soundOptions().DistSatur),
                               int(copy.soundOptions().DistFade)};
    }
    if (info.preview) {
        // The preview is made from the picture now in the game and need not belong to the
        // selection. Any kind other than Car is read as a circuit's track picture.
        const ModPreviewSource& p = *info.preview;
        const FileRef pic =
            p.kind == ModSlotKind::Car
                ? paths.file(carPicturePath(state.gamePaths().CarDir, carFileName(p.number)))
                : paths.file(circuitPicturePath(circuitsDir, trackFileName(p.number)));
        const Picture picture = readPicture(pic);
        m.preview = add("preview.png", encodePng(picture, false));
    }
    // Checked as a reader checks it, so that what is written is a package the editor opens.
    const std::string text = m.encode();
    // Called only for its checks: it throws on a manifest it does not accept, and the result is
    // dropped.
    ModManifest::decode(text, "being made");
    // Placed in front so that the manifest is the first entry. This has to wait until the hashes
    // of all other entries are in it.
    entries.insert(entries.begin(), {std::string(kModJsonName), bytesOfText(text)});
    return writeModArchive(entries);
}

ModManifest writeMod(const EditorState& state, const HostPaths& paths, const ModInfo& info,
                     const ModSelection& selection, const std::filesystem::path& out) {
    // The package is complete in memory before the file is touched, so a failure while building
    // leaves `out` as it was.
    const std::vector<std::byte> bytes = buildMod(state, paths, info, selection);
    writeWholeFile(hostFile(out), bytes);
    // Reads the same bytes from memory, not from the disk, under the default limits, so the
    // manifest returned is the one a reader of the package gets.
    const ModArchive a = ModArchive::read(bytes, out.string());
    const auto& j = a.bytes(kModJsonName);
    return ModManifest::decode(std::string_view(reinterpret_cast<const char*>(j.data()), j.size()),
                               out.string());
}

} // namespace gw
