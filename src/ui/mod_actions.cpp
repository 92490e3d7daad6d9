/*
 * Joins the windows to the core's mod functions: it lists what can go into a mod, writes one, and
 * installs, removes or repairs mods with the texts and questions the player sees. An installation
 * opens the package, plans it against the game, and builds a preview whose install callback does
 * the work. Removals first note which kinds of slot the mods hold, then try without force, and
 * force only after the player says Yes. After either, showWhatTheGameHolds reads only the touched
 * kinds again. Apart from the cases caught here, a gw::Failure passes on to the caller.
 */
#include "ui/mod_actions.h"

// The registry's InstalledMod has a member named as Qt's keyword macro "slots"; this file
// declares no slots of its own, so the macro goes before the core's headers come in.
#undef slots

#include "backup/backup_store.h"
#include "install/circuit_table.h"
#include "install/team_table.h"
#include "mods/mod_builder.h"
#include "mods/mod_installer.h"
#include "mods/mod_package.h"
#include "mods/mod_registry.h"
#include "platform/failure.h"
#include "state/chosen_path.h"
#include "ui/cars_page.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/mod_install_preview.h"
#include "ui/qt_text.h"
#include "ui/sound_options_box.h"
#include "ui/sound_page.h"
#include "ui/tracks_page.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>

namespace gw::ui {

namespace {

// The texts' context for the translations.
class ModActions {
    // Gives tr() the context "ModActions". The class name is the key under which translations are
    // found, so renaming it would lose them.
    Q_DECLARE_TR_FUNCTIONS(ModActions)
};

QString slotShown(gw::ModSlotKind kind, int number) {
    return qs(gw::slotText(gw::ModSlot{kind, number}));
}

// Qt finds the format from the bytes themselves. Empty or unreadable bytes give a null image
// rather than an error.
QImage imageOf(const std::vector<std::byte>& bytes) {
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
}

// What the mods' changes touched, for the tabs to show again.
struct Touched {
    bool cars = false;
    bool circuits = false;
    bool sounds = false;
    bool options = false;
    // Flags are only ever raised, so slots can be added in any order and repeatedly. A mod with
    // two cars and a sound sets cars and sounds, and the circuits and options in the tabs are then
    // left alone.
    void add(gw::ModSlotKind kind) {
        cars = cars || kind == gw::ModSlotKind::Car;
        circuits = circuits || kind == gw::ModSlotKind::Circuit;
        sounds = sounds || kind == gw::ModSlotKind::Sound;
        options = options || kind == gw::ModSlotKind::Options;
    }
};

// The tabs after an install or a removal, also one that failed part way (what it put back is
// what the game holds): only what it touched is read again, so that a choice not yet inserted
// elsewhere in the tabs stays as the player left it.
void showWhatTheGameHolds(MainWindow& main, EditorContext& context, const Touched& t) {
    gw::EditorState& st = context.state();
    // Only the pictures are guarded here: a failure to show one is reported, and the sounds and
    // options below are still read.
    try {
        if (t.cars) {
            main.cars().selectTeamRow(st.selection().TeamIndex);
        }
        // Circuit numbers start at 1 and rows at 0, so circuit 3 selects row 2. A number below 1
        // has no row and is skipped.
        if (t.circuits && st.selection().CircuitNumber >= 1) {
            main.tracks().selectCircuitRow(st.selection().CircuitNumber - 1);
        }
    } catch (const gw::Failure& f) {
        showMessage(&main, ModActions::tr("The picture chosen in the tabs cannot be shown.") +
                               "\n\n" + failureReport(f));
    }
    if (t.sounds) {
        main.sound().readSoundRecord();
    }
    if (t.options) {
        main.cars().soundOptions().readSoundOptions();
    }
}

// Gives name and version, or the bare id when no installed mod has it, so a message always has
// something to call the mod.
QString modName(const std::vector<gw::InstalledMod>& mods, const std::string& id) {
    const auto it = std::find_if(mods.begin(), mods.end(),
                                 [&](const gw::InstalledMod& m) { return m.id == id; });
    return it != mods.end() ? qs(it->name) + " " + qs(it->version) : qs(id);
}

// Turns the plan into what the preview window shows: the heading and facts, one row for each
// change, and the callback that installs. Texts are converted into the model and only the package
// is kept, so plan and installed need not outlive this call.
InstallPreviewModel modModel(EditorContext& context,
                             const std::shared_ptr<const gw::ModPackage>& package,
                             const gw::ModInstallPreview& plan,
                             const std::vector<gw::InstalledMod>& installed) {
    const gw::ModManifest& m = plan.manifest;
    InstallPreviewModel model;
    model.caption = ModActions::tr("Gridwerk - Install a mod");
    model.title = ModActions::tr("%1 %2 by %3").arg(qs(m.name), qs(m.version), qs(m.author));
    QStringList facts;
    // Description, web page and replaced version are optional, and each adds its line only when
    // present.
    if (!m.description.empty()) {
        facts << qs(m.description);
    }
    facts << ModActions::tr("Id: %1. Licence: %2.").arg(qs(m.id), qs(m.licence));
    if (m.url) {
        facts << ModActions::tr("Web page: %1").arg(qs(*m.url));
    }
    facts << ModActions::tr("File: %1").arg(qs(package->shown));
    if (plan.installedVersion) {
        facts << ModActions::tr("Version %1 of this mod is installed: it is replaced whole.")
                     .arg(qs(*plan.installedVersion));
    }
    facts << ModActions::tr(
        "Each original is kept before the mod changes it; REMOVE in the Mods window "
        "puts back what the mod changed.");
    model.facts = facts.join("\n");
    model.picture = imageOf(plan.previewPng);
    for (const gw::ModChange& c : plan.changes) {
        InstallPreviewRow row;
        row.what = qs(c.what);
        // A slot can have an owner without being a conflict, so the owner's name is filled in
        // separately below. A conflict needs both an owner and that owner among the plan's
        // conflicting mods.
        const bool conflict =
            c.ownedBy && std::find(plan.conflictingMods.begin(), plan.conflictingMods.end(),
                                   *c.ownedBy) != plan.conflictingMods.end();
        row.conflict = conflict;
        if (c.ownedBy) {
            row.owner = modName(installed, *c.ownedBy);
        }
        switch (c.slot.kind) {
        case gw::ModSlotKind::Car:
            row.change = ModActions::tr("the mod's paint");
            // The picture comes from the package, found by team number, and so shows the car as it
            // will be. Without a match the row simply has no picture.
            for (const gw::ModCar& car : m.cars) {
                if (car.team == c.slot.number) {
                    row.picture = imageOf(package->bytesOf(car.picture));
                }
            }
            break;
        case gw::ModSlotKind::Circuit:
            row.change = ModActions::tr("the mod's track and sky");
            for (const gw::ModCircuit& circuit : m.circuits) {
                // Only the track picture is shown for a circuit, although the change covers the
                // sky too.
                if (circuit.circuit == c.slot.number) {
                    row.picture = imageOf(package->bytesOf(circuit.track));
                }
            }
            break;
        case gw::ModSlotKind::Sound:
            row.change = ModActions::tr("the mod's wave and settings");
            break;
        case gw::ModSlotKind::Options:
            // Without options in the manifest the text stays empty.
            if (m.options) {
                row.change =
                    ModActions::tr("music while loading %1, engines' volume %2, heard up to %3")
                        .arg(qs(m.options->music))
                        .arg(m.options->satur)
                        .arg(m.options->fade);
            }
            break;
        }
        // Added after the switch so that it follows the text of every kind of slot.
        if (c.sameAsNow) {
            row.change += ModActions::tr(" (the game holds it already)");
        }
        model.rows.push_back(std::move(row));
    }
    model.actionCaption = ModActions::tr("&INSTALL");
    model.failureIntro =
        ModActions::tr("The mod %1 was not installed; what it had changed was put back.")
            .arg(qs(m.name));
    // Holds its own share of the package, since the preview runs this long after preparePreview
    // has returned. The context is only referred to and must outlive the preview. Without the
    // player's consent to replace, the core is told to refuse on a conflict.
    model.install = [&context, package](bool replace, gw::BusyButton* busy) {
        gw::installMod(context.runner(), context.state(), context.paths(), *package,
                       replace ? gw::ModConflict::Replace : gw::ModConflict::Refuse, busy);
    };
    return model;
}

} // namespace

QString modIdFor(const QString& name) {
    return qs(gw::modIdFromName(ss(name)));
}

std::filesystem::path modFileName(const std::filesystem::path& chosen) {
    // The ending is added to the path itself, so a name outside the ANSI code page survives
    // on Windows, where path::string() would lose it.
    const std::string text = gw::pathText(chosen);
    // ensureEnding gives back equal text when the ending is already there, so a complete name is
    // returned untouched. That lets the dialog ask for the final name in advance and makeMod work
    // it out again with the same result.
    if (gw::ensureEnding(text, std::string(gw::kModFileEnding)) == text) {
        return chosen;
    }
    std::filesystem::path named = chosen;
    // The += of a path appends to the name itself, where /= would make the ending a file inside a
    // folder.
    named += std::string(gw::kModFileEnding);
    return named;
}

// Lists what the editor changed in a fixed order: cars, circuits, sounds, then options. The dialog
// previews the first car or circuit it meets, so this order makes a car win over a circuit.
std::vector<ShownChange> changesForMod(EditorContext& context, gw::BusyButton* busy) {
    const gw::ModSelection s =
        gw::changedSelection(context.runner(), context.state(), context.paths(), busy);
    std::vector<ShownChange> shown;
    for (int team : s.cars) {
        shown.push_back({ShownChange::Kind::Car, team, slotShown(gw::ModSlotKind::Car, team)});
    }
    for (int circuit : s.circuits) {
        shown.push_back(
            {ShownChange::Kind::Circuit, circuit, slotShown(gw::ModSlotKind::Circuit, circuit)});
    }
    for (int row : s.sounds) {
        shown.push_back({ShownChange::Kind::Sound, row, slotShown(gw::ModSlotKind::Sound, row)});
    }
    if (s.options) {
        // The options exist once, so their number is always 0 and carries no meaning.
        shown.push_back({ShownChange::Kind::Options, 0, slotShown(gw::ModSlotKind::Options, 0)});
    }
    return shown;
}

std::vector<PreviewSource> previewSources() {
    std::vector<PreviewSource> sources;
    // The options kind stands for "no picture" here: previewPicture returns a null image for it
    // and makeMod leaves the preview unset. It comes first, so teams begin at index 1.
    sources.push_back({ShownChange::Kind::Options, 0, ModActions::tr("(none)")});
    for (int team = 0; team < gw::TeamTable::kRows; ++team) {
        sources.push_back({ShownChange::Kind::Car, team, slotShown(gw::ModSlotKind::Car, team)});
    }
    for (int row = 0; row < gw::CircuitTable::kRows; ++row) {
        // Stores the circuit's number from the table, not its row, because the dialog matches
        // entries to changes by kind and number.
        const int circuit = gw::CircuitTable::circuitNumber(row);
        sources.push_back(
            {ShownChange::Kind::Circuit, circuit, slotShown(gw::ModSlotKind::Circuit, circuit)});
    }
    return sources;
}

// Reads the picture from the game's own files as they are now, not from a kept original. For a
// circuit it is the track picture. A file that is missing or cannot be decoded gives a null image,
// which the dialog answers with a text.
QImage previewPicture(EditorContext& context, const PreviewSource& source) {
    const gw::EditorState& st = context.state();
    std::string gamePath;
    if (source.kind == ShownChange::Kind::Car) {
        gamePath = gw::carPicturePath(st.gamePaths().CarDir, gw::carFileName(source.number));
    } else if (source.kind == ShownChange::Kind::Circuit) {
        gamePath =
            gw::circuitPicturePath(st.gamePaths().CircuitsDir, gw::trackFileName(source.number));
    } else {
        return {};
    }
    // The path is in the game's form until toHost turns it into one this system can open.
    return QImage(QString::fromStdWString(context.paths().toHost(gamePath).wstring()));
}

// Writes the mod and returns the path really used, which differs from `file` when the ending had
// to be added. Failures pass to the caller, which shows them in the chooser.
std::filesystem::path makeMod(EditorContext& context, const ModFields& fields,
                              const std::vector<ShownChange>& chosen, const PreviewSource& preview,
                              const std::filesystem::path& file) {
    gw::ModInfo info;
    info.id = ss(fields.id);
    info.name = ss(fields.name);
    info.version = ss(fields.version);
    info.author = ss(fields.author);
    info.description = ss(fields.description);
    info.licence = ss(fields.licence);
    // An empty box leaves the web page unset instead of storing an empty one.
    if (!fields.url.isEmpty()) {
        info.url = ss(fields.url);
    }
    if (preview.kind == ShownChange::Kind::Car) {
        info.preview = gw::ModPreviewSource{gw::ModSlotKind::Car, preview.number};
    } else if (preview.kind == ShownChange::Kind::Circuit) {
        info.preview = gw::ModPreviewSource{gw::ModSlotKind::Circuit, preview.number};
    }
    gw::ModSelection selection;
    // The reverse of changesForMod: the shown changes are sorted back into the core's lists by
    // kind. For the options the entry's presence is enough and its number is ignored.
    for (const ShownChange& c : chosen) {
        switch (c.kind) {
        case ShownChange::Kind::Car:
            selection.cars.push_back(c.number);
            break;
        case ShownChange::Kind::Circuit:
            selection.circuits.push_back(c.number);
            break;
        case ShownChange::Kind::Sound:
            selection.sounds.push_back(c.number);
            break;
        case ShownChange::Kind::Options:
            selection.options = true;
            break;
        }
    }
    const std::filesystem::path out = modFileName(file);
    gw::writeMod(context.state(), context.paths(), info, selection, out);
    return out;
}

std::vector<ShownMod> installedMods(EditorContext& context) {
    const std::vector<gw::InstalledMod> mods = gw::installedMods(context.state(), context.paths());
    const gw::ModRegistry registry =
        gw::loadModRegistry(gw::BackupStore::forGame(context.paths(), context.state()));
    // Each slot of a mod is listed, even one that another mod holds now. If mods A and B both
    // changed a car and B owns the slot, A lists it as "(under B)" and B lists it plainly. A slot
    // without an owner is also listed plainly.
    std::vector<ShownMod> shown;
    for (const gw::InstalledMod& m : mods) {
        ShownMod s{m.id, qs(m.name), qs(m.version), qs(m.author), {}};
        for (const gw::SlotBefore& slot : m.slots) {
            // A slot a mod above took since is that mod's now, and this one's again once
            // that mod is removed.
            const gw::InstalledMod* owner = registry.ownerOf(slot.slot);
            const QString text = qs(gw::slotText(slot.slot));
            s.owns << (owner == nullptr || owner->id == m.id
                           ? text
                           : ModActions::tr("%1 (under %2)").arg(text, qs(owner->name)));
        }
        shown.push_back(std::move(s));
    }
    return shown;
}

namespace {

// Opens the package, plans the installation and fills `touched` from the plan, so the caller knows
// what to show again even if the installation later fails part way. Failures in opening or
// planning are left to the caller.
std::unique_ptr<ModInstallPreview> preparePreview(MainWindow& main, EditorContext& context,
                                                  const std::filesystem::path& file,
                                                  Touched& touched) {
    // Shared, because both the model built here and the install callback inside it need the
    // package, and the callback outlives this function.
    auto package = std::make_shared<const gw::ModPackage>(gw::openModPackage(file));
    const gw::ModInstallPreview plan =
        gw::previewModInstall(*package, context.state(), context.paths());
    // Read only to turn the ids of slot owners into names.
    const std::vector<gw::InstalledMod> installed =
        gw::installedMods(context.state(), context.paths());
    for (const gw::ModChange& c : plan.changes) {
        touched.add(c.slot.kind);
    }
    return std::make_unique<ModInstallPreview>(modModel(context, package, plan, installed), &main);
}

} // namespace

// Gives the window without running it, and drops the record of touched slots. Whoever runs the
// installation from it has to refresh the tabs, and failures pass through.
std::unique_ptr<ModInstallPreview> makeModInstallPreview(MainWindow& main, EditorContext& context,
                                                         const std::filesystem::path& file) {
    Touched touched;
    return preparePreview(main, context, file, touched);
}

// Shows the preview and installs if the player confirms. Only the preparation is inside the try,
// where the message that nothing was changed holds true. The result is the one run() gives.
bool installMod(MainWindow& main, EditorContext& context, const std::filesystem::path& file) {
    Touched touched;
    std::unique_ptr<ModInstallPreview> preview;
    try {
        preview = preparePreview(main, context, file, touched);
    } catch (const gw::Failure& f) {
        showMessage(&main, ModActions::tr("The mod cannot be installed; nothing was changed.") +
                               "\n\n" + failureReport(f));
        return false;
    }
    const bool done = preview->run();
    // Asks whether the installation ran, not whether it succeeded, since one that failed part way
    // has also touched the game's files. A preview closed without installing leaves the tabs
    // alone.
    if (preview->installRan()) {
        showWhatTheGameHolds(main, context, touched);
    }
    return done;
}

// Removes one mod and returns the sentence to show, also when the player chose to leave it.
// Failures other than the refusal handled here go to the caller, after the tabs were read again.
QString removeMod(MainWindow& main, EditorContext& context, const std::string& id,
                  gw::BusyButton* busy) {
    const std::vector<gw::InstalledMod> mods = gw::installedMods(context.state(), context.paths());
    // The name and the touched slots are taken before the removal, as the registry's entry for the
    // mod is what they come from.
    const QString name = modName(mods, id);
    Touched touched;
    for (const gw::InstalledMod& m : mods) {
        if (m.id == id) {
            for (const gw::SlotBefore& s : m.slots) {
                touched.add(s.slot.kind);
            }
        }
    }
    // Refreshes the tabs on every way out: a finished removal, a No, or a failure on its way to
    // the caller. It is declared after `touched`, so it is destroyed first and its reference is
    // still valid.
    struct Reload {
        MainWindow& main;
        EditorContext& context;
        const Touched& touched;
        ~Reload() { showWhatTheGameHolds(main, context, touched); }
    } reload{main, context, touched};
    try {
        // The false asks for a removal without force, which is refused when files were changed
        // elsewhere since. Only a Yes to the question leads to the second call with true.
        gw::removeMod(context.runner(), context.state(), context.paths(), id, false, busy);
    } catch (const gw::ModRemoveRefused& refused) {
        const QString text =
            ModActions::tr("Files the mod %1 changed were changed elsewhere since (by "
                           "another program, or by the game):")
                .arg(name) +
            "\n\n" + qs(refused.description()) + "\n\n" +
            ModActions::tr("Yes: remove the mod all the same; those changes are lost.\n"
                           "No: leave the mod installed.");
        if (!askYesNo(&main, text, "Gridwerk", MsgIcon::Warning)) {
            return ModActions::tr("The mod %1 was left installed.").arg(name);
        }
        gw::removeMod(context.runner(), context.state(), context.paths(), id, true, busy);
    }
    return ModActions::tr("Removed %1: what it changed is back as it was before it.").arg(name);
}

// Passes the core's list of what was put back on as texts for the windows, in the same order.
QStringList finishInterruptedModChange(EditorContext& context) {
    QStringList putBack;
    for (const std::string& what :
         gw::repairInterruptedModChange(context.runner(), context.state(), context.paths())) {
        putBack << qs(what);
    }
    return putBack;
}

bool modChangePending(EditorContext& context) {
    return gw::modChangePending(context.runner(), context.state());
}

// True means the caller may go on to restore the kept originals; a No to either question gives
// false and must stop it. `asker` is the parent of the questions, while `main` may be null, in
// which case no tabs are refreshed.
bool removeEveryMod(MainWindow* main, EditorContext& context, QWidget* asker,
                    gw::BusyButton* busy) {
    const std::vector<gw::InstalledMod> mods = gw::installedMods(context.state(), context.paths());
    // With no mods there is nothing to ask, so the restore goes ahead without a question from
    // here.
    if (mods.empty()) {
        return true;
    }
    QStringList names;
    Touched touched;
    for (const gw::InstalledMod& m : mods) {
        names << "  " + qs(m.name) + " " + qs(m.version);
        for (const gw::SlotBefore& s : m.slots) {
            touched.add(s.slot.kind);
        }
    }
    const QString question =
        ModActions::tr("RESTORE ALL puts the game back as installed. It first removes every "
                       "installed mod:") +
        "\n\n" + names.join("\n") + "\n\n" +
        ModActions::tr("and then puts back every kept original.\n\nYes: remove the mods and "
                       "restore all.\nNo: change nothing.");
    if (!askYesNo(asker, question, "Gridwerk", MsgIcon::Question)) {
        return false;
    }
    // Set up only after the first question, so a No there leaves the tabs unread. From here on
    // every way out refreshes them, including a failure or a No to the second question, when some
    // mods may already be gone.
    struct Reload {
        MainWindow* main;
        EditorContext& context;
        const Touched& touched;
        ~Reload() {
            if (main != nullptr) {
                showWhatTheGameHolds(*main, context, touched);
            }
        }
    } reload{main, context, touched};
    try {
        // Tries all mods without force first. After a refusal and a Yes, the second call goes over
        // the mods still installed with force.
        gw::removeAllMods(context.runner(), context.state(), context.paths(), false, busy);
    } catch (const gw::ModRemoveRefused& refused) {
        const QString text =
            ModActions::tr("Files the mods changed were changed elsewhere since (by another "
                           "program, or by the game):") +
            "\n\n" + qs(refused.description()) + "\n\n" +
            ModActions::tr("Yes: remove the mods all the same; those changes are lost.\nNo: "
                           "leave the mods that are left installed, and restore nothing.");
        if (!askYesNo(asker, text, "Gridwerk", MsgIcon::Warning)) {
            return false;
        }
        gw::removeAllMods(context.runner(), context.state(), context.paths(), true, busy);
    }
    return true;
}

} // namespace gw::ui
