// The cost of an installation's depth and letter case: gridwerk-cli sounds and carset-load
// on the game 30 folders deep with 200 other folders beside each, its folders spelt in
// another case than the game's texts name them, beside the same installation spelt exactly.
// Whole processes, in rounds (odd, exact, floor, exact, floor, odd, ...), medians of each
// side and of the rounds' ratios; the floor is the exact run followed by one readdir of each
// folder on the odd installation's way to the sounds, the least case-blind matching can do.
// Usage: gridwerk-bench-deep [ROUNDS]

#include "bench_support.h"
#include "deep_install.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace gw::bench;

int main(int argc, char** argv) {
    try {
        const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
        ScratchDir dir("gw-bench-deep");
        const fs::path odd = dir.path() / "odd", exact = dir.path() / "exact";
        writeDeepInstallation(odd, true, dir.path() / "cache");
        writeDeepInstallation(exact, false, dir.path() / "cache");
        const std::string cli = (ownFolder() / "gridwerk-cli").string();
        const fs::path out = dir.path() / "stdout.txt", log = dir.path() / "stderr.txt";
        const auto run = [&](const fs::path& prefix, std::vector<std::string> args) {
            args.insert(args.begin(), {cli, "--prefix", prefix.string()});
            runProgram(args, out, log);
        };
        // The pictures extracted once, and a car set of them to load.
        const std::string set = (dir.path() / "paint.cst").string();
        for (const fs::path& prefix : {odd, exact})
            run(prefix, {"cars", "extract"});
        run(exact, {"carset-save", set});

        // Both must read the same bank and waves: their listings differ only in the case of
        // the paths they show.
        const auto listing = [&](const fs::path& prefix) {
            run(prefix, {"sounds", "--json"});
            std::ifstream in(out);
            std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
            for (char& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        const std::string oddListing = listing(odd), exactListing = listing(exact);
        if (oddListing != exactListing || oddListing.find("\"size\"") == std::string::npos)
            throw std::runtime_error("the two installations do not list the same sounds");

        // The least a case-blind lookup can cost: the exact run plus one reading of each
        // folder on the way to the sounds (drive_c, the thirty levels, the game folder and
        // f1datab), as the odd installation spells them.
        std::vector<fs::path> folders{odd / "drive_c"};
        for (int k = 1; k <= kDeepLevels; ++k) {
            char level[16];
            std::snprintf(level, sizeof level, "Level%02d", k);
            folders.push_back(folders.back() / swappedCase(level));
        }
        folders.push_back(folders.back() / swappedCase("F1RS"));
        folders.push_back(folders.back() / swappedCase("f1datab"));
        std::vector<double> listings;
        const auto listEach = [&] {
            const std::int64_t start = monotonicNs();
            for (const fs::path& f : folders) {
                DIR* d = ::opendir(f.c_str());
                if (d == nullptr)
                    throw std::runtime_error("cannot list " + f.string());
                while (::readdir(d) != nullptr) {
                }
                ::closedir(d);
            }
            listings.push_back(static_cast<double>(monotonicNs() - start) / 1000.0);
        };
        const auto sounds = runInRounds({{"odd",
                                          [&] {
                                              run(odd, {"sounds", "--json"});
                                          }},
                                         {"exact",
                                          [&] {
                                              run(exact, {"sounds", "--json"});
                                          }},
                                         {"floor",
                                          [&] {
                                              run(exact, {"sounds", "--json"});
                                              listEach();
                                          }}},
                                        rounds);
        if (listings.size() > static_cast<std::size_t>(rounds)) // the unmeasured round's
            listings.erase(listings.begin());
        const auto load = runInRounds({{"odd",
                                        [&] {
                                            run(odd, {"carset-load", set});
                                        }},
                                       {"exact",
                                        [&] {
                                            run(exact, {"carset-load", set});
                                        }}},
                                      rounds);
        printDetail("readdir of the " + std::to_string(folders.size()) +
                    " folders on the way, each once: " + spreadText(listings, " us", 0));
        char line[200];
        std::snprintf(line, sizeof line,
                      "sounds: the floor (the exact run plus those readdirs) is %.3g times the "
                      "exact run",
                      medianRatio(sounds[2], sounds[1]));
        printDetail(line);
        printDetail("gridwerk-cli sounds --json, 30 levels deep, odd case: " +
                    spreadText(sounds[0], " us", 0));
        printDetail("gridwerk-cli sounds --json, 30 levels deep, exact case: " +
                    spreadText(sounds[1], " us", 0));
        printDetail("gridwerk-cli carset-load, 30 levels deep, odd case: " +
                    spreadText(load[0], " us", 0));
        printDetail("gridwerk-cli carset-load, 30 levels deep, exact case: " +
                    spreadText(load[1], " us", 0));
        printDetail("the exact run plus one readdir of each folder on the way: " +
                    spreadText(sounds[2], " us", 0));
        printFigure("deep_sounds_ratio", medianRatio(sounds[0], sounds[1]));
        printFigure("deep_sounds_floor_ratio", medianRatio(sounds[0], sounds[2]));
        printFigure("deep_carset_load_ratio", medianRatio(load[0], load[1]));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-deep: %s\n", e.what());
        return 1;
    }
}
