#include "mods/mod_package.h"

namespace gw {

namespace {
[[noreturn]] void notBuiltYet() { throw Failure(51, "Mod packages are not built yet"); }
} // namespace

const std::vector<std::byte>& ModPackage::bytesOf(const ModFile&) const { notBuiltYet(); }
ModPackage readModPackage(std::span<const std::byte>, const std::string&) { notBuiltYet(); }
ModPackage openModPackage(const std::filesystem::path&) { notBuiltYet(); }

} // namespace gw
