#pragma once
// gridwerk-cli's standard output and error on a Windows console: the core's UTF-8 texts are
// written there as wide text, so that every name shows whatever the console's code page is.
// Output into a file or a pipe stays as it is, UTF-8 bytes. Windows only.

#include <iosfwd>

namespace gw::cli {

/// Makes `out` and `err` write to the console as wide text where standard output or standard
/// error is a console; leaves a redirected one as it is. Never fails.
void useWideConsole(std::ostream& out, std::ostream& err);

/// Flushes both and puts their own buffers back (before the program ends). Never fails.
void leaveWideConsole(std::ostream& out, std::ostream& err);

} // namespace gw::cli
