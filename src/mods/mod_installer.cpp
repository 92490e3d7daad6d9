#include "mods/mod_installer.h"

namespace gw {

namespace {
[[noreturn]] void notBuiltYet() {
    throw Failure(51, "Mod packages are not built yet");
}
} // namespace

std::vector<std::string> ModInstallPreview::lines() const {
    return {};
}
ModInstallPreview previewModInstall(const ModPackage&, const EditorState&, const HostPaths&) {
    notBuiltYet();
}
ModInstallResult installMod(ToolRunner&, EditorState&, const HostPaths&, const ModPackage&,
                            ModConflict, BusyButton*) {
    notBuiltYet();
}
void removeMod(ToolRunner&, EditorState&, const HostPaths&, const std::string&, bool, BusyButton*) {
    notBuiltYet();
}
std::vector<std::string> removeAllMods(ToolRunner&, EditorState&, const HostPaths&, bool,
                                       BusyButton*) {
    notBuiltYet();
}
std::vector<InstalledMod> installedMods(const EditorState&, const HostPaths&) {
    notBuiltYet();
}
std::vector<std::string> repairInterruptedModChange(ToolRunner&, EditorState&, const HostPaths&) {
    return {};
}

} // namespace gw
