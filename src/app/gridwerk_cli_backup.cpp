// The backup commands: the game's originals the editor kept, their states, restoring them
// and checking the kept copies.

#include "app/gridwerk_cli.h"
#include "app/gridwerk_cli_tools.h"
#include "backup/backup_restore.h"
#include "backup/backup_store.h"
#include "cars/car_tool_steps.h"
#include "install/game_files.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "tracks/track_tool_steps.h"

#ifdef GRIDWERK_HAVE_MODS
#include "mods/mod_installer.h"
#endif

#include <memory>

namespace gw::cli {

namespace {

// Builds the store from the run's path mapping and the located editor state. Both are settled on
// first use, so a command that calls this fails here, with their exceptions, when the game cannot
// be found.
BackupStore storeOf(Session& s) {
    return BackupStore::forGame(s.paths(), s.located());
}

// A value that is not there becomes JSON null, so its key still appears in the document instead of
// being left out.
nlohmann::json optionalJson(const std::optional<std::string>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json();
}

// The JSON form carries everything known of an item, including its paths, hash and partners. The
// plain form is one line of id, state, size, and when and by whom it was taken, with "absent"
// where the item has no size.
void listKept(Session& s) {
    const BackupStore store = storeOf(s);
    const std::vector<BackupItem> items = listBackups(store);
    if (s.json()) {
        // Made an array explicitly: a default json value is null, so an empty store would
        // otherwise print null rather than an empty list.
        nlohmann::json kept = nlohmann::json::array();
        for (const BackupItem& i : items)
            kept.push_back({{"id", i.id},
                            {"kind", i.circuit ? "circuit" : "file"},
                            {"paths", i.paths},
                            {"state", std::string(stateKey(i.state))},
                            {"stateText", std::string(stateText(i.state))},
                            {"size", i.size ? nlohmann::json(*i.size) : nlohmann::json()},
                            {"sha256", optionalJson(i.sha256)},
                            {"takenAt", i.takenAt},
                            {"takenBy", i.takenBy},
                            {"lastWritten", optionalJson(i.lastWritten)},
                            {"partners", i.partners}});
        s.document({{"folder", pathText(store.folder())}, {"kept", kept}});
        return;
    }
    // Said as a progress note on standard error, so standard output stays empty when there is
    // nothing to list.
    if (items.empty())
        s.progress("gridwerk-cli: no original is kept yet (backups of this installation go to " +
                   pathText(store.folder()) + ")");
    for (const BackupItem& i : items)
        s.line({i.id, std::string(stateText(i.state)), i.size ? std::to_string(*i.size) : "absent",
                i.takenAt, i.takenBy});
}

// Filled in while the command line is parsed. Names and `all` exclude each other, and the
// command's callback insists on one of them.
struct RestoreOptions {
    std::vector<std::string> names;
    bool all = false;
    bool force = false;
};

void restore(Session& s, const RestoreOptions& o) {
#ifdef GRIDWERK_HAVE_MODS
    // Back to the game as installed: the installed mods come off first, so that none is
    // left listed over originals that no longer hold it.
    if (o.all)
        runWithTools(
            s, false, 0,
            [&](ToolRunner& runner, CliToolHost&, EditorState& state) {
                for (const std::string& id :
                     removeAllMods(runner, state, s.paths(), o.force, nullptr))
                    s.progress("gridwerk-cli: the mod " + id + " was removed first");
            },
            false);
#endif
    // Opened and listed only after the mods are off, so that the items and their states are those
    // the removal left behind.
    BackupStore store = storeOf(s);
    const std::vector<BackupItem> items = listBackups(store);
    std::vector<std::string> ids;
    if (o.all) {
        for (const BackupItem& i : items)
            ids.push_back(i.id);
    } else {
        ids = resolveBackupNames(s.paths(), items, o.names);
    }
    // The tool runs to expect: two for a circuit, one for a car archive, none for other files. A
    // circuit, the car archive and one other file asked for together give 2 + 1 + 0 = 3.
    int runs = 0;
    // Walks the items rather than the ids, so an item whose id occurs twice in `ids` is still
    // counted once.
    for (const BackupItem& i : items)
        if (std::find(ids.begin(), ids.end(), i.id) != ids.end())
            runs += i.circuit ? 2
                              : (roleOfGameFile(store.gameFolder(), i.id).kind ==
                                         GameFileRole::Kind::CarArchive
                                     ? 1
                                     : 0);
    // Declared outside the lambda, which fills it by reference, because the report below needs it
    // after the tool run has ended.
    RestoreResult result;
    try {
        runWithTools(
            s, false, runs,
            [&](ToolRunner& runner, CliToolHost&, EditorState& state) {
                // The follow-up work that goes with a restore, handed over as steps bound to this
                // runner, so their tools run under the same runner as the rest of the command.
                const RestoreSteps steps{carPicturesAfterRestore(runner, state, nullptr),
                                         circuitTools(runner, nullptr)};
                result = restoreBackups(store, steps, ids, o.force);
            },
            false);
    } catch (const RestoreRefused& r) {
        // Reached when files were changed elsewhere and --force was not given. The names go to
        // standard error in both output forms; --json adds a document. Other failures pass through
        // to the caller.
        std::string names;
        for (const std::string& id : r.ids())
            names += "\n  " + id;
        s.err() << "gridwerk-cli: not restored; changed elsewhere since the editor's last write:"
                << names << "\nRestore with --force to put the original back over that change.\n";
        if (s.json()) {
            // The usual error document with one more key beside "error", so a script can read the
            // refused ids without taking the message apart.
            nlohmann::json doc = errorDocument(r);
            doc["changedElsewhere"] = r.ids();
            s.document(doc);
        }
        // Everything has been said above, so this only sets exit status 1 without a second
        // message.
        throw AlreadyReported();
    }
    if (s.json()) {
        s.document({{"restored", result.restored},
                    {"carsExtracted", result.carsExtracted},
                    {"circuitsExtracted", result.circuitsExtracted}});
        return;
    }
    for (const std::string& id : result.restored)
        s.line({"restored", id});
    // The restore may return more ids than were asked for. Asked for A, with A and B restored, it
    // prints two "restored" lines and then a note explaining B.
    for (const std::string& id : result.restored)
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            s.progress("gridwerk-cli: " + id +
                       " was restored too: one action changed it together with the files asked "
                       "for, and neither is right without the other");
}

void forget(Session& s, const std::vector<std::string>& names) {
    BackupStore store = storeOf(s);
    // Taken before the listing and held in a named variable until the function returns, so that
    // the names are resolved and the entries dropped under one lock.
    const auto lock = store.lockForAction();
    const std::vector<BackupItem> items = listBackups(store);
    for (const std::string& id : resolveBackupNames(s.paths(), items, names)) {
        // The prefix is eight characters long, so "circuit:12" leaves "12" and circuit 12 is
        // forgotten. Other ids are passed on whole.
        if (id.starts_with("circuit:"))
            store.forgetCircuit(std::stoi(id.substr(8)));
        else
            store.forget(id);
        // Printed as each entry goes, so if a later one fails, the lines already out tell what was
        // dropped. These are resolved ids; the JSON document repeats the names as the user typed
        // them.
        if (!s.json())
            s.line({"forgotten", id});
    }
    if (s.json())
        s.document({{"forgotten", names}});
}

// Reports the problems first and fails afterwards, so the full list is out in either form before
// the exit status is decided.
void verify(Session& s) {
    const BackupStore store = storeOf(s);
    const std::vector<BackupProblem> problems = verifyBackups(store);
    const std::size_t kept = listBackups(store).size();
    if (s.json()) {
        nlohmann::json list = nlohmann::json::array();
        for (const BackupProblem& p : problems)
            list.push_back({{"id", p.id}, {"problem", p.what}});
        s.document({{"folder", pathText(store.folder())}, {"kept", kept}, {"problems", list}});
    } else {
        for (const BackupProblem& p : problems)
            s.line({p.id, p.what});
        if (problems.empty())
            s.progress("gridwerk-cli: " + std::to_string(kept) +
                       " kept originals, every copy matches its SHA-256");
    }
    // Shared by both output forms: one damaged copy is enough for exit status 1. The JSON document
    // has already been handed over by then.
    if (!problems.empty()) {
        s.err() << "gridwerk-cli: " << problems.size() << " kept copies are missing or damaged (in "
                << pathText(store.folder()) << ")\n";
        throw AlreadyReported();
    }
}

} // namespace

// The callbacks here run during parsing and only store an action in `chosen`; the work starts
// later, when that action is given a Session. `chosen` is held by reference and must outlive the
// parsing.
void addBackupCommands(CLI::App& app, Action& chosen) {
    CLI::App* backup = app.add_subcommand(
        "backup", "The game's originals, kept before the editor's first change of each");
    backup->require_subcommand(1);

    backup
        ->add_subcommand("list", "Each kept original: unchanged since kept, changed by the "
                                 "editor, or changed elsewhere since the editor's last write")
        ->callback([&chosen] { chosen = listKept; });

    // Shared because CLI11 writes into it after this function has returned. The callback's copy of
    // the pointer keeps it alive until then.
    auto o = std::make_shared<RestoreOptions>();
    CLI::App* rs = backup->add_subcommand(
        "restore", "Put originals back (then extract the pictures of an archive or circuit)");
    CLI::Option* files = rs->add_option(
        "FILE", o->names, "A kept file (its path, or its name alone), or a circuit (circuit:N)");
    CLI::Option* all = rs->add_flag("--all", o->all, "Every kept original");
    // CLI11 itself refuses a FILE given together with --all.
    files->excludes(all);
    rs->add_flag("--force", o->force,
                 "Also restore files changed elsewhere since the editor's last write");
    rs->callback([&chosen, o, files, all] {
        // The exclusion above does not demand that either is given, so a bare "restore" is caught
        // here, while parsing, and reported as a command line error.
        if (files->count() == 0 && all->count() == 0)
            throw CLI::RequiredError("FILE or --all");
        chosen = [o](Session& s) { restore(s, *o); };
    });

    backup->add_subcommand("verify", "Check every kept copy against its SHA-256")
        ->callback([&chosen] { chosen = verify; });

    auto forgotten = std::make_shared<std::vector<std::string>>();
    CLI::App* fg = backup->add_subcommand(
        "forget", "Drop a kept original whose copy was lost, so the file's next change keeps it "
                  "as it is then");
    fg->add_option("FILE", *forgotten,
                   "A kept file (its path, or its name alone), or a circuit (circuit:N)")
        ->required();
    fg->callback(
        [&chosen, forgotten] { chosen = [forgotten](Session& s) { forget(s, *forgotten); }; });
}

} // namespace gw::cli
