/*
 * Moves three sound settings between a fixed-layout text file and the editor state, and turns
 * stored values into list rows. Reading and writing share the same start: the file is loaded,
 * split into lines and refused when too short, and a setting is then found by line number and key
 * length alone. The reader parses the values into the state. The writer loads the file again,
 * checks the list selections, rebuilds the three lines and hands the finished text to the backup
 * store, which runs the actual write. Both keep the first 18 lines in the state, while later lines
 * live only in the returned or local vector.
 */
#include "sounds/sound_options.h"

#include "backup/backup_store.h"
#include "backup/sha256.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "platform/host_paths.h"
#include "sounds/decimal_scan.h"
#include "state/game_paths.h"

#include <algorithm>

namespace gw {

namespace {

// Rows count from 0 and values from 1, so with max 10 the value 10 gives row 9, 11 gives no row
// with the flag set, and 0 or less gives no row with the flag clear.
ListChoice numberChoice(int value, int max) {
    if (value >= 1 && value <= max)
        return {value - 1, false};
    return {std::nullopt, value > max};
}

// The whole file's lines, refused when it has fewer than the 18 the game's file holds.
std::vector<std::string> readIniLines(const FileRef& file) {
    // Bounded: the game's file is 18 short lines; a huge one is refused before it is read.
    const auto bytes = readSmallFile(file);
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto lines = splitIniLines(text);
    if (lines.size() < kSoundIniLineCount)
        throw Failure(err::PastEnd,
                      "Input past end of file (" + file.shown + " has " +
                          std::to_string(lines.size()) + " lines, " +
                          std::to_string(kSoundIniLineCount) + " expected)",
                      file.shown);
    return lines;
}

// The key serves only for its length and the error text. "CD_ON_OFF=" has 10 characters, so
// "CD_ON_OFF=ON" yields "ON", and a line of exactly 10 characters yields an empty value without
// failing. lineNo must lie within the lines, which the length check in readIniLines ensures for
// the callers here.
std::string valueAfterKey(const std::vector<std::string>& lines, int lineNo, std::string_view key,
                          const FileRef& file) {
    const std::string& line = lines[static_cast<std::size_t>(lineNo - 1)];
    if (line.size() < key.size())
        throw Failure(err::PastEnd,
                      "Input past end of file (line " + std::to_string(lineNo) + " of " +
                          file.shown + " is shorter than " + std::string(key) + ")",
                      file.shown);
    return line.substr(key.size());
}

// The file counts its lines from 1.
std::string& lineOf(SoundOptionValues& v, int lineNo) {
    return v.SoundIniLines[static_cast<std::size_t>(lineNo - 1)];
}

std::uint8_t leadingByteValue(const std::string& value, std::string_view key, const FileRef& file) {
    // The range is tested on the rounded 64-bit number, before narrowing; otherwise 256 would wrap
    // to 0 in the byte.
    const std::int64_t v = scanDecimal(value).rounded;
    if (v < 0 || v > 255)
        throw Failure(err::Overflow,
                      "Overflow: " + std::string(key) + std::to_string(v) + " in " + file.shown +
                          " must lie in 0 to 255",
                      file.shown);
    return static_cast<std::uint8_t>(v);
}

// Only a missing selection is refused here; whether the text is a valid entry is left to the
// caller.
std::string selected(const std::optional<std::string>& choice, std::string_view label) {
    if (!choice)
        throw Failure(err::InvalidArgument,
                      "Invalid procedure call or argument: nothing selected in " +
                          std::string(label));
    return *choice;
}

int listNumber(const std::optional<std::string>& choice, std::string_view label, int max) {
    const std::string text = selected(choice, label);
    const auto v = parseWholeDecimal(text);
    if (!v)
        throw Failure(err::TypeMismatch,
                      "Type mismatch: " + std::string(label) + " \"" + text + "\" is not a number");
    // Checked while the number is still wide, so the cast to int below cannot change it.
    if (*v < 1 || *v > max)
        throw Failure(err::Overflow, "Overflow: " + std::string(label) + " must lie in 1 to " +
                                         std::to_string(max));
    return static_cast<int>(*v);
}

} // namespace

ListChoice musicChoice(std::string_view music) {
    for (std::size_t i = 0; i < kMusicEntries.size(); ++i)
        if (kMusicEntries[i] == music)
            return {static_cast<int>(i), false};
    return {};
}
ListChoice saturChoice(int value) {
    return numberChoice(value, kSaturMax);
}
ListChoice fadeChoice(int value) {
    return numberChoice(value, kFadeMax);
}

// An empty line in the middle is kept, so line numbers stay true: "a\r\n\r\nb" gives "a", "" and
// "b". An empty text gives no lines at all.
std::vector<std::string> splitIniLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::size_t cut = end;
        // The cut > start test keeps an empty first line from reading before the start of the
        // text.
        if (cut > start && text[cut - 1] == '\r')
            --cut;
        lines.emplace_back(text.substr(start, cut - start));
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

std::vector<std::string> readSoundOptions(const HostPaths& paths, EditorState& state) {
    const FileRef file = paths.file(state.gamePaths().SoundIniPath);
    auto lines = readIniLines(file);
    SoundOptionValues v = state.soundOptions();
    // The count check in readIniLines must come first, since this copies a fixed number of lines
    // without looking at the size.
    std::copy_n(lines.begin(), kSoundIniLineCount, v.SoundIniLines.begin());
    // The values read before a failure keep their new contents.
    try {
        // Works on a copy of the state, in file order: if the volume line fails, the music value
        // is new while volume and distance keep their earlier values.
        v.MusicOnOff = valueAfterKey(lines, kMusicLine, kMusicKey, file);
        v.DistSatur =
            leadingByteValue(valueAfterKey(lines, kSaturLine, kSaturKey, file), kSaturKey, file);
        v.DistFade =
            leadingByteValue(valueAfterKey(lines, kFadeLine, kFadeKey, file), kFadeKey, file);
    } catch (const Failure&) {
        state.setSoundOptions(std::move(v));
        throw;
    }
    state.setSoundOptions(std::move(v));
    return lines;
}

void writeSoundOptions(const HostPaths& paths, EditorState& state, std::optional<std::string> music,
                       std::optional<std::string> satur, std::optional<std::string> fade) {
    const std::string& iniPath = state.gamePaths().SoundIniPath;
    const FileRef file = paths.file(iniPath);
    // Read afresh so that changes made to the other lines since start-up survive.
    const auto lines = readIniLines(file);
    // A line too short to hold its key means the file is not what we take it for: refuse it
    // rather than rewrite it, as the reader does.
    valueAfterKey(lines, kMusicLine, kMusicKey, file);
    valueAfterKey(lines, kSaturLine, kSaturKey, file);
    valueAfterKey(lines, kFadeLine, kFadeKey, file);
    SoundOptionValues v = state.soundOptions();
    std::copy_n(lines.begin(), kSoundIniLineCount, v.SoundIniLines.begin());
    // The fresh lines enter the state before the selections are checked, so a refused selection
    // leaves them there with the three values unchanged.
    state.setSoundOptions(v);

    // All three selections are checked before any is stored. With several bad ones, the distance
    // is reported first, then the volume, then the music.
    const int fadeValue = listNumber(fade, kFadeLabel, kFadeMax);
    const int saturValue = listNumber(satur, kSaturLabel, kSaturMax);
    const std::string musicValue = selected(music, kMusicLabel);
    if (!musicChoice(musicValue).row)
        throw Failure(err::Overflow,
                      "Overflow: " + std::string(kMusicLabel) + " must be ON or OFF");

    v.DistFade = static_cast<std::uint8_t>(fadeValue);
    v.DistSatur = static_cast<std::uint8_t>(saturValue);
    v.MusicOnOff = musicValue;
    // The line is rebuilt whole from key and value, so anything that followed the old value is
    // dropped; a volume of 7 gives "SXD_DIST_SATUR=7".
    lineOf(v, kMusicLine) = std::string(kMusicKey) + v.MusicOnOff;
    lineOf(v, kSaturLine) = std::string(kSaturKey) + std::to_string(v.DistSatur);
    lineOf(v, kFadeLine) = std::string(kFadeKey) + std::to_string(v.DistFade);
    state.setSoundOptions(v);

    std::string out;
    for (const std::string& line : v.SoundIniLines)
        out += line + "\r\n";
    // Starts at index 18, the first line that the state's array does not hold.
    for (std::size_t i = kSoundIniLineCount; i < lines.size(); ++i)
        out += lines[i] + "\r\n";
    // This is a view into out, which must stay unchanged until the write is done. The checksum is
    // taken over the same bytes that are written.
    const auto bytes = std::as_bytes(std::span(out.data(), out.size()));
    BackupStore::forGame(paths, state)
        .writeKeepingOriginal(
            iniPath, "INSERT SOUND OPTIONS", [&] { writeWholeFile(file, bytes); }, false,
            sha256Hex(bytes));
}

} // namespace gw
