#include "mods/mod_builder.h"

namespace gw {

namespace {
[[noreturn]] void notBuiltYet() {
    throw Failure(51, "Mod packages are not built yet");
}
} // namespace

std::string modIdFromName(std::string_view) {
    return "mod";
}
ModSelection changedSelection(ToolRunner&, const EditorState&, const HostPaths&, BusyButton*) {
    notBuiltYet();
}
std::vector<std::byte> buildMod(const EditorState&, const HostPaths&, const ModInfo&,
                                const ModSelection&) {
    notBuiltYet();
}
ModManifest writeMod(const EditorState&, const HostPaths&, const ModInfo&, const ModSelection&,
                     const std::filesystem::path&) {
    notBuiltYet();
}

} // namespace gw
