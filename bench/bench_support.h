#pragma once
// What the benchmark programs share: a scratch folder on the disk the figures are about,
// medians, a monotonic clock readable across processes, and the lines bench/run collects.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace gw::bench {

/// A fresh folder under GRIDWERK_BENCH_DIR (else the system's temporary folder), removed
/// with everything in it at the end. Throws std::runtime_error when it cannot be made.
class ScratchDir {
  public:
    explicit ScratchDir(std::string_view prefix);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const noexcept { return path_; }

  private:
    std::filesystem::path path_;
};

/// The median of `values` (the mean of the middle two for an even count); 0 when empty.
double median(std::vector<double> values);

/// The spread of repeated measurements for people: "median M (middle half A to B, all C
/// to D, N runs)", numbers with `digits` decimals followed by `unit`.
std::string spreadText(std::vector<double> values, const std::string& unit, int digits = 1);

/// One side of a measurement in rounds: the product's operation or a yardstick's.
struct RoundSide {
    std::string name;
    std::function<void()> run;
};

/// Runs every side once per round, `rounds` times after one unmeasured round, each round
/// starting with the next side in turn, so that a slow spell of the machine (a disk busy
/// with another build) hits every side alike. Returns each side's wall times in
/// microseconds, one per round. What a side throws ends the measurement.
std::vector<std::vector<double>> runInRounds(const std::vector<RoundSide>& sides, int rounds);

/// The median over rounds of a[i] / b[i]: the ratio of two sides measured side by side.
double medianRatio(const std::vector<double>& a, const std::vector<double>& b);

/// Nanoseconds on CLOCK_MONOTONIC, which every process of the machine shares.
std::int64_t monotonicNs();

/// Writes `size` pseudo-random bytes (fixed seed) to `file`, replacing it. Throws
/// std::runtime_error when it cannot.
void writeFiller(const std::filesystem::path& file, std::size_t size, std::uint32_t seed);

/// The folder of the running benchmark program, where the other built programs lie.
std::filesystem::path ownFolder();

/// Writes a sample installation under `dir`/install with the stand-in tools from ownFolder()
/// and returns its Windows folder (the one holding ubisoft/Ubi.ini). Throws gw::Failure
/// when it cannot be written.
std::filesystem::path writeSampleGame(const std::filesystem::path& dir);

/// Puts gridwerk-bench-quick-extractor (from ownFolder()) in place of f1rstex.exe in the car
/// folder of the sample whose Windows folder is `windowsDir`, once its pictures are there:
/// the start-ups after it extract without the stand-in's work. Throws gw::Failure when the
/// game cannot be found or the copy fails.
void useQuickExtractor(const std::filesystem::path& windowsDir);

/// Starts `argv` (argv[0] a path), its standard input /dev/null, its output into `out` and
/// its errors into `log`, and returns its process id. Throws std::runtime_error when it
/// cannot be started.
pid_t startProgram(const std::vector<std::string>& argv, const std::filesystem::path& out,
                   const std::filesystem::path& log);

/// The whole text of `file` ("" when it cannot be read).
std::string fileText(const std::filesystem::path& file);

/// Runs `argv` (argv[0] a path) to its end, its standard input /dev/null, its output into
/// `out` and its errors into `log`. Throws std::runtime_error with the program's own words
/// when it cannot be started or does not end with exit status 0.
void runProgram(const std::vector<std::string>& argv, const std::filesystem::path& out,
                const std::filesystem::path& log);

/// Prints "figure NAME VALUE" on standard output: the line bench/run turns into a BENCH line.
void printFigure(std::string_view name, double value);

/// Prints "detail TEXT": a measurement behind a figure, for people.
void printDetail(const std::string& text);

} // namespace gw::bench
