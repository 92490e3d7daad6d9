// The mod package reader: any input is either refused with a Failure of the numbers a
// hostile or damaged package gets, or read whole; a package read has every file its mod.json
// names, its description survives its own text, and its entries written again read back the
// same.
#include "fuzz_support.h"
#include "mods/mod_archive.h"
#include "mods/mod_package.h"
#include "platform/failure.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    gw::ModPackage p;
    try {
        p = gw::readModPackage(bytes, "fuzz.gwmod");
    } catch (const gw::Failure& f) {
        GW_FUZZ_CHECK(f.number() == gw::err::TypeMismatch ||
                      f.number() == gw::err::InvalidPicture || f.number() == gw::err::OutOfMemory);
        return 0;
    }
    for (const gw::ModFile& f : p.manifest.files())
        GW_FUZZ_CHECK(p.archive.contains(f.entry));
    GW_FUZZ_CHECK(gw::ModManifest::decode(p.manifest.encode(), "again") == p.manifest);
    std::vector<gw::ModArchiveEntry> entries;
    for (const std::string& name : p.archive.names())
        entries.push_back({name, p.archive.bytes(name)});
    const gw::ModArchive again = gw::ModArchive::read(gw::writeModArchive(entries), "again");
    GW_FUZZ_CHECK(again.names() == p.archive.names());
    for (const std::string& name : p.archive.names())
        GW_FUZZ_CHECK(again.bytes(name) == p.archive.bytes(name));
    return 0;
}
