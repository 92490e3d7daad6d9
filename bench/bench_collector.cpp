/*
 * Runs the benchmarks registered in the program through a reporter that keeps their times instead
 * of printing a table. runCollected extends the caller's flags, lets the library parse them and
 * passes it a Collector, whose map fills as finished runs are reported. medianOf is meant for the
 * map returned afterwards, where a benchmark that only failed shows up as a missing name.
 */
#include "bench_collector.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

namespace gw::bench {

namespace {

class Collector : public benchmark::BenchmarkReporter {
  public:
    std::map<std::string, std::vector<double>> times;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean; storing those
            // would mix derived values with the measured ones.
            if (run.run_type != Run::RT_Iteration)
                continue;
            // The function name carries no arguments, so variants of one function share a single
            // entry.
            const std::string name = run.run_name.function_name;
            if (run.error_occurred) {
                std::fprintf(stderr, "benchmark %s failed: %s\n", name.c_str(),
                             run.error_message.c_str());
                continue;
            }
            // The accumulated time is the total of all iterations in seconds: 0.5 s over 1000
            // iterations becomes 500 us.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            times[name].push_back(seconds * 1e6);
        }
    }
};

} // namespace

std::map<std::string, std::vector<double>> runCollected(int argc, char** argv) {
    // Several short repetitions in shuffled order: a burst of noise on the shared machine
    // then hits one repetition of each side, and the median leaves it out.
    std::vector<char*> args(argv, argv + argc);
    // These strings are named locals because args keeps pointers into their buffers until the
    // library has parsed them.
    std::string reps = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=0.2";
    bool hasReps = false, hasMin = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Only the start is compared, so a caller's flag with any value suppresses the default.
        hasReps |= a.starts_with("--benchmark_repetitions");
        hasMin |= a.starts_with("--benchmark_min_time");
    }
    if (!hasReps)
        args.push_back(reps.data());
    if (!hasMin)
        args.push_back(minTime.data());
    args.push_back(interleave.data());
    // Counted before the closing null pointer is added, since argc leaves that out.
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    for (const auto& [name, values] : collector.times)
        printDetail(name + " " + spreadText(values, " us"));
    return collector.times;
}

double medianOf(const std::map<std::string, std::vector<double>>& times, const std::string& name) {
    const auto it = times.find(name);
    if (it == times.end() || it->second.empty())
        throw std::runtime_error("benchmark " + name + " gave no time");
    return median(it->second);
}

} // namespace gw::bench
