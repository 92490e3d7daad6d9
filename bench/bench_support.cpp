/*
 * Times operations by wall clock, reduces the times to medians, and prepares what is measured:
 * folders, filler files, child processes and a sample game. runInRounds stores times by round, and
 * medianRatio relies on that when it pairs two sides by index. runProgram starts its child through
 * startProgram and quotes the log through fileText when the child fails. useQuickExtractor changes
 * a tool inside a game folder, so writeSampleGame has to come first.
 */
#include "bench_support.h"

#include "platform/game_file_writer.h"
#include "platform/host_paths.h"
#include "sample_installation.h"
#include "state/ubi_ini.h"
#include "state/windows_world.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace gw::bench {
namespace fs = std::filesystem;

ScratchDir::ScratchDir(std::string_view prefix) {
    const char* base = std::getenv("GRIDWERK_BENCH_DIR");
    // A variable that is set but empty counts as unset.
    fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
    std::error_code ec;
    // An error here is not reported on the spot: without the folder mkdtemp fails below, and that
    // throws.
    fs::create_directories(root, ec);
    // mkdtemp overwrites the six X characters in place, so this must be a writable string, and
    // afterwards it holds the real name.
    std::string templ = (root / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(templ.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder under " + root.string());
    path_ = templ;
}

ScratchDir::~ScratchDir() {
    // With an error code, a failed removal is ignored instead of being thrown out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // For 1, 2, 4, 9 this is (2 + 4) / 2 = 3; an odd count takes the middle element itself.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string spreadText(std::vector<double> values, const std::string& unit, int digits) {
    if (values.empty())
        return "no runs";
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // Quartiles as the medians of the lower and upper halves.
    const std::vector<double> low(values.begin(), values.begin() + static_cast<long>(n / 2));
    // Rounding up leaves the middle value of an odd count out of both halves: with five values,
    // low has indexes 0 and 1, high has 3 and 4.
    const std::vector<double> high(values.begin() + static_cast<long>((n + 1) / 2), values.end());
    const auto num = [&](double v) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f%s", digits, v, unit.c_str());
        return std::string(text);
    };
    // Below four values each half holds at most one, so the quartiles would only repeat the
    // extremes.
    if (n < 4)
        return "median " + num(median(values)) + " (all " + num(values.front()) + " to " +
               num(values.back()) + ", " + std::to_string(n) + " runs)";
    return "median " + num(median(values)) + " (middle half " + num(median(low)) + " to " +
           num(median(high)) + ", all " + num(values.front()) + " to " + num(values.back()) + ", " +
           std::to_string(n) + " runs)";
}

std::vector<std::vector<double>> runInRounds(const std::vector<RoundSide>& sides, int rounds) {
    std::vector<std::vector<double>> times(sides.size());
    const std::size_t n = sides.size();
    // Round -1 warms up caches and lazy set-up; its runs happen but their times are dropped.
    for (int round = -1; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < n; ++turn) {
            // With three sides, round -1 starts at side 0, round 0 at side 1, round 1 at side 2,
            // and round 2 at side 0 again.
            const std::size_t side = (static_cast<std::size_t>(round + 1) + turn) % n;
            const std::int64_t t0 = monotonicNs();
            sides[side].run();
            const std::int64_t t1 = monotonicNs();
            if (round >= 0)
                times[side].push_back(static_cast<double>(t1 - t0) / 1e3);
        }
    }
    return times;
}

double medianRatio(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    // Dividing within a round cancels a slowdown that hit both sides. For a = 10, 40 and b = 5, 10
    // the ratios are 2 and 4, giving 3, while the ratio of the medians would be 3.33. Surplus
    // entries of the longer list are ignored, and no pairs give 0.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    return median(ratios);
}

std::int64_t monotonicNs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void writeFiller(const fs::path& file, std::size_t size, std::uint32_t seed) {
    // The standard fixes this generator's output, so a seed gives the same bytes with every
    // library.
    std::mt19937 gen(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(gen() & 0xff);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

pid_t startProgram(const std::vector<std::string>& argv, const fs::path& out, const fs::path& log) {
    std::vector<char*> cargv;
    // The cast only satisfies the C signature; the pointers borrow from argv, which outlives the
    // call.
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
    // posix_spawn returns the error number itself, and takes argv[0] as a path without searching
    // PATH.
    const int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
    // The caller has to wait for this process, or it stays as a zombie after its end.
    return pid;
}

std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void runProgram(const std::vector<std::string>& argv, const fs::path& out, const fs::path& log) {
    const pid_t pid = startProgram(argv, out, log);
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means waiting again.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for " + argv[0]);
    }
    // The exit code has meaning only after a normal exit, so that is tested first; death by a
    // signal counts as failure. The message shows the raw wait status, where exit code 3 reads as
    // 768.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed (status " + std::to_string(status) +
                                 "): " + fileText(log));
}

void printFigure(std::string_view name, double value) {
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::printf("figure %.*s %.6g\n", static_cast<int>(name.size()), name.data(), value);
    std::fflush(stdout);
}

void printDetail(const std::string& text) {
    std::printf("detail %s\n", text.c_str());
    std::fflush(stdout);
}

fs::path ownFolder() {
    std::error_code ec;
    // On an error the link reads as an empty path, and so does its parent.
    return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

fs::path writeSampleGame(const fs::path& dir) {
    gw::sample::SampleOptions options;
    options.toolsDir = ownFolder();
    gw::sample::writeSampleInstallation(dir / "install", options);
    return gw::sample::sampleLocations(dir / "install", options).windowsDir;
}

void useQuickExtractor(const fs::path& windowsDir) {
    gw::HostConfig config;
    config.windowsDir = windowsDir;
    config.winePrefix = gw::prefixOfWindowsDir(windowsDir);
    const gw::HostPaths paths(config);
    const fs::path tool = paths.toHost(gw::locateCarDir(paths) + "f1rstex.exe");
    gw::copyFileOver(gw::hostFile(ownFolder() / "gridwerk-bench-quick-extractor"),
                     gw::hostFile(tool));
    // Adding keeps the other permission bits; the file needs the execute bit to be started as a
    // program.
    fs::permissions(tool, fs::perms::owner_exec, fs::perm_options::add);
}

} // namespace gw::bench
