#pragma once
// The backups as the writing actions meet them: an action keeps each game file's original
// before its first change and records what it left there after it. The sound steps find the
// store through their HostPaths; the tool steps through the tool runner's host, whose tools
// touch no files when it names no paths (a fake, a dry run).

#include "backup/backup_store.h"
#include "tools/tool_runner.h"

#include <functional>
#include <optional>
#include <string>

namespace gw {

/// The backups of the installation `state` belongs to, as `runner`'s host sees it; nullopt
/// when the host touches no files. Throws Failure err::PathNotFound when there is no data folder.
std::optional<BackupStore> backupsOf(ToolRunner& runner, const EditorState& state);

/// Runs `change`, a tool run that may rewrite the game file `gamePath`: before it the file's
/// original is kept (see BackupStore::keepOriginal), after it, also when it fails part-way,
/// what the file holds is recorded as the editor's write if it changed. Without backups (no
/// store) it only runs `change`. Throws keepOriginal's Failure (nothing runs then),
/// `change`'s, or the record's.
void runKeepingOriginal(std::optional<BackupStore>& store, const std::string& gamePath,
                        const std::string& action, const std::function<void()>& change);

} // namespace gw
