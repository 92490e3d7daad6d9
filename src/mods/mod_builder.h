#pragma once
// Making a mod package from the installation: the chosen car slots, circuits, sounds and
// sound options as the game holds them now, or everything the backups show as changed by
// the editor.

#include "backup/backup_store.h"
#include "mods/mod_manifest.h"
#include "mods/mod_registry.h"
#include "platform/host_paths.h"
#include "state/editor_state.h"
#include "tools/busy_flash.h"
#include "tools/tool_runner.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gw {

/// What goes into a mod.
struct ModSelection {
    std::vector<int> cars;     ///< team rows 0 to 11
    std::vector<int> circuits; ///< circuit numbers 1 to 16
    std::vector<int> sounds;   ///< bank rows 0 to 29
    bool options = false;      ///< the three sound options
    bool empty() const noexcept {
        return cars.empty() && circuits.empty() && sounds.empty() && !options;
    }
    friend bool operator==(const ModSelection&, const ModSelection&) = default;
};

/// Where the package's preview picture comes from: a car's picture or a circuit's track.
struct ModPreviewSource {
    ModSlotKind kind = ModSlotKind::Car; ///< Car or Circuit
    int number = 0;                      ///< team row or circuit number
};

/// The description fields the player gives; contents come from the selection.
struct ModInfo {
    std::string id; ///< empty: made from the name ("Red Cars" gives "red-cars")
    std::string name, version;
    std::string author, description;
    std::string licence = "CC-BY-4.0";
    std::optional<std::string> url;
    std::optional<ModPreviewSource> preview;
};

/// The slug of a name: lower-case letters and digits, other runs of characters as one '-'.
/// "mod" when nothing is left. Never fails.
std::string modIdFromName(std::string_view name);

/// Everything the backups show as changed by the editor: each car slot whose picture in the
/// car archive differs from the kept original's (both archives extracted to a folder of the
/// run's own with f1rstex.exe; `busy` flashes), each circuit inserted by the editor, each
/// sound whose wave or record differs from its kept original, and the options when
/// Snd_cpa.ini is changed by the editor. Files changed elsewhere count as changed. Writes
/// nothing into the installation. Throws the backups' Failure (err::TypeMismatch for an unreadable
/// manifest, err::FileNotFound for a missing kept copy), a tool run's, or a read's.
ModSelection changedSelection(ToolRunner& runner, const EditorState& state, const HostPaths& paths,
                              BusyButton* busy);

/// The package's bytes: mod.json and the selected slots as the installation holds them now
/// (the car pictures in CarDir, the circuits' pictures in CircuitsDir, the sounds' waves and
/// records, Snd_cpa.ini's three values). Writes nothing. Throws Failure err::InvalidArgument for an
/// empty selection or a slot out of range, err::TypeMismatch for a description field the format
/// refuses (the id, a version that is not SemVer, an empty name), err::FileNotFound naming a
/// picture or wave that is not there, err::InvalidPicture for a picture not in its slot's form,
/// err::TypeMismatch for a wave the game cannot play, or a read's Failure.
std::vector<std::byte> buildMod(const EditorState& state, const HostPaths& paths,
                                const ModInfo& info, const ModSelection& selection);

/// buildMod, then the bytes written to `out` through the game-file writer (a temporary file
/// renamed over it). Returns the manifest written. Throws buildMod's Failure (nothing
/// written) or the writer's naming `out`.
ModManifest writeMod(const EditorState& state, const HostPaths& paths, const ModInfo& info,
                     const ModSelection& selection, const std::filesystem::path& out);

} // namespace gw
