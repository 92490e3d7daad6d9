#pragma once
// The yardsticks of the file-writing figures: the same file work done by a plain program with
// bare system calls, the same durable pattern and nothing around it (no path mapping, no
// checks of links, permissions or kinds of file, no clean-up of abandoned temporaries).

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace gw::bench {

/// open, read up to `max` bytes, close. Throws std::runtime_error when it cannot.
std::vector<std::byte> plainRead(const std::filesystem::path& file, std::size_t max);

/// Replaces `target` safely: a temporary file beside it created, written, fsync'ed and
/// closed, renamed over the target, and (when `flushFolder`) the folder opened, fsync'ed and
/// closed. Throws std::runtime_error when a step fails.
void plainReplace(const std::filesystem::path& target, std::span<const std::byte> data,
                  bool flushFolder = true);

/// open the folder, fsync, close. Throws std::runtime_error when it cannot.
void plainFlushFolder(const std::filesystem::path& folder);

} // namespace gw::bench
