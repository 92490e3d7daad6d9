#include "mods/mod_archive.h"

namespace gw {

namespace {
[[noreturn]] void notBuiltYet() { throw Failure(51, "Mod packages are not built yet"); }
} // namespace

ModArchive ModArchive::read(std::span<const std::byte>, const std::string&, const ModArchiveLimits&) { notBuiltYet(); }
ModArchive ModArchive::open(const std::filesystem::path&, const ModArchiveLimits&) { notBuiltYet(); }
std::vector<std::string> ModArchive::names() const { notBuiltYet(); }
bool ModArchive::contains(std::string_view) const noexcept { return false; }
const std::vector<std::byte>& ModArchive::bytes(std::string_view) const { notBuiltYet(); }
std::vector<std::byte> writeModArchive(const std::vector<ModArchiveEntry>&) { notBuiltYet(); }

} // namespace gw
