#pragma once
// Pictures made to cost, each at most 16 MB, and what converting one into a car slot costs
// the command line: its peak resident memory and its time, each as a whole process.

#include <filesystem>
#include <string>
#include <vector>

namespace gw::bench {

/// Writes the hostile pictures into `dir` and measures `gridwerk-cli picture convert` on each
/// (`cli` and its leading arguments), `runs` times. Prints the largest peak memory (MiB) and
/// the slowest median time (ms) as figures, each file's behind them; with `baseline` (another
/// build's command line, may be empty) its figures beside ours as details.
void measureHostilePictures(const std::filesystem::path& dir, const std::vector<std::string>& cli,
                            const std::vector<std::string>& baseline, int runs);

} // namespace gw::bench
