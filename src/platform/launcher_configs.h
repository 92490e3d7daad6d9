#pragma once
// Reading the launchers' own files for the Wine prefixes they name: the "prefix:" entries of
// Lutris's game files, the libraries of Steam's libraryfolders.vdf, and the wine prefixes of
// Heroic's configuration. Each reader takes the file's text and never fails: what it cannot
// read it leaves out.

#include <string>
#include <string_view>
#include <vector>

namespace gw {

/// The values of "prefix:" lines of a Lutris game file (YAML), at any indentation, quotes
/// removed ('...' with '' for a quote, "..." with backslash escapes); an unquoted value ends
/// before " #". A value starting with "~/" has `home` put in place of the "~".
std::vector<std::string> lutrisPrefixes(std::string_view yaml, const std::string& home);

/// The library folders listed in a Steam libraryfolders.vdf: every "path" value inside the
/// list (the format since 2021), and the numbered entries whose value is a folder directly in
/// the list (the older format). Escapes \\ and \" are undone.
std::vector<std::string> steamLibraries(std::string_view vdf);

/// What Heroic's configuration (config.json, GamesConfig/*.json) names: "winePrefix" values
/// are prefixes, "defaultWinePrefix" values folders that hold one prefix per game. Keys at
/// any depth, any letter case; "~/" as in lutrisPrefixes. Text that is not JSON gives nothing.
struct HeroicPrefixes {
    std::vector<std::string> prefixes;
    std::vector<std::string> prefixFolders;
};
HeroicPrefixes heroicPrefixes(std::string_view json, const std::string& home);

} // namespace gw
