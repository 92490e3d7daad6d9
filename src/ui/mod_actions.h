#pragma once
// The windows' side of the mod actions: what the installed mods are as the Mods window lists
// them, the install preview of a mod file and its installation, the removal of a mod, and the
// tabs shown again from what changed. The work itself is the core's (src/mods); here it is
// only asked for and shown.

#include <QImage>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gw {
class BusyButton;
}

namespace gw::ui {

class EditorContext;
class MainWindow;
class ModInstallPreview;

/// The files the main window takes as installations when dropped.
inline const QString kInstallablePattern = "*.gwmod;*.cst";

/// One installed mod as the Mods window shows it.
struct ShownMod {
    std::string id;
    QString name;
    QString version;
    QString author;
    QStringList owns; ///< what it owns now, in the player's words
};

/// One thing the editor changed in the game that a mod can take, as MAKE MOD... lists it.
struct ShownChange {
    enum class Kind { Car, Circuit, Sound, Options };
    Kind kind = Kind::Car;
    int number = 0; ///< the team row, the circuit number or the sound's bank row; 0 for options
    QString text;   ///< "car 3 (Ferrari)", in the player's words
};

/// What a mod made by MAKE MOD... says of itself.
struct ModFields {
    QString name;
    QString id;
    QString version;
    QString author;
    QString description;
    QString licence;
    QString url;
};

/// Where the preview picture of a made mod comes from: none, a car's or a circuit's.
struct PreviewSource {
    ShownChange::Kind kind = ShownChange::Kind::Options; ///< Options: no preview picture
    int number = 0;
    QString text;
};

/// The id a mod of that name gets unless the player types one.
QString modIdFor(const QString& name);

/// The file a mod is written to for the chosen path: ".gwmod" added unless it ends so.
std::filesystem::path modFileName(const std::filesystem::path& chosen);

/// What the editor changed that a mod can take (what the backups show as changed by the
/// editor); the game's archives are read with its tools meanwhile, `busy` flashing. Throws the
/// core's gw::Failure.
std::vector<ShownChange> changesForMod(EditorContext& context, gw::BusyButton* busy);

/// The pictures a made mod can show: none, then each car and each circuit.
std::vector<PreviewSource> previewSources();

/// The preview picture of `source` as the game holds it now (null when there is none).
QImage previewPicture(EditorContext& context, const PreviewSource& source);

/// Writes the mod of `chosen` with `fields` and the preview of `preview` to `file` (".gwmod"
/// added when its name ends otherwise); returns the path written. Throws the core's
/// gw::Failure, with nothing written at `file`.
std::filesystem::path makeMod(EditorContext& context, const ModFields& fields,
                              const std::vector<ShownChange>& chosen, const PreviewSource& preview,
                              const std::filesystem::path& file);

/// The installed mods, oldest first. Throws the core's gw::Failure.
std::vector<ShownMod> installedMods(EditorContext& context);

/// The install preview of the mod file `file`, made but not shown; its INSTALL installs the
/// mod. Throws the core's gw::Failure for a file it refuses, with nothing written.
std::unique_ptr<ModInstallPreview> makeModInstallPreview(MainWindow& main, EditorContext& context,
                                                         const std::filesystem::path& file);

/// Opens the install preview of the mod file `file` and installs it when the player confirms;
/// the tabs then show what changed. A file the core refuses is told in a box before any
/// preview, and nothing is written. True when the mod was installed.
bool installMod(MainWindow& main, EditorContext& context, const std::filesystem::path& file);

/// Removes the installed mod `id`, asking first about files changed elsewhere since; the tabs
/// then show what was put back. `busy` flashes while a tool works. Failures are told in a box
/// on `main`'s behalf by the caller: throws the core's gw::Failure.
/// Returns a line for the status ("Removed ...").
QString removeMod(MainWindow& main, EditorContext& context, const std::string& id,
                  gw::BusyButton* busy);

/// Undoes a mod's install or removal cut short by a kill or a crash; returns what was put
/// back, in the player's words (empty when nothing was pending). Throws the core's Failure.
QStringList finishInterruptedModChange(EditorContext& context);
/// True when a mod's install or removal is noted as cut short or under way (looked at without
/// the lock). Throws the core's Failure.
bool modChangePending(EditorContext& context);

/// RESTORE ALL's first step, "back to the game as installed": when mods are installed, asks
/// the player first (naming them), then removes every one, the highest first (a question
/// again for files changed elsewhere since), and the tabs show what was put back. False when
/// the player said no to either question: nothing more is done. True when no mod is installed
/// (nothing asked) or all were removed. `main` (may be null) shows what was put back. Throws the
/// core's gw::Failure; the mods removed before it stay removed.
bool removeEveryMod(MainWindow* main, EditorContext& context, QWidget* asker, gw::BusyButton* busy);

} // namespace gw::ui
