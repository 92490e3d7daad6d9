/*
 * Settles, once per run, which Windows directory, drive letters and Wine prefix the game's tools
 * work in, by going down a fixed order of sources and stopping at the first that applies.
 * resolveWorld runs checkWorldOptions before anything else, so a malformed option fails before
 * folders are examined, then fills a HostConfig from the options and, where those are silent, from
 * the environment. Outside Windows it ties a Windows directory to its prefix through
 * prefixOfWindowsDir, and searches for installations only when no source named a place. The last
 * two functions turn the result of such a search into text for the user.
 */
#include "state/windows_world.h"

#include "platform/command_words.h"
#include "platform/failure.h"
#include "platform/file_io.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace gw {
namespace fs = std::filesystem;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Works on the text of the path, so symbolic links stay unresolved and the folder need not exist.
// "/p/pfx/" has an empty last name and becomes its parent "/p/pfx", while the root "/" is kept as
// it is.
fs::path absoluteNormal(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec).lexically_normal();
    // "DIR/" and "DIR" name the same folder; only the name's own parts count.
    if (!a.has_filename() && a.has_parent_path() && a != a.root_path())
        a = a.parent_path();
    return a;
}

#ifndef _WIN32
// The file system is asked first, so a prefix reached through a symbolic link counts as the same
// folder. When it cannot tell, for instance because a folder is missing, the normalised names
// decide.
bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    return absoluteNormal(a) == absoluteNormal(b);
}
#endif

// Only the presence of the option is tested, so one given as an empty string still wins over the
// environment.
std::optional<std::string> launcherText(const WorldOptions& given, const Environment& env) {
    if (given.toolLauncher)
        return given.toolLauncher;
    return env.get("GRIDWERK_TOOL_LAUNCHER");
}

} // namespace

// Climbs from the Windows directory by names: /p/drive_c/windows passes drive_c and gives /p, and
// /p/dosdevices/c:/windows climbs one step more to the same /p. The last name is not compared with
// "windows", but it must sit directly under the drive folder, so /p/drive_c/a/windows gives
// nothing.
std::optional<fs::path> prefixOfWindowsDir(const fs::path& windowsDir) {
    const fs::path w = absoluteNormal(windowsDir);
    const fs::path drive = w.parent_path();
    if (!w.has_filename() || drive == w)
        return std::nullopt;
    const std::string driveName = lower(drive.filename().string());
    if (driveName == "drive_c" && drive.has_parent_path() && drive.parent_path() != drive)
        return drive.parent_path();
    const fs::path dosdevices = drive.parent_path();
    if (driveName == "c:" && lower(dosdevices.filename().string()) == "dosdevices")
        return dosdevices.parent_path();
    return std::nullopt;
}

void checkWorldOptions(const WorldOptions& given, const Environment& env) {
    // The drives are added to a throwaway HostConfig just so that a bad one throws; resolveWorld
    // adds them again to the real one.
    HostConfig scratch;
    for (const std::string& d : given.drives)
        scratch.addDrive(d);
    // The words are dropped here; the call matters for the Failure it raises on text that does not
    // split.
    if (auto launcher = launcherText(given, env))
        splitCommandWords(*launcher);
#ifdef _WIN32
    if (given.prefix)
        throw Failure(err::InvalidArgument,
                      "Invalid procedure call or argument (--prefix names a Wine prefix; on "
                      "Windows the game's own Windows directory and drives are used)");
#endif
}

World resolveWorld(const WorldOptions& given, const Environment& env) {
    checkWorldOptions(given, env);
    World world;
    HostConfig& c = world.config;
    for (const std::string& d : given.drives)
        c.addDrive(d);
    c.toolLauncher = launcherText(given, env);

    // The command line's world comes before the environment's.
    std::optional<fs::path> windowsDir = given.windowsDir;
    // With --prefix given, GRIDWERK_WINDOWS_DIR is not read, so a variable left in the environment
    // cannot contradict the command line. An explicit --windows-dir is kept and compared with the
    // prefix below.
    if (!windowsDir && !given.prefix)
        if (auto w = env.get("GRIDWERK_WINDOWS_DIR"))
            windowsDir = textPath(*w);
    // Made absolute now because SystemToolHost changes the current directory before a tool starts,
    // which would give a relative path another meaning.
    if (windowsDir)
        c.windowsDir = absoluteNormal(*windowsDir);

#ifdef _WIN32
    world.source = windowsDir ? WorldSource::WindowsDir : WorldSource::System;
    return world;
#else
    if (given.prefix) {
        const fs::path prefix = absoluteNormal(*given.prefix);
        std::error_code ec;
        if (!fs::is_directory(prefix, ec))
            throw Failure(err::PathNotFound, "Path not found (the Wine prefix " + pathText(prefix) +
                                                 " given with --prefix is not there)");
        if (c.windowsDir) {
            const auto inside = prefixOfWindowsDir(*c.windowsDir);
            // A Windows directory that lies in no recognisable prefix passes this test and is used
            // together with the given prefix.
            if (inside && !sameFolder(*inside, prefix))
                throw Failure(err::InvalidArgument,
                              "Invalid procedure call or argument (the Windows directory " +
                                  pathText(*c.windowsDir) + " lies in the Wine prefix " +
                                  pathText(*inside) + ", not in " + pathText(prefix) +
                                  " given with --prefix: the game's files and its tools "
                                  "must be in one prefix)");
        }
        c.winePrefix = prefix;
        world.source = WorldSource::Prefix;
        return world;
    }
    // The directory's own prefix outranks WINEPREFIX, which is read only when the path shows none.
    // If neither is there, winePrefix stays unset.
    if (c.windowsDir) {
        if (auto inside = prefixOfWindowsDir(*c.windowsDir))
            c.winePrefix = *inside;
        else if (auto p = env.get("WINEPREFIX"))
            c.winePrefix = absoluteNormal(*p);
        world.source = WorldSource::WindowsDir;
        return world;
    }
    if (auto p = env.get("WINEPREFIX")) {
        c.winePrefix = absoluteNormal(*p);
        world.source = WorldSource::WinePrefix;
        return world;
    }
    const auto home = env.get("HOME");
    world.discovery = discoverInstallations(home ? fs::path(*home) : fs::path(), env);
    const auto& found = world.discovery->found;
    // Only a single find is taken without asking. For none or several, winePrefix stays unset and
    // the source makes settled() false, while the discovery remains in the World for the messages
    // below.
    if (found.size() == 1) {
        c.winePrefix = found.front().prefix;
        world.source = WorldSource::Discovered;
    } else {
        world.source = found.empty() ? WorldSource::NoneFound : WorldSource::SeveralFound;
    }
    return world;
#endif
}

// The Failure is returned rather than thrown, so the caller decides when to raise it.
Failure noInstallationFound(const Discovery& discovery) {
    std::string text = "File not found (no installation of F1RS was found: none of the Wine "
                       "prefixes looked at holds drive_c/windows/ubisoft/Ubi.ini naming a game "
                       "folder that is there). Places looked at:";
    for (const PlaceLooked& p : discovery.looked)
        text += "\n  " + p.text();
    text += "\nPass the game's Wine prefix with --prefix DIR or as WINEPREFIX=DIR in the "
            "environment (or its Windows directory with --windows-dir DIR).";
    return Failure(err::FileNotFound, text);
}

std::string severalInstallationsFound(const Discovery& discovery) {
    std::string text = std::to_string(discovery.found.size()) +
                       " installations of F1RS were found; choose one with --prefix DIR:";
    for (const Installation& i : discovery.found)
        text +=
            "\n  " + i.launcher + ": prefix " + pathText(i.prefix) + ", game folder " + i.gameDir;
    // The guard is needed because front() on an empty list is undefined. The path is shell-quoted
    // so that one with blanks can be pasted as a single argument.
    if (!discovery.found.empty())
        text += "\nFor example: --prefix " + shellQuoted(pathText(discovery.found.front().prefix));
    return text;
}

} // namespace gw
