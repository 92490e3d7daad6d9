// The mod commands: build a mod package from the installation, install one on top of the
// backups (after a preview), remove one, list those installed.

#include "app/gridwerk_cli.h"

#ifdef GRIDWERK_HAVE_MODS
#include "app/gridwerk_cli_tools.h"
#include "mods/mod_builder.h"
#include "mods/mod_installer.h"
#include "platform/failure.h"
#endif

#include <memory>

namespace gw::cli {

#ifdef GRIDWERK_HAVE_MODS

namespace {

// The parser fills this and build() reads it later, when the chosen action runs. url and preview
// are kept as typed text beside info: build() copies url across if it isn't empty and parses
// preview into a slot first.
struct BuildOptions {
    std::string out;
    ModInfo info;
    std::string url;
    bool fromChanges = false;
    std::vector<int> cars, circuits, sounds;
    bool options = false;
    std::string preview;
};

// ownedBy becomes JSON null when no mod owns the slot, so the key is present either way and a
// reader needs no test for a missing one.
nlohmann::json changeJson(const ModChange& c) {
    return {{"slot", slotKey(c.slot)},
            {"what", c.what},
            {"ownedBy", c.ownedBy ? nlohmann::json(*c.ownedBy) : nlohmann::json()},
            {"sameAsNow", c.sameAsNow}};
}

nlohmann::json manifestJson(const ModManifest& m) {
    return {{"id", m.id},         {"name", m.name},       {"version", m.version},
            {"author", m.author}, {"licence", m.licence}, {"description", m.description}};
}

// Turns the --preview text into a slot. Empty text means no preview was asked for and gives
// nullopt; "car:3" gives kind Car with number 3; a key of another kind, such as a sound, is
// refused with InvalidArgument.
std::optional<ModPreviewSource> previewSource(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    const ModSlot slot = slotFromKey(text);
    if (slot.kind != ModSlotKind::Car && slot.kind != ModSlotKind::Circuit)
        throw Failure(err::InvalidArgument,
                      "--preview takes a car (car:N) or a circuit (circuit:N), not " + text);
    return ModPreviewSource{slot.kind, slot.number};
}

// Takes the selection from the command line or from the backups, refuses an empty one, writes the
// package and reports it as a JSON document or as one line.
void build(Session& s, const BuildOptions& o) {
    ModInfo info = o.info;
    if (!o.url.empty())
        info.url = o.url;
    // Parsed before the tools start, so a wrong --preview fails before the backups are compared
    // and before a package is written.
    info.preview = previewSource(o.preview);
    ModSelection sel{o.cars, o.circuits, o.sounds, o.options};
    if (o.fromChanges)
        runWithTools(
            s, false, 2,
            [&](ToolRunner& runner, CliToolHost&, EditorState& state) {
                // Replaces the whole selection. Nothing given by hand is lost, because the parser
                // excludes --cars, --circuits, --sounds and --options when --from-changes is set.
                sel = changedSelection(runner, state, s.paths(), nullptr);
            },
            false);
    // Has to come after the comparison with the backups: it catches both a command line that names
    // no slot and a --from-changes run that found no difference.
    if (sel.empty())
        throw Failure(err::InvalidArgument,
                      "Nothing to put into the mod: the backups show nothing changed by the "
                      "editor, and no --cars, --circuits, --sounds or --options was given");
    // The report uses the returned manifest and not the options, since the id may have been left
    // out and made from the name.
    const ModManifest m = writeMod(s.located(), s.paths(), info, sel, o.out);
    if (s.json()) {
        nlohmann::json doc = manifestJson(m);
        doc["file"] = o.out;
        // Read from sel, not from the options: with --from-changes the lists in the options are
        // empty.
        doc["cars"] = sel.cars;
        doc["circuits"] = sel.circuits;
        doc["sounds"] = sel.sounds;
        doc["options"] = sel.options;
        s.document(doc);
        return;
    }
    s.line({"built", o.out, m.id, m.version});
}

struct InstallOptions {
    std::string file;
    bool dryRun = false;
    bool replace = false;
};

// Opens the package once and uses it for both the preview and the installation. The JSON document
// is started from the preview and gets its "installed" value last, when the outcome is known.
void install(Session& s, const InstallOptions& o) {
    // userFile() lets the package lie on a game drive (a path with a drive letter) or anywhere on
    // the host.
    const ModPackage package = openModPackage(s.userFile(o.file).host);
    const ModInstallPreview pv = previewModInstall(package, s.located(), s.paths());
    nlohmann::json changes = nlohmann::json::array();
    for (const ModChange& c : pv.changes)
        changes.push_back(changeJson(c));
    nlohmann::json doc = manifestJson(pv.manifest);
    doc["changes"] = changes;
    doc["conflicts"] = pv.conflictingMods;
    // Null when the preview reports no installed version of this mod.
    doc["installedVersion"] =
        pv.installedVersion ? nlohmann::json(*pv.installedVersion) : nlohmann::json();
    doc["dryRun"] = o.dryRun;
    // The preview goes out through progress(), so in text mode standard output carries just the
    // final "installed" line. With --json the same facts are in the document instead.
    if (!s.json())
        for (const std::string& line : pv.lines())
            s.progress(line);
    // Leaves before runWithTools(), so a dry run never reaches installMod(). In text mode its
    // result is the preview above.
    if (o.dryRun) {
        doc["installed"] = false;
        if (s.json())
            s.document(doc);
        return;
    }
    // Each changed car or circuit counts as two runs and other kinds as none: one car, one circuit
    // and three sounds give 2 + 2 + 0 = 4. The total has to be known before runWithTools() is
    // called.
    int runs = 0;
    for (const ModChange& c : pv.changes)
        runs += c.slot.kind == ModSlotKind::Car || c.slot.kind == ModSlotKind::Circuit ? 2 : 0;
    runWithTools(
        s, false, runs,
        [&](ToolRunner& runner, CliToolHost&, EditorState& state) {
            // Conflicts found by the preview don't stop the command here; they are shown, and this
            // argument tells installMod() whether to refuse or to take over slots owned by another
            // mod.
            installMod(runner, state, s.paths(), package,
                       o.replace ? ModConflict::Replace : ModConflict::Refuse, nullptr);
        },
        false);
    doc["installed"] = true;
    if (s.json()) {
        s.document(doc);
        return;
    }
    s.line({"installed", pv.manifest.id, pv.manifest.version});
}

// Reports the removal after runWithTools() has returned, so an exception on the way leaves no
// "removed" line or document behind.
void remove(Session& s, const std::string& id, bool force) {
    runWithTools(
        s, false, 2,
        [&](ToolRunner& runner, CliToolHost&, EditorState& state) {
            removeMod(runner, state, s.paths(), id, force, nullptr);
        },
        false);
    if (s.json()) {
        s.document({{"removed", id}});
        return;
    }
    s.line({"removed", id});
}

void list(Session& s) {
    // An install or removal cut short is undone first, so the list is what the game holds.
    runWithTools(
        s, false, 0,
        [&](ToolRunner& runner, CliToolHost&, EditorState& state) {
            for (const std::string& what : repairInterruptedModChange(runner, state, s.paths()))
                s.progress("gridwerk-cli: put back after an interrupted mod change: " + what);
        },
        false);
    // Read after the repair above, as the repair can change which mods count as installed. Reading
    // first could list a mod that has just been undone.
    const std::vector<InstalledMod> mods = installedMods(s.located(), s.paths());
    if (s.json()) {
        nlohmann::json list = nlohmann::json::array();
        for (const InstalledMod& m : mods) {
            nlohmann::json owns = nlohmann::json::array();
            for (const SlotBefore& b : m.slots)
                owns.push_back(slotKey(b.slot));
            list.push_back({{"id", m.id},
                            {"name", m.name},
                            {"version", m.version},
                            {"author", m.author},
                            {"installedAt", m.installedAt},
                            {"owns", owns}});
        }
        s.document({{"mods", list}});
        return;
    }
    // With no mods, standard output stays empty and the note goes to the progress stream, so a
    // script counting lines gets 0. The JSON form gives an empty array.
    if (mods.empty())
        s.progress("gridwerk-cli: no mod is installed");
    for (const InstalledMod& m : mods) {
        // The slot keys share one field, joined by spaces, because line() puts tabs between
        // fields: the row keeps four columns however many slots a mod owns.
        std::string owns;
        for (const SlotBefore& b : m.slots)
            owns += (owns.empty() ? "" : " ") + slotKey(b.slot);
        s.line({m.id, m.version, m.name, owns});
    }
}

} // namespace

// Parsing runs no command: each callback stores an action in chosen, which is run later with a
// Session. The option structs are shared pointers because the parser writes into them after this
// function has returned, and the stored action still reads them after that.
void addModCommands(CLI::App& app, Action& chosen) {
    CLI::App* mod = app.add_subcommand(
        "mod", "Mod packages (.gwmod): cars, circuits, sounds and sound options in one file");
    mod->require_subcommand(1);

    auto b = std::make_shared<BuildOptions>();
    CLI::App* bd = mod->add_subcommand("build", "Make a mod package of chosen slots, or of "
                                                "everything the backups show as changed");
    bd->add_option("OUT", b->out, "The package to write (NAME.gwmod)")->required();
    bd->add_option("--name", b->info.name, "The mod's name")->required();
    bd->add_option("--version", b->info.version, "Its version, SemVer (1.0.0)")->required();
    bd->add_option("--id", b->info.id, "Its id (by default made from the name)");
    bd->add_option("--author", b->info.author, "Who made it");
    bd->add_option("--description", b->info.description, "What it is");
    bd->add_option("--licence", b->info.licence, "Its licence, SPDX (CC-BY-4.0)");
    bd->add_option("--url", b->url, "Where it comes from");
    bd->add_option("--preview", b->preview,
                   "The preview picture: a car's (car:N) or a circuit's track (circuit:N)");
    // Kept in a variable so that the four options below can exclude it. CLI11 applies an exclusion
    // both ways, so the order on the command line doesn't matter.
    CLI::Option* fc =
        bd->add_flag("--from-changes", b->fromChanges,
                     "Every slot, circuit, sound and option the backups show as changed");
    // The delimiter splits one argument: --cars 1,3 gives the list {1, 3}.
    bd->add_option("--cars", b->cars, "Car rows 0 to 11 (1,3)")->delimiter(',')->excludes(fc);
    bd->add_option("--circuits", b->circuits, "Circuits 1 to 16")->delimiter(',')->excludes(fc);
    bd->add_option("--sounds", b->sounds, "Sound rows 0 to 29")->delimiter(',')->excludes(fc);
    bd->add_flag("--options", b->options, "The game's three sound options")->excludes(fc);
    bd->callback([&chosen, b] { chosen = [b](Session& s) { build(s, *b); }; });

    auto i = std::make_shared<InstallOptions>();
    CLI::App* in = mod->add_subcommand(
        "install", "Show what a mod changes, then install it on top of the backups");
    in->add_option("FILE", i->file, "The package (NAME.gwmod)")->required();
    in->add_flag("--dry-run", i->dryRun, "Only show what it would change");
    in->add_flag("--replace", i->replace, "Take slots that another installed mod owns");
    in->callback([&chosen, i] { chosen = [i](Session& s) { install(s, *i); }; });

    auto id = std::make_shared<std::string>();
    auto force = std::make_shared<bool>(false);
    CLI::App* rm = mod->add_subcommand(
        "remove", "Put back what a mod changed, to the state before it was installed");
    rm->add_option("ID", *id, "The installed mod's id")->required();
    rm->add_flag("--force", *force, "Also over files changed elsewhere since");
    rm->callback(
        [&chosen, id, force] { chosen = [id, force](Session& s) { remove(s, *id, *force); }; });

    // Takes no options, so list() itself has the form of an action and is stored without a
    // wrapper.
    mod->add_subcommand("list", "The installed mods, their versions and what each owns")
        ->callback([&chosen] { chosen = list; });
}

#else

// Without mod support no "mod" command is registered and chosen is left as it was; the function
// exists so that callers need no condition of their own.
void addModCommands(CLI::App&, Action&) {}

#endif

} // namespace gw::cli
