// The backups' manifest as found in the user's data folder: any text is either refused with
// the one failure of a manifest that is not ours, or read into a manifest that is written
// and read back unchanged.
#include "backup/backup_manifest.h"
#include "fuzz_support.h"
#include "platform/failure.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    gw::BackupManifest m;
    try {
        m = gw::BackupManifest::decode(text, "manifest.json");
    } catch (const gw::Failure& f) {
        GW_FUZZ_CHECK(f.number() == gw::err::TypeMismatch);
        GW_FUZZ_CHECK(f.description().find("manifest.json") != std::string::npos);
        return 0;
    }
    const std::string again = m.encode();
    GW_FUZZ_CHECK(gw::BackupManifest::decode(again, "manifest.json") == m);
    return 0;
}
