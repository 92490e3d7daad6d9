#pragma once
// A command line given as one text (--tool-launcher "flatpak-spawn --host wine") split into
// the words a POSIX shell would make of it, without any of the shell's expansions: the words
// are then run as they are, never through a shell.

#include <string>
#include <string_view>
#include <vector>

namespace gw {

/// Blanks, tabs and line ends separate words; 'single quotes' keep everything inside as it is;
/// "double quotes" keep everything except that a backslash before ", \, $, ` or a line end escapes
/// it; outside quotes a backslash keeps the next character as it is (before a line end it joins the
/// lines). "" and '' make an empty word. $, ~, * and the like are plain characters. Throws Failure
/// err::InvalidArgument for a quote that is not closed, a backslash at the very end, or a text
/// without any word.
std::vector<std::string> splitCommandWords(std::string_view text);

/// `word` as a POSIX shell reads it back as one word: as it is when it holds only letters,
/// digits and / . _ - + = : , @ %; else in single quotes, a quote inside as '\''. The inverse
/// of splitCommandWords for one word.
std::string shellQuoted(std::string_view word);

} // namespace gw
