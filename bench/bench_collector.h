#pragma once
// Google Benchmark glue: the programs run their benchmarks repeated and interleaved, and
// take each one's median time per iteration from the repetitions.

#include <map>
#include <string>
#include <vector>

namespace gw::bench {

/// Runs the registered benchmarks with `argv`'s flags, defaulting to several interleaved
/// repetitions, and returns each benchmark's per-iteration real times in microseconds, one
/// per repetition. A benchmark that reported an error is left out (and named on stderr).
std::map<std::string, std::vector<double>> runCollected(int argc, char** argv);

/// The median of a benchmark's times; throws std::runtime_error when it has none, so a
/// broken benchmark fails its program instead of giving a figure.
double medianOf(const std::map<std::string, std::vector<double>>& times, const std::string& name);

} // namespace gw::bench
