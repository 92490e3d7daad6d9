#pragma once
// Reading and writing the records of bank 0 (bnk_0.bnm) in place. The bank is a file of the
// game: it is never created or lengthened, and a write changes only the fields it names.

#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "state/editor_state.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace gw {

class HostPaths;

/// Throws Failure err::InvalidArgument unless row is one of the thirty sound rows (0 to 29).
void requireSoundRow(int row);

/// The list text (and wave name) of a sound row. Throws Failure err::InvalidArgument for a row
/// outside 0 to 29.
std::string_view soundName(int row);

/// The nine fields of record `row` of `bank`, each with its width and signedness. Throws Failure
/// err::InvalidArgument for a bad row, err::FileNotFound when the bank is missing
/// (err::PathNotFound when its folder is), err::PastEnd when the bank ends before the record's last
/// used byte. Never changes the file.
SoundEntry readSoundRecord(const FileRef& bank, int row);

/// Writes size, loopStart, loopEnd, volume, stored, sampleRate, channels, bits, and dataStart (44
/// when stored is 0, else 0) of `e` into record `row`, leaving `looped` and every other byte as
/// they are: the record's used span is read, patched and written back in one write. Throws Failure
/// err::InvalidArgument for a bad row, err::FileNotFound/err::PathNotFound when the bank is
/// missing, err::PastEnd when it is too short, err::PermissionDenied when it cannot be written; in
/// each case the bank is left as it was. `journal` (may be empty) is told the record's old and new
/// bytes before they are written.
void writeSoundRecord(const FileRef& bank, int row, const SoundEntry& e,
                      const SpanJournal& journal = {});

/// Reads record `row` of the bank under state.gamePaths().DataDir into state.sounds()[row] and
/// returns it. Throws as readSoundRecord; the sound table is then unchanged.
SoundEntry loadSoundRow(const HostPaths& paths, EditorState& state, int row);

/// The same from a bank already found, for a caller reading many rows: finding the bank's
/// file through a folder spelt in another case costs a look at every folder on its way.
SoundEntry loadSoundRow(const FileRef& bank, EditorState& state, int row);

/// The wave's length less its 44-byte header (negative for a shorter file). Throws Failure
/// err::FileNotFound (err::PathNotFound when the folder is missing) when the wave does not exist.
std::int64_t waveSizeExcludingHeader(const FileRef& wave);

/// As waveSizeExcludingHeader, but a wave that does not exist gives nullopt; other
/// failures (a folder in its place, no permission) still throw.
std::optional<std::int64_t> waveSizeIfPresent(const FileRef& wave);

} // namespace gw
