// A mod of all twelve cars, sixteen circuits and thirty sounds with the sound options:
// gridwerk-cli mod install beside the same tool runs and writes done one by one from the
// command line (cars insert for each car, tracks insert for each circuit, sounds import of
// the thirty waves with their records, options), each side on its own fresh copy of the
// installation and data folder, in rounds; and the time to open the package and make its
// preview, in process.
// Usage: gridwerk-bench-mod [ROUNDS]

#include "bench_support.h"
#include "mods/mod_installer.h"
#include "mods/mod_package.h"
#include "platform/host_paths.h"
#include "state/game_paths.h"
#include "state/ubi_ini.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace gw::bench;

namespace {

void replaceTree(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

std::string two(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
        ScratchDir dir("gw-bench-mod");
        const std::string cli = (ownFolder() / "gridwerk-cli").string();
        const fs::path out = dir.path() / "stdout.txt", log = dir.path() / "stderr.txt";
        const auto run = [&](const fs::path& prefix, const fs::path& data,
                             std::vector<std::string> args) {
            // The backups of each side go to a data folder of its own, inherited by the child.
            ::setenv("XDG_DATA_HOME", data.c_str(), 1);
            args.insert(args.begin(), {cli, "--prefix", prefix.string()});
            runProgram(args, out, log);
        };
        const auto sample = [&](const fs::path& prefix) {
            runProgram({(ownFolder() / "gridwerk-sample").string(), prefix.string()}, out, log);
            run(prefix, dir.path() / "setup-data", {"cars", "extract"});
            run(prefix, dir.path() / "setup-data", {"tracks", "extract-all"});
        };
        const fs::path maker = dir.path() / "maker", pristine = dir.path() / "pristine";
        sample(maker);
        sample(pristine);
        const fs::path game = fs::path("drive_c") / "Program Files" / "F1RS" / "f1datab";
        // The maker's slots all differ from the pristine game's: each car, track and sky
        // takes its neighbour's picture, each sound its neighbour's wave.
        const fs::path cars = maker / game / "voitures", circuits = maker / game / "Circuits";
        const fs::path waves = maker / game / "resson";
        const auto copyOver = [](const fs::path& a, const fs::path& b) {
            fs::copy_file(a, b, fs::copy_options::overwrite_existing);
        };
        const fs::path hold = dir.path() / "hold.bmp";
        copyOver(cars / "car00.bmp", hold);
        for (int r = 0; r < 11; ++r)
            copyOver(cars / ("car" + two(r + 1) + ".bmp"), cars / ("car" + two(r) + ".bmp"));
        copyOver(hold, cars / "car11.bmp");
        // The circuits with a sky (the game's tool inserts none without one).
        std::vector<int> withSky;
        for (int n = 1; n <= 16; ++n)
            if (fs::exists(circuits / ("skylin" + two(n) + ".bmp")))
                withSky.push_back(n);
        for (const char* kind : {"track", "skylin"}) {
            copyOver(circuits / (kind + two(withSky.front()) + ".bmp"), hold);
            for (std::size_t i = 0; i + 1 < withSky.size(); ++i)
                copyOver(circuits / (kind + two(withSky[i + 1]) + ".bmp"),
                         circuits / (kind + two(withSky[i]) + ".bmp"));
            copyOver(hold, circuits / (kind + two(withSky.back()) + ".bmp"));
        }
        // The thirty sounds: exported, each wave given a little more at its end, imported.
        const fs::path exported = dir.path() / "exported";
        run(maker, dir.path() / "maker-data", {"sounds", "export", exported.string()});
        for (const auto& e : fs::directory_iterator(exported))
            if (e.path().extension() == ".wav") {
                std::ofstream w(e.path(), std::ios::binary | std::ios::app);
                w << std::string(64, '\x01');
            }
        run(maker, dir.path() / "maker-data", {"sounds", "import", exported.string()});
        run(maker, dir.path() / "maker-data",
            {"options", "--music", "OFF", "--volume", "3", "--fade", "40"});
        const fs::path mod = dir.path() / "all.gwmod";
        std::string all12, all16, all30;
        for (int r = 0; r < 12; ++r)
            all12 += (r ? "," : "") + std::to_string(r);
        for (int n : withSky)
            all16 += (all16.empty() ? "" : ",") + std::to_string(n);
        for (int r = 0; r < 30; ++r)
            all30 += (r ? "," : "") + std::to_string(r);
        run(maker, dir.path() / "maker-data",
            {"mod", "build", mod.string(), "--name", "All", "--version", "1.0.0", "--cars", all12,
             "--circuits", all16, "--sounds", all30, "--options", "--preview", "car:3"});
        // The same content for the one-by-one side: the maker's pictures and its sounds.
        const fs::path mine = dir.path() / "mine";
        run(maker, dir.path() / "maker-data", {"sounds", "export", (mine / "sounds").string()});

        const fs::path work = dir.path() / "work", data = dir.path() / "work-data";
        std::vector<double> modSide, oneByOne;
        const auto measure = [&](std::vector<double>& into, const std::function<void()>& side) {
            replaceTree(pristine, work);
            fs::remove_all(data);
            const std::int64_t t0 = monotonicNs();
            side();
            into.push_back(static_cast<double>(monotonicNs() - t0) / 1000.0);
        };
        const auto installMod = [&] { run(work, data, {"mod", "install", mod.string()}); };
        const auto byHand = [&] {
            const fs::path wc = work / game / "voitures", wt = work / game / "Circuits";
            for (int r = 0; r < 12; ++r) {
                const std::string f = "car" + two(r) + ".bmp";
                copyOver(cars / f, wc / f);
                run(work, data, {"cars", "insert", std::to_string(r)});
            }
            for (int n : withSky) {
                for (const char* kind : {"track", "skylin"}) {
                    const std::string f = kind + two(n) + ".bmp";
                    copyOver(circuits / f, wt / f);
                }
                run(work, data, {"tracks", "insert", std::to_string(n)});
            }
            run(work, data, {"sounds", "import", (mine / "sounds").string()});
            run(work, data, {"options", "--music", "OFF", "--volume", "3", "--fade", "40"});
        };
        for (int round = 0; round <= rounds; ++round) {
            std::vector<double> a, b;
            if (round % 2) {
                measure(a, installMod);
                measure(b, byHand);
            } else {
                measure(b, byHand);
                measure(a, installMod);
            }
            if (round == 0)
                continue; // the unmeasured round: caches warm
            modSide.push_back(a[0]);
            oneByOne.push_back(b[0]);
        }

        // The preview: the package read and checked whole, and what it changes worked out
        // against the pristine installation.
        gw::HostConfig config;
        config.winePrefix = pristine;
        const gw::HostPaths paths(config);
        gw::EditorState state;
        state.foundGame(gw::locateCarDir(paths));
        std::vector<double> preview;
        for (int i = 0; i < rounds * 3; ++i) {
            const std::int64_t t0 = monotonicNs();
            const gw::ModPackage p = gw::openModPackage(mod);
            const gw::ModInstallPreview pv = gw::previewModInstall(p, state, paths);
            if (pv.changes.size() != 12 + withSky.size() + 30 + 1)
                throw std::runtime_error("the preview does not list every slot");
            preview.push_back(static_cast<double>(monotonicNs() - t0) / 1e6);
        }
        printDetail(
            "mod install of 12 cars, " + std::to_string(withSky.size()) +
            " circuits (those with a sky), 30 sounds, options: " + spreadText(modSide, " us", 0));
        printDetail("the same one by one (each insert, sounds import, options): " +
                    spreadText(oneByOne, " us", 0));
        printDetail("open and preview of that mod (" + std::to_string(fs::file_size(mod)) +
                    " bytes): " + spreadText(preview, " ms", 1));
        printFigure("mod_install_ratio", medianRatio(modSide, oneByOne));
        printFigure("mod_preview_ms", median(preview));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-mod: %s\n", e.what());
        return 1;
    }
}
