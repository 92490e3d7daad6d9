/*
 * Imports a folder of waves and an optional sounds.json in two stages. planSoundImport only reads:
 * it matches files to rows, checks them and works out each record before and after, so that the
 * result can be shown first. applySoundImport then carries out that plan under one lock, waves
 * before records, and notes in an Undo what each step replaces. When a step throws a Failure,
 * putBack restores the noted contents, and the editor's sound table is updated only once every
 * write has succeeded.
 */
#include "sounds/sound_import_plan.h"

#include "backup/backup_store.h"
#include "backup/sha256.h"
#include "install/sound_table.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "platform/host_paths.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_export.h"
#include "sounds/sound_replacement.h"
#include "sounds/sound_settings.h"
#include "sounds/wave_comparison.h"
#include "sounds/wave_facts.h"
#include "state/game_paths.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace gw {

namespace {

// The extension is compared without regard to case, so "A.WAV" counts. A true result also
// guarantees at least four characters, which rowsNamedBy relies on when it cuts off the last four.
bool isWaveName(const std::string& file) {
    if (file.size() < 4)
        return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".wav";
}

// The rows a file name stands for: its leading number before a dash, else the sounds whose
// name is the file's stem. Empty when it names none.
std::vector<int> rowsNamedBy(const std::string& file) {
    const std::string stem = file.substr(0, file.size() - 4);
    const std::size_t dash = stem.find('-');
    // At most two digits may stand before the dash, which also keeps stoi from overflowing.
    // "04-B30P1a" gives row 4, and the text after the dash is not compared with the sound's name.
    if (dash != std::string::npos && dash > 0 && dash <= 2 &&
        std::all_of(stem.begin(), stem.begin() + static_cast<std::ptrdiff_t>(dash),
                    [](unsigned char c) { return std::isdigit(c) != 0; })) {
        const int row = std::stoi(stem.substr(0, dash));
        if (SoundTable::validRow(row))
            return {row};
    }
    // Reached also when the number is no valid row, as in "35-x". The whole stem must then equal a
    // name, case included, and a name shared by several sounds gives all of their rows.
    std::vector<int> rows;
    for (int row = 0; row < SoundTable::rowCount; ++row)
        if (soundName(row) == stem)
            rows.push_back(row);
    return rows;
}

// The fields sounds.json may change, per row.
struct JsonFields {
    // An empty optional means that the record did not have the key, which is different from a
    // value of 0.
    std::optional<std::int32_t> loopStart, loopEnd, stored;
    std::optional<std::uint8_t> volume;
};

// Returns a JSON integer as 64 bits and refuses fractions, even 3.0. Negative numbers pass through
// as they are, so each caller must still check its own range.
std::int64_t jsonInteger(const nlohmann::json& v, const std::string& what,
                         const std::string& shown) {
    if (!v.is_number_integer())
        throw Failure(13, shown + ": " + what + " is not a whole number", shown);
    // Checked before the conversion below, because an unsigned value above the signed 64-bit range
    // would otherwise come out negative and could slip past a caller's upper limit.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t{INT32_MAX})
        throw Failure(6,
                      shown + ": " + what + " " + std::to_string(v.get<std::uint64_t>()) +
                          " is out of range",
                      shown);
    return v.get<std::int64_t>();
}

// Reads the edited fields by row. Keys other than the row and the four of JsonFields are ignored,
// so editing "size" or "bits" in the file has no effect. A single bad record refuses the whole
// file.
std::map<int, JsonFields> readSoundsJson(const std::filesystem::path& file) {
    std::map<int, JsonFields> out;
    const FileRef ref = hostFile(file);
    const std::vector<std::byte> bytes = readSmallFile(ref);
    // The final false turns off parse exceptions: malformed text gives a discarded value, which
    // the next check reports as a Failure like the other errors.
    const nlohmann::json doc = nlohmann::json::parse(
        reinterpret_cast<const char*>(bytes.data()),
        reinterpret_cast<const char*>(bytes.data()) + bytes.size(), nullptr, false);
    if (doc.is_discarded() || !doc.is_array())
        throw Failure(13, ref.shown + " is not a list of sound records as EXPORT ALL writes it",
                      ref.shown);
    for (const nlohmann::json& r : doc) {
        if (!r.is_object() || !r.contains("row"))
            throw Failure(13, ref.shown + ": a record without its row", ref.shown);
        const std::int64_t row = jsonInteger(r["row"], "row", ref.shown);
        // The second comparison catches numbers that only look valid after narrowing: -4294967292
        // becomes 4 as an int, but is not equal to it.
        if (!SoundTable::validRow(static_cast<int>(row)) || row != static_cast<int>(row))
            throw Failure(6, ref.shown + ": row " + std::to_string(row) + " is not 0 to 29",
                          ref.shown);
        JsonFields f;
        // Reads one optional key into `to`, leaving it empty when the key is absent. Both limits
        // are inclusive and must lie within 32 bits, since the value is narrowed after the check.
        auto int32 = [&](const char* key, std::optional<std::int32_t>& to, std::int64_t lo,
                         std::int64_t hi) {
            if (!r.contains(key))
                return;
            const std::int64_t v = jsonInteger(r[key], key, ref.shown);
            if (v < lo || v > hi)
                throw Failure(6,
                              ref.shown + ": " + key + " " + std::to_string(v) + " of row " +
                                  std::to_string(row) + " is out of range",
                              ref.shown);
            to = static_cast<std::int32_t>(v);
        };
        int32("loopStart", f.loopStart, INT32_MIN, INT32_MAX);
        int32("loopEnd", f.loopEnd, INT32_MIN, INT32_MAX);
        int32("stored", f.stored, -1, 1);
        // Read through a wider type first, so that 256 is refused instead of wrapping to 0 in the
        // 8-bit field.
        std::optional<std::int32_t> volume;
        int32("volume", volume, 0, 255);
        if (volume)
            f.volume = static_cast<std::uint8_t>(*volume);
        // A later record for the same row replaces the earlier one whole, including fields that
        // only the earlier one had.
        out[static_cast<int>(row)] = f;
    }
    return out;
}

void noteChange(std::vector<std::string>& changes, const char* field, long long before,
                long long after) {
    if (before != after)
        changes.push_back(std::string(field) + " " + std::to_string(before) + " -> " +
                          std::to_string(after));
}

} // namespace

// Works in three passes: files are matched to rows, sounds that share a name are given the same
// wave, and each row is then compared with the bank. Rows with nothing to change are left out, so
// importing an unedited export into the same installation gives an empty plan.
SoundImportPlan planSoundImport(const HostPaths& paths, EditorState& state,
                                const std::filesystem::path& folder) {
    SoundImportPlan plan;
    plan.folder = folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw Failure(76, "The folder " + folder.string() + " is not there", folder.string());

    // Which file stands for each row; two different waves for one wave file are refused.
    std::map<int, std::filesystem::path> waveOf;
    std::vector<std::filesystem::path> listed;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        listed.push_back(entry.path());
    if (ec)
        throw Failure(70, "The folder " + folder.string() + " cannot be listed: " + ec.message(),
                      folder.string());
    // A directory is listed in no fixed order; sorting makes the chosen file, the unmatched list
    // and any error message the same on each run.
    std::sort(listed.begin(), listed.end());
    for (const auto& p : listed) {
        const std::string file = p.filename().string();
        if (!isWaveName(file) || !isRegularFile(p))
            continue;
        const std::vector<int> rows = rowsNamedBy(file);
        if (rows.empty()) {
            plan.unmatched.push_back(file);
            continue;
        }
        for (int row : rows) {
            // The first file in sorted order wins. A second file for the same row is accepted only
            // when its bytes are identical, as when a wave lies there under both its numbered and
            // its plain name.
            auto [it, fresh] = waveOf.emplace(row, p);
            if (!fresh && readWholeFile(hostFile(it->second)) != readWholeFile(hostFile(p)))
                throw Failure(5,
                              "Two different waves for sound " + std::to_string(row) + " (" +
                                  std::string(soundName(row)) + "): " + it->second.string() +
                                  " and " + p.string(),
                              p.string());
        }
    }
    // Rows 4 and 5 share one wave file: the wave given for either is the wave of both.
    for (int row = 0; row < SoundTable::rowCount; ++row) {
        for (int other = 0; other < SoundTable::rowCount; ++other) {
            if (other == row || soundName(other) != soundName(row) || !waveOf.contains(other))
                continue;
            // A row without a file takes over the other's. If only row 5 was given one, row 4 gets
            // it here, and when the loop reaches row 5 the two are the same file and pass the
            // comparison.
            auto [it, fresh] = waveOf.emplace(row, waveOf.at(other));
            if (!fresh &&
                readWholeFile(hostFile(it->second)) != readWholeFile(hostFile(waveOf.at(other))))
                throw Failure(5,
                              "Sounds " + std::to_string(std::min(row, other)) + " and " +
                                  std::to_string(std::max(row, other)) +
                                  " share one wave file, but the folder gives them different "
                                  "waves: " +
                                  it->second.string() + " and " + waveOf.at(other).string(),
                              it->second.string());
        }
    }
    const std::filesystem::path jsonFile = folder / std::string(kSoundsJsonName);
    std::map<int, JsonFields> json;
    if (isRegularFile(jsonFile))
        json = readSoundsJson(jsonFile);

    const FileRef bank = paths.file(bankPath(state.gamePaths().DataDir));
    for (int row = 0; row < SoundTable::rowCount; ++row) {
        SoundImportItem item;
        item.row = row;
        item.name = std::string(soundName(row));
        item.before = readSoundRecord(bank, row);
        // Starting from the bank's record keeps the fields that neither a wave nor the JSON sets,
        // such as `looped`.
        item.after = item.before;
        if (auto w = waveOf.find(row); w != waveOf.end()) {
            const FileRef chosen = hostFile(w->second);
            const WaveFacts facts = inspectWave(chosen);
            if (!facts.usable)
                throw Failure(13,
                              chosen.shown + " will not work as sound " + std::to_string(row) +
                                  " (" + item.name +
                                  "): it is not the correct format (8 or 16 bits PCM, mono or "
                                  "stereo, 22050 or 44100 samples per second)",
                              chosen.shown);
            const FileRef current = paths.file(soundWaveName(state.gamePaths().DataDir, item.name));
            std::optional<WaveFacts> currentFacts;
            if (waveSizeIfPresent(current))
                currentFacts = inspectWave(current);
            // Compared byte for byte, so a wave equal to the installed one is no change and leaves
            // the record's format fields alone. A missing installed wave always counts as a
            // change.
            item.waveChanges = !currentFacts || readWholeFile(current) != readWholeFile(chosen);
            if (item.waveChanges) {
                item.wave = w->second;
                // REPLACE's automatic update, through the same panel conversions.
                SoundPanel panel = panelFromEntry(item.before);
                applyWaveDetailsToPanel(panel, detailTextsFor(facts));
                item.after.size = int32Field(panel.size, soundlabel::size);
                item.after.stored = storedFromRow(panel.storedRow);
                item.after.sampleRate = sampleRateFromRow(panel.rateRow);
                item.after.channels = channelsFromRow(panel.channelsRow);
                item.after.bits = bitsFromRow(panel.bitsRow);
                // The loop is still the bank's here, as the JSON edits come later; the warning for
                // the final loop is worked out separately below.
                const WaveComparison cmp =
                    compareWaves(currentFacts, facts, item.before.loopStart, item.before.loopEnd);
                item.changes.push_back(
                    "wave " + w->second.filename().string() + ": " +
                    (cmp.lines.empty() ? "same format, other samples" : cmp.text()));
            }
        }
        // Applied after the wave, so an edited `stored` overrides the one the wave gave. With a
        // volume of 100 in the bank, a JSON volume of 100 does nothing and one of 80 is taken.
        if (auto j = json.find(row); j != json.end()) {
            const JsonFields& f = j->second;
            // Only what the user edited: a field as the bank holds it leaves the wave's
            // update alone.
            if (f.loopStart && *f.loopStart != item.before.loopStart)
                item.after.loopStart = *f.loopStart;
            if (f.loopEnd && *f.loopEnd != item.before.loopEnd)
                item.after.loopEnd = *f.loopEnd;
            if (f.volume && *f.volume != item.before.volume)
                item.after.volume = *f.volume;
            if (f.stored && *f.stored != item.before.stored)
                item.after.stored = *f.stored;
        }
        // Listed from the final values, so a field that both the wave and the JSON touched appears
        // once, with the value that will be written.
        noteChange(item.changes, "size", item.before.size, item.after.size);
        noteChange(item.changes, "loopStart", item.before.loopStart, item.after.loopStart);
        noteChange(item.changes, "loopEnd", item.before.loopEnd, item.after.loopEnd);
        noteChange(item.changes, "volume", item.before.volume, item.after.volume);
        noteChange(item.changes, "stored", item.before.stored, item.after.stored);
        noteChange(item.changes, "sampleRate", item.before.sampleRate, item.after.sampleRate);
        noteChange(item.changes, "channels", item.before.channels, item.after.channels);
        noteChange(item.changes, "bits", item.before.bits, item.after.bits);
        if (!item.waveChanges && item.after == item.before)
            continue;
        // A loop is checked again only when it or the wave under it changes; an old loop problem
        // gives no warning for a mere change of volume.
        if (item.waveChanges || item.after.loopStart != item.before.loopStart ||
            item.after.loopEnd != item.before.loopEnd) {
            const FileRef wave =
                item.waveChanges ? hostFile(item.wave)
                                 : paths.file(soundWaveName(state.gamePaths().DataDir, item.name));
            // When only the loop was edited, the installation may have no wave for this sound;
            // there is then nothing to measure the loop against.
            if (waveSizeIfPresent(wave)) {
                const WaveComparison cmp = compareWaves(std::nullopt, inspectWave(wave),
                                                        item.after.loopStart, item.after.loopEnd);
                item.warning = cmp.loopWarning;
            }
        }
        plan.items.push_back(std::move(item));
    }
    return plan;
}

namespace {

// What the import changed so far, to be put back when a later step fails.
struct Undo {
    struct Wave {
        FileRef target;
        std::string gamePath;
        std::optional<std::vector<std::byte>> before; // nullopt: there was none
    };
    std::vector<Wave> waves;
    // Raw bytes rather than a SoundEntry, because the span also holds bytes that an entry does not
    // carry, and writing the span back restores those too.
    std::vector<std::pair<int, std::vector<std::byte>>> records; // row, its used span before
};

// Puts back everything in `undo`; returns what could not be put back ("" when all was).
std::string putBack(BackupStore& backups, const std::string& action, const FileRef& bank,
                    const std::string& bankGamePath, const Undo& undo) {
    // Each item has its own try block, so one that fails with a Failure is added to this text and
    // the rest are still put back. Callers read an empty text as complete success.
    std::string failed;
    auto note = [&](const std::string& what, const Failure& f) {
        failed += (failed.empty() ? "" : "; ") + what + ": " + f.description();
    };
    // Each putting back is noted before it is made, as every write of the import was, so
    // that what it leaves never shows as changed elsewhere.
    for (auto it = undo.records.rbegin(); it != undo.records.rend(); ++it) {
        try {
            backups.writeRecordKeepingOriginal(
                bankGamePath, action, [&](const SpanJournal& journal) {
                    writeFileSpan(bank, SoundTable::recordOffset(it->first), it->second, journal);
                });
        } catch (const Failure& f) {
            note("record " + std::to_string(it->first) + " of " + bank.shown, f);
        }
    }
    for (auto it = undo.waves.rbegin(); it != undo.waves.rend(); ++it) {
        try {
            backups.writeKeepingOriginal(
                it->gamePath, action,
                [&] {
                    // A wave that did not exist before is undone by removing the file, not by
                    // leaving an empty one.
                    if (it->before)
                        writeWholeFile(it->target, *it->before);
                    else
                        removeFileIfPresent(it->target);
                },
                true);
        } catch (const Failure& f) {
            note(it->target.shown, f);
        }
    }
    return failed;
}

} // namespace

// Expects a plan made for this same installation, since item.after is written as planned and not
// worked out again. On a Failure while writing, what was changed is put back before the error goes
// on to the caller.
void applySoundImport(const HostPaths& paths, EditorState& state, const SoundImportPlan& plan) {
    if (plan.empty())
        return;
    const std::string action = "IMPORT ALL of sounds from " + plan.folder.string();
    const std::string bankGame = bankPath(state.gamePaths().DataDir);
    const FileRef bank = paths.file(bankGame);
    BackupStore backups = BackupStore::forGame(paths, state);
    // One hold of the installation's lock for the whole import: no other writer or reader
    // comes between its first change and its last, or its putting back.
    const auto lock = backups.lockForAction();

    // Every original first: a failure here changes nothing.
    std::set<std::string> wavesKept;
    std::vector<std::string> changed;
    for (const SoundImportItem& item : plan.items) {
        // Sounds with the same name share one wave file, so the set lets its original be kept only
        // once. The name is inserted only for items whose wave changes.
        if (item.waveChanges && wavesKept.insert(item.name).second) {
            changed.push_back(soundWaveName(state.gamePaths().DataDir, item.name));
            backups.keepOriginal(changed.back(), action, true);
        }
    }
    backups.keepOriginal(bankGame, action);
    changed.push_back(bankGame);
    // The waves and the records that describe them are restored together.
    backups.notePartners(changed);

    // Declared outside the try block so that the handler can still see what had been done.
    Undo undo;
    try {
        // A set of its own: wavesKept already holds every name by now and would make this loop
        // skip all the waves.
        std::set<std::string> wavesWritten;
        for (const SoundImportItem& item : plan.items) {
            if (!item.waveChanges || !wavesWritten.insert(item.name).second)
                continue;
            const std::string game = soundWaveName(state.gamePaths().DataDir, item.name);
            const FileRef target = paths.file(game);
            // The old contents are read before the copy. They are held in memory until the import
            // ends, because the file itself is about to be replaced.
            Undo::Wave w{target, game, std::nullopt};
            if (waveSizeIfPresent(target))
                w.before = readWholeFile(target);
            const std::size_t at = undo.waves.size();
            // Noted before the write, so a failure after the file was replaced still finds its
            // entry. The index is kept because the handler below may have to take this entry out
            // again.
            undo.waves.push_back(std::move(w));
            const FileRef source = hostFile(item.wave);
            try {
                backups.writeKeepingOriginal(
                    game, action, [&] { copyFileOver(source, target); }, true,
                    sha256OfFile(source));
            } catch (...) {
                // A failure before the copy, or of the copy (which replaces the file in one
                // step), left the wave as it was: only one after it leaves a change to undo.
                const std::optional<std::vector<std::byte>>& before = undo.waves[at].before;
                const bool there = waveSizeIfPresent(target).has_value();
                // Reads as two cases: with earlier contents, the file must exist and equal them;
                // without, it must still be absent. In both the disk is as before, and the entry
                // is dropped so that putBack does not rewrite an unchanged file.
                if (before ? there && readWholeFile(target) == *before : !there)
                    undo.waves.erase(undo.waves.begin() + static_cast<std::ptrdiff_t>(at));
                // Passed on to the outer handler, which puts back the waves written before this
                // one.
                throw;
            }
        }
        // Records follow once all waves are in place. Unlike the wave loop this one does not skip
        // shared names: two sounds with one wave still have a record each, and both must describe
        // the new file.
        for (const SoundImportItem& item : plan.items) {
            if (item.after == item.before && !item.waveChanges)
                continue;
            // Read from the bank now instead of taken from the plan, and noted before the write.
            // If the write then fails, putting the record back merely writes the bytes it already
            // had.
            undo.records.emplace_back(
                item.row,
                readFileRange(bank, SoundTable::recordOffset(item.row), SoundTable::usedSpan));
            backups.writeRecordKeepingOriginal(bankGame, action, [&](const SpanJournal& journal) {
                writeSoundRecord(bank, item.row, item.after, journal);
            });
        }
    } catch (const Failure& f) {
        const std::string failed = putBack(backups, action, bank, bankGame, undo);
        // Keeps the original number and file, so callers can still tell the kinds of failure
        // apart; only the description grows, saying whether the installation is as it was or which
        // parts could not be put back.
        throw Failure(
            f.number(),
            f.description() +
                (failed.empty()
                     ? " (nothing was imported: every sound changed before is as it was)"
                     : " (putting back what the import had changed failed for " + failed + ")"),
            f.file());
    }
    // Reached only after every write has succeeded, so the table in memory never shows an import
    // that was undone.
    for (const SoundImportItem& item : plan.items)
        state.setSound(item.row, item.after);
}

} // namespace gw
