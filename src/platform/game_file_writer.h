#pragma once
// The one place through which the program writes files: into the game's installation or to
// a file the user named. A whole file is written to a temporary file in the same folder,
// flushed and renamed over the target, so a failure never leaves it half written; a record is
// written in place as one span of an existing file, never creating or lengthening it.

#include "platform/file_io.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace gw {

/// Replaces (or creates) `target` with `data`. On failure throws Failure naming the target;
/// the target is then byte for byte what it was, and no temporary file is left behind.
void writeWholeFile(const FileRef& target, std::span<const std::byte> data);

/// Copies `source` over `target` the same way. Fails (53, 76, ...) naming the source when it
/// cannot be read, naming the target when it cannot be written.
void copyFileOver(const FileRef& source, const FileRef& target);

/// Writes `data` at `offset` of the existing file `target` in one write.
/// Throws Failure 53/76 when the file is missing, 62 when it ends before offset + size;
/// the file is never created or lengthened.
void writeFileSpan(const FileRef& target, std::uint64_t offset, std::span<const std::byte> data);

/// Reads `size` bytes at `offset` of the existing file `target`, lets `patch` change them and
/// writes them back in one write, all through one open of the file. Throws
/// Failure 53/76 when the file is missing, 62 when it ends before offset + size (`patch` is
/// then not run), 70 when it may not be written; the file is never created or lengthened.
void patchFileSpan(const FileRef& target, std::uint64_t offset, std::size_t size,
                   const std::function<void(std::span<std::byte>)>& patch);

/// Renames `from` over `to` in one step (replacing `to`). Throws Failure naming `from`.
void renameFileOver(const FileRef& from, const FileRef& to);

} // namespace gw
