#pragma once
// The one place through which the program writes files: into the game's installation or to
// a file the user named.
//
// A whole file is written to a temporary file in the target's folder, flushed to the disk,
// renamed over the target, and the folder is flushed after the rename, so a failure never
// leaves it half written and a write that reports success survives a power cut. A record is
// written in place as one span of an existing file, never creating or lengthening it, and
// flushed before the write reports success; when the write or its flush fails, the old bytes
// are written back.
//
// Symbolic links: a link in the place of a target is the user's, and stays. A write follows it (and
// any link it names in turn) and replaces the file at its end, in that file's folder. A link that
// names a file that does not exist is followed to that name: the file is created there when its
// folder exists, and the write is refused (err::PathNotFound) when it does not. A loop of links is
// refused (err::PathFileAccess). Only regular files are ever replaced: a folder, a named pipe, a
// device or a socket in a target's place is refused (err::PathFileAccess) before anything is
// written.

#include "platform/file_io.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace gw {

/// Replaces (or creates) `target` with `data`. On failure throws Failure naming the target:
/// err::PathNotFound when its folder is missing, err::PermissionDenied when it may not be written,
/// err::DiskFull when the disk is full, err::DeviceIO on a device error, err::PathFileAccess when
/// it is not a regular file. The target is then byte for byte what it was and no temporary file is
/// left behind, except when only the flush of the folder after the rename failed: the failure then
/// says that the new content is in place.
void writeWholeFile(const FileRef& target, std::span<const std::byte> data);

/// One file of writeWholeFiles: its target and its new content.
struct WholeFile {
    FileRef target;
    std::span<const std::byte> data;
};

/// Writes each of `files` in turn as writeWholeFile does (each flushed before its rename),
/// but flushes each folder once, after the last rename into it, instead of after each: a run
/// of files into one folder costs one folder flush. `written(k)` (may be empty) is called
/// once file k is in place. When file k fails, it throws as writeWholeFile for it: file k
/// is as it was, files 0 to k - 1 hold their new content and their folders have been
/// flushed (when that flush fails too, the failure says so), files after k are untouched.
/// When the final flush fails, every file holds its new content and the failure says that
/// it may not yet be on the disk.
void writeWholeFiles(std::span<const WholeFile> files,
                     const std::function<void(std::size_t)>& written);

/// Copies `source` over `target` the same way, reading the source in pieces. Fails
/// (err::FileNotFound, err::PathNotFound, err::PathFileAccess, ...) naming the source when it
/// cannot be read, naming the target when it cannot be written, with the same guarantees as
/// writeWholeFile.
void copyFileOver(const FileRef& source, const FileRef& target);

/// Told the old and the new bytes of a record write after they are known and before
/// anything is written, to make them durable elsewhere first (a journal). What it throws
/// stops the write: the file is then as it was.
using SpanJournal = std::function<void(std::uint64_t offset, std::span<const std::byte> oldBytes,
                                       std::span<const std::byte> newBytes)>;

/// Writes `data` at `offset` of the existing file `target` in one write, flushed.
/// Throws as patchFileSpan.
void writeFileSpan(const FileRef& target, std::uint64_t offset, std::span<const std::byte> data,
                   const SpanJournal& journal = {});

/// Reads `size` bytes at `offset` of the existing regular file `target`, lets `patch` change them,
/// writes them back and flushes them to the disk, all through one open of the file. Throws Failure
/// err::FileNotFound/err::PathNotFound when the file is missing, err::PathFileAccess when it is not
/// a regular file, err::PastEnd when it ends before offset + size (`patch` is then not run),
/// err::PermissionDenied when it may not be written; the file is never created or lengthened. When
/// the write or the flush fails (err::DeviceIO, err::DiskFull, ...), the old bytes are written back
/// and flushed before the failure is thrown; its description says whether that worked, and which
/// bytes may be torn when even that failed. `journal` (may be empty) is told the old and new bytes
/// before the write.
void patchFileSpan(const FileRef& target, std::uint64_t offset, std::size_t size,
                   const std::function<void(std::span<std::byte>)>& patch,
                   const SpanJournal& journal = {});

/// Renames `from` over `to` in one step (replacing `to`, or the file a link at `to` names),
/// after flushing `from` to the disk, and flushes the folder afterwards. Throws Failure naming
/// `from` when it cannot be flushed or renamed, naming `to` when that may not be replaced.
void renameFileOver(const FileRef& from, const FileRef& to);

/// As copyFileOver, but where the file system can share the source's blocks with the copy
/// (FICLONE), the temporary file is a clone rather than a copy: a large archive costs no
/// space and little time. Returns true when it was cloned. Fails as copyFileOver; the
/// target is then as it was.
bool cloneFileOver(const FileRef& source, const FileRef& target);

/// Removes `target` if it is there, and flushes its folder. Throws Failure naming the file when it
/// is there and cannot be removed (err::PermissionDenied read-only, err::PathFileAccess a folder,
/// ...).
void removeFileIfPresent(const FileRef& target);

} // namespace gw
