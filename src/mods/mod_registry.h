#pragma once
// Which installed mod owns which slot of the game, and what each slot held before that mod
// went in, kept as mods.json beside the backups' manifest and written as it is (temporary
// file, flush, rename). An install in progress is noted there before its first change, so
// that the next start can undo one that was cut short.

#include "backup/backup_store.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

enum class ModSlotKind { Car, Circuit, Sound, Options };

/// A slot of the game a mod can own: a car by team row, a circuit by number, a sound by row,
/// or the three sound options together (number 0).
struct ModSlot {
    ModSlotKind kind = ModSlotKind::Car;
    int number = 0;
    friend auto operator<=>(const ModSlot&, const ModSlot&) = default;
};

/// "car:3", "circuit:5", "sound:7", "options". Never fails.
std::string slotKey(const ModSlot& slot);
/// The slot a key names. Throws Failure err::TypeMismatch for a key that names none.
ModSlot slotFromKey(std::string_view key);
/// In the player's words: "car 3 (JORDAN)", "circuit 5 (5 - MONACO)", "sound 7 (Herbe1)",
/// "sound options". Never fails.
std::string slotText(const ModSlot& slot);

/// What a slot held before a mod took it; the bytes are the backups' copies of these digests.
struct SlotBefore {
    ModSlot slot;
    std::optional<std::string> picture; ///< car: its picture; circuit: the track picture
    std::optional<std::string> sky;     ///< circuit: the sky picture (nullopt: none)
    std::optional<std::string> wave;    ///< sound: its wave (nullopt: there was none)
    std::string record;                 ///< sound: the record's used bytes, hex
    std::vector<std::string> options;   ///< options: "ON", "5", "40"
    friend bool operator==(const SlotBefore&, const SlotBefore&) = default;
};

/// A game file an install changed, with its digests before and after (nullopt: absent).
struct ModFileChange {
    std::string path;
    std::optional<std::string> before, after;
    friend bool operator==(const ModFileChange&, const ModFileChange&) = default;
};

struct InstalledMod {
    std::string id, name, version, author;
    std::string installedAt;          ///< UTC
    std::vector<SlotBefore> slots;    ///< the slots it owns, with what they held before it
    std::vector<ModFileChange> files; ///< the game files its install changed
    friend bool operator==(const InstalledMod&, const InstalledMod&) = default;
};

/// An install or removal that has begun: the game files it may change with their digests
/// before (nullopt: absent), and the circuits it inserts, for an undo at the next start.
struct PendingModChange {
    std::string action; ///< "install" or "remove"
    std::string id;
    std::vector<std::pair<std::string, std::optional<std::string>>> files; ///< path, before
    std::vector<SlotBefore> circuits; ///< circuits it inserts, with their pictures before
    /// The circuits folder before it (circuitsFingerprint): unchanged, no circuit was inserted.
    std::optional<std::string> circuitsFolder;
    friend bool operator==(const PendingModChange&, const PendingModChange&) = default;
};

struct ModRegistry {
    static constexpr int kVersion = 1;
    std::vector<InstalledMod> mods; ///< in the order installed, the lowest first
    std::optional<PendingModChange> pending;
    friend bool operator==(const ModRegistry&, const ModRegistry&) = default;

    InstalledMod* find(std::string_view id);
    const InstalledMod* find(std::string_view id) const;
    /// The mod that owns `slot` now (the highest that took it), or nullptr.
    const InstalledMod* ownerOf(const ModSlot& slot) const;
    /// Every digest whose copy the registry needs.
    std::vector<std::string> referencedDigests() const;

    /// The JSON text, ending in a line break. Never fails.
    std::string encode() const;
    /// Throws Failure err::TypeMismatch naming `shown` when the text is not one the editor writes.
    static ModRegistry decode(std::string_view text, const std::string& shown);
};

/// The registry file of the store's installation: mods.json in its folder.
FileRef modRegistryFile(const BackupStore& store);
/// The registry as stored; empty when there is none. Throws Failure err::TypeMismatch for one that
/// cannot be read as one, or the read's Failure.
ModRegistry loadModRegistry(const BackupStore& store);
/// Writes the registry through the game-file writer (the old one stays whole on a failure).
/// Call with the store's lock held. Throws the writer's Failure naming the file.
void saveModRegistry(const BackupStore& store, const ModRegistry& registry);

} // namespace gw
