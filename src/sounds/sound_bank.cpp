/*
 * Moves sound records between the bank file, SoundEntry values and the editor's sound table, and
 * measures wave files. Reading and writing both locate a record through SoundTable and its fields
 * through the soundfield offsets, so the two directions must agree on every offset and width. The
 * row is checked before an offset is made from it.
 */
#include "sounds/sound_bank.h"

#include "install/sound_table.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "platform/host_paths.h"
#include "platform/le_bytes.h"
#include "state/game_paths.h"

#include <string>

namespace gw {

static_assert(SoundTable::rowCount == kBankSoundCount, "one sound table row per bank sound");

void requireSoundRow(int row) {
    if (!SoundTable::validRow(row))
        throw Failure(err::InvalidArgument, "Invalid procedure call or argument: sound row " +
                                                std::to_string(row) + " is not one of rows 0 to " +
                                                std::to_string(SoundTable::rowCount - 1));
}

std::string_view soundName(int row) {
    requireSoundRow(row);
    return SoundTable::names[static_cast<std::size_t>(row)];
}

namespace {

// Fetches the whole used span in one read, so a bank that is too short fails before a field is
// decoded.
std::vector<std::byte> readUsedSpan(const FileRef& bank, int row) {
    requireSoundRow(row);
    return readFileRange(bank, SoundTable::recordOffset(row), SoundTable::usedSpan);
}

} // namespace

SoundEntry readSoundRecord(const FileRef& bank, int row) {
    const auto rec = readUsedSpan(bank, row);
    SoundEntry e;
    e.stored = le::i32(rec, soundfield::stored);
    e.size = le::i32(rec, soundfield::size);
    e.volume = le::u8(rec, soundfield::volume);
    e.looped = le::i16(rec, soundfield::looped);
    e.loopStart = le::i32(rec, soundfield::loopStart);
    e.loopEnd = le::i32(rec, soundfield::loopEnd);
    e.sampleRate = le::i32(rec, soundfield::sampleRate);
    e.bits = le::i16(rec, soundfield::bits);
    e.channels = le::i16(rec, soundfield::channels);
    return e;
}

// Patches the fields in the span that patchFileSpan hands over. `looped` is read by
// readSoundRecord but deliberately has no line here: a changed e.looped does not reach the file.
void writeSoundRecord(const FileRef& bank, int row, const SoundEntry& e,
                      const SpanJournal& journal) {
    requireSoundRow(row);
    // The untouched bytes between the fields are carried over from the file as it is now.
    patchFileSpan(
        bank, SoundTable::recordOffset(row), SoundTable::usedSpan,
        [&](std::span<std::byte> rec) {
            le::putI32(rec, soundfield::size, e.size);
            le::putI32(rec, soundfield::loopStart, e.loopStart);
            le::putI32(rec, soundfield::loopEnd, e.loopEnd);
            le::putU8(rec, soundfield::volume, e.volume);
            le::putI32(rec, soundfield::stored, e.stored);
            le::putI32(rec, soundfield::sampleRate, e.sampleRate);
            le::putI16(rec, soundfield::channels, e.channels);
            le::putI16(rec, soundfield::bits, e.bits);
            // Derived from `stored` rather than taken from the entry, so the two cannot disagree
            // in the file.
            le::putI32(rec, soundfield::dataStart, e.stored == 0 ? kWaveHeaderSize : 0);
        },
        journal);
}

SoundEntry loadSoundRow(const HostPaths& paths, EditorState& state, int row) {
    return loadSoundRow(paths.file(bankPath(state.gamePaths().DataDir)), state, row);
}

SoundEntry loadSoundRow(const FileRef& bank, EditorState& state, int row) {
    // The read comes first: when it throws, the table still holds its former entry.
    SoundEntry e = readSoundRecord(bank, row);
    state.setSound(row, e);
    return e;
}

std::int64_t waveSizeExcludingHeader(const FileRef& wave) {
    return static_cast<std::int64_t>(fileLength(wave)) - kWaveHeaderSize;
}

// Callers must test whether there is a value, not the value itself: a wave of just a header gives
// 0 and one shorter than that a negative number, yet both are present.
std::optional<std::int64_t> waveSizeIfPresent(const FileRef& wave) {
    try {
        return waveSizeExcludingHeader(wave);
    } catch (const Failure& f) {
        if (f.number() == err::FileNotFound || f.number() == err::PathNotFound)
            return std::nullopt;
        throw;
    }
}

} // namespace gw
