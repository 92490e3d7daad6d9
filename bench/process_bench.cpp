// Whole-process figures: the editor started on a sample installation until its main window
// is shown (gridwerk --quit-after-start, the stand-in extractor doing its real work: the twelve
// car pictures extracted and written at every start) beside the minimal five-tab Qt program
// that runs the same extractor with the same command line in the same folder before it shows
// its window, both on the offscreen platform, run in turns; then the same pinned to two CPUs.
// Time from the spawn to the moment the program reports its window painted (both print
// "shown <ns>" on the same monotonic clock), so that tearing the windows down is no part of
// it; peak resident memory from the child's rusage, and what it held at the painted window
// from its smaps_rollup.
// Usage: gridwerk-bench-process [RUNS]

#include "bench_support.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <sched.h>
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
    // What the process held when its window stood painted (smaps_rollup).
    double anonymousKb, privateKb, proportionalKb, residentKb;
};

// One run of `argv` with stdout kept in `out` and stderr in `log`; a run that fails or does
// not say when its window was shown is the harness's failure, with the program's own words.
RunResult runOnce(const std::vector<std::string>& argv, const fs::path& out, const fs::path& log) {
    const std::int64_t t0 = monotonicNs();
    const pid_t pid = startProgram(argv, out, log);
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
    unsigned long long anonKb = 0, privateKb = 0, pssKb = 0, rssKb = 0;
    const std::string said = fileText(out);
    if (std::sscanf(said.c_str(), "shown %lld", &shown) != 1 || shown < t0 || shown > t1)
        throw std::runtime_error(argv[0] + " did not say when its window was shown");
    const std::size_t memory = said.find("\nmemory ");
    if (memory == std::string::npos ||
        std::sscanf(said.c_str() + memory, "\nmemory %llu %llu %llu %llu", &anonKb, &privateKb,
                    &pssKb, &rssKb) != 4)
        throw std::runtime_error(argv[0] + " did not say what memory it held");
    return {static_cast<double>(shown - t0) / 1e6,
            static_cast<double>(t1 - t0) / 1e6,
            static_cast<double>(ru.ru_maxrss),
            static_cast<double>(anonKb),
            static_cast<double>(privateKb),
            static_cast<double>(pssKb),
            static_cast<double>(rssKb)};
}

// Runs both programs in turns, `runs` times each; who goes first alternates, so a slow spell
// hits both sides alike.
struct Side {
    std::vector<double> shown, wall, peak, anon, priv, pss, rss;
};

void runInTurns(const std::vector<std::string>& editor, const std::vector<std::string>& minimal,
                int runs, const fs::path& out, const fs::path& log, Side& ed, Side& min) {
    for (int i = 0; i < runs; ++i) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool isEditor = (turn == 0) == (i % 2 == 0);
            const RunResult r = runOnce(isEditor ? editor : minimal, out, log);
            Side& side = isEditor ? ed : min;
            side.shown.push_back(r.shownMs);
            side.wall.push_back(r.wallMs);
            side.peak.push_back(r.peakKb);
            side.anon.push_back(r.anonymousKb);
            side.priv.push_back(r.privateKb);
            side.pss.push_back(r.proportionalKb);
            side.rss.push_back(r.residentKb);
        }
    }
}

// The extractor's run as the editor made it: its folder, then its arguments from argv[0].
std::vector<std::string> extractorRun(const fs::path& toolLog) {
    std::ifstream in(toolLog);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        if (fields.size() >= 2 && fields[1].ends_with("f1rstex.exe"))
            return fields;
    }
    throw std::runtime_error("the editor's start ran no car extractor");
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
        ::unsetenv("GRIDWERK_STANDIN_FAIL");

        const std::vector<std::string> editor{(bin / "gridwerk").string(), "--windows-dir",
                                              windowsDir.string(), "--quit-after-start"};
        const fs::path log = dir.path() / "stderr.txt";
        const fs::path out = dir.path() / "stdout.txt";

        // One unmeasured run of the editor fills the caches (fonts, libraries) and says how it
        // runs the extractor; the minimal program runs it the same way.
        const fs::path toolLog = dir.path() / "tools.log";
        ::setenv("GRIDWERK_STANDIN_LOG", toolLog.c_str(), 1);
        runOnce(editor, out, log);
        ::unsetenv("GRIDWERK_STANDIN_LOG");
        std::vector<std::string> minimal{(bin / "gridwerk-bench-minimal-qt").string(), "--run"};
        for (const std::string& f : extractorRun(toolLog))
            minimal.push_back(f);
        runOnce(minimal, out, log);

        Side ed, min;
        runInTurns(editor, minimal, runs, out, log, ed, min);

        // Pinned to two CPUs (the children inherit the mask), as a small machine runs it.
        cpu_set_t all, two;
        CPU_ZERO(&two);
        if (::sched_getaffinity(0, sizeof all, &all) != 0)
            throw std::runtime_error("cannot read the CPUs this program may use");
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &two);
                ++taken;
            }
        if (CPU_COUNT(&two) != 2 || ::sched_setaffinity(0, sizeof two, &two) != 0)
            throw std::runtime_error("cannot pin the runs to two CPUs");
        Side ed2, min2;
        runInTurns(editor, minimal, runs, out, log, ed2, min2);
        ::sched_setaffinity(0, sizeof all, &all);

        char line[400];
        printDetail("start-up to the window painted, editor: " + spreadText(ed.shown, " ms"));
        printDetail("start-up to the window painted, minimal Qt program and one extractor run: " +
                    spreadText(min.shown, " ms"));
        printDetail("on two CPUs, editor: " + spreadText(ed2.shown, " ms"));
        printDetail("on two CPUs, minimal Qt program and one extractor run: " +
                    spreadText(min2.shown, " ms"));
        std::snprintf(line, sizeof line,
                      "start-up to the end of the process: editor %.1f ms, minimal Qt program "
                      "%.1f ms (ratio %.2f)",
                      median(ed.wall), median(min.wall), median(ed.wall) / median(min.wall));
        printDetail(line);
        std::snprintf(line, sizeof line,
                      "peak resident memory: editor %.0f KiB, minimal Qt program %.0f KiB",
                      median(ed.peak), median(min.peak));
        printDetail(line);
        printDetail("private memory (anonymous pages) at the painted window, editor: " +
                    spreadText(ed.anon, " KiB", 0));
        printDetail("private memory (anonymous pages) at the painted window, minimal Qt "
                    "program: " +
                    spreadText(min.anon, " KiB", 0));
        std::snprintf(line, sizeof line,
                      "at the painted window: Private_Clean + Private_Dirty editor %.0f KiB, "
                      "minimal %.0f KiB (ratio %.2f); Pss editor %.0f KiB, minimal %.0f KiB "
                      "(ratio %.2f); resident editor %.0f KiB, minimal %.0f KiB (ratio %.2f)",
                      median(ed.priv), median(min.priv), median(ed.priv) / median(min.priv),
                      median(ed.pss), median(min.pss), median(ed.pss) / median(min.pss),
                      median(ed.rss), median(min.rss), median(ed.rss) / median(min.rss));
        printDetail(line);
        printFigure("startup_ratio", median(ed.shown) / median(min.shown));
        printFigure("startup_ratio_2cpu", median(ed2.shown) / median(min2.shown));
        printFigure("memory_ratio", median(ed.peak) / median(min.peak));
        printFigure("private_memory_ratio", median(ed.anon) / median(min.anon));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-process: %s\n", e.what());
        return 1;
    }
}
