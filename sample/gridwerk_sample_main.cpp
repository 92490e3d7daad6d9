// gridwerk-sample DIR [--flat] [--game-dir-text TEXT] [--no-tools] [--no-cache]: writes a
// sample installation of the game under DIR, with the stand-in tools copied from this
// program's own folder.

#include "platform/failure.h"
#include "sample_installation.h"

#include <iostream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Turns the command line into SampleOptions and a target folder, then has writeSampleInstallation
// do the work. Options may come in any order around the one folder. The program's own location,
// found by ownFolder, is what the tools and the cache are looked up from. The exit code is 0 on
// success or --help, 2 for a bad command line and 1 when writing fails.
const char* Usage =
    "usage: gridwerk-sample DIR [--flat] [--game-dir-text TEXT] [--no-tools] [--no-cache]\n"
#ifndef _WIN32
    "  Writes a sample installation of the game under DIR, shaped like a player's Wine\n"
    "  prefix: DIR/drive_c/windows/ubisoft/Ubi.ini names C:\\Program Files\\F1RS\\ (or TEXT,\n"
    "  a folder on drive C:) as the game folder, which lies under DIR/drive_c, and\n"
    "  DIR/dosdevices/c: links to ../drive_c (a link already there is kept, so DIR may be\n"
    "  a real Wine prefix). Run the editor on it with --prefix DIR.\n"
    "  --flat      the flat layout instead: DIR/windows/ubisoft/Ubi.ini names the game\n"
    "              folder DIR/F1RS/ by its host path (or TEXT)\n"
#else
    "  Writes a sample installation of the game under DIR: DIR/windows/ubisoft/Ubi.ini\n"
    "  names DIR/F1RS/ (or TEXT) as the game folder.\n"
    "  --flat      accepted; the layout on Windows is always the flat one\n"
#endif
    "  --no-tools  leave out the stand-in tools f1rstex.exe, f1rspal.exe, f1tradv.exe\n"
    "  --no-cache  generate the archives afresh instead of taking them from\n"
    "              .gridwerk-sample-cache beside this program\n";

// Asks /proc/self/exe first, which names the real binary even when it was started through a link.
// Where that cannot be read, argv0 is made absolute against the current folder instead.
fs::path ownFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty())
        self = fs::absolute(argv0, ec);
    return self.parent_path();
}

} // namespace

int main(int argc, char** argv) {
    std::optional<fs::path> dir;
    gw::sample::SampleOptions options;
    bool noCache = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help") {
            std::cout << Usage;
            return 0;
        } else if (a == "--flat") {
            options.layout = gw::sample::SampleLayout::Flat;
        } else if (a == "--no-tools") {
            options.withTools = false;
        } else if (a == "--no-cache") {
            // Only noted here: the cache folder is cleared after useToolsAndCacheOf has run, so
            // nothing that call sets can undo the option.
            noCache = true;
        } else if (a == "--game-dir-text" && i + 1 < argc) {
            // Takes the next argument as it stands, even one starting with a dash. As the last
            // argument the option has no value and ends up as an unexpected argument.
            options.gameDirText = argv[++i];
        } else if (!dir && !a.empty() && a[0] != '-') {
            // Only the first plain argument is the folder; a second one or an empty one is refused
            // below.
            dir = a;
        } else {
            std::cerr << "gridwerk-sample: unexpected argument \"" << a << "\"\n" << Usage;
            return 2;
        }
    }
    if (!dir) {
        std::cerr << Usage;
        return 2;
    }
    // The real folder joined with the name the program was called by: ./gridwerk-sample living in
    // /opt/bin gives /opt/bin/gridwerk-sample.
    const fs::path self = ownFolder(argv[0]) / fs::path(argv[0]).filename();
    gw::sample::useToolsAndCacheOf(self, options);
    if (noCache) {
        options.cacheDir.reset();
    }
    try {
        gw::sample::writeSampleInstallation(*dir, options);
    } catch (const gw::Failure& f) {
        std::cerr << "gridwerk-sample: " << gw::errorReport(f) << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "gridwerk-sample: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
