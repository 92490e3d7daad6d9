#pragma once
// The note of each change the editor is about to make to a kept game file, made durable
// before the change, in one small append-only file beside the manifest. It serves twice:
// - a record written in place is described with its old and new bytes, so that a write cut
//   short (a crash, a full copy-on-write disk where even putting the old bytes back fails) is
//   found and put back by the next command or the editor's start;
// - it says which content the editor wrote (or is writing), so a change the editor made is
//   never taken for someone else's, whatever fails after it; the notes are folded into the
//   manifest at its next rewrite, so a record write costs two flushes: the note, the record.
//
// Each line is one note in JSON followed by the SHA-256 of that JSON: a line torn by a crash
// fails its digest and is ignored (its change had not begun, the note was not yet durable).

#include "platform/file_io.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gw {

struct JournalEntry {
    enum class Kind {
        Record, ///< bytes `offset`.. replaced in place: `oldBytes` by `newBytes`
        File,   ///< the whole file replaced by content of digest `after` (one rename)
        Tool,   ///< a tool run that may change the file in any way: any change is the editor's
    };
    std::string path; ///< the game path text of the file
    Kind kind = Kind::File;
    std::uint64_t offset = 0;
    std::vector<std::byte> oldBytes, newBytes;
    std::optional<std::string> before; ///< SHA-256 of the file before the change; nullopt: absent
    std::optional<std::string> after;  ///< SHA-256 it will have; nullopt: absent, or unknown (Tool)
    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

class WriteJournal {
  public:
    /// The journal kept in `file` (it need not exist yet). Touches no file.
    explicit WriteJournal(FileRef file) : file_(std::move(file)) {}

    /// The notes in the order written; a torn last line is left out. Empty when there is no
    /// journal. Throws Failure err::TypeMismatch naming the journal when a line before the last is
    /// damaged or the file is larger than a journal ever grows, or the read's failure
    /// (err::PermissionDenied, err::DeviceIO, ...).
    std::vector<JournalEntry> read() const;

    /// Appends `entry` and flushes it to the disk (creating the journal, and then flushing its
    /// folder, the first time). Throws Failure (err::DiskFull, err::PermissionDenied,
    /// err::DeviceIO, ...) naming the journal; the journal then holds at most a torn line that
    /// read() leaves out.
    void append(const JournalEntry& entry);

    /// Empties the journal, flushed. Nothing happens when there is none. Throws Failure
    /// naming the journal.
    void clear();

    const FileRef& file() const noexcept { return file_; }

  private:
    FileRef file_;
};

/// The bytes of a journal line for `entry`, line break included. Never fails.
std::string journalLine(const JournalEntry& entry);

} // namespace gw
