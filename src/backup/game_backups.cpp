#include "backup/game_backups.h"

#include <exception>

namespace gw {

std::optional<BackupStore> backupsOf(ToolRunner& runner, const EditorState& state) {
    const HostPaths* paths = runner.host().gamePaths();
    if (!paths)
        return std::nullopt;
    return BackupStore::forGame(*paths, state);
}

void runKeepingOriginal(std::optional<BackupStore>& store, const std::string& gamePath,
                        const std::string& action, const std::function<void()>& change) {
    if (!store) {
        change();
        return;
    }
    // Held across the keep, the tool run and the note: another editor or command neither
    // writes nor reads the file's backup state in between.
    const auto lock = store->lockForAction();
    const std::optional<std::string> before = store->keepOriginal(gamePath, action);
    store->notePendingRun(gamePath, before);
    try {
        change();
    } catch (...) {
        // What a failed run left there is the editor's doing all the same; the run's own
        // failure is the one to report.
        try {
            store->recordIfChanged(gamePath, before);
        } catch (const std::exception&) {
        }
        throw;
    }
    store->recordIfChanged(gamePath, before);
}

} // namespace gw
