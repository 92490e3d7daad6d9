/*
 * Builds the tree in two passes: the sample generator first writes a working installation with
 * exact spelling, then a walk down from drive_c adds the sibling folders and, for the odd variant,
 * renames each folder on the way. The text handed to the generator is never respelt, so only the
 * disk changes.
 */
#include "deep_install.h"

#include "bench_support.h"
#include "sample_installation.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace gw::bench {
namespace fs = std::filesystem;

std::string swappedCase(std::string name) {
    for (char& c : name) {
        // The ctype functions are undefined for negative values, which a plain char may hold.
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
    }
    return name;
}

void writeDeepInstallation(const fs::path& prefix, bool oddCase, const fs::path& cacheDir) {
    std::vector<std::string> levels;
    std::string text = "C:\\";
    char name[32];
    for (int k = 1; k <= kDeepLevels; ++k) {
        std::snprintf(name, sizeof name, "Level%02d", k);
        levels.emplace_back(name);
        text += levels.back() + "\\";
    }
    levels.emplace_back("F1RS");
    text += "F1RS\\";

    sample::SampleOptions options;
    options.layout = sample::SampleLayout::Prefix;
    options.gameDirText = text;
    options.toolsDir = ownFolder();
    options.cacheDir = cacheDir;
    options.cacheKey = "deep";
    sample::writeSampleInstallation(prefix, options);

    // Every folder from drive_c down, renamed when spelt oddly, with its siblings beside it.
    fs::path at = prefix / "drive_c";
    // With the game folder the list has 31 entries, so 31 x 200 = 6,200 siblings are made.
    for (const std::string& level : levels) {
        for (int s = 0; s < kDeepSiblings; ++s) {
            std::snprintf(name, sizeof name, "Other%03d", s);
            fs::create_directory(at / name);
        }
        const std::string spelt = oddCase ? swappedCase(level) : level;
        if (oddCase)
            fs::rename(at / level, at / spelt);
        // The walk must continue under the new name, as the old path is gone after the rename; it
        // ends at the game folder.
        at /= spelt;
    }
    if (!oddCase)
        return;
    // The game's own folders too, as the game's texts name them.
    fs::rename(at / "f1datab", at / swappedCase("f1datab"));
    // Its parent is already renamed, so the subfolders are reached through F1DATAB.
    const fs::path data = at / swappedCase("f1datab");
    for (const char* folder : {"voitures", "Circuits", "resson"})
        fs::rename(data / folder, data / swappedCase(folder));
    fs::rename(at / "cpa", at / "CPA");
    fs::rename(at / "CPA" / "dll", at / "CPA" / "DLL");
}

} // namespace gw::bench
