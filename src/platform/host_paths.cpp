/*
 * Maps path texts with drive letters and backslashes to host paths, and tells where the Windows
 * directory, the Wine prefix and the tool launcher are. Settings are gathered in a HostConfig
 * first; HostPaths takes it over and fixes its relative folders once, before a lookup. Off
 * Windows, toHost gets the root from driveRoot, reduces the rest to components, and turns to
 * matches_ only when the path as written is not there. driveC_ and matches_ are caches that these
 * const calls may fill, so a lookup can change state.
 */
#include "platform/host_paths.h"

#include "platform/command_words.h"
#include "platform/failure.h"
#include "platform/file_io.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include "platform/windows_dir.h"
#endif

namespace gw {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> envPath(const char* name) {
#ifdef _WIN32
    // The wide environment: the narrow one is the ANSI code page, which loses names outside it.
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* v = _wgetenv(wideName.c_str());
#else
    const char* v = std::getenv(name);
#endif
    // A variable set to the empty text counts as unset, so "WINEPREFIX=" leads to the default
    // prefix and not to an empty path.
    if (v && *v)
        return fs::path(v);
    return std::nullopt;
}

bool hasDriveLetter(std::string_view s) {
    // The cast matters: isalpha is undefined for a negative char, which a byte above 127 can be.
    return s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':';
}

} // namespace

HostConfig HostConfig::fromEnvironment() {
    HostConfig c;
    c.windowsDir = envPath("GRIDWERK_WINDOWS_DIR");
    c.winePrefix = envPath("WINEPREFIX");
    if (const char* l = std::getenv("GRIDWERK_TOOL_LAUNCHER"); l && *l)
        c.toolLauncher = std::string(l);
    return c;
}

void HostConfig::addDrive(std::string_view mapping) {
    // Three characters are the least that name a folder: "D=" is refused, "d=/x" is stored under
    // 'D'. A second mapping of a letter replaces the first. The key must be upper case because the
    // lookups convert their letter the same way.
    if (mapping.size() < 3 || !std::isalpha(static_cast<unsigned char>(mapping[0])) ||
        mapping[1] != '=')
        throw Failure(err::InvalidArgument,
                      "Invalid drive mapping \"" + std::string(mapping) + "\" (expected X=DIR)");
    drives[static_cast<char>(std::toupper(static_cast<unsigned char>(mapping[0])))] =
        textPath(mapping.substr(2));
}

HostPaths::HostPaths(HostConfig config) : config_(std::move(config)) {
    // Every tool run changes the current folder, so the folders given by the user are fixed
    // to where they were meant when the program started.
    std::error_code ec;
    auto fix = [&](fs::path& p) {
        if (!p.empty() && p.is_relative())
            p = fs::absolute(p, ec);
    };
    if (config_.windowsDir)
        fix(*config_.windowsDir);
    if (config_.winePrefix)
        fix(*config_.winePrefix);
    for (auto& [letter, root] : config_.drives)
        fix(root);
}

fs::path HostPaths::winePrefix() const {
    if (config_.winePrefix)
        return *config_.winePrefix;
    if (auto home = envPath("HOME"))
        return *home / ".wine";
    return fs::path(".wine");
}

std::vector<std::string> HostPaths::toolLauncherWords() const {
    if (config_.toolLauncher)
        return splitCommandWords(*config_.toolLauncher);
    return {"wine"};
}

std::vector<std::pair<std::string, std::string>> HostPaths::toolEnvironment() const {
#ifdef _WIN32
    return {};
#else
    if (!config_.winePrefix)
        return {};
    return {{"WINEPREFIX", config_.winePrefix->string()}};
#endif
}

// Roots are tried in order: a configured drive, the remembered drive_c, the prefix's dosdevices
// entry, whose names are lower case ("d:"), and for C alone the plain drive_c. Another letter
// without an entry still gets its dosdevices path, so the failure shows when the file is opened.
fs::path HostPaths::driveRoot(char letter) const {
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (auto it = config_.drives.find(up); it != config_.drives.end())
        return it->second;
    if (up == 'C' && driveC_)
        return *driveC_;
    const fs::path prefix = winePrefix();
    const std::string dev = std::string(1, static_cast<char>(std::tolower(up))) + ":";
    std::error_code ec;
    fs::path dosdev = prefix / "dosdevices" / dev;
    if (fs::exists(dosdev, ec)) {
        // equivalent compares the folders reached, so a link counts as drive_c itself. When c:
        // leads elsewhere, nothing is remembered and the entry itself is the root.
        if (up == 'C' && fs::equivalent(dosdev, prefix / "drive_c", ec)) {
            driveC_ = prefix / "drive_c";
            return *driveC_;
        }
        return dosdev;
    }
    if (up == 'C')
        return prefix / "drive_c";
    return dosdev;
}

fs::path HostPaths::toHost(std::string_view gamePath) const {
#ifdef _WIN32
    // Windows understands the game's texts itself; only a drive given with --drive moves.
    const std::string text(gamePath);
    if (hasDriveLetter(text)) {
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        if (auto it = config_.drives.find(up); it != config_.drives.end()) {
            // The separator after the colon has to go: joined to the root, "\a" would count as a
            // rooted path and drop the root's own folders. With D mapped to E:\games, "D:\a" gives
            // E:\games\a.
            const std::size_t skip = text.size() > 2 && (text[2] == '\\' || text[2] == '/') ? 3 : 2;
            return it->second / textPath(std::string_view(text).substr(skip));
        }
    }
    return textPath(text);
#else
    std::string text(gamePath);
    fs::path base;
    std::string rest;
    if (hasDriveLetter(text)) {
        base = driveRoot(text[0]);
        // Empty components are dropped below, so "C:foo" and "C:\foo" both start at the drive's
        // root.
        rest = text.substr(2);
    } else if (!text.empty() && (text[0] == '/' || text[0] == '\\')) {
        base = "/";
        rest = text.substr(1);
    } else {
        rest = text;
    }
    std::replace(rest.begin(), rest.end(), '\\', '/');
    // Noted now because the split loses a final separator; it is put back at the end.
    const bool trailing = !rest.empty() && rest.back() == '/';
    // The components, with "." dropped and "..", as on Windows, never above a drive's root.
    std::vector<std::string> parts;
    std::size_t start = 0;
    // For example "/a/./b/../c" leaves the parts a and c.
    while (start < rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string::npos)
            end = rest.size();
        const std::string part = rest.substr(start, end - start);
        // Without a base there is no root to stop at, so ".." is kept as a component: "..\x" stays
        // "../x".
        if (part == ".." && !base.empty()) {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    fs::path out = base;
    for (const auto& part : parts)
        out /= part;
    // symlink_status looks at the last component itself, so a link whose target is gone still
    // counts as existing.
    std::error_code ec;
    // Most paths exist as written; only the others are matched component by component,
    // through the folders remembered from the paths before.
    if (!fs::exists(fs::symlink_status(out, ec)))
        out = matches_.resolve(base, parts);
    // The text "." has neither base nor parts; the current folder is then named explicitly.
    if (out.empty())
        out = ".";
    if (trailing)
        out /= "";
    return out;
#endif
}

FileRef HostPaths::file(std::string_view gamePath) const {
    fs::path host = toHost(gamePath);
#ifndef _WIN32
    if (!hasDriveLetter(gamePath)) {
        // The shown text must be taken before host is moved into the result.
        std::string shown = pathText(host);
        return {std::move(host), std::move(shown)};
    }
#endif
    return {std::move(host), std::string(gamePath)};
}

std::string HostPaths::windowsDirectory() const {
#ifdef _WIN32
    if (config_.windowsDir)
        return pathText(*config_.windowsDir);
    return systemWindowsDirectory();
#else
    if (config_.windowsDir)
        return pathText(*config_.windowsDir);
    return (winePrefix() / "drive_c" / "windows").string();
#endif
}

} // namespace gw
