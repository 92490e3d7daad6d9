// Whole-process figures: the editor started on a sample installation until its main window
// is shown (gridwerk --quit-after-start; the stand-in extractor, once it has extracted the
// pictures in the first run, exits at once without work) beside the
// minimal five-tab Qt program, both on the offscreen platform, run in turns. Time from the
// spawn to the moment the program reports its window painted (both print "shown <ns>" on the
// same monotonic clock), so that tearing the windows down is no part of it; peak resident
// memory from the child's rusage.
// Usage: gridwerk-bench-process [RUNS]

#include "bench_support.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using namespace gw::bench;

namespace {

struct RunResult {
    double shownMs; // spawn to the window painted
    double wallMs;  // spawn to the end of the process
    double peakKb;
};

std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One run of `argv` with stdout kept in `out` and stderr in `log`; a run that fails or does
// not say when its window was shown is the harness's failure, with the program's own words.
RunResult runOnce(const std::vector<std::string>& argv, const fs::path& out, const fs::path& log) {
    std::vector<char*> cargv;
    for (const std::string& a : argv)
        cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const std::int64_t t0 = monotonicNs();
    const int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
    int status = 0;
    rusage ru{};
    while (::wait4(pid, &status, 0, &ru) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for " + argv[0]);
    }
    const std::int64_t t1 = monotonicNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed (status " + std::to_string(status) +
                                 "): " + fileText(log));
    long long shown = 0;
    if (std::sscanf(fileText(out).c_str(), "shown %lld", &shown) != 1 || shown < t0 || shown > t1)
        throw std::runtime_error(argv[0] + " did not say when its window was shown");
    return {static_cast<double>(shown - t0) / 1e6, static_cast<double>(t1 - t0) / 1e6,
            static_cast<double>(ru.ru_maxrss)};
}

} // namespace

int main(int argc, char** argv) {
    try {
        const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
        const fs::path bin = ownFolder();
        ScratchDir dir("gw-bench-process");
        const fs::path windowsDir = writeSampleGame(dir.path());
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::unsetenv("GRIDWERK_STANDIN_DELAY_MS");
        ::unsetenv("GRIDWERK_STANDIN_LOG");
        ::unsetenv("GRIDWERK_STANDIN_FAIL");

        const std::vector<std::string> editor{(bin / "gridwerk").string(), "--windows-dir",
                                              windowsDir.string(), "--quit-after-start"};
        const std::vector<std::string> minimal{(bin / "gridwerk-bench-minimal-qt").string()};
        const fs::path log = dir.path() / "stderr.txt";
        const fs::path out = dir.path() / "stdout.txt";

        // One unmeasured run each fills the caches (fonts, libraries) and extracts the car
        // pictures; from then on the quick extractor marks them written and ends at once.
        runOnce(editor, out, log);
        runOnce(minimal, out, log);
        useQuickExtractor(windowsDir);
        std::vector<double> edShown, edWall, edPeak, minShown, minWall, minPeak;
        for (int i = 0; i < runs; ++i) {
            // Turns alternate who goes first, so a slow spell hits both sides alike.
            for (int side = 0; side < 2; ++side) {
                const bool ed = (side == 0) == (i % 2 == 0);
                const RunResult r = runOnce(ed ? editor : minimal, out, log);
                (ed ? edShown : minShown).push_back(r.shownMs);
                (ed ? edWall : minWall).push_back(r.wallMs);
                (ed ? edPeak : minPeak).push_back(r.peakKb);
            }
        }
        char line[200];
        std::snprintf(line, sizeof line,
                      "start-up to the window painted: editor %.1f ms, minimal Qt program %.1f ms "
                      "(median of %d)",
                      median(edShown), median(minShown), runs);
        printDetail(line);
        std::snprintf(line, sizeof line,
                      "start-up to the end of the process: editor %.1f ms, minimal Qt program "
                      "%.1f ms (ratio %.2f)",
                      median(edWall), median(minWall), median(edWall) / median(minWall));
        printDetail(line);
        std::snprintf(line, sizeof line,
                      "peak resident memory: editor %.0f KiB, minimal Qt program %.0f KiB",
                      median(edPeak), median(minPeak));
        printDetail(line);
        printFigure("startup_ratio", median(edShown) / median(minShown));
        printFigure("memory_ratio", median(edPeak) / median(minPeak));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-process: %s\n", e.what());
        return 1;
    }
}
