#pragma once
// The thirty sounds of bank 0 in list order, and where each one's record and fields lie in
// bnk_0.bnm. The list row is the sound's index everywhere: in the bank, in the sound table
// and in the name of its wave file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gw {

struct SoundTable {
    static constexpr int rowCount = 30;

    /// List texts, which are also the wave file names. Rows 4 and 5 are two records that
    /// share one wave; row 27 holds a blank.
    static constexpr std::array<std::string_view, rowCount> names{
        "Change11", "Debray12", "concret1", "vbrboo",   "B30P1a",  "B30P1a", "chocpeti", "Herbe1",
        "Sable",    "I07b22",   "Choc3",    "mnupisto", "Gasol",   "Tvis01", "Ingasol",  "Move871",
        "tole1v2",  "brade3",   "tire9",    "gear1",    "flam16a", "ski2",   "rain1v2",  "FROTT1",
        "tree1",    "steam1",   "EX02new",  "old 9-1",  "PEELE",   "F015M"};

    static constexpr std::uint64_t firstRecordOffset = 1736;
    static constexpr std::uint64_t recordSize = 92;

    /// Bytes 0 to 59 of a record hold every field the program touches; the rest of the
    /// record is never read or written.
    static constexpr std::size_t usedSpan = 60;

    static constexpr bool validRow(int row) { return row >= 0 && row < rowCount; }

    /// Byte offset of row's record. Only meaningful for a valid row.
    static constexpr std::uint64_t recordOffset(int row) {
        return firstRecordOffset + recordSize * static_cast<std::uint64_t>(row);
    }
};

/// Offsets of the fields within a record, each with the width given beside it.
namespace soundfield {
inline constexpr std::size_t stored = 0;      // signed 32
inline constexpr std::size_t size = 4;        // signed 32
inline constexpr std::size_t dataStart = 8;   // signed 32, written only
inline constexpr std::size_t volume = 12;     // unsigned 8
inline constexpr std::size_t looped = 40;     // signed 16, read only
inline constexpr std::size_t loopStart = 44;  // signed 32
inline constexpr std::size_t loopEnd = 48;    // signed 32
inline constexpr std::size_t sampleRate = 52; // signed 32
inline constexpr std::size_t bits = 56;       // signed 16
inline constexpr std::size_t channels = 58;   // signed 16
} // namespace soundfield

/// The header length of a canonical wave file; dataStart of an externally stored sound.
inline constexpr std::int32_t kWaveHeaderSize = 44;

} // namespace gw
