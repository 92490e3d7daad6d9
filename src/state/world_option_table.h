#pragma once
// The options that say which Windows world a run works in (--prefix, --windows-dir, --drive,
// --tool-launcher), in one table that both programs build their command lines and help from,
// so that the editor and the command line take them alike and describe them in the same words.

#include "state/windows_world.h"

#include <span>
#include <string>
#include <string_view>

namespace gw {

enum class WorldOption { Prefix, WindowsDir, Drive, ToolLauncher };

/// One world option as a command line offers it.
struct WorldOptionLine {
    WorldOption option;
    std::string_view name;      ///< without its dashes: "prefix"
    std::string_view valueName; ///< "DIR"
    std::string_view help;      ///< the one line of help both programs show
    bool repeatable;            ///< given once per value (--drive)
    bool onWindows;             ///< offered by the Windows build as well
};

/// Every world option, in the order the help lists them. Never fails.
std::span<const WorldOptionLine> worldOptionTable() noexcept;

/// Notes `value` given for `option` in `given`: it replaces an earlier value, or for a
/// repeatable option is added after the earlier ones. Never fails (the values are checked by
/// checkWorldOptions and resolveWorld).
void giveWorldOption(WorldOptions& given, WorldOption option, const std::string& value);

} // namespace gw
