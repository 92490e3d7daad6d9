/*
 * Translates between a bank record's numeric fields and the settings panel's texts and list rows,
 * and saves the panel. One direction is panelFromEntry, which uses the row lookups and falls back
 * on the previous panel. The other is writeSoundSettings, which runs the field converters one by
 * one, puts the result into the editor state's sound table and then hands the record to the backup
 * store for the bank. Numbers, whether typed or taken from a list entry, pass through
 * roundedNumber and then a range check.
 */
#include "sounds/sound_settings.h"

#include "backup/backup_store.h"
#include "platform/failure.h"
#include "platform/host_paths.h"
#include "sounds/decimal_scan.h"
#include "sounds/sound_bank.h"
#include "state/game_paths.h"

#include <limits>

namespace gw {

namespace {

// Compares as text, so the entry arrays alone decide which values a list knows: 44100 becomes
// "44100" and matches row 1 of kRateEntries, while 48000 matches nothing and gives nullopt.
template <std::size_t N>
std::optional<int> rowOf(const std::array<std::string_view, N>& entries, std::int64_t value) {
    const std::string text = std::to_string(value);
    for (std::size_t i = 0; i < N; ++i)
        if (entries[i] == text)
            return static_cast<int>(i);
    return std::nullopt;
}

// Both bounds are inclusive. The test runs on the 64-bit value before the callers narrow it, so a
// volume of 256 throws here instead of wrapping to 0 in the cast.
std::int64_t inRange(std::int64_t v, std::int64_t lo, std::int64_t hi, std::string_view label) {
    if (v < lo || v > hi)
        throw Failure(err::Overflow, "Overflow: " + std::string(label) + " must lie in " +
                                         std::to_string(lo) + " to " + std::to_string(hi));
    return v;
}

template <std::size_t N>
std::string_view selectedEntry(const std::array<std::string_view, N>& entries, int row,
                               std::string_view label) {
    // Tested before the range check, since -1 would otherwise be reported as a row the list lacks.
    if (row == kNoSelection)
        throw Failure(err::InvalidArgument,
                      "Invalid procedure call or argument: no " + std::string(label) + " selected");
    if (row < 0 || static_cast<std::size_t>(row) >= N)
        throw Failure(err::InvalidArgument,
                      "Invalid procedure call or argument: " + std::string(label) + " has no row " +
                          std::to_string(row));
    return entries[static_cast<std::size_t>(row)];
}

// For the lists where no selection still has a value to store; selectedEntry is the stricter
// counterpart that refuses it.
void requireRowOrNone(int row, std::size_t entries, std::string_view label) {
    if (row != kNoSelection && (row < 0 || static_cast<std::size_t>(row) >= entries))
        throw Failure(err::InvalidArgument,
                      "Invalid procedure call or argument: " + std::string(label) + " has no row " +
                          std::to_string(row));
}

} // namespace

std::optional<int> storedRowFor(std::int32_t stored) {
    if (stored == 0 || stored == 1)
        return stored;
    return std::nullopt;
}
std::optional<int> rateRowFor(std::int64_t sampleRate) {
    return rowOf(kRateEntries, sampleRate);
}
// The entries of this list are words, so rowOf cannot find them; the row is the count less 1, the
// inverse of channelsFromRow.
std::optional<int> channelsRowFor(std::int64_t channels) {
    if (channels == 1 || channels == 2)
        return static_cast<int>(channels - 1);
    return std::nullopt;
}
std::optional<int> bitsRowFor(std::int64_t bits) {
    return rowOf(kResolutionEntries, bits);
}

SoundPanel panelFromEntry(const SoundEntry& e, const SoundPanel& previous) {
    SoundPanel p;
    p.size = std::to_string(e.size);
    p.loopStart = std::to_string(e.loopStart);
    p.loopEnd = std::to_string(e.loopEnd);
    p.looped = std::to_string(e.looped);
    p.volume = std::to_string(e.volume);
    // The fallback applies to each list by itself: a rate outside the entries keeps the previous
    // rate row, while the other lists still follow the record.
    p.storedRow = storedRowFor(e.stored).value_or(previous.storedRow);
    p.rateRow = rateRowFor(e.sampleRate).value_or(previous.rateRow);
    p.channelsRow = channelsRowFor(e.channels).value_or(previous.channelsRow);
    p.bitsRow = bitsRowFor(e.bits).value_or(previous.bitsRow);
    return p;
}

std::int64_t roundedNumber(std::string_view text, std::string_view label) {
    if (auto v = parseWholeDecimal(text))
        return *v;
    throw Failure(err::TypeMismatch, "Type mismatch: " + std::string(label) + " is not a number");
}

std::int32_t int32Field(std::string_view text, std::string_view label) {
    using L = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(
        inRange(roundedNumber(text, label), L::min(), L::max(), label));
}

std::uint8_t volumeField(std::string_view text, std::string_view label) {
    return static_cast<std::uint8_t>(inRange(roundedNumber(text, label), 0, 255, label));
}

std::int16_t int16Field(std::string_view text, std::string_view label) {
    using L = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(
        inRange(roundedNumber(text, label), L::min(), L::max(), label));
}

std::int32_t storedFromRow(int row) {
    requireRowOrNone(row, kStoredEntries.size(), soundlabel::stored);
    return row; // "Externally" 0, "Internally" 1, none -1
}

std::int16_t channelsFromRow(int row) {
    requireRowOrNone(row, kChannelEntries.size(), soundlabel::channels);
    // One formula covers all three accepted rows because kNoSelection is -1.
    return static_cast<std::int16_t>(row + 1);
}

std::int32_t sampleRateFromRow(int row) {
    // The entry's text goes through the same parser as a typed box, so the number is kept only in
    // kRateEntries.
    return int32Field(selectedEntry(kRateEntries, row, soundlabel::sampleRate),
                      soundlabel::sampleRate);
}

std::int16_t bitsFromRow(int row) {
    return int16Field(selectedEntry(kResolutionEntries, row, soundlabel::resolution),
                      soundlabel::resolution);
}

void writeSoundSettings(const HostPaths& paths, EditorState& state, int row,
                        const SoundPanel& panel) {
    // Must come before the table is indexed with the row below.
    requireSoundRow(row);
    // Each field lands in the table as soon as it is converted, so a later failure leaves
    // the earlier ones changed in memory while the bank stays untouched.
    SoundEntry e = state.sounds()[static_cast<std::size_t>(row)];
    const auto land = [&] { state.setSound(row, e); };
    try {
        // The order of these conversions decides which fields have changed when one fails. The
        // looped field is not assigned, so it keeps the table's value.
        e.size = int32Field(panel.size, soundlabel::size);
        e.loopStart = int32Field(panel.loopStart, soundlabel::loopStart);
        e.loopEnd = int32Field(panel.loopEnd, soundlabel::loopEnd);
        e.volume = volumeField(panel.volume, soundlabel::volume);
        e.stored = storedFromRow(panel.storedRow);
        e.sampleRate = sampleRateFromRow(panel.rateRow);
        e.channels = channelsFromRow(panel.channelsRow);
        e.bits = bitsFromRow(panel.bitsRow);
    } catch (const Failure&) {
        // With volume "300", size and both loop points are already assigned and land here, while
        // volume and the fields after it keep their old values.
        land();
        throw;
    }
    // The table takes the entry before the bank is written, so a failure below leaves the new
    // values in memory.
    land();
    const std::string bank = bankPath(state.gamePaths().DataDir);
    BackupStore::forGame(paths, state)
        .writeRecordKeepingOriginal(bank,
                                    "INSERT SETTINGS of sound " + std::to_string(row) + " (" +
                                        std::string(soundName(row)) + ")",
                                    [&](const SpanJournal& journal) {
                                        writeSoundRecord(paths.file(bank), row, e, journal);
                                    });
}

} // namespace gw
