#include "mods/mod_registry.h"

namespace gw {

namespace {
[[noreturn]] void notBuiltYet() { throw Failure(51, "Mod packages are not built yet"); }
} // namespace

std::string slotKey(const ModSlot&) { return {}; }
ModSlot slotFromKey(std::string_view) { notBuiltYet(); }
std::string slotText(const ModSlot&) { return {}; }
InstalledMod* ModRegistry::find(std::string_view) { return nullptr; }
const InstalledMod* ModRegistry::find(std::string_view) const { return nullptr; }
const InstalledMod* ModRegistry::ownerOf(const ModSlot&) const { return nullptr; }
std::vector<std::string> ModRegistry::referencedDigests() const { return {}; }
std::string ModRegistry::encode() const { return {}; }
ModRegistry ModRegistry::decode(std::string_view, const std::string&) { notBuiltYet(); }
FileRef modRegistryFile(const BackupStore&) { notBuiltYet(); }
ModRegistry loadModRegistry(const BackupStore&) { notBuiltYet(); }
void saveModRegistry(const BackupStore&, const ModRegistry&) { notBuiltYet(); }

} // namespace gw
