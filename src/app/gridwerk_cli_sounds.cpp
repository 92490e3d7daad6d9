// The sound commands: the bank 0 table, INSERT SETTINGS, REPLACE, wave inspection, and the
// export and import of every sound.

#include "app/gridwerk_cli.h"
#include "install/sound_table.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_export.h"
#include "sounds/sound_import_plan.h"
#include "sounds/sound_replacement.h"
#include "sounds/sound_settings.h"
#include "sounds/wave_facts.h"
#include "state/game_paths.h"

#include <memory>

namespace gw::cli {

namespace {
// The upper bound comes from the same row count as the range checks on ROW, so the help and the
// check agree.
const std::string kSoundRowHelp = "Sound row 0 to " + std::to_string(SoundTable::rowCount - 1);
} // namespace

namespace {

// The chooser's refusal of a wave whose verdict is "NO", word for word.
constexpr const char* kWrongFormat =
    "This sound will not work with the editor as its not the correct format ";

// Gives the position of text in a list of entries, the form in which the panel keeps a list's
// selection. The match is exact, case included, and the first equal entry wins.
template <std::size_t N>
int rowOf(const std::array<std::string_view, N>& list, const std::string& text) {
    for (std::size_t i = 0; i < N; ++i)
        if (list[i] == text)
            return static_cast<int>(i);
    return kNoSelection; // unreachable: CLI11 has checked the value against the entries
}

// An absent size becomes an empty cell, which keeps it apart from a size of zero, shown as "0".
std::string sizeText(const std::optional<std::int64_t>& v) {
    return v ? std::to_string(*v) : "";
}

// The columns of `sounds`, named as the JSON form names its keys.
constexpr const char* kSoundColumns[] = {"row",        "name",   "stored",    "size",
                                         "volume",     "looped", "loopStart", "loopEnd",
                                         "sampleRate", "bits",   "channels",  "actualSize"};

// Each row joins two sources: the record kept in the bank, and the size of the sound's own wave
// file on disk. The two sizes are read independently, so "size" and "actualSize" may differ. Both
// output forms are gathered in the loop and printed only after it.
void listSounds(Session& s) {
    EditorState& st = s.located();
    nlohmann::json doc = nlohmann::json::array();
    std::vector<std::vector<std::string>> rows;
    // The bank's path is resolved once here and serves every row of the loop.
    const FileRef bank = s.paths().file(bankPath(st.gamePaths().DataDir));
    for (int row = 0; row < SoundTable::rowCount; ++row) {
        const SoundEntry e = loadSoundRow(bank, st, row);
        const std::string name(SoundTable::names[static_cast<std::size_t>(row)]);
        const auto actual =
            waveSizeIfPresent(s.paths().file(soundWaveName(st.gamePaths().DataDir, name)));
        if (s.json()) {
            nlohmann::json record = soundRecordJson(row, name, e);
            // A missing wave file gives null instead of leaving the key out, so every record of
            // the array has the same keys.
            record["actualSize"] = actual ? nlohmann::json(*actual) : nlohmann::json();
            doc.push_back(std::move(record));
            continue;
        }
        rows.push_back({std::to_string(row), name, std::to_string(e.stored), std::to_string(e.size),
                        std::to_string(e.volume), std::to_string(e.looped),
                        std::to_string(e.loopStart), std::to_string(e.loopEnd),
                        std::to_string(e.sampleRate), std::to_string(e.bits),
                        std::to_string(e.channels), sizeText(actual)});
    }
    if (s.json()) {
        s.document(doc);
        return;
    }
    // Printed once every row is read, so that a failure leaves no half table behind.
    s.line({std::begin(kSoundColumns), std::end(kSoundColumns)});
    for (const auto& r : rows)
        s.line(r);
}

// The optionals tell an option that was left out, which keeps the record's value, from one that
// was given. The values stay text because the panel holds text for its boxes, and because the list
// options are looked up by their entry's text.
struct SetOptions {
    int row = 0;
    std::optional<std::string> size, loopStart, loopEnd, volume, stored, rate, channels, bits;
};

void setSound(Session& s, const SetOptions& o) {
    EditorState& st = s.located();
    // The panel first shows the record as read; each given option then replaces its box's
    // text or its list's selection, as a user would before pressing INSERT SETTINGS.
    SoundPanel panel = panelFromEntry(loadSoundRow(s.paths(), st, o.row));
    if (o.size)
        panel.size = *o.size;
    if (o.loopStart)
        panel.loopStart = *o.loopStart;
    if (o.loopEnd)
        panel.loopEnd = *o.loopEnd;
    if (o.volume)
        panel.volume = *o.volume;
    // The four lists hold a selected position, not a text, so the option's words go through rowOf,
    // while the boxes above take theirs unchanged.
    if (o.stored)
        panel.storedRow = rowOf(kStoredEntries, *o.stored);
    if (o.rate)
        panel.rateRow = rowOf(kRateEntries, *o.rate);
    if (o.channels)
        panel.channelsRow = rowOf(kChannelEntries, *o.channels);
    if (o.bits)
        panel.bitsRow = rowOf(kResolutionEntries, *o.bits);
    // The whole panel is written, not just the given options. Starting from the record as read is
    // what keeps the other fields: with only --volume given, the size and loop boxes still carry
    // the values that panelFromEntry put there.
    writeSoundSettings(s.paths(), st, o.row, panel);
    // The bank is noted after the write, so a write that throws leaves no change noted.
    s.noteChanged(bankPath(st.gamePaths().DataDir));
    // The command has no result to show, but the JSON form still gets one document, an empty
    // object.
    if (s.json())
        s.document(nlohmann::json::object());
}

struct ReplaceOptions {
    int row = 0;
    std::string wave;
    bool keepSettings = false;
};

// The record is loaded and the wave inspected before anything is written, so an unreadable or
// refused wave ends the command with the game's files as they were.
void replace(Session& s, const ReplaceOptions& o) {
    EditorState& st = s.located();
    SoundPanel panel = panelFromEntry(loadSoundRow(s.paths(), st, o.row));
    // The wave as if clicked in the chooser: its facts become the detail captions, and OPEN
    // refuses a wave the game cannot play.
    const FileRef wave = s.paths().file(o.wave);
    const WaveFacts facts = inspectWave(wave);
    if (!facts.usable)
        throw Refusal(kWrongFormat, wave.shown);
    // The flag is passed inverted: replaceSound is told whether to take the wave's parameters, so
    // without --keep-settings it gets true. The panel made from the record and the captions made
    // from the wave's facts both go along.
    replaceSound(s.paths(), st, o.row, wave, !o.keepSettings, detailTextsFor(facts), panel);
    // Two files are noted, the sound's wave and the bank, since --keep-settings still writes the
    // record, only as it was read.
    s.noteChanged(soundWaveName(st.gamePaths().DataDir, std::string(soundName(o.row))));
    s.noteChanged(bankPath(st.gamePaths().DataDir));
    if (s.json())
        s.document(nlohmann::json::object());
}

// Every file is reported: the readable ones with their facts, each unreadable one with its
// error (on standard error in the text form); the command fails if any was unreadable.
void waveInfo(Session& s, const std::vector<std::string>& files) {
    nlohmann::json doc = nlohmann::json::array();
    bool anyFailed = false;
    for (const std::string& file : files) {
        WaveFacts f;
        // The try covers only the inspection, and only a Failure is caught. One bad file therefore
        // does not hide the facts of the files after it, while other exceptions still end the
        // command.
        try {
            f = inspectWave(s.userFile(file));
        } catch (const Failure& failure) {
            anyFailed = true;
            if (s.json()) {
                nlohmann::json entry = errorDocument(failure);
                // The error entry gets the same "path" key as a good entry, so a reader can match
                // each result to its file.
                entry["path"] = file;
                doc.push_back(entry);
            } else {
                s.err() << errorReport(failure) << '\n';
            }
            continue;
        }
        if (s.json()) {
            doc.push_back({{"path", file},
                           {"sampleRate", f.sampleRate},
                           {"channels", f.channels},
                           {"bits", f.bitsPerSample},
                           {"size", f.sizeExcludingHeader},
                           {"usable", f.usable}});
            continue;
        }
        s.line({file, std::to_string(f.sampleRate), std::to_string(f.channels),
                std::to_string(f.bitsPerSample), std::to_string(f.sizeExcludingHeader),
                f.verdict()});
    }
    // The document goes out before the throw below, so the facts of the readable files are not
    // lost when another file failed. By then each failure is in the document or on standard error,
    // which is why the exception carries no message.
    if (s.json())
        s.document(doc);
    if (anyFailed)
        throw AlreadyReported();
}

// A sound without a wave file does not fail the export: it gets a progress note, and in the JSON
// form its row is listed under "missingWaves". The folder is shown in the JSON as the user typed
// it, not as the resolved path.
void exportAll(Session& s, const std::string& dir) {
    EditorState& st = s.located();
    const SoundExportResult r = exportSounds(s.paths(), st, s.userFile(dir).host);
    for (int row : r.missingWaves)
        s.progress("sound " + std::to_string(row) + " (" + std::string(soundName(row)) +
                   ") has no wave file; only its record is exported");
    if (s.json()) {
        s.document({{"folder", dir}, {"waves", r.waves}, {"missingWaves", r.missingWaves}});
        return;
    }
    s.line({"exported", std::to_string(r.waves), "waves and " + std::string(kSoundsJsonName)});
}

struct ImportOptions {
    std::string dir;
    bool dryRun = false;
};

// The work is split into a plan and its application. A dry run builds and shows the same plan as a
// real run and only skips applySoundImport, so what it prints is what the import would do to the
// same files.
void importAll(Session& s, const ImportOptions& o) {
    EditorState& st = s.located();
    const SoundImportPlan plan = planSoundImport(s.paths(), st, s.userFile(o.dir).host);
    // The table is printed before anything is written, so a failure of the writes still
    // shows what was to change.
    if (!s.json()) {
        s.line({"row", "name", "file", "changes", "warning"});
        for (const SoundImportItem& i : plan.items) {
            // The changes share one cell, with the separator put before each but the first: "a"
            // and "b" become "a; b", and an item without changes gives an empty cell.
            std::string changes;
            for (const std::string& c : i.changes)
                changes += (changes.empty() ? "" : "; ") + c;
            // An item may have no wave, when only its record changes. The file name of an empty
            // path is empty, so the cell stays blank; the JSON form below gives null for it.
            s.line({std::to_string(i.row), i.name, pathText(i.wave.filename()), changes,
                    i.warning.value_or("")});
        }
        for (const std::string& f : plan.unmatched)
            s.progress(f + " names no sound; it is left out");
    }
    if (!o.dryRun)
        applySoundImport(s.paths(), st, plan);
    // The JSON document, unlike the table, is made after the writes. If applySoundImport throws,
    // no document is printed here, so "applied": true is seen only once the writes have returned.
    if (s.json()) {
        nlohmann::json items = nlohmann::json::array();
        for (const SoundImportItem& i : plan.items)
            items.push_back(
                {{"row", i.row},
                 {"name", i.name},
                 {"file",
                  i.wave.empty() ? nlohmann::json() : nlohmann::json(pathText(i.wave.filename()))},
                 {"waveChanges", i.waveChanges},
                 {"changes", i.changes},
                 {"warning", i.warning ? nlohmann::json(*i.warning) : nlohmann::json()}});
        // "applied" is false for a dry run and also for a real run whose plan is empty, so
        // "dryRun" is needed to tell the two apart.
        s.document({{"dryRun", o.dryRun},
                    {"applied", !o.dryRun && !plan.empty()},
                    {"changes", items},
                    {"unmatched", plan.unmatched}});
        return;
    }
    // A dry run ends without a closing note, since either wording would speak of writes it never
    // tried.
    if (!o.dryRun)
        s.progress(plan.empty() ? "nothing to change; nothing was written"
                                : std::to_string(plan.items.size()) + " sounds changed");
}

} // namespace

// Parsing only picks what to do: each callback stores an Action in chosen, and the caller runs it
// later with a Session. The option values therefore live in shared pointers that the actions copy,
// because CLI11 fills them during parsing and they are read after this function has returned.
// chosen is held by reference and must outlive the parsing.
void addSoundCommands(CLI::App& app, Action& chosen) {
    CLI::App* sounds =
        app.add_subcommand("sounds", "The thirty sounds of bank 0 with their records");
    auto exportDir = std::make_shared<std::string>();
    CLI::App* se = sounds->add_subcommand(
        "export", "EXPORT ALL: every wave as NN-name.wav and every record in sounds.json");
    se->add_option("DIR", *exportDir, "The folder to write into (made when missing)")->required();
    se->callback(
        [&chosen, exportDir] { chosen = [exportDir](Session& s) { exportAll(s, *exportDir); }; });
    auto imp = std::make_shared<ImportOptions>();
    CLI::App* si = sounds->add_subcommand(
        "import", "IMPORT ALL: the waves (NN-name.wav or name.wav) and sounds.json of a folder, "
                  "all in one action");
    si->add_option("DIR", imp->dir, "The folder to read")->required();
    si->add_flag("--dry-run", imp->dryRun, "Show what would change and write nothing");
    si->callback([&chosen, imp] { chosen = [imp](Session& s) { importAll(s, *imp); }; });
    // The list is the command itself; export or import after it choose theirs instead.
    sounds->callback([&chosen, sounds] {
        // CLI11 runs this callback also when export or import was given. Without the test, the
        // listing would replace the action that the subcommand had chosen.
        if (sounds->get_subcommands().empty())
            chosen = listSounds;
    });

    auto set = std::make_shared<SetOptions>();
    CLI::App* ss = app.add_subcommand("sound-set", "INSERT SETTINGS: write a sound's record");
    // The range is checked here because setSound passes the row on to the table functions without
    // a test of its own.
    ss->add_option("ROW", set->row, kSoundRowHelp)
        ->required()
        ->check(CLI::Range(0, SoundTable::rowCount - 1));
    ss->add_option("--size", set->size, "Sound Size");
    ss->add_option("--loop-start", set->loopStart, "Loop Starts");
    ss->add_option("--loop-end", set->loopEnd, "Loop Ends");
    ss->add_option("--volume", set->volume, "Volume");
    // The check is built from the same entries that setSound later hands to rowOf, so a text
    // accepted here is found there. The list given to each of these four options must stay the
    // same in both places.
    ss->add_option("--stored", set->stored, "Sound Stored")
        ->check(CLI::IsMember(listEntries(kStoredEntries)));
    ss->add_option("--rate", set->rate, "Sample Rate")
        ->check(CLI::IsMember(listEntries(kRateEntries)));
    ss->add_option("--channels", set->channels, "Channels")
        ->check(CLI::IsMember(listEntries(kChannelEntries)));
    ss->add_option("--bits", set->bits, "Resolution")
        ->check(CLI::IsMember(listEntries(kResolutionEntries)));
    ss->callback([&chosen, set] { chosen = [set](Session& s) { setSound(s, *set); }; });

    auto rep = std::make_shared<ReplaceOptions>();
    CLI::App* sr = app.add_subcommand("sound-replace", "REPLACE: a sound's wave with another wave");
    sr->add_option("ROW", rep->row, kSoundRowHelp)
        ->required()
        ->check(CLI::Range(0, SoundTable::rowCount - 1));
    sr->add_option("WAVE", rep->wave, "The replacement wave file")->required();
    sr->add_flag("--keep-settings", rep->keepSettings,
                 "Do not take the wave's parameters into the record (write it as read)");
    sr->callback([&chosen, rep] { chosen = [rep](Session& s) { replace(s, *rep); }; });

    auto files = std::make_shared<std::vector<std::string>>();
    CLI::App* wi =
        app.add_subcommand("wave-info", "The facts of wave files and whether they are usable "
                                        "(exit 1 if one cannot be read)");
    // A required option bound to a vector takes one or more files, and waveInfo reports them in
    // the order given.
    wi->add_option("FILE", *files, "Wave files")->required();
    wi->callback([&chosen, files] { chosen = [files](Session& s) { waveInfo(s, *files); }; });
}

} // namespace gw::cli
