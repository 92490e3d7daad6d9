#pragma once
// The texts that cross between the core (UTF-8) and Windows' own forms: the wide (UTF-16)
// texts of the file system, the command line and the console, and the ANSI code page in which
// the game and its tools write theirs (Ubi.ini). Windows only.

#include <string>
#include <string_view>

namespace gw {

/// `text` as UTF-16. A text that is not UTF-8 is read in the ANSI code page instead (the
/// game's own files hold such texts), so no name is lost. Never fails.
std::wstring wideFromText(std::string_view text);

/// UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD. Never fails.
std::string utf8FromWide(std::wstring_view wide);

/// A text of the ANSI code page (what the game's installer writes in Ubi.ini) as UTF-8.
/// Never fails.
std::string utf8FromAnsi(std::string_view text);

} // namespace gw
