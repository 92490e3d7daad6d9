#include "state/prefix_discovery.h"

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/host_paths.h"
#include "platform/launcher_configs.h"
#include "state/ubi_ini.h"

#include <algorithm>
#include <cctype>
#include <compare>
#include <map>
#include <set>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace gw {
namespace fs = std::filesystem;

namespace {

// A launcher's configuration file is small; anything far larger is not one and is not read.
constexpr std::uintmax_t kConfigLimit = 4u << 20;
// 1 MiB. The length is tested against it before the read, so a read of up to this many bytes takes
// in the whole Ubi.ini.
constexpr std::size_t kUbiIniLimit = 1u << 20;

// The error_code overload makes a missing or unreachable path false instead of an exception.
bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// A launcher's file read whole, or why it was not: "not there", too large, unreadable.
struct SmallText {
    std::optional<std::string> text;
    std::string why;
};

std::string megabytes(std::uintmax_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB";
}

SmallText smallText(const fs::path& p) {
    std::error_code ec;
    if (!fs::exists(p, ec))
        return {std::nullopt, "not there"};
    const auto size = fs::file_size(p, ec);
    if (ec)
        return {std::nullopt, "cannot be read: " + ec.message()};
    if (size > kConfigLimit)
        return {std::nullopt, "there but not read: " + megabytes(size) + ", over the limit of " +
                                  megabytes(kConfigLimit) + " for such a file"};
    try {
        const auto bytes = readFilePrefix(hostFile(p), static_cast<std::size_t>(size));
        return {std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), {}};
    } catch (const Failure& f) {
        return {std::nullopt, "cannot be read: " + f.description()};
    }
}

// The entries directly in a folder, sorted by name, so every search goes the same way.
std::vector<fs::path> entriesOf(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    // An error ends the walk and keeps the entries read so far; a folder that cannot be opened
    // gives an empty list.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

// A folder told apart from every other, whatever path leads to it: by its device and inode
// when it is there, else by its text with repeated separators, "." and ".." taken out (a
// folder not there yet has no other identity, and two spellings of it are still one place).
struct FileStampKey {
    bool known = false;
    std::uint64_t device = 0, inode = 0;
    std::string text; ///< when not known
    friend auto operator<=>(const FileStampKey&, const FileStampKey&) = default;
};

std::string normalText(const fs::path& p) {
    std::string t = p.lexically_normal().string();
    while (t.size() > 1 && (t.back() == '/' || t.back() == '\\'))
        t.pop_back();
    return t;
}

FileStampKey folderKey(const fs::path& p) {
    FileStampKey k;
#ifndef _WIN32
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        k.known = true;
        k.device = static_cast<std::uint64_t>(st.st_dev);
        k.inode = static_cast<std::uint64_t>(st.st_ino);
        return k;
    }
#endif
    k.text = normalText(p);
    return k;
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    return folderKey(a) == folderKey(b);
}

std::string plural(std::size_t n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

class Search {
  public:
    Search(fs::path home, const Environment& env, std::size_t limit)
        : home_(std::move(home)), env_(env), limit_(limit) {}

    Discovery run() {
        if (auto p = env_.get("WINEPREFIX"))
            prefix("WINEPREFIX", fs::path(*p), "the prefix of the environment");
        if (!home_.empty())
            prefix("Wine", home_ / ".wine", "the default prefix");
        if (!home_.empty())
            lookInLaunchers();
        return std::move(result_);
    }

  private:
    std::vector<fs::path> xdg(const char* variable, const fs::path& usual) const {
        std::vector<fs::path> out{home_ / usual};
        // fs::equivalent fails on folders not made yet, which would list them twice.
        if (auto v = env_.get(variable); v && fs::path(*v).is_absolute())
            if (!sameFolder(fs::path(*v), out.front()))
                out.insert(out.begin(), fs::path(*v));
        return out;
    }

    void lookInLaunchers() {
        const auto configs = xdg("XDG_CONFIG_HOME", ".config");
        const auto datas = xdg("XDG_DATA_HOME", fs::path(".local") / "share");
        const fs::path flatpaks = home_ / ".var" / "app";

        // Lutris: the prefixes its game files name, and the folders of ~/Games where it
        // installs by default.
        std::vector<fs::path> lutrisGames;
        for (const auto& c : configs)
            lutrisGames.push_back(c / "lutris" / "games");
        for (const auto& d : datas)
            lutrisGames.push_back(d / "lutris" / "games");
        lutrisGames.push_back(flatpaks / "net.lutris.Lutris" / "config" / "lutris" / "games");
        lutrisGames.push_back(flatpaks / "net.lutris.Lutris" / "data" / "lutris" / "games");
        for (const auto& folder : lutrisGames)
            lutrisGameFiles(folder);
        prefixFolder("Lutris", home_ / "Games");

        for (const auto& d : datas)
            prefixFolder("Bottles", d / "bottles" / "bottles");
        prefixFolder("Bottles (Flatpak)",
                     flatpaks / "com.usebottles.bottles" / "data" / "bottles" / "bottles");

        steam("Steam", home_ / ".steam" / "steam");
        for (const auto& d : datas)
            steam("Steam", d / "Steam");
        const fs::path steamFlatpak = flatpaks / "com.valvesoftware.Steam";
        steam("Steam (Flatpak)", steamFlatpak / ".local" / "share" / "Steam");
        steam("Steam (Flatpak)", steamFlatpak / "data" / "Steam");
        steam("Steam (Snap)", home_ / "snap" / "steam" / "common" / ".local" / "share" / "Steam");

        prefixFolder("PlayOnLinux", home_ / ".PlayOnLinux" / "wineprefix");

        const fs::path heroicPrefixes = home_ / "Games" / "Heroic" / "Prefixes";
        prefixFolder("Heroic", heroicPrefixes);
        // The call above treats "default" itself as one prefix; this one looks at the folders
        // inside it.
        prefixFolder("Heroic", heroicPrefixes / "default");
        for (const auto& c : configs)
            heroicConfig("Heroic", c / "heroic");
        heroicConfig("Heroic (Flatpak)",
                     flatpaks / "com.heroicgameslauncher.hgl" / "config" / "heroic");
    }

    // A place goes into the list once: the same folder reached again (another spelling, a
    // link, a second file naming it) for the same purpose adds nothing.
    void note(const PlaceLooked& place) {
        if (result_.limitReached)
            return; // the list ends where the search stopped
        if (listed_.insert({folderKey(place.path), place.what}).second)
            result_.looked.push_back(place);
    }

    // True once the search has looked at as many prefixes as it may; the first time, the
    // list says where it stopped.
    bool spent(const std::string& launcher, const fs::path& where) {
        if (looks_ < limit_)
            return false;
        if (!result_.limitReached) {
            result_.limitReached = true;
            result_.looked.push_back({launcher, where, "where the search stopped",
                                      "more than " + std::to_string(limit_) +
                                          " prefixes named; the rest were not looked at"});
        }
        return true;
    }

    // One prefix, looked at and listed on its own.
    void prefix(const std::string& launcher, const fs::path& p, const std::string& what) {
        if (spent(launcher, p))
            return;
        std::string why;
        check(launcher, p, &why);
        note({launcher, p, what, why});
    }

    // A folder whose every folder is a prefix: the folder is listed, with a count.
    void prefixFolder(const std::string& launcher, const fs::path& folder) {
        eachFolderAPrefix(launcher, folder, "each folder in it a prefix", {}, "folder", "folders");
    }

    void lutrisGameFiles(const fs::path& folder) {
        if (result_.limitReached)
            return;
        PlaceLooked place{"Lutris", folder, "the prefixes its game files name", {}};
        if (!isFolder(folder)) {
            place.outcome = "not there";
            note(place);
            return;
        }
        std::vector<fs::path> named;
        std::size_t files = 0, unread = 0;
        for (const fs::path& entry : entriesOf(folder)) {
            const std::string ext = entry.extension().string();
            if (ext != ".yml" && ext != ".yaml")
                continue;
            ++files;
            if (auto file = smallText(entry); file.text)
                for (const std::string& p : lutrisPrefixes(*file.text, home_.string()))
                    named.emplace_back(p);
            else
                ++unread;
        }
        place.outcome = plural(files, "game file", "game files") + ", " +
                        plural(named.size(), "prefix", "prefixes") + " named";
        if (unread)
            place.outcome += ", " + std::to_string(unread) + " not read (too large or unreadable)";
        note(place);
        for (const fs::path& p : named)
            prefix("Lutris", p, "named by a game file");
    }

    void steam(const std::string& launcher, const fs::path& root) {
        if (result_.limitReached)
            return;
        if (isFolder(root) && !steamRoots_.insert(folderKey(root)).second)
            return; // ~/.steam/steam is usually a link to ~/.local/share/Steam
        const fs::path vdf = root / "steamapps" / "libraryfolders.vdf";
        PlaceLooked place{launcher, vdf, "its list of libraries", {}};
        std::vector<fs::path> libraries;
        if (!isFolder(root)) {
            place.path = root;
            place.what = "a Steam folder";
            place.outcome = "not there";
            note(place);
            return;
        }
        libraries.push_back(root);
        if (auto file = smallText(vdf); file.text) {
            const auto listed = steamLibraries(*file.text);
            for (const std::string& l : listed)
                libraries.emplace_back(l);
            place.outcome = plural(listed.size(), "library", "libraries") + " listed";
        } else {
            place.outcome = file.why;
        }
        note(place);
        for (const fs::path& library : libraries) {
            if (spent(launcher, vdf))
                return;
            ++looks_; // even a library seen before costs a look at its folder
            if (!steamLibraries_.insert(folderKey(library)).second)
                continue;
            compatdata(launcher, library / "steamapps" / "compatdata");
        }
    }

    // Proton's prefixes: compatdata/<game id>/pfx.
    void compatdata(const std::string& launcher, const fs::path& folder) {
        eachFolderAPrefix(launcher, folder, "each game's pfx a prefix", "pfx", "prefix",
                          "prefixes");
    }

    // Lists FOLDER once, with how many of its folders hold a prefix (at SUB inside each, or
    // the folder itself when SUB is empty) and in how many the game is.
    void eachFolderAPrefix(const std::string& launcher, const fs::path& folder, const char* what,
                           const fs::path& sub, const char* one, const char* many) {
        if (result_.limitReached)
            return;
        PlaceLooked place{launcher, folder, what, {}};
        if (!isFolder(folder)) {
            place.outcome = "not there";
            note(place);
            return;
        }
        std::size_t folders = 0, games = 0;
        for (const fs::path& entry : entriesOf(folder)) {
            const fs::path p = sub.empty() ? entry : entry / sub;
            if (!isFolder(p))
                continue;
            if (spent(launcher, p))
                break;
            ++folders;
            if (check(launcher, p, nullptr))
                ++games;
        }
        place.outcome = plural(folders, one, many) +
                        (games ? ", F1RS in " + std::to_string(games) : ", none with F1RS");
        note(place);
    }

    void heroicConfig(const std::string& launcher, const fs::path& folder) {
        if (result_.limitReached)
            return;
        PlaceLooked place{launcher, folder, "the prefixes its configuration names", {}};
        if (!isFolder(folder)) {
            place.outcome = "not there";
            note(place);
            return;
        }
        std::vector<fs::path> files{folder / "config.json"};
        for (const fs::path& entry : entriesOf(folder / "GamesConfig"))
            if (entry.extension() == ".json")
                files.push_back(entry);
        HeroicPrefixes named;
        for (const fs::path& f : files) {
            if (auto file = smallText(f); file.text) {
                HeroicPrefixes h = heroicPrefixes(*file.text, home_.string());
                named.prefixes.insert(named.prefixes.end(), h.prefixes.begin(), h.prefixes.end());
                named.prefixFolders.insert(named.prefixFolders.end(), h.prefixFolders.begin(),
                                           h.prefixFolders.end());
            }
        }
        place.outcome =
            plural(named.prefixes.size() + named.prefixFolders.size(), "place", "places") +
            " named";
        note(place);
        for (const std::string& p : named.prefixes)
            prefix(launcher, p, "named by its configuration");
        for (const std::string& f : named.prefixFolders) {
            if (spent(launcher, f))
                return;
            ++looks_;
            if (checkedFolders_.insert(folderKey(f)).second)
                prefixFolder(launcher, f);
        }
    }

    // Looks at a prefix once; true when it holds the game. A prefix reached by two paths (a
    // link, another spelling) is the same folder, told by its device and inode.
    bool check(const std::string& launcher, const fs::path& p, std::string* why) {
        ++looks_;
        const FileStampKey key = folderKey(p);
        if (auto it = seen_.find(key); it != seen_.end()) {
            if (why)
                *why = it->second;
            return false; // counted where it was first seen
        }
        std::string reason;
        auto found = installationInPrefix(p, launcher, &reason);
        seen_[key] = found ? "F1RS found (listed once)" : reason;
        if (why)
            *why = found ? "F1RS found" : reason;
        if (found)
            result_.found.push_back(std::move(*found));
        return found.has_value();
    }

    fs::path home_;
    const Environment& env_;
    std::size_t limit_;
    std::size_t looks_ = 0;
    Discovery result_;
    std::map<FileStampKey, std::string> seen_;
    std::set<FileStampKey> steamRoots_, steamLibraries_, checkedFolders_;
    std::set<std::pair<FileStampKey, std::string>> listed_;
};

} // namespace

std::string PlaceLooked::text() const {
    return launcher + ": " + pathText(path) + " (" + what + "; " + outcome + ")";
}

namespace {

// The entry of `folder` named `name` without regard to letter case: one look when it is spelt
// so, else one listing of the folder.
std::optional<fs::path> entryIn(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    const fs::path exact = folder / name;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as an
    // entry here.
    if (fs::exists(fs::symlink_status(exact, ec)))
        return exact;
    auto lower = [](std::string t) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes above 127 are where char is signed. In the default "C" locale only A to Z
        // change.
        for (char& c : t)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    const std::string want = lower(name);
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (lower(it->path().filename().string()) == want)
            return it->path();
    return std::nullopt;
}

} // namespace

// Walks drive_c, windows, ubisoft and Ubi.ini, reads the game folder's path from it and accepts
// the prefix only if that folder exists on the host. On refusal it gives nullopt and puts the
// reason in `why` when that is not null; on success `why` is left alone.
std::optional<Installation> installationInPrefix(const fs::path& prefix,
                                                 const std::string& launcher, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<Installation> {
        if (why)
            *why = std::move(reason);
        return std::nullopt;
    };
    if (!isFolder(prefix / "drive_c"))
        return fail(isFolder(prefix) ? "not a Wine prefix: no drive_c" : "not there");
    // Each step goes on from the entry the last one found, so differently cased names still match
    // on a case-sensitive host. Once a step finds nothing, ini stays empty and the single test
    // below covers them all.
    std::optional<fs::path> ini = entryIn(prefix / "drive_c", "windows");
    if (ini)
        ini = entryIn(*ini, "ubisoft");
    if (ini)
        ini = entryIn(*ini, "Ubi.ini");
    std::error_code ec;
    if (!ini || !fs::is_regular_file(*ini, ec))
        return fail("no drive_c/windows/ubisoft/Ubi.ini");
    try {
        if (fileLength(hostFile(*ini)) > kUbiIniLimit)
            return fail(ini->string() + " is too large to be Ubi.ini");
        const auto bytes = readFilePrefix(hostFile(*ini), kUbiIniLimit);
        const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const std::string gameDir = findDirectoryItem(text, ini->string());
        // The game folder as a run with this prefix finds it: its own drives.
        HostConfig config;
        // Made absolute so that the prefix in the returned Installation does not depend on the
        // current folder.
        config.winePrefix = fs::absolute(prefix, ec);
        const HostPaths paths(config);
        const fs::path host = paths.toHost(gameDir);
        // An empty "Directory=" value is refused here as well as a folder that is missing.
        if (gameDir.empty() || !isFolder(host))
            return fail("Ubi.ini names the game folder " + gameDir + ", which is not there");
        return Installation{launcher, *config.winePrefix, gameDir, host};
    } catch (const Failure& f) {
        // PastEnd is reported as a missing entry; other failures are passed on with their own
        // description.
        if (f.number() == err::PastEnd)
            return fail("Ubi.ini has no \"Directory=\" entry");
        return fail("Ubi.ini cannot be read: " + f.description());
    }
}

Discovery discoverInstallations(const fs::path& home, const Environment& env,
                                std::size_t prefixLimit) {
    return Search(home, env, prefixLimit).run();
}

} // namespace gw
