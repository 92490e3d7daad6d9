#pragma once
// Installing and removing mods on top of the backups. An install is one action: the
// preview says what it changes and which slots another installed mod owns; then every
// original is kept, the pictures go in through the game's tools as INSERT does, the sounds
// and options are written as the tabs write them, and the registry notes which mod owns
// which slot and what the slot held before. A failure part way puts back what the action
// had changed; a kill is undone at the next start (repairInterruptedModChange).

#include "backup/backup_store.h"
#include "mods/mod_package.h"
#include "mods/mod_registry.h"
#include "platform/host_paths.h"
#include "state/editor_state.h"
#include "tools/busy_flash.h"
#include "tools/tool_runner.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace gw {

/// One slot an install changes.
struct ModChange {
    ModSlot slot;
    std::string what;                   ///< slotText(slot)
    std::optional<std::string> ownedBy; ///< the id of the installed mod that owns it now
    bool sameAsNow = false;             ///< the game holds this content already
};

/// What an install would do, worked out without writing anything.
struct ModInstallPreview {
    ModManifest manifest;
    std::vector<ModChange> changes;           ///< cars, circuits, sounds, options in order
    std::vector<std::string> conflictingMods; ///< ids owning slots it changes, each once
    /// The installed version when a mod of the same id is installed (it is replaced whole).
    std::optional<std::string> installedVersion;
    std::vector<std::byte> previewPng; ///< the package's preview picture, empty when none
    bool hasConflicts() const noexcept { return !conflictingMods.empty(); }
    /// The preview as lines of text, as the command line prints it. Never fails.
    std::vector<std::string> lines() const;
};

/// What to do with slots another installed mod owns.
enum class ModConflict {
    Refuse,  ///< refuse the install (ModConflictRefused), nothing written
    Replace, ///< take them: the other mod keeps its other slots
};

/// An install refused because slots it changes are owned by other mods.
class ModConflictRefused : public Failure {
  public:
    ModConflictRefused(const std::string& description, std::vector<std::string> mods)
        : Failure(err::PathFileAccess, description), mods_(std::move(mods)) {}
    const std::vector<std::string>& mods() const noexcept { return mods_; }

  private:
    std::vector<std::string> mods_;
};

/// The preview of installing `package` on the installation of `state`. Writes nothing.
/// Throws Failure err::InvalidPicture naming a track or sky picture not of the form the circuit's
/// picture has now, the backups' (err::TypeMismatch for an unreadable registry or manifest), or a
/// read's Failure.
ModInstallPreview previewModInstall(const ModPackage& package, const EditorState& state,
                                    const HostPaths& paths);

struct ModInstallResult {
    std::vector<ModChange> changed;
    std::vector<std::string> replacedFrom; ///< ids whose slots it took
};

/// Installs `package` as one action (see the top of this file). A mod of the same id that is
/// installed is removed first, in the same action. Throws ModConflictRefused with `conflict`
/// Refuse when another mod owns a slot it changes, before anything is written; the preview's
/// Failure; the Failure of keeping an original (nothing changed then); or the Failure of the
/// step that failed, after every file the action had changed is put back, its description
/// saying so (or naming what could not be put back, which the next start tries again).
/// `busy` (may be null) flashes during the tool runs.
ModInstallResult installMod(ToolRunner& runner, EditorState& state, const HostPaths& paths,
                            const ModPackage& package, ModConflict conflict, BusyButton* busy);

/// A removal refused because files the mod changed were changed elsewhere since; `force`
/// lets it go on (the backups' rule).
class ModRemoveRefused : public Failure {
  public:
    using Failure::Failure;
};

/// Puts back what mod `id` changed, to the state before it: each slot it still owns gets what
/// it held before the mod; a slot a mod above it took since keeps that mod's content, which
/// then counts as over what this mod's slot held before. One action, undone as an install
/// when it fails part way. Throws Failure err::FileNotFound for an id that is not installed; unless
/// `force`, ModRemoveRefused (err::PathFileAccess) naming the files changed elsewhere since, before
/// anything is written; else as installMod.
void removeMod(ToolRunner& runner, EditorState& state, const HostPaths& paths,
               const std::string& id, bool force, BusyButton* busy);

/// Removes every installed mod, the highest first (the first step of "back to the game as
/// installed"). Returns the ids removed. Throws as removeMod; the mods removed before the
/// failure stay removed.
std::vector<std::string> removeAllMods(ToolRunner& runner, EditorState& state,
                                       const HostPaths& paths, bool force, BusyButton* busy);

/// The installed mods, the lowest first. Throws loadModRegistry's Failure.
std::vector<InstalledMod> installedMods(const EditorState& state, const HostPaths& paths);

/// Undoes an install or removal cut short (by a kill or a crash): every file it had changed
/// gets its content from before, every circuit it had inserted its pictures from before, and
/// the note is dropped. Every command and the editor's start call it. Returns what it put
/// back, in the player's words (empty when nothing was pending). Throws the Failure of what
/// could not be put back; the note then stays for the next try.
std::vector<std::string> repairInterruptedModChange(ToolRunner& runner, EditorState& state,
                                                    const HostPaths& paths);

/// True when an install or removal is noted as under way: cut short, or being made by another
/// program right now. Looked at without the lock, so that a start with nothing to undo need
/// not wait for it. Throws loadModRegistry's Failure.
bool modChangePending(ToolRunner& runner, const EditorState& state);

} // namespace gw
