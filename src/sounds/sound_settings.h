#pragma once
// The sound tab's settings panel as data, the conversion of its texts and list selections
// into a bank record's fields, and the writer that puts them into the sound table and the
// bank. Every conversion happens before the bank is opened, so a bad box writes nothing.

#include "state/editor_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

class HostPaths;

/// Row of a list that has no selection (as a list control reports it).
inline constexpr int kNoSelection = -1;

/// The entries of the panel's lists, in row order.
inline constexpr std::array<std::string_view, 2> kStoredEntries{"Externally", "Internally"};
inline constexpr std::array<std::string_view, 2> kRateEntries{"22050", "44100"};
inline constexpr std::array<std::string_view, 2> kChannelEntries{"Mono", "Stereo"};
inline constexpr std::array<std::string_view, 2> kResolutionEntries{"8", "16"};

/// The labels that name the boxes and lists in messages.
namespace soundlabel {
inline constexpr std::string_view size = "Sound Size";
inline constexpr std::string_view loopStart = "Loop Starts";
inline constexpr std::string_view loopEnd = "Loop Ends";
inline constexpr std::string_view volume = "Volume";
inline constexpr std::string_view stored = "Sound Stored";
inline constexpr std::string_view sampleRate = "Sample Rate";
inline constexpr std::string_view channels = "Channels";
inline constexpr std::string_view resolution = "Resolution";
} // namespace soundlabel

/// What the settings panel holds: the boxes' texts as typed and each list's selected row.
struct SoundPanel {
    std::string size;               ///< txtSndSize
    std::string loopStart;          ///< txtSndStart
    std::string loopEnd;            ///< txtSndEnd
    std::string looped;             ///< txtSndLooped (shown only, never converted)
    std::string volume;             ///< txtSndVol
    int storedRow = kNoSelection;   ///< cboSndUsed
    int rateRow = kNoSelection;     ///< cboSndRate
    int channelsRow = kNoSelection; ///< cboSndChan
    int bitsRow = kNoSelection;     ///< cboSndReso
    friend bool operator==(const SoundPanel&, const SoundPanel&) = default;
};

/// The list row that shows a value, or nullopt when the value is none of the list's entries
/// (the list then keeps whatever it showed). Never fail.
std::optional<int> storedRowFor(std::int32_t stored);
std::optional<int> rateRowFor(std::int64_t sampleRate);
std::optional<int> channelsRowFor(std::int64_t channels);
std::optional<int> bitsRowFor(std::int64_t bits);

/// The panel after showing `e`: every box gets the field as plain decimal text, and each list
/// selects the row of its field's value, or keeps its row in `previous` for a value outside
/// the list. Never fails.
SoundPanel panelFromEntry(const SoundEntry& e, const SoundPanel& previous = {});

/// A box's text as a whole number: a decimal with optional sign, decimal point and fraction, blanks
/// around it allowed, rounded half to even. Throws Failure err::TypeMismatch naming the box by
/// `label` when the text is not such a number (an empty text included).
std::int64_t roundedNumber(std::string_view text, std::string_view label);

/// Sound size, loop points and sample rate: a rounded number that must fit signed 32 bits.
/// Throws Failure err::TypeMismatch (not a number) or err::Overflow (out of range), naming the box.
std::int32_t int32Field(std::string_view text, std::string_view label);

/// Volume: a rounded number from 0 to 255. Throws Failure err::TypeMismatch or err::Overflow naming
/// the box.
std::uint8_t volumeField(std::string_view text, std::string_view label);

/// Resolution: a rounded number that must fit signed 16 bits. Throws Failure err::TypeMismatch or
/// err::Overflow.
std::int16_t int16Field(std::string_view text, std::string_view label);

/// "Externally" (row 0) gives 0, "Internally" (row 1) 1, no selection -1.
/// Throws Failure err::InvalidArgument for any other row.
std::int32_t storedFromRow(int row);

/// The selected row plus 1 ("Mono" 1, "Stereo" 2), no selection 0.
/// Throws Failure err::InvalidArgument for any other row.
std::int16_t channelsFromRow(int row);

/// The selected entry's text as a number ("22050" gives 22050). Throws Failure err::InvalidArgument
/// when nothing is selected or the row is not an entry.
std::int32_t sampleRateFromRow(int row);

/// The selected entry's text as a number ("8" gives 8). Throws Failure err::InvalidArgument when
/// nothing is selected or the row is not an entry.
std::int16_t bitsFromRow(int row);

/// INSERT SETTINGS for sound `row`: converts the panel in the order size, loopStart, loopEnd,
/// volume, stored, sampleRate, channels, bits into row `row` of the sound table, keeps the bank's
/// original among the installation's backups unless it is kept already, then writes the record
/// into the bank under DataDir and notes what the bank now holds. Throws Failure
/// err::InvalidArgument for a row outside 0 to 29 (nothing changes), the conversion's failure (the
/// fields converted before it keep their new values in the sound table; the bank is not opened),
/// the failure of keeping the original (err::DiskFull, err::PermissionDenied, err::TypeMismatch,
/// ...: the bank is not written), the bank's failure
/// (err::FileNotFound/err::PathNotFound/err::PastEnd/err::PermissionDenied; the bank is left as it
/// was), or the failure of noting the write (the bank is written).
void writeSoundSettings(const HostPaths& paths, EditorState& state, int row,
                        const SoundPanel& panel);

} // namespace gw
