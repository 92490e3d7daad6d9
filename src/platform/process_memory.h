#pragma once
// The memory a process holds, as Linux counts it in /proc/PID/smaps_rollup: what is resident,
// its proportional share of pages it shares with other processes, and what is its alone.

#include <cstdint>
#include <optional>
#include <string_view>

namespace gw {

/// Kibibytes of one process's memory.
struct ProcessMemory {
    std::uint64_t residentKb = 0;     ///< Rss: every page mapped in, shared ones included
    std::uint64_t proportionalKb = 0; ///< Pss: each shared page divided among its sharers
    std::uint64_t privateCleanKb = 0; ///< Private_Clean: unchanged pages no other process maps
    std::uint64_t privateDirtyKb = 0; ///< Private_Dirty: written pages of this process alone
    /// Anonymous: pages backed by no file (heap, stacks, copied-on-write data), which the
    /// process holds for itself whatever else runs. Private_Clean, by contrast, counts the
    /// pages of a library that no other process happens to map at the moment, and
    /// Private_Dirty the pages of a just-written program file not yet on the disk.
    std::uint64_t anonymousKb = 0;

    /// What the process holds for itself: private clean and dirty pages.
    std::uint64_t privateKb() const noexcept { return privateCleanKb + privateDirtyKb; }
};

/// Reads the fields out of the text of an smaps_rollup file. Returns nothing when one of the
/// five is missing or is not a number of kB.
std::optional<ProcessMemory> parseSmapsRollup(std::string_view text);

/// The running process's memory from /proc/self/smaps_rollup; nothing where the system has
/// no such file (before Linux 4.14, or not Linux). Never throws.
std::optional<ProcessMemory> currentProcessMemory() noexcept;

/// Gives the system back the pages of the memory the process has freed but its allocator
/// still holds (glibc's malloc_trim: the free middle of the heap as well as its top), for a
/// program that has just let go of what a passing stage needed. Does nothing where the C
/// library has no such call. Never fails; only costs the walk over the free blocks.
void returnFreedMemory() noexcept;

} // namespace gw
