#pragma once
// The documents the build writes from gridwerk-cli's own command table, so that they follow
// every command and option as it is defined: the bash completion and the manual's list of
// commands.

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <string>

namespace gw::cli {

/// A bash completion script for gridwerk-cli: commands, options, the values of options and
/// arguments with a fixed list or a small range, folders and files where those are asked for.
std::string bashCompletion(const CLI::App& app);

/// The manual page's COMMANDS section in the form help2man includes ("[COMMANDS]" and troff
/// text): each command with its arguments, its options and what they are.
std::string manualCommands(const CLI::App& app);

/// When the command line is exactly one of the build's requests ("--bash-completion" or
/// "--manual-commands"), writes that document to `out` and returns true; false for every
/// other command line, which then runs as usual. Never throws for want of a request.
bool writeDocument(const CLI::App& app, int argc, const char* const* argv, std::ostream& out);

} // namespace gw::cli
