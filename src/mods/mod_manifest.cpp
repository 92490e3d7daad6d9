#include "mods/mod_manifest.h"

namespace gw {

namespace {
[[noreturn]] void notBuiltYet() { throw Failure(51, "Mod packages are not built yet"); }
} // namespace

std::vector<ModFile> ModManifest::files() const { return {}; }
bool ModManifest::empty() const noexcept { return true; }
std::string ModManifest::encode() const { return {}; }
ModManifest ModManifest::decode(std::string_view, const std::string&) { notBuiltYet(); }
bool isValidModId(std::string_view) noexcept { return false; }
bool isSemVer(std::string_view) noexcept { return false; }
bool isSafeEntryName(std::string_view) noexcept { return false; }

} // namespace gw
